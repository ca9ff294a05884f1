// The print dialog every print of the system opens. The toolkit's dialog tests the file
// chosen for "Print to File (PDF)" by opening it for writing, which waits without end
// on a FIFO that nobody reads; the program looks at the chosen file first, without
// opening it, and refuses what is no regular file, naming it.
#pragma once

#include <QPrintDialog>
#include <QString>

namespace zubprint {

/// Why a PDF is not printed into the file the user chose at `path`: a folder, a FIFO, a
/// device or a socket there (or a link to one), said naming it; "" where it may be (no
/// entry there, a regular file or a link to one). Looks without opening or waiting.
QString PrintFileProblem(const QString& path);

/// `QPrintDialog` whose OK asks `PrintFileProblem` of the chosen file before the toolkit's
/// own test opens it: a refused file is named in a message and the dialog stays open.
class TPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    explicit TPrintDialog(QPrinter* printer, QWidget* parent = nullptr);

private:
    void okClicked();
};

}  // namespace zubprint
