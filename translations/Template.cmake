# Writes the template catalogue from the sources: every marked text of the
# module under its context, without source locations (so that moving code
# does not change it). With EXPECTED, fails when that file differs.
#   cmake -DLUPDATE=... -DROOT=... -DDIRS=a,b -DOUTPUT=file.ts [-DEXPECTED=file.ts] -P Template.cmake
string(REPLACE "," ";" DIRS "${DIRS}")
file(REMOVE ${OUTPUT})
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -no-ui-lines -source-language en ${DIRS} -ts ${OUTPUT}
  WORKING_DIRECTORY ${ROOT}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}): ${errors}")
endif()
# lupdate warns about calls it cannot read (tr() of a variable, a class
# without its context): a text there never reaches the catalogue. Printers
# defined over a template base are unknown classes to it; their texts carry
# their context themselves (info_items::tr), so that warning alone is noise.
string(REGEX REPLACE "[^\n]*Qualifying with unknown namespace/class[^\n]*\n?" "" errors "${errors}")
if(errors)
  message(FATAL_ERROR "lupdate warned:\n${errors}")
endif()
if(EXPECTED)
  file(READ ${OUTPUT} produced)
  file(READ ${EXPECTED} checked_in)
  if(NOT produced STREQUAL checked_in)
    execute_process(COMMAND diff -u ${EXPECTED} ${OUTPUT})
    message(FATAL_ERROR "translations/kestrelon.ts is not what lupdate finds in the sources; "
                        "run: cmake --build build --target translations_update")
  endif()
endif()
