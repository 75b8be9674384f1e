# Build helpers: one static library per source folder, programs, tests, benchmarks and fuzzers.
# Sources are gathered from the folder itself (not its sub-folders, which are libraries of their own),
# unless the folder is split into FAMILIES: then every sub-folder is one family of the same library
# (model/people, model/teams, ...) and each is on the include path, so a header is named alone.

# The family sub-folders of a folder, sorted so that the build is the same on every machine.
function(zb_family_folders out folder)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${folder}/*)
  set(dirs)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry})
      list(APPEND dirs ${entry})
    endif()
  endforeach()
  list(SORT dirs)
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

function(zb_library name folder)
  cmake_parse_arguments(ARG "FAMILIES" "" "LINKS" ${ARGN})
  set(dirs ${CMAKE_SOURCE_DIR}/${folder})
  if(ARG_FAMILIES)
    zb_family_folders(families ${folder})
    list(APPEND dirs ${families})
  endif()
  set(srcs)
  foreach(dir ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${dirs})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

function(zb_executable name folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${folder})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# One test program per test folder; every GoogleTest suite becomes one CTest test, run as one
# process, so that what a suite sets up once per process (the skin, a geography, a generated
# game) is not built again for each of its tests. The suites are listed from the program after
# every link (cmake/zb_suites.cmake). WEIGHT is about how many tenths of a second a test of the
# program takes under the sanitizers, so that CTest starts the long processes first; COSTS takes
# Suite=seconds for a suite of a few slow tests that the weight would start last, SPLIT takes
# Suite=N for a suite long enough to be worth running as N processes.
# The support library gives every test process a private root folder (see test_support.h).
# Test folders may be split into families as their libraries are.
function(zb_tests name folder)
  cmake_parse_arguments(ARG "FAMILIES" "WEIGHT" "LINKS;COSTS;SPLIT" ${ARGN})
  set(dirs ${CMAKE_SOURCE_DIR}/${folder})
  if(ARG_FAMILIES)
    zb_family_folders(families ${folder})
    list(APPEND dirs ${families})
  endif()
  set(srcs)
  foreach(dir ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${dirs})
  target_link_libraries(${name} PRIVATE zb_test_support ${ARG_LINKS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZB_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  # A list in one command argument would become several; the script splits at the commas.
  string(REPLACE ";" "," split "${ARG_SPLIT}")
  string(REPLACE ";" "," costs "${ARG_COSTS}")
  add_custom_command(
    TARGET ${name} POST_BUILD
    BYPRODUCTS ${suites_file}
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${name}> -D PROGRAM=${name}
            -D CTEST_FILE=${suites_file} -D WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}
            -D WEIGHT=${ARG_WEIGHT} -D COSTS=${costs} -D SPLIT=${split}
            -P ${CMAKE_SOURCE_DIR}/cmake/zb_suites.cmake
    VERBATIM)
  # A program not built yet shows as one failing test rather than as no tests at all.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS \"${suites_file}\")\n  include(\"${suites_file}\")\nelse()\n"
       "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

function(zb_benchmarks folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(base ${src} NAME_WE)
    add_executable(${base} ${src})
    target_link_libraries(${base} PRIVATE ${ARG_LINKS} benchmark::benchmark)
  endforeach()
endfunction()

# Each fuzz_*.cpp is one libFuzzer harness.
function(zb_fuzzers folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/fuzz_*.cpp)
  foreach(src ${srcs})
    get_filename_component(base ${src} NAME_WE)
    add_executable(${base} ${src})
    target_link_libraries(${base} PRIVATE ${ARG_LINKS})
    target_link_options(${base} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
