// The protocol window: the messages that the calculation libraries wrote into
// "protocol.out" in the working directory, filtered by level, on screen and printed
// through the printing library.
#pragma once

#include <QDialog>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class QTextEdit;
class QToolButton;
class QWidget;
class TWinPlace;

class TFrmProtocol : public QDialog {
    Q_OBJECT
public:
    explicit TFrmProtocol(QWidget* parent = nullptr);

    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Level = nullptr;
    QAction* Level1 = nullptr;
    QAction* Level2 = nullptr;
    QAction* Level3 = nullptr;
    QMenu* Window1 = nullptr;  //!< the other windows; not offered from here
    QAction* Mphicurve1 = nullptr;
    QAction* Drawing1 = nullptr;
    QWidget* PanSpBtn = nullptr;
    QToolButton* SpBtnPrint = nullptr;
    QToolButton* SpBtnLevel1 = nullptr;
    QToolButton* SpBtnLevel2 = nullptr;
    QToolButton* SpBtnLevel3 = nullptr;
    QTextEdit* MemoProtocol = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* BtnClose = nullptr;
    TWinPlace* WinPlace = nullptr;

    /// `ProtoLevel` from the pressed level button, the caption to match, and the
    /// protocol shown again at that level.
    void SpBtnLevelClick();
    void SetProtoLevel();
    /// Prints the protocol at the shown level through the printing library, which asks
    /// where to (a printer or a PDF file).
    void Print1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void applyTexts();
    void pressLevel(int level);
    /// Widens the window to the longest message shown, within the screen.
    void fitLongestLine();
    void updateCaption();
    QString title_;
};

/// Shows the protocol window modally at message level `level` (1..3); the entry of
/// the main window and of a failed calculation (which asks for level 1).
void ShowProtocolWindow(int level, QWidget* parent = nullptr);
