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
  set_property(GLOBAL APPEND PROPERTY QV_LIBRARIES ${name})
  set_property(GLOBAL APPEND PROPERTY QV_INCLUDE_ROOTS ${ARG_INCLUDES})
endfunction()

# The project's own libraries from the bottom up. A library links only libraries before it
# in this list, so that a call can only go downhill; qv_check_library_order (at the end of
# the root CMakeLists.txt) fails the configure when one links a library after it, and when a
# library of the application or the platform has no place here, and sets up the build's
# include check (cmake/CheckIncludeOrder.cmake), which fails the build when a file of one
# library includes a header of a library after it. The test and tool libraries below tests/
# and tools/ stand outside the order.
set(QV_LIBRARY_ORDER
  qv_engine qv_desktop_host qv_desktop_secrets qv_sdk
  qv_base qv_net qv_common qv_bjl qv_clientcom qv_network qv_android
  qv_home_model qv_login qv_launch
  qv_record qv_game qv_bjl_room qv_replay
  qv_home qv_app qv_android_app)

function(qv_check_library_order)
  get_property(libraries GLOBAL PROPERTY QV_LIBRARIES)
  set(faults "")
  foreach(library ${libraries})
    list(FIND QV_LIBRARY_ORDER ${library} place)
    if(place EQUAL -1)
      get_target_property(dir ${library} SOURCE_DIR)
      file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
      if(NOT dir MATCHES "^(tests|tools)(/|$)")
        string(APPEND faults "\n  ${library} (${dir}) has no place in QV_LIBRARY_ORDER")
      endif()
      continue()
    endif()
    get_target_property(links ${library} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    # A link may be wrapped in a generator expression ($<LINK_LIBRARY:WHOLE_ARCHIVE,qv_x>).
    string(REGEX MATCHALL "qv_[a-z0-9_]+" linked "${links}")
    foreach(dependency ${linked})
      list(FIND QV_LIBRARY_ORDER ${dependency} dependency_place)
      if(dependency_place EQUAL -1)
        string(APPEND faults "\n  ${library} links ${dependency}, which stands outside the order")
      elseif(dependency_place GREATER_EQUAL place)
        string(APPEND faults "\n  ${library} links ${dependency}, which is above it")
      endif()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "The libraries break their order (cmake/Project.cmake):${faults}")
  endif()
  qv_check_include_order(${libraries})
endfunction()

# Every file of the ordered libraries with its library, for the include check: a library's
# sources, and each header of their folders. A header belongs to the library of the source
# of the same name beside it, else to the library with the most sources in its folder.
function(qv_check_include_order)
  set(lines "")
  set(folders "")
  set(checked "")
  foreach(library ${ARGN})
    list(FIND QV_LIBRARY_ORDER ${library} place)
    if(place EQUAL -1)
      continue()
    endif()
    get_target_property(sources ${library} SOURCES)
    foreach(source ${sources})
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
      get_filename_component(folder ${source} DIRECTORY)
      get_filename_component(stem ${source} NAME_WE)
      list(APPEND lines "${source}|${library}")
      list(APPEND checked ${source})
      set_property(GLOBAL PROPERTY "qv_owner_${folder}/${stem}" ${library})
      get_property(count GLOBAL PROPERTY "qv_count_${folder}_${library}")
      if(NOT count)
        set(count 0)
        set_property(GLOBAL APPEND PROPERTY "qv_libraries_${folder}" ${library})
      endif()
      math(EXPR count "${count} + 1")
      set_property(GLOBAL PROPERTY "qv_count_${folder}_${library}" ${count})
      list(APPEND folders ${folder})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    get_property(candidates GLOBAL PROPERTY "qv_libraries_${folder}")
    set(most 0)
    foreach(candidate ${candidates})
      get_property(count GLOBAL PROPERTY "qv_count_${folder}_${candidate}")
      if(count GREATER most)
        set(most ${count})
        set(folder_library ${candidate})
      endif()
    endforeach()
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
    foreach(header ${headers})
      get_filename_component(stem ${header} NAME_WE)
      get_property(owner GLOBAL PROPERTY "qv_owner_${folder}/${stem}")
      if(NOT owner)
        set(owner ${folder_library})
      endif()
      list(APPEND lines "${header}|${owner}")
      list(APPEND checked ${header})
    endforeach()
  endforeach()
  get_property(roots GLOBAL PROPERTY QV_INCLUDE_ROOTS)
  list(REMOVE_DUPLICATES roots)
  set(manifest ${CMAKE_BINARY_DIR}/include-order/manifest.cmake)
  list(JOIN lines "\n  " files_text)
  file(CONFIGURE OUTPUT ${manifest} CONTENT "set(QV_LIBRARY_ORDER ${QV_LIBRARY_ORDER})
set(QV_INCLUDE_ROOTS ${roots})
set(QV_FILES
  ${files_text})
" @ONLY)
  set(stamp ${CMAKE_BINARY_DIR}/include-order/checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DQV_MANIFEST=${manifest} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludeOrder.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/CheckIncludeOrder.cmake ${manifest} ${checked}
    COMMENT "Checking that no library includes a header of a library above it"
    VERBATIM)
  add_custom_target(qv_include_order ALL DEPENDS ${stamp})
endfunction()
