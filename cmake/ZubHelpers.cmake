# The folder of this file: helpers below refer to sources kept beside it.
set(ZUB_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# zub_test_program(name folder SOURCES ... LIBS ...)
# The program of a test or benchmark, written into `folder` of the build, with the
# program directory (ZUB_PROGRAM_DIR) and the source tree (ZUB_SOURCE_DIR) at hand and
# the known leaks of system libraries suppressed.
function(zub_test_program name folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ZUB_CMAKE_DIR}/lsan_suppressions.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    ZUB_PROGRAM_DIR="${ZUB_PROGRAM_DIR}"
    ZUB_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
  add_dependencies(${name} zub_data)
endfunction()

# zub_unoptimised_tests(name)
# In the sanitizer build the tests' own code is compiled without optimisation: what they
# test (the libraries and the program's floors) stays optimised, while the test sources,
# which spend little time running, compile in a third of the time.
function(zub_unoptimised_tests name)
  if(ZUB_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # A test program's sources are compiled a few at a time as one unit: each of them
  # includes the same large headers (Qt, GoogleTest) and instantiates the same templates,
  # which one unit parses and generates once; that halves the time the build spends on
  # the tests. A source whose file-local names others use too is compiled on its own.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  # In a unit each source is an included file, and GCC takes a fixture of a source's
  # own (unnamed) namespace for one a header hands to every file that includes it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${name} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(absolute ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${absolute})
    if(relative IN_LIST ZUB_TESTS_COMPILED_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# Test sources that define file-local helpers under names other test sources of their
# program use too: compiled alone, outside the shared units.
set(ZUB_TESTS_COMPILED_ALONE
  main/drawing/tests/elementmesh_tests.cpp
  main/drawing/tests/scene3d_tests.cpp
  main/model/tests/jointchecks_tests.cpp
  main/model/tests/tableconvert_tests.cpp
  main/shell/road/tests/formsequence_tests.cpp
  main/shell/road/tests/interfacemode_tests.cpp
  main/shell/road/tests/interfacemoment_tests.cpp
  main/shell/road/tests/livechange_tests.cpp
  main/shell/road/tests/startproject_tests.cpp
  main/shell/road/tests/startup_tests.cpp
  main/ui/tests/qonwidgets_tests.cpp
  moment/tests/note_colside_tests.cpp
  moment/tests/note_echo_tests.cpp
  moment/tests/note_entry_tests.cpp
  moment/tests/note_printed_terms_entry_tests.cpp
  moment/tests/note_sources_entry_tests.cpp
  moment/tests/spring_laws_tests.cpp
  moment/tests/welded_joint_tests.cpp
  simple/tests/note_formula_tests.cpp
  simple/tests/resistance_tests.cpp
  tools/tests/toolruns_tests.cpp)

# zub_add_gtest(name [COST n] SOURCES ... LIBS ...)
# One GoogleTest executable, registered with CTest suite by suite (cmake/gtest_suites.cmake,
# run once the program is linked). Tests run with the program directory at hand
# (ZUB_PROGRAM_DIR) and headless for Qt. COST marks a program whose tests take long
# (seconds each): CTest starts the costlier suites first, so that on a fresh clone, which
# has no times of an earlier run, the long ones do not come last and leave every other
# core idle while they finish.
function(zub_add_gtest name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;LIBS" ${ARGN})
  zub_test_program(${name} tests SOURCES ${ARG_SOURCES}
    LIBS ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  zub_unoptimised_tests(${name})
  set(cost 1)
  if(ARG_COST)
    set(cost ${ARG_COST})
  endif()
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${name}> -D TEST_NAME=${name}
        -D CTEST_FILE=${suites_file} -D PROGRAM_DIR=${ZUB_PROGRAM_DIR} -D TEST_COST=${cost}
        -P ${ZUB_CMAKE_DIR}/gtest_suites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  # A change of how suites are registered links the program again, which lists them anew.
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${ZUB_CMAKE_DIR}/gtest_suites.cmake)
  # Until the program is built its suites are unknown: CTest then says so, once.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS [==[${suites_file}]==])\n"
    "  include([==[${suites_file}]==])\n"
    "else()\n"
    "  add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# zub_add_xvfb_test(name SOURCES ... LIBS ...)
# A GoogleTest program that shows OpenGL views: CTest runs it whole on a virtual display
# (xvfb-run, Mesa); without xvfb-run it runs headless, where those tests skip and say why.
# Run whole, such a program is one of the longest tests (software rendering under the
# sanitizers): it is started among the first.
function(zub_add_xvfb_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  zub_test_program(${name} tests SOURCES ${ARG_SOURCES}
    LIBS ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  zub_unoptimised_tests(${name})
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/xvfb-test.sh ${XVFB_RUN}
      $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES COST 1000
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true;ZUB_PROGRAM_DIR=${ZUB_PROGRAM_DIR}")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZUB_PROGRAM_DIR=${ZUB_PROGRAM_DIR}")
  endif()
endfunction()

# zub_add_benchmark(name SOURCES ... LIBS ...)
# A Google Benchmark program; CTest runs it once, briefly, so it keeps compiling and running.
function(zub_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  zub_test_program(${name} bench SOURCES ${ARG_SOURCES}
    LIBS ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  if(ZUB_SANITIZE)
    # With UBSan at -O2, GCC 12 compiles Google Benchmark's range-for so that it runs no
    # iteration at all. The benchmark's own loop stays without UBSan; the code it
    # measures keeps every sanitizer.
    target_compile_options(${name} PRIVATE -fno-sanitize=undefined)
  endif()
  if(ZUB_TESTS)
    add_test(NAME ${name}.once COMMAND ${name} --benchmark_min_time=0.001)
    # A benchmark that cannot run its case reports an error but still exits 0.
    set_tests_properties(${name}.once PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZUB_PROGRAM_DIR=${ZUB_PROGRAM_DIR}"
      FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
  endif()
endfunction()

# zub_hidden_library(target): a shared library that shows only what it marks for export.
function(zub_hidden_library target)
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  if(NOT ZUB_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
