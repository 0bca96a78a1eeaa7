// The sanitizer build checks for leaks at exit. What system libraries keep until then and
// no code of ours can free (SDL's D-Bus connection, opened by SDL_Init) is not reported,
// so that a window run of that build ends as the window closes. The tests pass the same
// list (tests/hosts/lsan_system_libraries.supp).
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
