# Two games started at once on one data folder, in English: one takes the
# folder and waits on its start screen, the other tells the player that a game
# is already playing those saved games (and waits on that message until the
# test ends them both). The game is copied away from its pictures, so that it
# keeps its games in XDG_DATA_HOME, a folder of this test's own.
# -DKONTIO=<the built game> -DWORK=<a scratch folder>
cmake_minimum_required(VERSION 3.25)
foreach(v KONTIO WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin" "${WORK}/xdg/kontio/Data" "${WORK}/shown" "${WORK}/config")
file(COPY "${KONTIO}" DESTINATION "${WORK}/bin")
get_filename_component(name "${KONTIO}" NAME)
set(game "${WORK}/bin/${name}")

# What the two games show is noted here, and passed on to the tests' own
# folder of shown entries when there is one.
set(outer "$ENV{KONTIO_SHOWN_LOG}")
set(ENV{KONTIO_SHOWN_LOG} "${WORK}/shown")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_DATA_HOME} "${WORK}/xdg")
set(ENV{XDG_CONFIG_HOME} "${WORK}/config")
execute_process(COMMAND "${game}" --language en
                COMMAND "${game}" --language en
                WORKING_DIRECTORY / TIMEOUT 6 RESULTS_VARIABLE results
                OUTPUT_QUIET ERROR_VARIABLE errors)
if(outer)
  file(GLOB logs "${WORK}/shown/*.log")
  file(COPY ${logs} DESTINATION "${outer}")
endif()

# The entry of the message, as the shown log writes it (no context, a tab first).
set(message "\tKontio on jo käynnissä ja pelaa samoja tallennettuja tilanteita.")
file(GLOB logs "${WORK}/shown/*.log")
set(told 0)
foreach(log IN LISTS logs)
  file(READ "${log}" shown)
  string(FIND "${shown}" "${message}" at)
  if(at GREATER_EQUAL 0)
    math(EXPR told "${told} + 1")
  endif()
endforeach()
if(NOT told EQUAL 1)
  message(FATAL_ERROR "${told} of the two games told that another one plays the folder "
                      "(${results}): ${errors}")
endif()

# A data folder that cannot be made takes no lock: the game asks whether to
# play all the same (and waits on the question until the test ends it).
file(REMOVE_RECURSE "${WORK}/shown")
file(MAKE_DIRECTORY "${WORK}/shown")
file(WRITE "${WORK}/not-a-folder" "")
set(ENV{XDG_DATA_HOME} "${WORK}/not-a-folder/xdg")
execute_process(COMMAND "${game}" --language en WORKING_DIRECTORY / TIMEOUT 4
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
file(GLOB logs "${WORK}/shown/*.log")
if(outer AND logs)
  file(COPY ${logs} DESTINATION "${outer}")
endif()
set(asked "\tKontio ei voi lukita tallennettujen pelien kansiota %1")
set(shown "")
foreach(log IN LISTS logs)
  file(READ "${log}" text)
  string(APPEND shown "${text}")
endforeach()
string(FIND "${shown}" "${asked}" at)
if(at LESS 0 OR NOT result MATCHES "timeout")
  message(FATAL_ERROR "a game without a lock did not ask to play all the same "
                      "(${result}): ${errors}")
endif()
file(REMOVE_RECURSE "${WORK}")
