// The project manager's window built: its groups, fields, buttons and layout, as the
// constructor places them before it wires them.
#include "frmproject.h"

#include "namekeyfilter.h"
#include "previewbox.h"

#include "ui/numberfield.h"
#include "ui/pathlabel.h"
#include "ui/statusline.h"

#include "common/codepage.h"
#include "ui/globals.h"
#include "ui/qonedits.h"

#include "model/mylib.h"
#include "model/project.h"
#include "model/wintext.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

namespace {

/// The key filter of the safety-factor edits: unsigned numbers only. A key refused
/// is told through `say`, naming the field and the key.
class FactorKeyFilter : public QObject {
public:
    // The say callback is kept and called only when a key is refused. The filter's parent is the
    // edit it watches, so it is deleted along with that edit.
    FactorKeyFilter(QObject* parent, std::function<void(const QString&)> say)
        : QObject(parent), say_(std::move(say))
    {
    }

protected:
    // Each printable key press is put to UnsignedFloatKeyFilter against the text the key would
    // join. The filter may accept the key, refuse it by returning 0, or return another character
    // to put in its place. Every other event goes on to the default handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // These casts hold because the filter is installed only on the factor QLineEdits below,
        // and only key-press events get this far.
        auto* edit = static_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key's text is empty for keys such as Shift or the arrows, so the size check below
        // lets them through.
        const QString text = key->text();
        // A command key (Ctrl+A, Alt+letter) is no character typed.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return QObject::eventFilter(watched, event);
        // Backspace, Delete, arrows, Tab and any key whose text is not one character from space to
        // tilde are left to the edit unfiltered, so editing and moving the cursor keep working.
        if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() >= 127)
            return QObject::eventFilter(watched, event);
        // The value lies between 32 and 126 here, so the cast to char keeps it unchanged.
        const char typed = static_cast<char>(text[0].unicode());
        // When text is selected the filter is given empty text. When nothing is selected it is
        // given the whole current text, converted to Windows-1252, with the typed character.
        const char taken = UnsignedFloatKeyFilter(ToWin1252(edit->selectedText().isEmpty()
                                                                ? edit->text()
                                                                : QString()),
                                                  typed);
        // The key is refused: the window beeps, and returning true swallows the key so nothing is
        // inserted.
        if (taken == 0) {
            QApplication::beep();
            // The message template is filled with byte 1 as the field's placeholder and the
            // refused key. The byte is then replaced by the caption the edit shows, so the text
            // names the field as the user sees it.
            if (say_)
                say_(FromWin1252(LangFormat("Project", "FactorKeyRefused", {std::string("\x01"), std::string(1, typed)}))
                         .replace(QChar(1), FieldCaptionShown(edit)));
            return true;
        }
        // The filter answered with another character. That character is inserted in place of the
        // typed one, and the original key is swallowed.
        if (taken != typed) {
            edit->insert(QString(QChar(taken)));
            return true;
        }
        // The key is accepted as typed, and returning false lets the QLineEdit insert it itself.
        return false;
    }

private:
    std::function<void(const QString&)> say_;
};

// The button is named but has no parent. The layout that later takes it gives it one.
QPushButton* button(const char* name)
{
    auto* b = new QPushButton;
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

/// The buttons under a group, three to a row in the order given (the Tab order): in
/// one row the German captions made the window wider than a small screen.
QGridLayout* buttonRows(std::initializer_list<QPushButton*> buttons)
{
    auto* grid = new QGridLayout;
    int i = 0;
    for (QPushButton* b : buttons) {
        // Buttons go to row i / 3, column i % 3, so five buttons land at (0,0), (0,1), (0,2),
        // (1,0) and (1,1).
        grid->addWidget(b, i / 3, i % 3);
        ++i;
    }
    // The empty fourth column takes all the spare width, keeping the buttons packed at the left
    // instead of spread across the group.
    grid->setColumnStretch(3, 1);
    return grid;
}

// Like button above, the edit is named and gets its parent from the layout it joins.
QLineEdit* lineEdit(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

void TFrmProject::buildWindow()
{
    // Top: the working directory.
    GBoxWorkDir = new QGroupBox(this);
    LbWorkDir = new TPathLabel;
    LbWorkDir->setObjectName(QStringLiteral("LbWorkDir"));
    // The directory path can be selected with the mouse, so it can be copied.
    LbWorkDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BtnWorkDir = button("BtnWorkDir");
    auto* workLayout = new QHBoxLayout(GBoxWorkDir);
    // Stretch 1 gives the path label the row's spare width, so a long path leaves the button at
    // its own size.
    workLayout->addWidget(LbWorkDir, 1);
    workLayout->addWidget(BtnWorkDir);

    // Left: the tree.
    GBoxProjects = new QGroupBox;
    TreeView = new QTreeWidget;
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setColumnCount(1);
    // Tree items are never edited in place, so projects and joints change only through the buttons
    // on the right.
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView->setMinimumWidth(180);
    auto* treeLayout = new QVBoxLayout(GBoxProjects);
    treeLayout->addWidget(TreeView);

    // Right: the project.
    GBoxProjectManager = new QGroupBox;
    GBoxProjectManager->setObjectName(QStringLiteral("GBoxProjectManager"));
    LbProjectName = new QLabel;
    EditProjectName = lineEdit("EditProjectName");
    // The field shows the chosen project's name and cannot be typed into.
    EditProjectName->setReadOnly(true);
    LbProjectFile = new QLabel;
    LbZPF = new TPathLabel;
    LbDatabaseFile = new QLabel;
    LbZDB = new TPathLabel;
    // Both file paths can be selected with the mouse for copying.
    for (QLabel* path : {LbZPF, LbZDB})
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BtnNewProject = button("BtnNewProject");
    BtnRenameProject = button("BtnRenameProject");
    BtnCopyProject = button("BtnCopyProject");
    BtnDeleteProject = button("BtnDeleteProject");
    BtnExportProject = button("BtnExportProject");
    // A whole project is not exported (its joints are, one by one): no button that
    // does nothing.
    BtnExportProject->setVisible(false);
    {
        auto* form = new QFormLayout;
        form->addRow(LbProjectName, EditProjectName);
        form->addRow(LbProjectFile, LbZPF);
        form->addRow(LbDatabaseFile, LbZDB);
        auto* layout = new QVBoxLayout(GBoxProjectManager);
        layout->addLayout(form);
        layout->addStretch(1);
        layout->addLayout(buttonRows({BtnNewProject, BtnRenameProject, BtnCopyProject,
                                      BtnDeleteProject, BtnExportProject}));
    }

    // Right: the project's data.
    GBoxProjectData = new QGroupBox;
    GBoxProjectData->setObjectName(QStringLiteral("GBoxProjectData"));
    LbTitle = new QLabel;
    EditTitle1 = lineEdit("EditTitle1");
    LbSubTitle = new QLabel;
    EditTitle2 = lineEdit("EditTitle2");
    LbClient = new QLabel;
    EditClient = lineEdit("EditClient");
    LbEngineer = new QLabel;
    EditEngineer = lineEdit("EditEngineer");
    LbDate = new QLabel;
    EditDate = lineEdit("EditDate");
    GBoxDesignCode = new QGroupBox;
    CBoxDesignCode = new QComboBox;
    CBoxDesignCode->setObjectName(QStringLiteral("CBoxDesignCode"));
    // Entries 1 to 3 of DesignCodeNames fill the list, so list index i stands for entry i + 1 and
    // entry 0 is never offered.
    for (int code = 1; code <= 3; ++code)
        CBoxDesignCode->addItem(QString::fromLatin1(DesignCodeNames[code]));
    (new QVBoxLayout(GBoxDesignCode))->addWidget(CBoxDesignCode);
    GBoxSafetyEC = new QGroupBox;
    GBoxSafetyEC->setObjectName(QStringLiteral("GBoxSafetyEC"));
    EditGm0 = lineEdit("EditGm0");
    EditGm1 = lineEdit("EditGm1");
    EditGm2 = lineEdit("EditGm2");
    EditGmb = lineEdit("EditGmb");
    EditGmw = lineEdit("EditGmw");
    {
        auto* form = new QFormLayout(GBoxSafetyEC);
        // The labels hold the Greek γ in UTF-8 and are converted with fromUtf8 when each row is
        // made.
        const std::pair<const char*, QLineEdit*> factors[] = {
            {"γM0", EditGm0}, {"γM1", EditGm1}, {"γM2", EditGm2}, {"γMb", EditGmb}, {"γMw", EditGmw}};
        for (const auto& [label, edit] : factors) {
            // Said in the status line, named as the label shows it; the next choice in
            // the tree shows the status of the tree again.
            edit->installEventFilter(new FactorKeyFilter(edit, [this](const QString& text) { StatusBar->showMessage(text); }));
            form->addRow(QString::fromUtf8(label), edit);
        }
    }
    GBoxSafetyDIN = new QGroupBox;
    GBoxSafetyDIN->setObjectName(QStringLiteral("GBoxSafetyDIN"));
    EditGmDIN = lineEdit("EditGmDIN");
    // The DIN factor is only shown here and cannot be typed into.
    EditGmDIN->setReadOnly(true);
    (new QFormLayout(GBoxSafetyDIN))->addRow(QString::fromUtf8("γM"), EditGmDIN);
    {
        // Each field named by its label, as its messages name it.
        for (auto [label, edit] : {std::pair{LbTitle, EditTitle1}, std::pair{LbSubTitle, EditTitle2},
                                   std::pair{LbClient, EditClient}, std::pair{LbEngineer, EditEngineer},
                                   std::pair{LbDate, EditDate}})
            label->setBuddy(edit);
        auto* form = new QFormLayout;
        form->addRow(LbTitle, EditTitle1);
        form->addRow(LbSubTitle, EditTitle2);
        form->addRow(LbClient, EditClient);
        form->addRow(LbEngineer, EditEngineer);
        form->addRow(LbDate, EditDate);
        auto* codes = new QHBoxLayout;
        // AlignTop lines up the three boxes of different heights at their tops instead of centring
        // them.
        codes->addWidget(GBoxDesignCode, 0, Qt::AlignTop);
        codes->addWidget(GBoxSafetyEC, 0, Qt::AlignTop);
        codes->addWidget(GBoxSafetyDIN, 0, Qt::AlignTop);
        // The trailing stretch keeps the three boxes packed at the left.
        codes->addStretch(1);
        auto* layout = new QVBoxLayout(GBoxProjectData);
        layout->addLayout(form);
        layout->addLayout(codes);
        layout->addStretch(1);
    }

    // Right: the joints node.
    GBoxDefaultJointData = new QGroupBox;
    GBoxDefaultJointData->setObjectName(QStringLiteral("GBoxDefaultJointData"));
    BtnNewJoint1 = button("BtnNewJoint1");
    {
        // Defaults for new joints are not offered yet: shown, but without function.
        auto* steel = new QLabel;
        steel->setObjectName(QStringLiteral("LbSteelGrade"));
        auto* bolt = new QLabel;
        bolt->setObjectName(QStringLiteral("LbBoltGrade"));
        auto* steelList = new QComboBox;
        auto* boltList = new QComboBox;
        auto* note = new QLabel;
        note->setObjectName(QStringLiteral("LbDefaultNote"));
        auto* missing = new QLabel;
        missing->setObjectName(QStringLiteral("LbDefaultMissing"));
        missing->setStyleSheet(QStringLiteral("color: red"));
        // The red note starts hidden, and nothing in this method shows it.
        missing->hide();
        // The greyed lists say why they are greyed.
        auto* why = new QLabel;
        why->setObjectName(QStringLiteral("LbDefaultsNotOffered"));
        why->setWordWrap(true);
        // The lists and their labels are disabled, but the explanation label stays enabled so its
        // text reads normally.
        for (QWidget* w : {static_cast<QWidget*>(steel), static_cast<QWidget*>(bolt),
                           static_cast<QWidget*>(steelList), static_cast<QWidget*>(boltList),
                           static_cast<QWidget*>(note)})
            w->setEnabled(false);
        auto* form = new QFormLayout;
        form->addRow(steel, steelList);
        form->addRow(bolt, boltList);
        auto* layout = new QVBoxLayout(GBoxDefaultJointData);
        layout->addWidget(BtnNewJoint1, 0, Qt::AlignLeft);
        layout->addLayout(form);
        layout->addWidget(note);
        layout->addWidget(missing);
        layout->addWidget(why);
        layout->addStretch(1);
    }

    // Right: the chosen joint.
    GBoxJointData = new QGroupBox;
    GBoxJointData->setObjectName(QStringLiteral("GBoxJointData"));
    LbJointID = new QLabel;
    EdJointID = new TStrEditQon;
    EdJointID->setObjectName(QStringLiteral("EdJointID"));
    // Only the joint ID edit gets the name key filter; the name field below does not.
    TNameKeyFilter::Install(EdJointID);
    LbJointID->setBuddy(EdJointID);
    LbJointName = new QLabel;
    DBEditJointName = lineEdit("DBEditJointName");
    // The joint table's name column holds 80 characters: more are taken as typed and
    // said when the field is left.
    LbJointName->setBuddy(DBEditJointName);
    LbTitle1 = new QLabel;
    LbTitle1Value = new QLabel;
    LbTitle1Value->setObjectName(QStringLiteral("LbTitle1Value"));
    LbSubTitle1 = new QLabel;
    LbSubTitle1Value = new QLabel;
    LbSubTitle1Value->setObjectName(QStringLiteral("LbSubTitle1Value"));
    PanDraw = new QWidget;
    PanDraw->setObjectName(QStringLiteral("PanDraw"));
    // The preview sits in PanDraw and draws the working joint. working_ must already be set when
    // buildWindow runs, because its pointer is copied here.
    PBoxDraw = new TPreviewBox(PanDraw);
    PBoxDraw->Joint = working_;
    (new QVBoxLayout(PanDraw))->addWidget(PBoxDraw);
    // With no margins the drawing fills the whole panel, and the panel takes the group's spare
    // height through stretch 1 below.
    PanDraw->layout()->setContentsMargins(0, 0, 0, 0);
    BtnEditJoint = button("BtnEditJoint");
    BtnNewJoint = button("BtnNewJoint");
    BtnCopyJoint = button("BtnCopyJoint");
    BtnMoveJoint = button("BtnMoveJoint");
    BtnDeleteJoint = button("BtnDeleteJoint");
    BtnExportJoint = button("BtnExportJoint");
    {
        auto* form = new QFormLayout;
        form->addRow(LbJointID, EdJointID);
        form->addRow(LbJointName, DBEditJointName);
        form->addRow(LbTitle1, LbTitle1Value);
        form->addRow(LbSubTitle1, LbSubTitle1Value);
        auto* layout = new QVBoxLayout(GBoxJointData);
        layout->addLayout(form);
        layout->addWidget(PanDraw, 1);
        layout->addLayout(buttonRows({BtnEditJoint, BtnNewJoint, BtnCopyJoint, BtnMoveJoint,
                                      BtnDeleteJoint, BtnExportJoint}));
    }

    // The right-hand container has no margins, so its groups line up with the tree's group on the
    // left.
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    // Each of the four groups has stretch 1, so they share the right column's height equally.
    for (QGroupBox* box : {GBoxProjectManager, GBoxProjectData, GBoxDefaultJointData, GBoxJointData})
        rightLayout->addWidget(box, 1);

    Splitter = new QSplitter(Qt::Horizontal);
    Splitter->addWidget(GBoxProjects);
    Splitter->addWidget(right);
    // The splitter shares the width in the ratio 1 to 2: one part for the tree, two for the right
    // side.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 2);
    // Neither side can be dragged down to nothing.
    Splitter->setChildrenCollapsible(false);

    StatusBar = new TWrappingStatusBar;
    // OK takes the joint shown as the current one, Cancel the one current before: beside
    // the status line, so that the window needs no row more on a small screen.
    BtnOK = button("BtnOK");
    BtnCancel = button("BtnCancel");
    auto* bottom = new QHBoxLayout;
    // The status line takes the row's spare width, and OK and Cancel keep their own size at the
    // right.
    bottom->addWidget(StatusBar, 1);
    bottom->addWidget(BtnOK);
    bottom->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBoxWorkDir);
    layout->addWidget(Splitter, 1);
    layout->addLayout(bottom);
    // This is the starting size, which the splitter and the stretch factors above share out.
    resize(860, 560);
}
