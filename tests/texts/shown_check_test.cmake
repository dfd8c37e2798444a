# The check of the shown entries fails on an entry no log holds and names it,
# reads every log of its folder, and refuses a folder without logs.
# -DCHECK=<shown_entries_check> -DWORK=<a scratch folder>
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${CHECK} ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a folder without logs gave ${rc}: ${err}")
endif()

# Two processes' logs; one entry with a context, one of several lines.
file(WRITE "${WORK}/shown-1.log" "\tOsta\n\tMyy\n")
file(WRITE "${WORK}/shown-2.log" "worker as a subject\tTallimestari\n\tLainaa :\\nTilillä :\n")
file(WRITE "${WORK}/notes.txt" "\tSulje\n")
execute_process(COMMAND ${CHECK} ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "entries left unshown gave ${rc}: ${err}")
endif()
foreach(shown "en: Osta\n" "en: Myy\n" "[worker as a subject] Tallimestari\n" "Lainaa :\\nTilillä :\n")
  string(FIND "${err}" "${shown}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a shown entry is named as unshown: ${shown}")
  endif()
endforeach()
foreach(unshown "en: Sulje\n" "en: [worker as a subject] Metsuri\n" "en: Takaisin\n")
  string(FIND "${err}" "${unshown}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "an unshown entry is not named: ${unshown}\n${err}")
  endif()
endforeach()
