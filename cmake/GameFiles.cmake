# Where the program finds its own files, always relative to its own folder, so that an installed
# game and a build tree work wherever they are put (platform/content/GameFiles.h):
#   installed:  PREFIX/bin/strikepoint, PREFIX/lib/strikepoint/strikepoint-desktop.so and
#               PREFIX/share/strikepoint/{content,assets,examples}
#   build tree: build/strikepoint and build/strikepoint-desktop.so beside build/{content,...},
#               which link the source tree's folders
set(SP_INSTALL_FILES_DIR ${CMAKE_INSTALL_DATADIR}/strikepoint)
set(SP_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/strikepoint)
# The FULL forms hold whether a packager gave the folders relative to the prefix or absolute.
file(RELATIVE_PATH SP_FILES_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/strikepoint)
file(RELATIVE_PATH SP_MODULE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/strikepoint)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/content/GameFiles.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS SP_FILES_FROM_PROGRAM="${SP_FILES_FROM_PROGRAM}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/WindowModule.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS SP_MODULE_FROM_PROGRAM="${SP_MODULE_FROM_PROGRAM}")
target_compile_definitions(sp_app PUBLIC SP_VERSION="${PROJECT_VERSION}")

# The game's folders of data, those that exist, as the build tree shows them to its programs.
set(SP_DATA_FOLDERS)
foreach(folder IN ITEMS content assets examples)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
    list(APPEND SP_DATA_FOLDERS ${folder})
    if(NOT EXISTS ${CMAKE_BINARY_DIR}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/${folder} SYMBOLIC)
    endif()
  endif()
endforeach()
