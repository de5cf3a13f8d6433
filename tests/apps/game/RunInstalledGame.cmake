# Installs the build into a scratch prefix (as `cmake --install` does for a person), then runs the installed
# game headless from a folder of its own, with no content path in its environment: it must find the content
# installed beside it and enter play. The desktop entry and the icon must be in place.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component game
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()
foreach(file bin/zov_game share/zov-game/content/scenes/Main.json share/applications/zov-game.desktop
             share/icons/hicolor/scalable/apps/zov-game.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/zov-game.desktop entry)
if(NOT entry MATCHES "Exec=\"${PREFIX}/bin/zov_game\"")
  message(FATAL_ERROR "the desktop entry does not start the installed game:\n${entry}")
endif()
# The installed game, played as the headless test plays the built one.
set(GAME ${PREFIX}/bin/zov_game)
set(SECONDS 10)
set(CONTENT_FROM ${PREFIX}/share/zov-game/content)
include(${CMAKE_CURRENT_LIST_DIR}/RunGameHeadless.cmake)
