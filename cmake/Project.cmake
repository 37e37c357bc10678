# Flags every target of the project's own code carries.
function(qv_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# qv_library(name SOURCES ... [DEPS ...]): a static library of the project's own code,
# with its folder's parent on the include path.
function(qv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;INCLUDES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  qv_project_target(${name})
endfunction()
