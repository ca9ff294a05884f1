// Shared fixture of the simple library's tests: a temporary working folder and a small
// interface file of one header-plate joint that each test changes where it matters.
#pragma once

#include "common/files.h"
#include "common/ini.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace simpletest {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path() /
               ("zubsimple-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string folder() const { return path.string() + "/"; }
    std::string file(const std::string& name) const { return (path / name).string(); }
    bool exists(const std::string& name) const { return fs::exists(path / name); }
    std::string read(const std::string& name) const
    {
        std::string bytes;
        zub::readFileBytes(file(name), bytes);
        return bytes;
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        zub::writeUserFile(file(name), bytes);
    }
    static inline int counter = 0;
};

/// One joint: IPE 300 beam (S235) on a HEB 200 column flange with a header plate
/// 200 x 150 x 10, 2 x 2 bolts M20 8.8, Eurocode 3 factors.
inline const char* const OneJointFile = R"(; Zub Interface2 (for simple joints)
[Settings]
OutputLanguage=uk
[Project]
Caption=Test hall
Client=Client
Engineer=Engineer
Date=12.12.2026
CorrEnv=0
DesignCode=1
GammaM0=1.1
GammaM1=1.1
GammaM2=1.25
GammaMb=1.25
GammaMw=1.25
[Joints]
Count=1
1=Joint1,3,11
[Joint1]
Caption=Beam to column
Name=J1
SupportingMember=Column,0,0,-2000,0,0,2000
SupportedMember=Beam,100,0,0,6100,0,0
Count=1
1=Plate,1,0,0,0
[Column]
Caption=HEB 200
Profiletype=1
e=12.5
b1=200
t1=15
r=18
h=200
tw=9
b2=200
t2=15
Mat1=S235
Matw=S235
Mat2=S235
[Beam]
Caption=IPE 300
Profiletype=1
b1=150
t1=10.7
r=15
h=300
tw=7.1
b2=150
t2=10.7
Mat1=S235
Matw=S235
Mat2=S235
[Plate]
Caption=Header plate
h=200
b=150
t=10
e=50
n1=2
p1=50,100,50
n2=2
p2=35,80,35
Mat=S235
Bolts=M20
Welds=Weld
[S235]
Caption=S 235
fy=235
fu=360
[M20]
Caption=M20
Ab=314
Asb=245
d0=22
d=20
ShearInThread=1
Mat=Grade88
[Grade88]
Caption=8.8
fy=640
fu=800
[Weld]
Caption=Fillet
aw=4
[Forces]
IsForces=1
VSd1=100
IsStructuralIntegrity=0
F_Tie_Sd=0
)";

/// The fixture with one value set (or removed when `value` is null).
inline std::string withValue(std::string text, const char* section, const char* key,
                             const char* value)
{
    zub::IniFile ini;
    ini.parse(text);
    if (value)
        ini.setValue(section, key, value);
    else
        ini.eraseKey(section, key);
    return ini.text();
}

/// The program directory: libraries and delivered data.
inline std::string programDir()
{
    return std::string(ZUB_PROGRAM_DIR) + "/";
}

/// The library as the main program loads it: from the program directory, at run time.
struct SimpleLibrary {
    void* handle = nullptr;
    const char* (*version)() = nullptr;
    bool (*calc)(const char*, const char*, const char*) = nullptr;

    SimpleLibrary()
    {
        handle = dlopen((programDir() + "libsimple.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        version = reinterpret_cast<const char* (*)()>(dlsym(handle, "CalcSimpleVersion"));
        calc = reinterpret_cast<bool (*)(const char*, const char*, const char*)>(
            dlsym(handle, "CalcSimpleJoint"));
    }
    ~SimpleLibrary()
    {
        if (handle)
            dlclose(handle);
    }
    SimpleLibrary(const SimpleLibrary&) = delete;
    SimpleLibrary& operator=(const SimpleLibrary&) = delete;

    /// Calculates `text` as "Input.dat" in `dir` with the delivered language files.
    bool run(const TempDir& dir, const std::string& text) const
    {
        dir.write("Input.dat", text);
        return calc(programDir().c_str(), dir.folder().c_str(), dir.file("Input.dat").c_str());
    }
};

inline const SimpleLibrary& library()
{
    static SimpleLibrary lib;
    return lib;
}

}  // namespace simpletest
