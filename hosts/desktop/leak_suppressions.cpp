// The sanitizer build checks for leaks at exit. What outside libraries keep until then and
// no code of ours can free is not reported, so that a window run of that build ends as the
// window closes (the tests pass the same list, tests/hosts/lsan_system_libraries.supp):
// - SDL's D-Bus connection, opened by SDL_Init and kept by libdbus for the process.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The GL library loads the display's driver (Mesa's *_dri.so) with the renderer and
// unloads it when the renderer closes, leaving what the driver still held unreachable
// and reported from a module that is gone, which no suppression can name. Kept loaded to
// the end, as the process exits anyway, what it holds stays reachable.
extern "C" int dlclose(void*) { return 0; }
#endif
