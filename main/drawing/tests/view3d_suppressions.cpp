// Leaks of system libraries that the test cannot free: fontconfig keeps its caches for
// the life of the process, and the display's platform keeps its D-Bus connection.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
