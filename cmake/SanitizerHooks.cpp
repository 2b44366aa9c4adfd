// Linked into the sanitized programs that use SDL, to keep the system's own leaks out of the reports.

extern "C" {

/// The graphics driver keeps memory in its globals, which would look lost once it had been unloaded.
int dlclose(void* /*library*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
