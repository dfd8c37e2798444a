# Runs the headless player twice on one script with one seed and checks that
# the two outputs are the same bytes, one line for every command line.
foreach(var PLAYER SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

# An installation folder with two pictures in place and the rest missing, so
# the run also passes through the fault handler's questions.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/Kontio/Data ${WORK}/Kontio/Kuvat)
file(WRITE ${WORK}/Kontio/Kuvat/Kesä.jpg "")
file(WRITE ${WORK}/Kontio/Kuvat/maatila.jpg "")

foreach(run 1 2)
  execute_process(COMMAND ${PLAYER} --seed 7 --root ${WORK}/Kontio
                  INPUT_FILE ${SCRIPT}
                  OUTPUT_FILE ${WORK}/out${run}.jsonl
                  ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} ended with ${rc}: ${err}")
  endif()
endforeach()

file(READ ${WORK}/out1.jsonl first HEX)
file(READ ${WORK}/out2.jsonl second HEX)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the two runs with seed 7 differ: ${WORK}/out1.jsonl ${WORK}/out2.jsonl")
endif()

# Output lines are counted by their line ends: a line may hold a semicolon,
# which a CMake list would split on.
file(STRINGS ${SCRIPT} commands REGEX "[^ \t\r]")
list(LENGTH commands expected)
file(READ ${WORK}/out1.jsonl output)
string(REGEX MATCHALL "\n" ends "${output}")
list(LENGTH ends got)
if(NOT got EQUAL expected)
  message(FATAL_ERROR "${expected} command lines gave ${got} output lines")
endif()
