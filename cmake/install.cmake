# The game finds its content in ../share/orbelline, so the installed tree can be moved as a whole.
install(TARGETS orbelline DESTINATION bin)
install(DIRECTORY "${BAKED_DIR}/app" "${BAKED_DIR}/packages" DESTINATION share/orbelline)
install(FILES desktop/orbelline.desktop DESTINATION share/applications)
install(FILES desktop/orbelline.svg DESTINATION share/icons/hicolor/scalable/apps)
