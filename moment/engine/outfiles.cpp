#include "engine/outfiles.h"

#include "common/files.h"

#include <algorithm>
#include <cstring>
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

char* OutFile::moreRoom(std::size_t count)
{
    if (fd_ < 0)
        return nullptr;
    if (capacity_ - size_ < count) {
        const std::size_t capacity = std::max(2 * capacity_, size_ + count + 4096);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(grown.get(), text_.get(), size_);
        text_ = std::move(grown);
        capacity_ = capacity;
    }
    return text_.get() + size_;
}

void OutFile::append(std::string_view text)
{
    if (char* at = room(text.size())) {
        if (!text.empty())
            std::memcpy(at, text.data(), text.size());
        size_ += text.size();
    }
}

void OutFile::write(std::string_view text)
{
    append(text);
}

void OutFile::line(std::string_view text)
{
    if (char* at = room(text.size() + 1)) {
        if (!text.empty())
            std::memcpy(at, text.data(), text.size());
        at[text.size()] = '\n';
        size_ += text.size() + 1;
    }
}

void OutFile::line(char first, std::string_view text)
{
    if (char* at = room(text.size() + 2)) {
        at[0] = first;
        if (!text.empty())
            std::memcpy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '\n';
        size_ += text.size() + 2;
    }
}

void OutFile::close()
{
    if (fd_ >= 0) {
        finishRewrite(fd_, std::string_view(text_.get(), size_));
        fd_ = -1;
    }
    size_ = 0;
}

}  // namespace zub::moment
