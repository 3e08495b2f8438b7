# The game looks for its assets in ../share/mirakosu from where it stands, under any prefix.
install(TARGETS mirakosu DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/mirakosu/assets)
install(FILES CREDITS.md settings.example.toml DESTINATION share/doc/mirakosu)
install(FILES packaging/mirakosu.desktop DESTINATION share/applications)

set(drawing ${PROJECT_SOURCE_DIR}/assets/art/logo/app-icon.svg)
set(icon ${PROJECT_BINARY_DIR}/mirakosu.png)
add_custom_command(OUTPUT ${icon}
    COMMAND rsvg-convert --width 256 --height 256 --output ${icon} ${drawing}
    DEPENDS ${drawing})
add_custom_target(icon DEPENDS ${icon})
add_dependencies(mirakosu icon)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
