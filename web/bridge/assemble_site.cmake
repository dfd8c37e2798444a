# Puts the site together: the page's files from web/, the pictures and the
# guides from a desktop build's installation folder, and the list of the
# pictures served for the module. Picture paths are lower-cased in the site,
# so the page finds "\Kuvat\Kesä.jpg" at "kuvat/kesä.jpg".
foreach(var SOURCE NATIVE SITE PICTURES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${NATIVE}/Kuvat")
  message(FATAL_ERROR "No pictures in ${NATIVE}/Kuvat: build the desktop game first "
                      "(cmake --preset default && cmake --build --preset default), or point "
                      "KONTIO_NATIVE_BUILD at a build that has them")
endif()

function(lowered path out)
  string(TOLOWER "${path}" low)
  foreach(pair "Ä;ä" "Ö;ö" "Å;å" "Ü;ü" "É;é")
    list(GET pair 0 upper)
    list(GET pair 1 lower)
    string(REPLACE "${upper}" "${lower}" low "${low}")
  endforeach()
  set(${out} "${low}" PARENT_SCOPE)
endfunction()

# The pictures painted for the web (smaller to send) when the desktop build
# has them, else the installation's own.
set(PAINTED "${NATIVE}")
if(DEFINED WEB_PICTURES AND IS_DIRECTORY "${WEB_PICTURES}/Kuvat")
  set(PAINTED "${WEB_PICTURES}")
endif()

file(MAKE_DIRECTORY "${SITE}")
# The page.
file(GLOB page LIST_DIRECTORIES false "${SOURCE}/web/*.html" "${SOURCE}/web/*.js"
     "${SOURCE}/web/*.css" "${SOURCE}/web/*.json")
foreach(f IN LISTS page)
  get_filename_component(name "${f}" NAME)
  file(COPY_FILE "${f}" "${SITE}/${name}" ONLY_IF_DIFFERENT)
endforeach()

# The pictures.
file(GLOB_RECURSE pictures LIST_DIRECTORIES false RELATIVE "${PAINTED}" "${PAINTED}/Kuvat/*.jpg")
set(list "")
foreach(p IN LISTS pictures)
  lowered("${p}" low)
  get_filename_component(dir "${SITE}/${low}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${PAINTED}/${p}" "${SITE}/${low}" ONLY_IF_DIFFERENT)
  string(APPEND list "        \"${p}\",\n")
endforeach()

# The ending program's picture, beside the page.
file(GLOB endingPicture LIST_DIRECTORIES false "${PAINTED}/Data/*.jpg")
foreach(p IN LISTS endingPicture)
  get_filename_component(name "${p}" NAME)
  lowered("${name}" low)
  if(low STREQUAL "loppu.jpg")
    file(COPY_FILE "${p}" "${SITE}/${low}" ONLY_IF_DIFFERENT)
  endif()
endforeach()

# The guides and their pictures, as the desktop ships them.
foreach(guide guide.htm ohjeita.htm)
  if(EXISTS "${NATIVE}/${guide}")
    file(COPY_FILE "${NATIVE}/${guide}" "${SITE}/${guide}" ONLY_IF_DIFFERENT)
  endif()
endforeach()
file(GLOB_RECURSE guidePictures LIST_DIRECTORIES false RELATIVE "${NATIVE}" "${NATIVE}/ohjekuvat/*")
foreach(p IN LISTS guidePictures)
  get_filename_component(dir "${SITE}/${p}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${NATIVE}/${p}" "${SITE}/${p}" ONLY_IF_DIFFERENT)
endforeach()

file(WRITE "${PICTURES}.new" "// The pictures the site serves (written when the site is put together).
#include \"web/bridge/web_host.h\"

namespace kontio::web {

std::set<std::string> servedPictures() {
    return {
${list}    };
}

}  // namespace kontio::web
")
file(COPY_FILE "${PICTURES}.new" "${PICTURES}" ONLY_IF_DIFFERENT)
file(REMOVE "${PICTURES}.new")
