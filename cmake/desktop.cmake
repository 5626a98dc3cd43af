# What a desktop shows of the installed program: its entry in the menu, its icon in the sizes that menus and docks
# look for, its listing in software centres and its manual page.
set(ICON_SIZES 16 22 24 32 48 64 128 256 512)
foreach(size IN LISTS ICON_SIZES)
  set(folder ${PROJECT_BINARY_DIR}/icons/${size}x${size}/apps)
  add_custom_command(OUTPUT ${folder}/tapyard.png
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND tapyard-icon ${PROJECT_SOURCE_DIR}/assets/icon.svg ${size} ${folder}/tapyard.png
                     DEPENDS tapyard-icon ${PROJECT_SOURCE_DIR}/assets/icon.svg VERBATIM)
  list(APPEND icons ${folder}/tapyard.png)
  install(FILES ${folder}/tapyard.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tapyard.svg)

# The entry names the program by its full path, for the menu's search path may not hold the prefix's bin/.
install(CODE "
  set(PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/tapyard\")
  configure_file(\"${PROJECT_SOURCE_DIR}/desktop/tapyard.desktop.in\" \"${PROJECT_BINARY_DIR}/desktop/tapyard.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/desktop/tapyard.desktop DESTINATION share/applications)
install(FILES desktop/tapyard.metainfo.xml DESTINATION share/metainfo)
install(FILES desktop/tapyard.6 DESTINATION share/man/man6)
