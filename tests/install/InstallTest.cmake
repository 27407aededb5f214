# Installs the build into a fresh prefix and starts the installed game as a player's machine
# would: --version, a headless script on the installed content, and (with the window) a
# screenshot through the installed window library. Then a copy of the program alone, away from
# its files, must stop with code 2 and say where it looked.
#   cmake -DBUILD=DIR -DPREFIX=DIR -DSCRIPT=FILE -DVERSION=X.Y.Z -DDESKTOP=ON|OFF -P InstallTest.cmake
file(REMOVE_RECURSE ${PREFIX})

function(run what expected_code)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code STREQUAL expected_code)
    message(FATAL_ERROR "${what}: exit code ${code}, expected ${expected_code}\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run("cmake --install" 0 ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
set(expected bin/strikepoint share/strikepoint/content/levels.json
             share/strikepoint/examples/demo.scenario)
if(DESKTOP)
  list(APPEND expected lib/strikepoint/strikepoint-desktop.so
       share/applications/strikepoint.desktop share/icons/hicolor/256x256/apps/strikepoint.png)
endif()
# The art and sound files, when the game has them (the build tree links them).
if(IS_DIRECTORY ${BUILD}/assets)
  list(APPEND expected share/strikepoint/assets/pictures/index.json)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "cmake --install left no ${PREFIX}/${file}")
  endif()
endforeach()

set(game ${PREFIX}/bin/strikepoint)
run("strikepoint --version" 0 ${game} --version)
if(NOT output STREQUAL "strikepoint ${VERSION}\n")
  message(FATAL_ERROR "strikepoint --version printed \"${output}\", not \"strikepoint ${VERSION}\"")
endif()
run("the installed game, headless" 0 ${game} --headless --script ${SCRIPT})
if(DESKTOP)
  run("the installed game's screenshot" 0 env -u DISPLAY -u WAYLAND_DISPLAY ${game}
      --screenshot ${PREFIX}/shot.png --frames 2)
endif()

# Away from the build tree too, which a program one level below it would find.
string(RANDOM LENGTH 12 key)
set(alone /tmp/strikepoint-alone-${key}/bin)
file(MAKE_DIRECTORY ${alone})
file(COPY ${game} DESTINATION ${alone})
run("the program away from its files" 2 ${alone}/strikepoint --headless --script ${SCRIPT})
file(REMOVE_RECURSE ${alone}/..)
if(NOT output MATCHES "no content folder found \\(looked for content/ in /tmp/strikepoint-alone-")
  message(FATAL_ERROR "the program away from its files did not say where it looked:\n${output}")
endif()
file(REMOVE_RECURSE ${PREFIX})
