#include "workdirchoice.h"

#include "model/mylib.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include <QFile>
#include <QFileDialog>

#include <algorithm>

namespace {

bool showDirectoryDialog(QWidget* parent)
{
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, FromWin1252(ScreenValue("WorkDir", "Title")), QFile::decodeName(QByteArray::fromStdString(WorkDir)));
    if (chosen.isEmpty())
        return false;
    // A folder as the file system spells it (its name in the code page would name
    // another folder, or none).
    WorkDir = QFile::encodeName(chosen).toStdString();
    if (WorkDir.back() != '/')
        WorkDir += '/';
    return true;
}

std::string folded(std::string dir)
{
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\'))
        dir.pop_back();
    std::transform(dir.begin(), dir.end(), dir.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return dir;
}

}  // namespace

std::function<bool(QWidget* parent)> ChooseWorkDir = showDirectoryDialog;

bool SameWorkDir(const std::string& a, const std::string& b)
{
    return folded(a) == folded(b);
}
