# One helper creates every layer library and its test program, so warnings, the
# language standard, precompiled headers and unity builds are the same everywhere.
#
#   vq_add_layer(<name>
#       DIRS <source folders>          # each folder's *.cpp go into the library,
#                                      # its tests/*.cpp into the layer's test program
#       [DEPENDS <targets>]            # public link dependencies
#       [PCH <headers>]                # headers to precompile (std or Qt)
#       [QT_TESTS])                    # tests run inside one offscreen QApplication
#
# Creates the static library vq_<name> and, when tests exist, vq_<name>_tests,
# whose cases carry the CTest label <name>.

set(VQ_WARNINGS -Wall -Wextra)

function(vq_apply_settings target)
  target_compile_options(${target} PRIVATE ${VQ_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  # Qt's lower-case keyword macros (signals, slots, emit) would rewrite ordinary names such as
  # a combination's slots(): Qt code uses Q_SIGNALS, Q_SLOTS and Q_EMIT.
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
  if(VQ_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

function(vq_add_layer name)
  cmake_parse_arguments(L "QT_TESTS" "" "DIRS;DEPENDS;PCH" ${ARGN})
  set(sources)
  set(test_sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp
                                            ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    file(GLOB dir_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/tests/*.cpp
                                          ${PROJECT_SOURCE_DIR}/${dir}/tests/*.h)
    list(APPEND sources ${dir_sources})
    list(APPEND test_sources ${dir_tests})
  endforeach()

  set(lib vq_${name})
  if(NOT sources MATCHES "\\.cpp")
    # A layer that has only headers so far still links as a library.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp "// no sources yet\n")
    list(APPEND sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${lib} STATIC ${sources})
  vq_apply_settings(${lib})
  target_link_libraries(${lib} PUBLIC ${L_DEPENDS} Threads::Threads)
  if(L_PCH)
    target_precompile_headers(${lib} PRIVATE ${L_PCH})
  endif()

  if(VQ_BUILD_TESTS AND test_sources)
    set(tests ${lib}_tests)
    add_executable(${tests} ${test_sources})
    vq_apply_settings(${tests})
    if(L_QT_TESTS)
      set(test_main vq_testsupport_qt)
    else()
      set(test_main vq_testsupport)
    endif()
    target_link_libraries(${tests} PRIVATE ${lib} ${test_main} GTest::gtest GTest::gmock)
    if(L_PCH)
      target_precompile_headers(${tests} REUSE_FROM ${lib})
    endif()
    # One CTest test per layer program: starting a sanitized process per case would cost
    # more than the cases themselves. Narrow a run with GTEST_FILTER=Suite.* ./test.sh -L <layer>.
    add_test(NAME ${tests} COMMAND ${tests})
    set_tests_properties(${tests} PROPERTIES
      LABELS ${name}
      # A hung case fails the run in minutes rather than at CTest's 25-minute default.
      TIMEOUT 600
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testsupport/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1")
  endif()
endfunction()
