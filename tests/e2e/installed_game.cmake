# Installs the built game into a scratch root as the package lays it out, then
# runs the installed programs: --version and --help of both answer without a
# window, and the game started by a new player makes the player's data folder
# with fresh top-ten tables and waits on its start screen.
foreach(v BUILD_DIR WORK VERSION GAME_DIR LIBEXEC_DIR SHARED_DIR)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
set(root "${WORK}/root")
set(ENV{DESTDIR} "${root}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
unset(ENV{DESTDIR})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installation failed (${result}): ${errors}")
endif()

set(game "${root}/usr/${GAME_DIR}/kontio")
set(loppu "${root}/usr/${LIBEXEC_DIR}/Loppu")
set(shared "${root}/usr/${SHARED_DIR}")
foreach(f "${game}" "${loppu}" "${shared}/Loppu.jpg" "${shared}/Kuvat/Kesä.jpg"
          "${shared}/Kuvat/Eläimet/Lehmä.jpg" "${shared}/Kuvat/en/Tuotteet/Rehu.jpg"
          "${root}/usr/share/icons/hicolor/48x48/apps/kontio.png"
          "${root}/usr/share/man/man6/kontio.6.gz" "${root}/usr/share/man/man6/Loppu.6.gz"
          "${root}/usr/share/doc/kontio/copyright" "${shared}/ohjeita.htm" "${shared}/guide.htm"
          "${shared}/ohjekuvat/alku.jpg")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "the installation lacks ${f}")
  endif()
endforeach()
file(GLOB entries "${root}/usr/share/applications/*.desktop" "${root}/usr/share/metainfo/*.xml")
list(LENGTH entries count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the installation lacks its desktop entry or metainfo: ${entries}")
endif()
if(EXISTS "${shared}/Data" OR EXISTS "${shared}/Kuvat/.painted")
  message(FATAL_ERROR "the shared data holds files of the build: ${shared}")
endif()

# Runs an installed program with no display at all: opening a window would fail.
# The desktop's language is `locale` (the player's settings are empty).
set(xdg "${WORK}/xdg")
set(locale C.UTF-8)
function(run_installed program expected)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=LANGUAGE
            --unset=LC_MESSAGES --unset=KONTIO_LANGUAGE "LC_ALL=${locale}" "LANG=${locale}"
            QT_QPA_PLATFORM=xcb "XDG_DATA_HOME=${xdg}" "XDG_CONFIG_HOME=${WORK}/config"
            "${program}" ${ARGN}
    TIMEOUT 10 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} ${ARGN} ended with ${result}: ${errors}")
  endif()
  string(FIND "${out}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${program} ${ARGN} printed\n${out}\nwithout '${expected}'")
  endif()
endfunction()

run_installed("${game}" "Kontio ${VERSION}\n" --version)
run_installed("${game}" "Käyttö: kontio" --help)
run_installed("${game}" "${shared}/Kuvat\n" --help)
run_installed("${game}" "${xdg}/kontio/Data\n" --help)
run_installed("${game}" "Usage: kontio" --language en --help)
run_installed("${loppu}" "Loppu (Kontio) ${VERSION}\n" --version)
run_installed("${loppu}" "Käyttö: Loppu" --help)
set(locale en_GB.UTF-8)
run_installed("${game}" "Usage: kontio" --help)
run_installed("${loppu}" "Usage: Loppu" --help)
if(EXISTS "${xdg}")
  message(FATAL_ERROR "--help or --version made the data folder")
endif()
# A FIFO in the settings file's place holds no language, and nothing waits on it.
file(MAKE_DIRECTORY "${WORK}/config/Kontio")
execute_process(COMMAND mkfifo "${WORK}/config/Kontio/Kontio.conf" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "no FIFO could be made for the settings")
endif()
run_installed("${game}" "Usage: kontio" --help)
file(REMOVE_RECURSE "${WORK}/config")

# A new player starts the installed game.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "XDG_DATA_HOME=${xdg}" "${game}"
  WORKING_DIRECTORY / TIMEOUT 4 RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result MATCHES "timeout")
  message(FATAL_ERROR "the installed game ended on its own (${result}): ${errors}")
endif()
foreach(f Topten.dat Topmilj.dat Top10v.dat)
  if(NOT EXISTS "${xdg}/kontio/Data/${f}")
    message(FATAL_ERROR "the player's data folder lacks ${f} after the first start")
  endif()
endforeach()
if(EXISTS "${shared}/Data" OR EXISTS "${root}/usr/${GAME_DIR}/Data")
  message(FATAL_ERROR "the installed game wrote beside its own files")
endif()
file(REMOVE_RECURSE "${WORK}")
