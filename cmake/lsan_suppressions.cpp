// Leaks of system libraries that a test cannot free, known to LeakSanitizer in every
// test program: fontconfig keeps its caches for the life of the process once Qt has
// laid out a first text, and a display's platform keeps its D-Bus connection.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
