/*
 * Keeps each calculation library in a function-local static, built on first use, and loads both
 * from one directory.
 */
#include "calclibraries.h"

#include "common/calclibs.h"

zub::MomentLibrary& MomentLib()
{
    static zub::MomentLibrary lib;
    return lib;
}

zub::SimpleLibrary& SimpleLib()
{
    static zub::SimpleLibrary lib;
    return lib;
}

bool LoadCalculationLibraries(const std::string& programDir, std::string& error)
{
    error.clear();
    // The simple library is tried only once the moment library has loaded, so the error names the
    // first failure.
    if (!MomentLib().load(programDir))
        error = MomentLib().error();
    else if (!SimpleLib().load(programDir))
        error = SimpleLib().error();
    return error.empty();
}
