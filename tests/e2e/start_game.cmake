# Starts the installed game and checks that it is still waiting on its start
# screen a few seconds later, with its pictures, its ending program and no
# last game in place.
foreach(f Kuvat/OhraPelto2.jpg Kuvat/nappi.jpg Kuvat/Kesä.jpg Kuvat/sattumat/joulu.jpg
          Kuvat/Eläimet/Lehmä.jpg Data/Loppu Data/Loppu.jpg)
  if(NOT EXISTS "${INSTALL_DIR}/${f}")
    message(FATAL_ERROR "the installation lacks ${f}")
  endif()
endforeach()
if(EXISTS "${INSTALL_DIR}/Data/Savetus.dat")
  file(READ "${INSTALL_DIR}/Data/Savetus.dat" pointer)
  if(NOT pointer STREQUAL "")
    message(FATAL_ERROR "a fresh installation names a last game: ${pointer}")
  endif()
endif()
execute_process(COMMAND "${KONTIO}" WORKING_DIRECTORY / TIMEOUT 4
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result MATCHES "timeout")
  message(FATAL_ERROR "the game ended on its own (${result}): ${errors}")
endif()
