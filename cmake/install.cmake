# The game looks for its content in ../share/tovins-letters, so an installed copy can be moved as a whole.
# Players need no symbols, so the game is stripped whether or not --strip is given.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
# Debian keeps games apart from other programs.
install(TARGETS tovins-letters DESTINATION games)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources ${PROJECT_BINARY_DIR}/packs DESTINATION share/tovins-letters)
file(GLOB welcome_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/languages/*/texts/onboarding.txt)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/tovins-letters.desktop
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/tovins-letters.desktop.in
    -DLANGUAGES=${PROJECT_SOURCE_DIR}/assets/languages -DOUTPUT=${PROJECT_BINARY_DIR}/tovins-letters.desktop
    -P ${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/tovins-letters.desktop.in ${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake
    ${welcome_pages}
  COMMENT "Writing the menu entry in every language")
add_custom_target(desktop_entry ALL DEPENDS ${PROJECT_BINARY_DIR}/tovins-letters.desktop)
install(FILES ${PROJECT_BINARY_DIR}/tovins-letters.desktop DESTINATION share/applications)
install(FILES assets/platform/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME tovins-letters.svg)
# Drawn from the vector by tools/content.
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION share/icons)

# Debian keeps a changelog and a manual page compressed, and without a name or time in their headers, so that
# they are the same from build to build.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/tovins-letters.6.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/tovins-letters.6 > ${PROJECT_BINARY_DIR}/tovins-letters.6.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_SOURCE_DIR}/packaging/tovins-letters.6
  COMMENT "Compressing the changelog and the manual page")
add_custom_target(compressed_documents ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/tovins-letters.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/tovins-letters.6.gz DESTINATION share/man/man6)
install(FILES README.md packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/tovins-letters)
# Beside the README, as its links expect them.
install(DIRECTORY docs DESTINATION share/doc/tovins-letters)
