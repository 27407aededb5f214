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
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/strikepoint.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
