# The catalogues against the code: xgettext extracts every text marked N_ from
# the game's sources, and each catalogue (po/<language>.po) must translate
# every one of them, hold no entry that the code no longer has, and use in
# each translation the same placeholders as its Finnish text (msgfmt --check).
# Run with -DSOURCE=<top of the tree> -DWORK=<a scratch folder>.
cmake_minimum_required(VERSION 3.25)

find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)
find_program(MSGATTRIB msgattrib REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)

set(folders state sim trade land assets bank career charts ui app headless ending)
set(sources "")
foreach(folder IN LISTS folders)
  file(GLOB found RELATIVE "${SOURCE}" "${SOURCE}/${folder}/*.cpp" "${SOURCE}/${folder}/*.h")
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --qt --keyword= --keyword=N_
          --flag=N_:1:qt-format --add-comments=TRANSLATORS: --package-name=Kontio
          --output=${WORK}/kontio.pot ${sources}
  WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${err}")
endif()

set(problems "")
file(GLOB catalogues "${SOURCE}/po/*.po")
foreach(po IN LISTS catalogues)
  get_filename_component(code "${po}" NAME_WE)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --output-file=${WORK}/${code}.po
                          ${po} ${WORK}/kontio.pot RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(APPEND problems "${code}: msgmerge failed: ${err}")
    continue()
  endif()
  execute_process(COMMAND ${MSGATTRIB} --untranslated --no-obsolete --no-wrap ${WORK}/${code}.po
                  OUTPUT_VARIABLE missing)
  # A text of several lines is written as "" and then one string per line; a
  # semicolon would split the list of problems.
  string(REGEX REPLACE "\"\n\"" "" missing "${missing}")
  string(REPLACE ";" "," missing "${missing}")
  string(REGEX MATCHALL "\nmsgid \"[^\n]*" missing "${missing}")
  list(FILTER missing EXCLUDE REGEX "^\nmsgid \"\"$")
  foreach(m IN LISTS missing)
    string(STRIP "${m}" m)
    list(APPEND problems "${code}: no translation for ${m}")
  endforeach()
  execute_process(COMMAND ${MSGATTRIB} --only-obsolete --no-wrap ${WORK}/${code}.po
                  OUTPUT_VARIABLE unused)
  string(REGEX REPLACE "\"\n#~ \"" "" unused "${unused}")
  string(REPLACE ";" "," unused "${unused}")
  string(REGEX MATCHALL "\n#~ msgid \"[^\n]*" unused "${unused}")
  foreach(u IN LISTS unused)
    string(STRIP "${u}" u)
    list(APPEND problems "${code}: an entry the code no longer has: ${u}")
  endforeach()
  execute_process(COMMAND ${MSGATTRIB} --only-fuzzy --no-obsolete --no-wrap ${WORK}/${code}.po
                  OUTPUT_VARIABLE fuzzy)
  string(REGEX REPLACE "\"\n\"" "" fuzzy "${fuzzy}")
  string(REPLACE ";" "," fuzzy "${fuzzy}")
  string(REGEX MATCHALL "\nmsgid \"[^\n]*" fuzzy "${fuzzy}")
  foreach(f IN LISTS fuzzy)
    string(STRIP "${f}" f)
    list(APPEND problems "${code}: an entry still marked fuzzy: ${f}")
  endforeach()
  execute_process(COMMAND ${MSGFMT} --check-format --check-header --output-file=/dev/null
                          ${WORK}/${code}.po RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(APPEND problems "${code}: msgfmt --check-format: ${err}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "The catalogues and the code differ:\n${text}\n"
                      "(the extracted texts are in ${WORK}/kontio.pot; "
                      "update a catalogue with msgmerge, see the README)")
endif()
list(LENGTH catalogues count)
message(STATUS "${count} catalogue(s) translate every text of the code")
