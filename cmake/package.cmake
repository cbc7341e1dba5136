# `cpack` in the build folder makes a Debian package of what cmake/install.cmake installs.
# A publisher names itself with -DTOVIN_MAINTAINER="Name <address>".
set(TOVIN_MAINTAINER "Tovin's Letters maintainers <maintainers@tovins-letters.invalid>"
  CACHE STRING "The Debian package's maintainer, as Name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovins-letters)
set(CPACK_PACKAGE_CONTACT "${TOVIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alphabet game for children of two to five")
# Debian shows the description as it is written, so its lines are kept short here.
set(CPACK_PACKAGE_DESCRIPTION [[Children trace letters, hear them and play with them in their own language, in
the company of Tovin the lion and his friends. A child who cannot read can play
it alone: every game says what to do. It plays offline, with a mouse, a touch
screen or the keyboard.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Nearly all of it is compressed already (the packs, clips and pictures): a quick compression makes it hardly
# larger and takes a fraction of the time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the program links (package_depends.cmake). What it opens by other ways is named
# here: Mesa's GL, which draws in software where there is no graphics card (GLX for X11, EGL for Wayland); the
# fonts it finds through fontconfig; and the theme its icon goes in.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake)
set(CPACK_TOVIN_PROGRAM ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tovins-letters)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libgl1, libglx-mesa0, libegl1, libegl-mesa0, libgl1-mesa-dri, fonts-sil-andika, fonts-noto-core, fonts-noto-cjk, \
hicolor-icon-theme")
# Opening links, starting the maker's other apps and printing, all behind the grown-ups' gate.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils, libglib2.0-bin, cups-client")

include(CPack)

# Builds the package and reads it back; slow only as long as compressing the packs takes.
add_test(NAME Package.Debian COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-package ${PROJECT_BINARY_DIR})
# The longest of the tests, so started first.
set_tests_properties(Package.Debian PROPERTIES COST 100)
