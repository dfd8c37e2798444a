# The catalogues against the code: xgettext extracts every text marked N_ from
# the game's sources (N_ a text, NP_ a text with plural forms, C_ a word in a
# context), and each catalogue (po/<language>.po) must translate
# every one of them, hold no entry that the code no longer has, and use in
# each translation the same placeholders as its Finnish text (msgfmt --check).
# Run with -DSOURCE=<top of the tree> -DWORK=<a scratch folder>.
cmake_minimum_required(VERSION 3.25)

find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)
find_program(MSGATTRIB msgattrib REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)

set(folders state sim trade land assets bank career charts ui app headless web/bridge ending)
set(sources "")
foreach(folder IN LISTS folders)
  file(GLOB found RELATIVE "${SOURCE}" "${SOURCE}/${folder}/*.cpp" "${SOURCE}/${folder}/*.h")
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --qt --keyword= --keyword=N_
          --keyword=NP_:1,2 --keyword=C_:1c,2 --flag=N_:1:qt-format --flag=NP_:1:qt-format
          --flag=NP_:2:qt-format --add-comments=TRANSLATORS: --package-name=Kontio
          --output=${WORK}/kontio.pot ${sources}
  WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${err}")
endif()

# Appends to `problems` one line "<code>: <what> msgid ..." for each entry of the
# merged catalogue `po` that msgattrib picks with the options after `what`.
# Obsolete entries are written behind "#~ ". A text of several lines is
# written as "" and then one string per line; a semicolon would split the list.
function(report_entries po code what)
  execute_process(COMMAND ${MSGATTRIB} ${ARGN} --no-wrap ${po} OUTPUT_VARIABLE picked)
  string(REGEX REPLACE "\"\n(#~ )?\"" "" picked "${picked}")
  string(REPLACE ";" "," picked "${picked}")
  string(REGEX MATCHALL "\n(#~ )?msgid \"[^\n]*" picked "${picked}")
  list(FILTER picked EXCLUDE REGEX "^\nmsgid \"\"$")
  foreach(entry IN LISTS picked)
    string(STRIP "${entry}" entry)
    list(APPEND problems "${code}: ${what} ${entry}")
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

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
  set(merged ${WORK}/${code}.po)
  report_entries(${merged} ${code} "no translation for" --untranslated --no-obsolete)
  report_entries(${merged} ${code} "an entry the code no longer has:" --only-obsolete)
  report_entries(${merged} ${code} "an entry still marked fuzzy:" --only-fuzzy --no-obsolete)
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
