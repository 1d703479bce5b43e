# The three kinds of target. Each takes SOURCES and LINKS.

# One layer of the application, as the static library talvocar_<name>. It links only the layers below it.
function(talvocar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(talvocar_${name} STATIC ${ARG_SOURCES})
  target_include_directories(talvocar_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(talvocar_${name} PUBLIC ${ARG_LINKS})
endfunction()

# A GoogleTest program, tests/test-<name> in the build folder.
function(talvocar_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(test-${name} ${ARG_SOURCES})
  set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(test-${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  # Test bodies are long and run once: optimising them costs more time than it saves.
  target_compile_options(test-${name} PRIVATE -O0)
  target_link_libraries(test-${name} PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# A Google Benchmark program, bench/bench-<name> in the build folder.
function(talvocar_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(bench-${name} ${ARG_SOURCES})
  set_target_properties(bench-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  target_link_libraries(bench-${name} PRIVATE ${ARG_LINKS} benchmark::benchmark_main)
endfunction()
