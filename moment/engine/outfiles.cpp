#include "engine/outfiles.h"

#include "common/files.h"

namespace zub::moment {

OutFile resultsFile;
OutFile noteFile;
OutFile iterTrace;

bool OutFile::create(const std::string& dir, std::string_view name)
{
    close();
    path_ = pathForNewFile(dir, name);
    f_ = createFileFresh(path_);
    return f_ != nullptr;
}

void OutFile::write(std::string_view text)
{
    if (f_)
        text_.append(text);
}

void OutFile::line(std::string_view text)
{
    if (!f_)
        return;
    text_.append(text);
    text_.push_back('\n');
}

void OutFile::line(char first, std::string_view text)
{
    if (!f_)
        return;
    text_.push_back(first);
    text_.append(text);
    text_.push_back('\n');
}

void OutFile::close()
{
    if (f_) {
        std::setvbuf(f_, nullptr, _IONBF, 0);
        std::fwrite(text_.data(), 1, text_.size(), f_);
        std::fclose(f_);
        f_ = nullptr;
    }
    text_.clear();
}

}  // namespace zub::moment
