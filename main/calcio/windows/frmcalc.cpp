#include "frmcalc.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

TFrmCalc::TFrmCalc(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName("FrmCalc");
    setWindowTitle(FromWin1252(LangText("About", "CalcTitle")));
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    ProgramIcon->setPixmap(icon.pixmap(32, 32));
    Label1 = new QLabel(FromWin1252(LangText("About", "CalcWait")), Panel1);
    Label1->setObjectName("Label1");
    LbFile = new QLabel(Panel1);
    LbFile->setObjectName("LbFile");
    LbFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LbFile->setMinimumWidth(360);

    auto* texts = new QVBoxLayout;
    texts->addWidget(Label1);
    texts->addWidget(LbFile);
    auto* row = new QHBoxLayout(Panel1);
    row->addWidget(ProgramIcon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Panel1);
}

void TFrmCalc::BeginCalculation()
{
    show();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    setCursor(Qt::WaitCursor);
    Panel1->setCursor(Qt::WaitCursor);
    // The library blocks the program: the window must be on the screen before it
    // starts, or it is never seen (a window system maps a new window a moment later).
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void TFrmCalc::ShowDataFile(const std::string& path)
{
    LbFile->setText(FromWin1252(path));
    adjustSize();
    // The library blocks the program: the path must be on screen before it starts.
    repaint();
}

void TFrmCalc::SetCaption(const std::string& caption)
{
    setWindowTitle(FromWin1252(caption));
}

void TFrmCalc::EndCalculation()
{
    unsetCursor();
    Panel1->unsetCursor();
    close();
}
