# Shared compile settings for every target of the project.
add_library(zov_options INTERFACE)
target_include_directories(zov_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(zov_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wsuggest-override)
# A local that hides another local: GCC says so for locals alone; clang's nearest check also covers hidden
# members and globals, so it stays off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zov_options INTERFACE -Wshadow=local)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports "literal" + std::string as an overlapping memcpy at -O3 (a known false positive).
  target_compile_options(zov_options INTERFACE -Wno-restrict)
endif()
if(ZOV_WERROR)
  target_compile_options(zov_options INTERFACE -Werror)
endif()
if(ZOV_SANITIZE)
  target_compile_options(zov_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zov_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
  # The sanitizer build links a dozen large test binaries: line tables are all its reports need (file,
  # line and function of every frame), and compressing the debug sections keeps the tree small on CI disks.
  target_compile_options(zov_options INTERFACE -g1 -gz)
  target_link_options(zov_options INTERFACE -gz)
endif()
if(ZOV_DEV_SHORTCUTS)
  target_compile_definitions(zov_options INTERFACE ZOV_DEV_SHORTCUTS=1)
endif()
target_compile_definitions(zov_options INTERFACE ZOV_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# zov_library(name DIRS folder... DEPS ...): a static library of every .cpp under the folders.
function(zov_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(srcs "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(NOT srcs)
    # A subsystem with headers only so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE zov_options ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC zov_options ${ARG_DEPS})
endfunction()

# zov_whole(out target): how to link a library so that none of its object files is dropped (whole archive
# for a static library; a header-only target as it is).
function(zov_whole out target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    set(${out} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>" PARENT_SCOPE)
  else()
    set(${out} ${target} PARENT_SCOPE)
  endif()
endfunction()

# zov_read_layers(file): reads the layering table. Sets ZOV_GAME_FOLDERS (every folder but platform and
# apps, lowest first) and ZOV_LAYER_DEPS_<folder> (the folders it links directly).
macro(zov_read_layers file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} zov_layer_lines REGEX "^[a-z_]")
  set(ZOV_GAME_FOLDERS "")
  foreach(zov_line ${zov_layer_lines})
    string(REGEX REPLACE "[ \t]+" ";" zov_words "${zov_line}")
    list(POP_FRONT zov_words zov_folder)
    if(NOT zov_folder STREQUAL "platform" AND NOT zov_folder STREQUAL "apps")
      list(APPEND ZOV_GAME_FOLDERS ${zov_folder})
      set(ZOV_LAYER_DEPS_${zov_folder} ${zov_words})
    endif()
  endforeach()
endmacro()

# zov_test(name DIR folder DEPS ... [LABELS ...]): one GoogleTest executable of every .cpp under the
# folder; each of its tests carries the labels.
function(zov_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE zov_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # CI has no network: a probe page set in the developer's own environment never reaches the tests (the
  # tests of the probe give it a local server).
  set(properties ENVIRONMENT "ZOV_NETWORK_PROBE_URL=")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ${properties})
endfunction()
