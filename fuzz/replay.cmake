# Runs a fuzz target over its seed corpus and then a fixed number of seeded
# mutations. New inputs it finds go to a work folder, never into the corpus,
# and a crash leaves its input there too.
foreach(var FUZZER CORPUS RUNS WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/found)
set(options -runs=${RUNS} -seed=1 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
            -artifact_prefix=${WORK}/)
if(DICT)
  list(APPEND options -dict=${DICT})
endif()
execute_process(COMMAND ${FUZZER} ${options} ${WORK}/found ${CORPUS}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc
                OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${rc}); the input is in ${WORK}:\n${out}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" executed "${out}")
message(STATUS "${executed}")
