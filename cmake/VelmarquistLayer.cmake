# One helper creates every layer library and its test program, so warnings, the
# language standard, precompiled headers and unity builds are the same everywhere.
#
#   vq_add_layer(<name>
#       DIRS <source folders>          # each folder's *.cpp go into the library,
#                                      # its tests/*.cpp into the layer's test program
#       [DEPENDS <targets>]            # public link dependencies
#       [PCH <headers>]                # headers to precompile (std or Qt)
#       [QT_TESTS]                     # tests run inside one offscreen QApplication
#       [DISPLAY_TESTS])               # each folder's tests/display/*.cpp also form
#                                      # vq_<name>_display_tests, run on Xvfb
#
# Creates the static library vq_<name> and, when tests exist, vq_<name>_tests,
# whose cases carry the CTest label <name>. Display tests (focus, activation, window frames,
# screenshots: what the offscreen platform cannot show) carry the labels <name> and display.

# Every library, test program, benchmark and fuzz target links vq_build_settings PRIVATE
# (through vq_apply_settings): one warning set and one set of Qt defines for the whole tree.
add_library(vq_build_settings INTERFACE)
target_compile_options(vq_build_settings INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor)
if(VQ_WERROR)
  target_compile_options(vq_build_settings INTERFACE -Werror)
endif()
# Qt's lower-case keyword macros (signals, slots, emit) would rewrite ordinary names such as
# a combination's slots(): Qt code uses Q_SIGNALS, Q_SLOTS and Q_EMIT. Texts become QStrings
# only through an explicit encoding (QStringLiteral, QLatin1String, QString::fromUtf8).
target_compile_definitions(vq_build_settings INTERFACE QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII)

function(vq_apply_settings target)
  target_link_libraries(${target} PRIVATE vq_build_settings)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(VQ_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

function(vq_add_layer name)
  cmake_parse_arguments(L "QT_TESTS;DISPLAY_TESTS" "" "DIRS;DEPENDS;PCH" ${ARGN})
  set(sources)
  set(test_sources)
  set(display_test_sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp
                                            ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    file(GLOB dir_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/tests/*.cpp
                                          ${PROJECT_SOURCE_DIR}/${dir}/tests/*.h)
    list(APPEND sources ${dir_sources})
    list(APPEND test_sources ${dir_tests})
    if(L_DISPLAY_TESTS)
      file(GLOB dir_display_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/tests/display/*.cpp
                                                    ${PROJECT_SOURCE_DIR}/${dir}/tests/display/*.h)
      list(APPEND display_test_sources ${dir_display_tests})
    endif()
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
    # GoogleTest (and Qt for the Qt test programs) is parsed once, in the test main's
    # precompiled header, rather than once per test file.
    target_precompile_headers(${tests} REUSE_FROM ${test_main})
    # One CTest test per layer program: starting a sanitized process per case would cost
    # more than the cases themselves. Narrow a run with GTEST_FILTER=Suite.* ./test.sh -L <layer>.
    add_test(NAME ${tests} COMMAND ${tests})
    set_tests_properties(${tests} PROPERTIES
      LABELS ${name}
      # A hung case fails the run in minutes rather than at CTest's 25-minute default.
      TIMEOUT 600
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testsupport/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1")
  endif()

  if(VQ_BUILD_TESTS AND display_test_sources)
    find_program(VQ_XVFB_RUN xvfb-run REQUIRED)
    set(display_tests ${lib}_display_tests)
    add_executable(${display_tests} ${display_test_sources})
    vq_apply_settings(${display_tests})
    target_link_libraries(${display_tests} PRIVATE ${lib} vq_testsupport_qt GTest::gtest GTest::gmock)
    target_precompile_headers(${display_tests} REUSE_FROM vq_testsupport_qt)
    # One X server per program (-a picks a free display), 24-bit so that screenshots keep
    # their colours. The program writes its screenshots under its working folder.
    add_test(NAME ${display_tests}
      COMMAND ${VQ_XVFB_RUN} -a -s "-screen 0 1280x1024x24 -nolisten tcp" $<TARGET_FILE:${display_tests}>
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${display_tests} PROPERTIES
      LABELS "${name};display"
      TIMEOUT 600
      ENVIRONMENT "VQ_TEST_DISPLAY=1;QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testsupport/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1")
  endif()
endfunction()
