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
    f_ = std::fopen(path_.c_str(), "wb");
    return f_ != nullptr;
}

void OutFile::write(std::string_view text)
{
    if (f_)
        std::fwrite(text.data(), 1, text.size(), f_);
}

void OutFile::line(std::string_view text)
{
    if (!f_)
        return;
    std::fwrite(text.data(), 1, text.size(), f_);
    std::fputc('\n', f_);
}

void OutFile::close()
{
    if (f_) {
        std::fclose(f_);
        f_ = nullptr;
    }
}

}  // namespace zub::moment
