# The module's layers include only downwards:
#   module -> info -> providers -> framework -> host -> platform.
# Module headers are named by their path from the repository root, so an
# include of a higher layer shows in its first path part. Printers never
# include a provider: what both need lives in framework/ (printers take the
# drawing's helpers from framework/domain/). The test hooks of
# the stand-in (testing/) are for tests only.
# Run: cmake -DROOT=<repository> -P CheckLayers.cmake
set(forbidden_framework "providers/;info/;module/;apps/;tests/;testing/")
set(forbidden_providers "info/;module/;apps/;tests/;testing/")
set(forbidden_info "providers/;module/;apps/;tests/;testing/")
set(forbidden_module "apps/;tests/;testing/")

set(failures "")
foreach(layer framework providers info module)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      foreach(prefix ${forbidden_${layer}})
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          file(RELATIVE_PATH name "${ROOT}" "${source}")
          list(APPEND failures "${name} includes ${header}")
        endif()
      endforeach()
      # A module header named by its file name alone hides its layer.
      if(NOT header MATCHES "/" AND EXISTS "${ROOT}/${layer}/${header}")
        file(RELATIVE_PATH name "${ROOT}" "${source}")
        list(APPEND failures "${name} includes ${header} without its path")
      endif()
    endforeach()
  endforeach()
endforeach()

# One provider subsystem does not reach into another: what two of them
# share lives in framework/ (or is the entity provider, every entity
# provider's base).
file(GLOB_RECURSE sources "${ROOT}/providers/*.h" "${ROOT}/providers/*.cpp")
foreach(source ${sources})
  file(RELATIVE_PATH name "${ROOT}" "${source}")
  string(REGEX REPLACE "^providers/([^/]+)/.*" "\\1" own "${name}")
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"providers/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"providers/([^/]+)/.*" "\\1" other "${line}")
    if(NOT other STREQUAL own AND NOT other STREQUAL "entity")
      list(APPEND failures "${name} reaches into providers/${other}/")
    endif()
  endforeach()
endforeach()

# The drawing as rows and printers read it (framework/domain/) lies below
# the row vocabulary: it includes nothing else of framework/.
file(GLOB_RECURSE sources "${ROOT}/framework/domain/*.h" "${ROOT}/framework/domain/*.cpp")
foreach(source ${sources})
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"framework/")
  foreach(line ${includes})
    if(NOT line MATCHES "\"framework/domain/")
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      list(APPEND failures "${name} includes the row vocabulary: ${line}")
    endif()
  endforeach()
endforeach()

# The stand-ins know nothing of the module.
foreach(layer platform host)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(framework|providers|info|module)/")
    if(includes)
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      list(APPEND failures "${name} includes the module: ${includes}")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
message(STATUS "Layers include only downwards")
