# The layers of the program, checked on every include of every source file:
#
#   state/                                        the game record and the shared rules
#   land/ trade/ assets/ bank/ career/ charts/    the subsystems' rules and screen models
#   sim/                                          the day and the main window's model
#   ui/ and the subsystems' *_screen files        the Qt layer
#   app/                                          the program's wiring
#   headless/ bench/ web/                         the players without a window
#
# A file includes only files of its own layer or of the layers below it, and
# nothing below the Qt layer includes Qt. Run with -DSOURCE=<top of the tree>.
cmake_minimum_required(VERSION 3.25)

set(subsystems land trade assets bank career charts)
set(problems "")

function(rank_of file out)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  get_filename_component(name "${file}" NAME_WE)
  if(folder STREQUAL "state")
    set(r 0)
  elseif(folder IN_LIST subsystems)
    set(r 1)
  elseif(folder STREQUAL "sim")
    set(r 2)
  elseif(folder STREQUAL "ui")
    set(r 3)
  elseif(folder STREQUAL "app")
    set(r 4)
  elseif(folder STREQUAL "headless" OR folder STREQUAL "bench" OR folder STREQUAL "web")
    set(r 5)
  else()
    set(r -1)
  endif()
  # A subsystem's own windows belong to the Qt layer.
  if(r EQUAL 1 AND name MATCHES "_screen$")
    set(r 3)
  endif()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE}"
     "${SOURCE}/state/*.h" "${SOURCE}/state/*.cpp" "${SOURCE}/sim/*.h" "${SOURCE}/sim/*.cpp"
     "${SOURCE}/land/*.h" "${SOURCE}/land/*.cpp" "${SOURCE}/trade/*.h" "${SOURCE}/trade/*.cpp"
     "${SOURCE}/assets/*.h" "${SOURCE}/assets/*.cpp" "${SOURCE}/bank/*.h" "${SOURCE}/bank/*.cpp"
     "${SOURCE}/career/*.h" "${SOURCE}/career/*.cpp" "${SOURCE}/charts/*.h"
     "${SOURCE}/charts/*.cpp" "${SOURCE}/ui/*.h" "${SOURCE}/ui/*.cpp" "${SOURCE}/app/*.h"
     "${SOURCE}/app/*.cpp" "${SOURCE}/headless/*.h" "${SOURCE}/headless/*.cpp"
     "${SOURCE}/bench/*.cpp" "${SOURCE}/web/*.h" "${SOURCE}/web/*.cpp")


foreach(file IN LISTS sources)
  rank_of("${file}" mine)
  file(STRINGS "${SOURCE}/${file}" includes REGEX "^#include [<\"]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include <(Q[A-Za-z]*)>")
      if(mine LESS 3 OR mine EQUAL 5)
        list(APPEND problems "${file}: a model file includes Qt (${CMAKE_MATCH_1})")
      endif()
    elseif(line MATCHES "^#include \"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      rank_of("${target}" theirs)
      if(theirs GREATER mine)
        list(APPEND problems "${file}: includes ${target} of a layer above it")
      endif()
      if(mine EQUAL 5 AND theirs EQUAL 3)
        list(APPEND problems "${file}: the players without a window include the Qt layer (${target})")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "Includes across the layers:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files keep to their layers")
