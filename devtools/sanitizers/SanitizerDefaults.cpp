// Sanitizer builds only: what system libraries do outside the game's reach is left out of
// the reports by the suppression files beside this one, which every program of the build
// reads without their being named on its command line (an LSAN_OPTIONS or TSAN_OPTIONS of
// the environment is read after them).
extern "C" {

#if defined(__SANITIZE_ADDRESS__)
const char* __lsan_default_options() { return "suppressions=" POMVALE_SUPPRESSIONS_DIR "/lsan.supp"; }

// The graphics driver that a window's renderer loads is unloaded with it, before the leak
// check at the exit: what it keeps then has no library name that a suppression could match,
// and reads as the game's own leak. Libraries stay loaded to the end instead.
int dlclose(void*) { return 0; }
#endif

#if defined(__SANITIZE_THREAD__)
const char* __tsan_default_options() { return "suppressions=" POMVALE_SUPPRESSIONS_DIR "/tsan.supp"; }
#endif

}  // extern "C"
