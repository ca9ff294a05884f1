#include "engine/outfiles.h"

#include "common/files.h"

#include <algorithm>
#include <vector>

namespace zub::moment {

OutFile resultsFile;
OutFile noteFile;
OutFile iterTrace;

namespace {

std::vector<std::string> madeNames;

}  // namespace

bool madeThisCall(std::string_view name)
{
    return std::find(madeNames.begin(), madeNames.end(), name) != madeNames.end();
}

void forgetMadeFiles() { madeNames.clear(); }

bool OutFile::create(const std::string& dir, std::string_view name)
{
    close();
    path_ = pathForNewFile(dir, name);
    fd_ = openForRewrite(path_);
    if (fd_ >= 0 && !madeThisCall(name))
        madeNames.emplace_back(name);
    return fd_ >= 0;
}

void OutFile::write(std::string_view text)
{
    if (fd_ >= 0)
        text_.append(text);
}

void OutFile::line(std::string_view text)
{
    if (fd_ < 0)
        return;
    text_.append(text);
    text_.push_back('\n');
}

void OutFile::line(char first, std::string_view text)
{
    if (fd_ < 0)
        return;
    text_.push_back(first);
    text_.append(text);
    text_.push_back('\n');
}

void OutFile::close()
{
    if (fd_ >= 0) {
        finishRewrite(fd_, text_);
        fd_ = -1;
    }
    text_.clear();
}

}  // namespace zub::moment
