# The game looks for its content in ../share/tovins-letters, so an installed copy can be moved as a whole.
# Players need no symbols, so the game is stripped whether or not --strip is given.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS tovins-letters DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources ${PROJECT_BINARY_DIR}/packs DESTINATION share/tovins-letters)
install(FILES packaging/tovins-letters.desktop DESTINATION share/applications)
install(FILES assets/platform/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME tovins-letters.svg)
install(FILES README.md docs/settings.md DESTINATION share/doc/tovins-letters)
