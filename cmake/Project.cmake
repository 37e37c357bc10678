# Flags every target of the project's own code carries.
function(qv_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# The sanitizer flavour builds the libraries shared: each of its ~60 test programs would
# otherwise carry its own instrumented copy of them (2.8 GB against 1.1 GB of build tree).
set(QV_LIBRARY_KIND STATIC CACHE STRING "Kind of the project's own libraries: STATIC or SHARED")
set_property(CACHE QV_LIBRARY_KIND PROPERTY STRINGS STATIC SHARED)

# qv_library(name SOURCES ... [DEPS ...]): a library of the project's own code (static unless
# QV_LIBRARY_KIND says otherwise), with its folder's parent on the include path.
function(qv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;INCLUDES" ${ARGN})
  add_library(${name} ${QV_LIBRARY_KIND} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  qv_project_target(${name})
endfunction()
