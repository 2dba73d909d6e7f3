// The options of the sanitized build (KORVANE_SANITIZE), which the
// sanitizer runtime asks the executable for at start-up.  The variables
// ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still override them one by
// one, for a look at a single test by hand.
//
// Every report ends the process with an error: AddressSanitizer halts on
// its first error (halt_on_error), UndefinedBehaviorSanitizer too (the
// build has -fno-sanitize-recover), and LeakSanitizer checks at exit
// (detect_leaks) and exits with an error when it finds a leak that
// lsan.supp does not name.

#define KORVANE_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

KORVANE_SANITIZER_HOOK __asan_default_options() {
  return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
         ":check_initialization_order=1:strict_init_order=1";
}

KORVANE_SANITIZER_HOOK __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

KORVANE_SANITIZER_HOOK __lsan_default_options() {
  return "suppressions=\"" KORVANE_LSAN_SUPPRESSIONS "\":print_suppressions=0";
}
