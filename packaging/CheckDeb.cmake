# Makes the Debian packages with cpack and checks what they hold and need.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DMODULEDIR= -DCPACK= -DDPKG_DEB= -P CheckDeb.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cpack failed (${code}):\n${out}\n${err}")
endif()

function(check_package name depends)
  file(GLOB deb ${WORK_DIR}/${name}_*.deb)
  if(NOT deb)
    message(FATAL_ERROR "no package ${name} in ${WORK_DIR}")
  endif()
  execute_process(COMMAND ${DPKG_DEB} -c ${deb} OUTPUT_VARIABLE listing RESULT_VARIABLE code)
  execute_process(COMMAND ${DPKG_DEB} -f ${deb} Depends OUTPUT_VARIABLE field OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -c ${deb} failed")
  endif()
  # The path is the last field of each line.
  string(REGEX REPLACE "[^\n]* \\./" "/" files "${listing}")
  string(REPLACE "\n" ";" files "${files}")
  foreach(file IN LISTS ARGN)
    if(NOT "${file}" IN_LIST files)
      message(FATAL_ERROR "${name} lacks ${file}; it holds:\n${listing}")
    endif()
  endforeach()
  foreach(file IN LISTS files)
    if(file AND NOT file MATCHES "^/usr/")
      message(FATAL_ERROR "${name} puts ${file} outside /usr")
    endif()
  endforeach()
  foreach(dep IN LISTS depends)
    if(NOT field MATCHES "(^|, )${dep}[ ,]|(^|, )${dep}$")
      message(FATAL_ERROR "${name} does not depend on ${dep}: ${field}")
    endif()
  endforeach()
  message("${name}: ${field}")
endfunction()

set(lib /usr/${MODULEDIR})
set(tr /usr/share/kestrelon/translations)
check_package(kestrelon "libqt5core5a;libdxflib3;libpolyclipping22;libstdc\\+\\+6"
  /usr/bin/fxhost ${lib}/Kestrelon.tx ${lib}/libodplatform.so ${lib}/libCorvane.so ${lib}/libTessid.so
  ${tr}/kestrelon_de.qm ${tr}/host_de.qm ${tr}/kestrelon.ts)
check_package(kestrelon-view "kestrelon;libqt5widgets5" /usr/bin/fxview)
check_package(kestrelon-dev "kestrelon;qtbase5-dev"
  /usr/include/kestrelon/providers/entity/EntityPE.h /usr/include/kestrelon/framework/FxProvider.h
  /usr/include/kestrelon/FxPropertyPEImpl.h /usr/include/kestrelon/RxModule.h
  /usr/lib/cmake/Kestrelon/KestrelonConfig.cmake /usr/lib/cmake/Kestrelon/KestrelonConfigVersion.cmake
  /usr/lib/cmake/Kestrelon/KestrelonTargets.cmake)

# Unpacked anywhere, the package's fxhost runs with its module and catalogues.
file(GLOB deb ${WORK_DIR}/kestrelon_*.deb)
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${WORK_DIR}/root RESULT_VARIABLE code)
execute_process(COMMAND ${WORK_DIR}/root/usr/bin/fxhost --lang de show 20
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "Allgemein" OR NOT out MATCHES "Bereich: Modellbereich")
  message(FATAL_ERROR "the unpacked fxhost --lang de show 20 (${code}):\n${out}\n${err}")
endif()
# And fxview beside it, offscreen: its picture of the sample in German.
file(GLOB deb ${WORK_DIR}/kestrelon-view_*.deb)
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${WORK_DIR}/root RESULT_VARIABLE code)
# Qt's offscreen platform keeps a few objects to the end, which the
# sanitizer build would report as leaks.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../apps/tests/lsan_qt_offscreen.supp
                        ${WORK_DIR}/root/usr/bin/fxview --lang de --select 20 --screenshot ${WORK_DIR}/fxview.png
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK_DIR}/fxview.png)
  message(FATAL_ERROR "the unpacked fxview --lang de --select 20 --screenshot (${code}):\n${out}\n${err}")
endif()
