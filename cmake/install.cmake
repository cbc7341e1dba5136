# The game looks for its content in ../share/tovins-letters, so an installed copy can be moved as a whole.
# Players need no symbols, so the game is stripped whether or not --strip is given.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS tovins-letters DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources ${PROJECT_BINARY_DIR}/packs DESTINATION share/tovins-letters)
install(FILES packaging/tovins-letters.desktop DESTINATION share/applications)
install(FILES assets/platform/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME tovins-letters.svg)
# Drawn from the vector by tools/content.
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION share/icons)

# Debian keeps a changelog compressed, and without a name or time in its header, so that it is the same from
# build to build.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES README.md docs/settings.md packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz
  DESTINATION share/doc/tovins-letters)
