# Runs the game headless for SECONDS of game time on a fresh data directory and checks its summary line:
# play was entered, in the town, and no component type was registered twice.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${GAME} --headless --seconds ${SECONDS} --seed 1 --data-dir ${DATA}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zov_game exited with ${rc}\n${err}")
endif()
if(NOT out MATCHES "play entered: yes, world: world_town, money: ")
  message(FATAL_ERROR "the headless run did not enter play in world_town:\n${out}\n${err}")
endif()
if(err MATCHES "is registered twice")
  string(REGEX MATCHALL "Type '[^']*' is registered twice" twice "${err}")
  message(FATAL_ERROR "content types registered twice (the second registration is ignored):\n${twice}")
endif()
