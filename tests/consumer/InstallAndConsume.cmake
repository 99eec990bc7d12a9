# Installs the build into a fresh prefix, checks that no installed file names
# the source or build folder, builds the consumer project against the
# installed package alone, installs its derived module beside the module and
# loads both; then runs the installed fxhost, which must find the module and
# the catalogues relative to itself.
#   cmake -DBUILD_DIR= -DSOURCE_DIR= -DWORK_DIR= -DMODULEDIR= -DGENERATOR=
#         -DCXX= -DBUILD_TYPE= -DOBJCOPY= -DREADELF= [-DCXX_FLAGS=] [-DSANITIZE=ON]
#         -P InstallAndConsume.cmake
cmake_minimum_required(VERSION 3.20)
set(prefix ${WORK_DIR}/prefix)
set(consumer ${WORK_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY ${WORK_DIR})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (${code}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Installed files find each other relative to the prefix: no folder of this
# checkout in any of them. Debug information keeps its source paths (for a
# debugger); everything else of a binary is looked at. Sanitizer builds
# record source file names for their reports (and assertions theirs): there
# a binary's dynamic section, where its RPATH is, is what is looked at.
set(bad "")
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${prefix}/*)
foreach(dir IN ITEMS ${SOURCE_DIR} ${BUILD_DIR})
  string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" pattern "${dir}")
  list(APPEND patterns "${pattern}")
endforeach()
list(JOIN patterns "|" pattern)
foreach(file IN LISTS installed)
  file(READ ${file} magic LIMIT 4 HEX)
  set(look ${file})
  if(magic STREQUAL "7f454c46")
    set(look ${WORK_DIR}/stripped)
    if(SANITIZE)
      run("readelf ${file}" ${READELF} -d ${file})
      file(WRITE ${look} "${output}")
    else()
      run("objcopy ${file}" ${OBJCOPY} --strip-debug ${file} ${look})
    endif()
  endif()
  file(STRINGS ${look} hits REGEX "${pattern}")
  if(hits)
    list(GET hits 0 hit)
    string(APPEND bad "  ${file}: ${hit}\n")
  endif()
endforeach()
file(REMOVE ${WORK_DIR}/stripped)
if(bad)
  message(FATAL_ERROR "installed files name the checkout:\n${bad}")
endif()
foreach(expected bin/fxhost ${MODULEDIR}/Kestrelon.tx share/kestrelon/translations/kestrelon_de.qm
                 share/kestrelon/translations/host_de.qm share/kestrelon/translations/kestrelon.ts
                 include/kestrelon/providers/entity/EntityPE.h)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()

# The consumer sees the installation only.
run("configuring the consumer" ${CMAKE_COMMAND} -G ${GENERATOR} -S ${SOURCE_DIR}/tests/consumer -B ${consumer}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
file(STRINGS ${consumer}/CMakeCache.txt found REGEX "^Kestrelon_DIR:")
string(FIND "${found}" "Kestrelon_DIR:PATH=${prefix}/" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "the consumer found another Kestrelon: ${found}")
endif()
run("building the consumer" ${CMAKE_COMMAND} --build ${consumer})
run("installing the consumer" ${CMAKE_COMMAND} --install ${consumer} --prefix ${prefix})

run("the derived module beside the installed one" ${consumer}/derived_loader
    ${prefix}/${MODULEDIR}/Kestrelon.tx ${prefix}/${MODULEDIR}/FxDerivedTest.tx)
message("${output}")

# The installed host, with its module and the German catalogues (the
# module's and its own), from a folder of its own.
run("installed fxhost" ${prefix}/bin/fxhost --lang de show 20)
foreach(text "Allgemein" "Bereich: Modellbereich")
  string(FIND "${output}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "installed fxhost --lang de show 20 lacks \"${text}\":\n${output}")
  endif()
endforeach()
message("installed fxhost shows the sample in German")

# The installed fxview, offscreen, finds them the same way.
if(EXISTS ${prefix}/bin/fxview)
  run("installed fxview" ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      LSAN_OPTIONS=suppressions=${SOURCE_DIR}/apps/tests/lsan_qt_offscreen.supp
      ${prefix}/bin/fxview --lang de --select 20 --screenshot ${WORK_DIR}/fxview.png)
  if(NOT EXISTS ${WORK_DIR}/fxview.png)
    message(FATAL_ERROR "installed fxview wrote no screenshot")
  endif()
  message("installed fxview shows the sample in German")
endif()
