# The build's include check: fails when a file of one of the ordered libraries includes a
# header of a library after it in QV_LIBRARY_ORDER (a call uphill that no link shows). Reads
# the manifest that qv_check_include_order (cmake/Project.cmake) writes: QV_LIBRARY_ORDER,
# QV_INCLUDE_ROOTS and QV_FILES, each "file|library".
#
#   cmake -DQV_MANIFEST=<manifest> -P cmake/CheckIncludeOrder.cmake
#
# A quoted include is looked up beside the including file, then below each include root, as
# the compiler does; one that names no file of the manifest (a system or a test header) is
# not checked.
cmake_minimum_required(VERSION 3.24)

if(NOT QV_MANIFEST)
  message(FATAL_ERROR "CheckIncludeOrder: QV_MANIFEST is not set")
endif()
include(${QV_MANIFEST})

foreach(entry ${QV_FILES})
  string(FIND "${entry}" "|" bar REVERSE)
  string(SUBSTRING "${entry}" 0 ${bar} file)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${entry}" ${after} -1 library)
  list(FIND QV_LIBRARY_ORDER ${library} place)
  if(place EQUAL -1)
    message(FATAL_ERROR "CheckIncludeOrder: ${library} (of ${file}) has no place in QV_LIBRARY_ORDER")
  endif()
  set("qv_library_of_${file}" ${library})
  set("qv_place_of_${file}" ${place})
  list(APPEND qv_checked_files ${file})
endforeach()

set(faults "")
foreach(file ${qv_checked_files})
  get_filename_component(folder ${file} DIRECTORY)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
    foreach(root ${folder} ${QV_INCLUDE_ROOTS})
      cmake_path(SET candidate NORMALIZE "${root}/${name}")
      if(DEFINED "qv_place_of_${candidate}")
        if(${qv_place_of_${candidate}} GREATER ${qv_place_of_${file}})
          string(APPEND faults "\n  ${file} (${qv_library_of_${file}}) includes \"${name}\""
            " (${qv_library_of_${candidate}}, above it)")
        endif()
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes go up the library order (cmake/Project.cmake): move the header "
    "down to a library the includer may link, or turn the dependency round:${faults}")
endif()
