# The sanitized build (KORVANE_SANITIZE, the "asan" preset): every target,
# the programs, libapi232.so, the recording stand-ins, the tools and the
# tests, with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer.  scripts/test.sh runs the whole suite in such
# a build after the normal one; a report fails the test that made it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Clang links no sanitizer runtime into shared libraries, which breaks
  # libapi232.so's -Wl,--no-undefined; only GCC's setup is kept working.
  message(FATAL_ERROR "KORVANE_SANITIZE needs GCC (found ${CMAKE_CXX_COMPILER_ID})")
endif()

# float-cast-overflow is undefined behaviour that -fsanitize=undefined
# leaves out in GCC.  No recovery: the first report ends the process with
# an error, so no report can scroll past in a passing test.
set(korvane_sanitizers address,undefined,float-cast-overflow)
add_compile_options(-fsanitize=${korvane_sanitizers} -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
# GCC links its shared sanitizer runtime into shared libraries too, so the
# dlopen'ed libapi232.so and the recording stand-ins keep linking with
# -Wl,--no-undefined and share the executable's runtime.
add_link_options(-fsanitize=${korvane_sanitizers})
# GCC's manual: sanitizers raise the rate of false -Wmaybe-uninitialized
# warnings (here inside <regex> and <functional>).  The normal build keeps
# the warning, as an error in CI.
add_compile_options(-Wno-maybe-uninitialized)

# The sanitizers' options, compiled into every executable of this build, so
# that they hold however a program starts: under ctest, through
# tests/xvfb/run-under-xvfb.sh, when gtest_discover_tests lists a test
# program at build time, as a reader-sim that a test starts, or by hand.
add_library(korvane_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/default_options.cpp)
target_compile_definitions(korvane_sanitizer_options PRIVATE
  KORVANE_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
# The runtime reads these before it has set itself up.
target_compile_options(korvane_sanitizer_options PRIVATE -fno-sanitize=all)
set_target_properties(korvane_sanitizer_options PROPERTIES AUTOMOC OFF)
link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:korvane_sanitizer_options>")
