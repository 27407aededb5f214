# `cmake --install BUILD [--prefix DIR]` puts the game in the usual prefix layout: the program in
# bin/, its window part in lib/strikepoint/, its data in share/strikepoint/, and a desktop entry
# with its icon where desktops look for them (GameFiles.cmake has the paths).
install(TARGETS strikepoint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(SP_DESKTOP)
  install(TARGETS strikepoint_desktop LIBRARY DESTINATION ${SP_INSTALL_MODULE_DIR})
endif()
foreach(folder IN LISTS SP_DATA_FOLDERS)
  if(folder STREQUAL "examples")
    install(FILES ${CMAKE_SOURCE_DIR}/examples/demo.scenario
            DESTINATION ${SP_INSTALL_FILES_DIR}/examples)
  else()
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/${folder}/ DESTINATION ${SP_INSTALL_FILES_DIR}/${folder})
  endif()
endforeach()
if(SP_DESKTOP)
  # The icon is the game's own picture "icon", cut out of the atlas of assets/pictures by a small
  # program at build time.
  add_executable(strikepoint_icon EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/packaging/IconPainter.cpp)
  target_link_libraries(strikepoint_icon PRIVATE sp_desktop sp_headless ${SP_GAME_LIBRARIES} sp_runtime)
  set(SP_ICON ${CMAKE_BINARY_DIR}/strikepoint.png)
  file(GLOB SP_PICTURE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*)
  add_custom_command(OUTPUT ${SP_ICON} COMMAND strikepoint_icon ${SP_ICON}
                     DEPENDS strikepoint_icon ${SP_PICTURE_FILES}
                     COMMENT "Cutting the icon strikepoint.png")
  add_custom_target(strikepoint_icon_png ALL DEPENDS ${SP_ICON})
  install(FILES ${SP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/strikepoint.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
