# Starts the built ending program with no input and checks that it ends by
# itself, successfully, once its lines have run (about 18.5 seconds).
if(NOT LOPPU)
  message(FATAL_ERROR "LOPPU is not set")
endif()
string(TIMESTAMP started "%s" UTC)
execute_process(COMMAND ${LOPPU} RESULT_VARIABLE result TIMEOUT 30
                OUTPUT_QUIET ERROR_VARIABLE errors)
string(TIMESTAMP finished "%s" UTC)
math(EXPR seconds "${finished} - ${started}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Loppu ended with '${result}' after ${seconds} s: ${errors}")
endif()
if(seconds LESS 17 OR seconds GREATER 25)
  message(FATAL_ERROR "Loppu ended after ${seconds} s instead of about 18.5 s")
endif()
message(STATUS "Loppu ended by itself after ${seconds} s")
