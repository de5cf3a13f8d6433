# The game in a real window on a virtual X display (xvfb-run): a short windowed run ends with its frames per
# second and saves the screenshot it was asked for; a screenshot that cannot be written (the path is a
# folder) ends the run with status 1. Skipped (status 77) where xvfb-run is not installed.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message(STATUS "xvfb-run is not installed: the window is not tried")
  cmake_language(EXIT 77)
endif()
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA}/save ${DATA}/a_folder)
# The display, sound and GL driver libraries keep allocations to the end that the leak checker of a
# sanitizer build reports (from modules already unloaded, so they cannot be suppressed by name). The
# display's authority file lives in the test's own folder: left to itself, xvfb-run makes a temporary folder
# for it and, when removing that folder fails while other tests run, ends with status 5 instead of the game's
# and leaves its display server running.
set(run ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=WAYLAND_DISPLAY
        "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1" ${XVFB_RUN} -a -f ${DATA}/Xauthority
        -s "-screen 0 1280x720x24" ${GAME} --seconds 3 --seed 1 --data-dir ${DATA}/save)

execute_process(COMMAND ${run} --screenshot ${DATA}/shot.png
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run exited with ${rc}\n${out}\n${err}")
endif()
if(NOT out MATCHES "window run: [0-9]+ frames drawn in [0-9.]+ s real time, [0-9.]+ frames per second")
  message(FATAL_ERROR "the windowed run did not report its frames per second:\n${out}\n${err}")
endif()
if(out MATCHES "headless run")
  message(FATAL_ERROR "the game ran headless on a display:\n${out}\n${err}")
endif()
if(NOT EXISTS ${DATA}/shot.png)
  message(FATAL_ERROR "no screenshot was written:\n${err}")
endif()

execute_process(COMMAND ${run} --screenshot ${DATA}/a_folder
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "a screenshot that could not be written ended with ${rc} (not 1)\n${out}\n${err}")
endif()
if(NOT err MATCHES "Could not write the screenshot ${DATA}/a_folder")
  message(FATAL_ERROR "the failed screenshot was not reported:\n${err}")
endif()
