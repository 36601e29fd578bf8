// The software GL driver keeps allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\n";
}

// The sanitizer guesses where a loaded driver's thread-local storage lies, and its leak check crashes on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
