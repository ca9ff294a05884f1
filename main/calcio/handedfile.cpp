// The file another program handed over, kept as it was handed over.
#include "handedfile.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/regularfile.h"

#include <map>
#include <set>
#include <vector>

void THandedFile::HandOver(const std::string& path)
{
    path_ = path;
    text_.clear();
    whyKept_.clear();
    baseline_.clear();
    jointId_.clear();
    takenAs_.clear();
    keptFor_.clear();
    said_.clear();
    callersOwn_.clear();
    saidOf_.clear();
    // Read as the libraries read a data file, within its bound.
    if (zub::readRegularFile(path, zub::kDataFileLimit, text_) != zub::FileRead::Read)
        text_.clear();
    taken_ = false;
}

void THandedFile::Clear()
{
    path_.clear();
    text_.clear();
    whyKept_.clear();
    baseline_.clear();
    jointId_.clear();
    takenAs_.clear();
    keptFor_.clear();
    said_.clear();
    callersOwn_.clear();
    saidOf_.clear();
    taken_ = false;
}

THandedFile& HandedFile()
{
    static THandedFile file;
    return file;
}

