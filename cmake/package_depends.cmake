# Read by cpack before it makes the package: the packages of the libraries that the program links, as
# dpkg-shlibdeps names them, join its dependencies. CPack's own search would ask `file` about each of the
# thousands of installed files, two processes a file, to find the one program among them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(shlibdeps_work "${CPACK_PACKAGE_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${shlibdeps_work}")
# It reads the control file of a Debian source tree, which may be empty.
file(WRITE "${shlibdeps_work}/debian/control" "")
# Every library must be found in its package. While dpkg rewrites a package's list of files, that package
# cannot be found, and a package made then would lack the dependency: that stops the packaging instead.
execute_process(COMMAND dpkg-shlibdeps -O "${CPACK_TOVIN_PROGRAM}"
  WORKING_DIRECTORY "${shlibdeps_work}"
  OUTPUT_VARIABLE linked RESULT_VARIABLE failed ERROR_VARIABLE why OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${shlibdeps_work}")
if(failed OR NOT linked MATCHES "Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps could not name the packages of ${CPACK_TOVIN_PROGRAM}'s libraries: ${why}")
endif()
string(REGEX REPLACE "^.*Depends=" "" linked "${linked}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${linked}")
