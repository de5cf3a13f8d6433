# Runs the game headless for SECONDS of game time on a fresh data directory (from that directory, with no
# content path in its environment) and checks its summary line: play was entered, in the town, the player
# stands on the town's ground (inside its walls, 80 x 80 around the origin), and no component type was
# registered twice. With CONTENT_FROM, also that the game read its content from that folder.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(verbose "")
if(DEFINED CONTENT_FROM)
  set(verbose --verbose)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ZOV_CONTENT_DIR
                        ${GAME} --headless --seconds ${SECONDS} --seed 1 --data-dir ${DATA} ${verbose}
                WORKING_DIRECTORY ${DATA}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zov_game exited with ${rc}\n${err}")
endif()
if(NOT out MATCHES "play entered: yes, world: world_town, money: ")
  message(FATAL_ERROR "the headless run did not enter play in world_town:\n${out}\n${err}")
endif()
if(NOT out MATCHES "player at \\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\\), on the ground")
  message(FATAL_ERROR "the headless run did not end with the player on the ground:\n${out}")
endif()
set(x ${CMAKE_MATCH_1})
set(y ${CMAKE_MATCH_2})
set(z ${CMAKE_MATCH_3})
if(x LESS -40 OR x GREATER 40 OR z LESS -40 OR z GREATER 40 OR y LESS -0.5 OR y GREATER 3)
  message(FATAL_ERROR "the player stands outside the town: (${x}, ${y}, ${z})")
endif()
if(err MATCHES "is registered twice")
  string(REGEX MATCHALL "Type '[^']*' is registered twice" twice "${err}")
  message(FATAL_ERROR "content types registered twice (the second registration is ignored):\n${twice}")
endif()
if(DEFINED CONTENT_FROM AND NOT err MATCHES "Content from ${CONTENT_FROM} ")
  message(FATAL_ERROR "the game did not read its content from ${CONTENT_FROM}:\n${err}")
endif()
