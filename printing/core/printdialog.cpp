#include "printdialog.h"

#include "common/files.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>

#include <string>

#include <sys/stat.h>

namespace zubprint {

QString PrintFileProblem(const QString& path)
{
    if (path.isEmpty())
        return {};
    const std::string named = QFile::encodeName(path).toStdString();
    // Asked of the entry and, through a link, of what it leads to; never opened, so a FIFO
    // without a reader cannot hold the program.
    struct stat st{};
    if (::lstat(named.c_str(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode) && ::lstat(zub::followLinks(named).c_str(), &st) != 0)
        return {};
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return {};  // a file, or a link to nothing yet (or a loop, which the write refuses)
    return QString::fromLocal8Bit(zub::writeFailureMessage(named, zub::kNotARegularFile));
}

TPrintDialog::TPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    // The toolkit's OK runs its own test of the fields, which opens the chosen file; ours
    // runs in its place and hands over to it.
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPrintDialog::okClicked);
}

void TPrintDialog::okClicked()
{
    // The file's field is open only while the PDF file is the chosen printer.
    const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (file && file->isEnabled()) {
        if (const QString problem = PrintFileProblem(file->text()); !problem.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), problem);
            return;
        }
    }
    if (metaObject()->indexOfMethod("_q_checkFields()") < 0 ||
        !QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection))
        accept();
}

}  // namespace zubprint
