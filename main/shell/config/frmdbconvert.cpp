/*
 * Shows the progress of a table conversion and lets the user stop it. TDbConvertProgress owns a
 * parentless TFrmDbConvert, turns on the wait cursor, and fills the OnStarted, OnRecord and
 * OnKeptOld callbacks that the conversion calls. OnRecord returns false once the user has closed
 * the window. InstallDbConvertWindow registers a factory that makes a new progress object, and so
 * a new window, for each conversion. The destructor deletes the window and restores the cursor.
 */
#include "frmdbconvert.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include "common/files.h"
#include "ui/letters.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TFrmDbConvert::TFrmDbConvert(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmDbConvert");
    KeepLetters(this);  // each label and button a letter of its own
    auto named = [this](QLabel* label, const char* name) {
        label->setObjectName(name);
        return label;
    };
    LbInfo = named(new QLabel(this), "LbInfo");
    LbFile = named(new QLabel(this), "LbFile");
    LbFileName = named(new QLabel(this), "LbFileName");
    LbRecord = named(new QLabel(this), "LbRecord");
    LbRecordNo = named(new QLabel(this), "LbRecordNo");
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName("Gauge1");
    // A 0..1 range avoids QProgressBar's busy indicator, which a 0..0 range would show before
    // SetRecordCount runs.
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);

    auto* grid = new QGridLayout;
    grid->addWidget(LbFile, 0, 0);
    grid->addWidget(LbFileName, 0, 1);
    grid->addWidget(LbRecord, 1, 0);
    grid->addWidget(LbRecordNo, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbInfo);
    layout->addLayout(grid);
    layout->addWidget(Gauge1);
    setMinimumWidth(420);
}

void TFrmDbConvert::FormShow(const std::string& directory, const std::string& fileName)
{
    setWindowTitle(FromWin1252("Zub " + ProgramVersionText()));
    LbInfo->setText(FromWin1252(LangText("Project", "Convert")));
    LbFile->setText(FromWin1252(LangText("Project", "File") + ":"));
    // A path comes from the file system, in its own encoding.
    LbFileName->setText(QFile::decodeName(zub::joinPath(directory, fileName).c_str()));
    LbRecord->setText(FromWin1252(LangText("Project", "Record") + ":"));
    LbRecordNo->setText("0");
    // Non-modal, so the caller's conversion loop keeps running; the window gets input only through
    // the processEvents call in ShowRecord.
    setModal(false);
    adjustSize();
    // Centres the window in the primary screen's available area, if there is a primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    // Paints at once, without waiting for the event loop.
    repaint();
}

void TFrmDbConvert::SetRecordCount(int recordCount)
{
    // A count of 0 or less still gives a 0..1 range rather than the busy indicator.
    Gauge1->setRange(0, recordCount > 0 ? recordCount : 1);
    Gauge1->setValue(0);
}

void TFrmDbConvert::ShowRecord(int recNo, int recordCount)
{
    // For example, record 3 of 10 shows "3/10" with the gauge at 3.
    LbRecordNo->setText(QString("%1/%2").arg(recNo).arg(recordCount));
    Gauge1->setValue(recNo);
    repaint();
    // This lets a close or Esc reach reject while the conversion runs.
    QCoreApplication::processEvents();
}

void TFrmDbConvert::reject()
{
    // The flag stays set for the rest of this window's life, and OnRecord reports it.
    cancelRequested_ = true;
    QDialog::reject();
}

// ------------------------------------------------------------------ the progress

TDbConvertProgress::TDbConvertProgress() : window_(new TFrmDbConvert)
{
    // The destructor restores the cursor, so each construction is paired with one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OnStarted = [this](const std::string& directory, const std::string& fileName, int recordCount) {
        window_->FormShow(directory, fileName);
        window_->SetRecordCount(recordCount);
    };
    OnRecord = [this](int recNo, int recordCount) {
        window_->ShowRecord(recNo, recordCount);
        // True asks the conversion to go on.
        return !window_->CancelRequested();
    };
    // The user learns where the table as it was stays, should the new one miss anything.
    OnKeptOld = [](const std::string& table, const std::string& keptAs) {
        LangMessageDlg(ApplicationTitle, LangFormat("Project", "KeptOld", {table, keptAs}),
                       TMsgDlgType::mtInformation, Buttons({mbOK}), 0, ProgramLanguageFilePath());
    };
}

TDbConvertProgress::~TDbConvertProgress()
{
    // The window has no parent, so it is deleted here.
    delete window_;
    QApplication::restoreOverrideCursor();
}

void InstallDbConvertWindow()
{
    // Each conversion gets its own progress object, so the cancel flag never carries over from an
    // earlier run.
    SetConvertProgressFactory([] { return std::make_unique<TDbConvertProgress>(); });
}
