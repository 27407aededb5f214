# The browser build: the same sources compiled to WebAssembly with emscripten (emcmake cmake
# -DSP_WASM_DEPS=DIR; ./play --web does it all). It builds
#   strikepoint.js + .wasm + .data   the game for the page (index.html), drawing with WebGL 2
#   strikepoint-headless.js          the scenario runner for node, reading the host's files
# The libraries come from SP_WASM_DEPS (built by .ci/wasm-deps.sh from Debian's source
# packages); the header-only ones are the host's own. Included from CMakeLists.txt before it
# looks for its libraries, so those searches find the wasm ones; the programs are defined once the
# rest of CMakeLists.txt has defined the game's libraries.

if(NOT SP_WASM_DEPS OR NOT EXISTS ${SP_WASM_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "The browser build needs the wasm libraries: run .ci/wasm-deps.sh DIR and "
                      "configure with -DSP_WASM_DEPS=<the folder it prints> (./play --web does)")
endif()

# The window's sources go into the page, not into a desktop module; benchmarks and the unit tests
# stay native.
set(SP_DESKTOP OFF CACHE BOOL "" FORCE)
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(SP_BENCHMARKS OFF CACHE BOOL "" FORCE)

# Headers the browser's C++ library lacks, and the GL headers the renderer includes.
set(SP_WEB_COMPAT ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
include_directories(BEFORE SYSTEM ${SP_WEB_COMPAT})
# Its compiler warns that those coroutines move to std in its next version: they are in std here.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game reports bad content by exceptions; emscripten leaves them off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# A small root for the searches: the host's header-only libraries (only their folders, never the
# host's whole include folder) with config and pkg-config files pointing at them.
set(SP_WEB_ROOT ${CMAKE_BINARY_DIR}/web-root)
file(MAKE_DIRECTORY ${SP_WEB_ROOT}/include ${SP_WEB_ROOT}/lib/pkgconfig)
foreach(entry nlohmann CLI glm stb tiny_gltf.h)
  if(EXISTS /usr/include/${entry})
    file(CREATE_LINK /usr/include/${entry} ${SP_WEB_ROOT}/include/${entry} SYMBOLIC)
  endif()
endforeach()

# sp_web_header_package(NAME TARGET VERSION): a config file for a host header-only library.
function(sp_web_header_package name target version)
  set(dir ${SP_WEB_ROOT}/lib/cmake/${name})
  file(WRITE ${dir}/${name}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "
       "${SP_WEB_ROOT}/include)\n"
       "endif()\n")
  file(WRITE ${dir}/${name}ConfigVersion.cmake
       "set(PACKAGE_VERSION ${version})\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
  set(${name}_DIR ${dir} CACHE PATH "" FORCE)
endfunction()
sp_web_header_package(nlohmann_json nlohmann_json::nlohmann_json 3.11)
sp_web_header_package(CLI11 CLI11::CLI11 2.3)
sp_web_header_package(glm glm::glm 0.9.9)
file(WRITE ${SP_WEB_ROOT}/lib/pkgconfig/bullet.pc
     "Name: bullet\nDescription: Bullet's collision detection for wasm\nVersion: 3.24\n"
     "Cflags: -I${SP_WASM_DEPS}/include/bullet\n"
     "Libs: -L${SP_WASM_DEPS}/lib -lBulletCollision -lLinearMath\n")
set(ENV{PKG_CONFIG_LIBDIR} ${SP_WEB_ROOT}/lib/pkgconfig:${SP_WASM_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${SP_WASM_DEPS} ${SP_WEB_ROOT})
list(APPEND CMAKE_PREFIX_PATH ${SP_WASM_DEPS} ${SP_WEB_ROOT})

# Link flags both programs share: memory that grows, no ASYNCIFY (the page's loop is the
# browser's frame callback).
set(SP_WEB_LINK_FLAGS -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

# The programs, once CMakeLists.txt has defined the game's libraries.
function(sp_web_programs)
  # The scenario runner under node: the host's files by their paths, the exit code kept, the
  # wasm inside the script (node's fetch cannot load it from a file).
  set_target_properties(strikepoint PROPERTIES OUTPUT_NAME strikepoint-headless)
  target_link_options(strikepoint PRIVATE ${SP_WEB_LINK_FLAGS} -sNODERAWFS=1 -sENVIRONMENT=node
                      -sEXIT_RUNTIME=1 -sSINGLE_FILE=1
                      "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/headless-pre.js")
  set_property(TARGET strikepoint APPEND PROPERTY LINK_DEPENDS
               ${CMAKE_SOURCE_DIR}/src/platform/web/headless-pre.js)

  # emscripten's own SDL2 config would fetch its port; ours is the one built from Debian's.
  set(SDL2_DIR ${SP_WASM_DEPS}/lib/cmake/SDL2 CACHE PATH "" FORCE)
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  find_package(Freetype REQUIRED)
  find_package(glm REQUIRED CONFIG)
  # The game for the page: the renderer and the SDL backends the desktop window uses, with the
  # browser's own backends (platform/web) around them.
  sp_sources(WEB_SOURCES platform/gl platform/sdl platform/web)
  # The desktop's files that platform/web has its own of: they load libraries at run time or ask
  # fontconfig.
  list(FILTER WEB_SOURCES EXCLUDE REGEX "/platform/sdl/QuietSoundLibraries\\.cpp$")
  list(FILTER WEB_SOURCES EXCLUDE REGEX "/platform/gl/FontFile\\.cpp$")
  add_executable(strikepoint_web ${WEB_SOURCES})
  target_include_directories(strikepoint_web PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_include_directories(strikepoint_web SYSTEM PRIVATE ${SP_WEB_ROOT}/include/stb)
  target_link_libraries(strikepoint_web PRIVATE sp_headless ${SP_GAME_LIBRARIES} sp_runtime
                        SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static
                        Freetype::Freetype glm::glm nlohmann_json::nlohmann_json)
  # SDL's sound resumes the browser's audio on the first touch through these (their names start
  # with a $, which a shell would read, hence the file).
  file(WRITE ${SP_WEB_ROOT}/audio-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
  # The game's data folders at the top of the page's file system, where the game looks for them
  # (its program's folder is / in the page), and the font where platform/web/FontFile.cpp says.
  set(preloads)
  foreach(folder IN LISTS SP_DATA_FOLDERS)
    list(APPEND preloads "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/${folder}@/${folder}")
  endforeach()
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  target_link_options(strikepoint_web PRIVATE ${SP_WEB_LINK_FLAGS} -sENVIRONMENT=web
                      -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sFULL_ES3=1 -lidbfs.js
                      -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${SP_WEB_ROOT}/audio-functions.json
                      --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js
                      "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','IDBFS']"
                      ${preloads}
                      "SHELL:--preload-file ${font}@/fonts/DejaVuSans.ttf")
  set_target_properties(strikepoint_web PROPERTIES OUTPUT_NAME strikepoint)
  set(data)
  foreach(folder IN LISTS SP_DATA_FOLDERS)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*)
    list(APPEND data ${files})
  endforeach()
  set_property(TARGET strikepoint_web APPEND PROPERTY LINK_DEPENDS ${data}
               ${CMAKE_SOURCE_DIR}/src/platform/web/library.js)

  # The page's icon: the game's own picture "icon" (256 x 256), cut out of the picture atlas by
  # the native build's icon painter (strikepoint_icon).
  if(NOT SP_WEB_ICON_PROGRAM)
    message(FATAL_ERROR "The page's icon comes from the native build's icon painter: configure "
                        "with -DSP_WEB_ICON_PROGRAM=build/strikepoint_icon (./play --web does)")
  endif()
  file(GLOB pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/icon.png
    COMMAND ${SP_WEB_ICON_PROGRAM} ${CMAKE_BINARY_DIR}/icon.png
    DEPENDS ${SP_WEB_ICON_PROGRAM} ${pictures}
    COMMENT "Cutting the page's icon")
  # The page itself, with the service worker's version, after each build of the game.
  set(page ${CMAKE_SOURCE_DIR}/src/platform/web/page)
  add_custom_target(
    web_page ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${page} -DBUILD=${CMAKE_BINARY_DIR} -P
            ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
    DEPENDS strikepoint_web ${CMAKE_BINARY_DIR}/icon.png
    BYPRODUCTS ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/sw.js
    COMMENT "Writing the page")
endfunction()
cmake_language(DEFER CALL sp_web_programs)
