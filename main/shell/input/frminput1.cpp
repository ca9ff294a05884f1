#include "frminput1.h"

#include "inputmodel.h"  // first: the model under its own event name

#include "shell/frames/boltdataframe.h"
#include "model/checkreport.h"
#include "shell/frames/cleatframe.h"
#include "model/datmodul.h"
#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "ui/helppages.h"
#include "ui/letters.h"
#include "ui/statusline.h"
#include "ui/globals.h"
#include "ui/greyedreason.h"
#include "greyedrules.h"
#include "input_components.h"
#include "input_forces.h"
#include "input_welds.h"
#include "inputsummary.h"
#include "weldrules.h"
#include "shell/frames/jointpaintbox.h"
#include "shell/frames/materiallist.h"
#include "shell/frames/memberframe.h"
#include "model/mylib.h"
#include "shell/frames/notchframe.h"
#include "shell/frames/plateframe.h"
#include "model/project.h"
#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "model/redrawswitch.h"
#include "shell/checks/rundatacheck.h"
#include "calcio/recordrules.h"
#include "ui/screenlanguage.h"
#include "ui/tabshow.h"
#include "model/table.h"
#include "shell/frames/userdialogs.h"
#include "model/userpaths.h"
#include "ui/winplace.h"
#include "model/wintext.h"
#include "model/jointtable.h"
#include "shell/frames/frameedit.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QStackedLayout>
#include <QStatusTipEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

int InputCloseMode = 0;
int SavedDrawSlot = 0;
bool AskOnComponentSwitch = false;

TJointData& WorkingJoint()
{
    static TJointData joint;
    return joint;
}

namespace {

QString Lang(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}

/// A caption with its letter ("&" kept).
QString Caption(const char* section, const char* key)
{
    return FromWin1252(ScreenValue(section, key));
}

QString Hint(const char* section, const char* key)
{
    return FromWin1252(LangTextToPlain(LangText(section, key)));
}

/// A page that scrolls up and down: as wide as its content needs at the least, with room
/// for its scroll bar, so that the form's pages fit a small screen side by side with the
/// drawing and no control runs off to the right.
class TPageScroll : public QScrollArea {
public:
    explicit TPageScroll(QWidget* parent) : QScrollArea(parent)
    {
        // A control the keys bring the focus to comes into sight, also where the focus
        // comes from outside the page (Tab from the buttons, a label's letter), which
        // the area's own Tab handling does not see.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now || !widget() || !widget()->isAncestorOf(now) || !isVisible())
                return;
            // The whole control, not only its text cursor as the area's own call would.
            const QRect r(now->mapTo(widget(), QPoint(0, 0)), now->size());
            ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 4, r.height() / 2 + 4);
        });
    }
    /// A page whose content changes its need (a group shown, a language switched) asks
    /// the form again for its width; a page changed while out of sight asks when shown.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            refit();
        return QScrollArea::eventFilter(watched, event);
    }
    void showEvent(QShowEvent* event) override
    {
        QScrollArea::showEvent(event);
        refit();
    }
    /// The width asked for again and the scroll bars set once the content's layout has
    /// followed its change (out of sight the area hears of none).
    void refit() { QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest)); }
    bool event(QEvent* event) override
    {
        const bool done = QScrollArea::event(event);
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            widenPane();
        }
        return done;
    }
    QWidget* pane = nullptr;  //!< the form's pane of pages, widened for this page

    QSize sizeHint() const override
    {
        const QSize base = QScrollArea::sizeHint();
        if (!widget())
            return base;
        const int bar = verticalScrollBar()->sizeHint().width();
        const int frame = 2 * frameWidth();
        // The least width the area gives its content: its own or its layout's.
        const int least = std::max(widget()->minimumWidth(), widget()->minimumSizeHint().width());
        return QSize(least + bar + frame, base.height());
    }

private:
    /// The pane as wide as this page needs when it is in front: the tabs between them
    /// pass a change of a page's need on only while they are all in sight.
    void widenPane()
    {
        if (!pane || !isVisible() || !widget())
            return;
        const int need = sizeHint().width() + pane->width() - width();
        if (need > pane->width())
            pane->setMinimumWidth(need);
    }
};

/// Tabs with less room beside their texts: a moment joint's six component tabs stand
/// whole beside the drawing on a small screen.
class TCompactTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? std::min(value, 12) : value;
    }
};

/// The name of the page in front: the component sub-page when the components page is
/// in front; the input check writes that page's findings only.
std::string ActivePageName(const TFrmInput1& form)
{
    const QWidget* page = form.PageCtrl->currentWidget();
    if (page == form.TabSheetComponents && form.PgCtrlComp->currentWidget())
        page = form.PgCtrlComp->currentWidget();
    return page ? page->objectName().toStdString() : std::string("all");
}

/// Every way out of the form runs through here: the close query (without one, the
/// form's own commit or cancel) decides whether it closes.
class TCloseGuard : public QObject {
public:
    explicit TCloseGuard(TFrmInput1* form) : QObject(form), form_(form)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != form_ || event->type() != QEvent::Close)
            return false;
        if (asking_ || !allowed()) {
            event->ignore();
            return true;
        }
        event->accept();
        form_->done(InputCloseMode == 0 ? QDialog::Rejected : QDialog::Accepted);
        return true;
    }

private:
    bool allowed()
    {
        asking_ = true;
        bool ok = true;
        if (InputCloseMode == 0 && form_->HoldsChanges() && !form_->ConfirmDiscard()) {
            // Kept: the form goes on editing, as after a refused close.
            InputCloseMode = 1;
            ok = false;
        } else if (form_->CloseQuery) {
            ok = form_->CloseQuery();
        } else if (InputCloseMode == 0 || (InputCloseMode == 1 && !form_->HoldsChanges())) {
            form_->Cancel();  // nothing to store: the record stays as it was
        } else {
            ok = form_->Commit();
        }
        asking_ = false;
        return ok;
    }

    TFrmInput1* form_;
    bool asking_ = false;  // a close asked for while the query runs is refused
};

/// Escape in a plain edit whose text was changed gives it back the text it had when
/// it was entered, and goes no further; in an unchanged edit it is the form's.
class TEscapeRestores : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // An edit being destroyed is no edit any more: only whole ones are looked at.
        auto* edit = escape || event->type() == QEvent::FocusIn ? qobject_cast<QLineEdit*>(watched) : nullptr;
        if (!edit)
            return false;
        if (!escape) {
            edit->setProperty(kHeld, edit->text());
        } else {
            const QVariant held = edit->property(kHeld);
            if (held.isValid() && edit->text() != held.toString()) {
                edit->setText(held.toString());
                edit->setModified(false);
                edit->selectAll();
                return true;
            }
        }
        return false;
    }

private:
    static constexpr const char* kHeld = "zubTextOnEntry";
};

void setEditEnabled(QLineEdit* edit, bool enabled)
{
    edit->setEnabled(enabled);  // the palette greys a disabled edit as the button face
}

}  // namespace

// ------------------------------------------------------------------ creation

TFrmInput1::TFrmInput1(TJointData& joint, TTable& table, QWidget* parent)
    : QDialog(parent), joint_(joint), table_(table), binding_(&table)
{
    setObjectName("FrmInput1");
    setModal(true);
    context_.joint = &joint_;
    context_.jointTable = &table_;
    context_.redraw = [this] { RedrawJoint(); };
    context_.refreshPages = [this] { JointChanged(); };
    context_.showPage = [this](const std::function<void()>& setUp) { pageLook(setUp); };
    letters_ = KeepLetters(this);
    createControls();
    bindColumns();
    // The plain edits give back their text on Escape as the edits of numbers do.
    auto* escape = new TEscapeRestores(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!dynamic_cast<TCustomEditQon*>(edit) && !dynamic_cast<TFrameEdit*>(edit) &&
            !qobject_cast<QComboBox*>(edit->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            edit->installEventFilter(escape);
    WinPlaceInput1 = new TWinPlace(this, "Desktop", "FrmInput1");
    RegisterScreenLanguage(this, [this] {
        if (!shownOnce_)
            return;
        applyLanguage();
        RGrpBrace->SetListIndex(joint_.Braced >= 1 && joint_.Braced <= 2 ? joint_.Braced - 1 : -1);
        JointChanged();
        showMember(true);
        showMember(false);
        letterLater();
    });
}


TFrmInput1::~TFrmInput1()
{
    Unhook();
}

void TFrmInput1::createControls()
{
    auto* outer = new QVBoxLayout(this);
    // Slim margins: the pages and the drawing share a small screen's width.
    outer->setContentsMargins(6, 6, 6, 6);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    PanLeft = new QWidget(this);
    PanLeft->setObjectName("PanLeft");
    // As wide as the widest page needs (each scrolls up and down only) or the tabs' texts
    // need: the rest of the form goes to the drawing.
    PanLeft->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* left = new QVBoxLayout(PanLeft);
    left->setContentsMargins(0, 0, 0, 0);
    PageCtrl = new QTabWidget(PanLeft);
    PageCtrl->setObjectName("PageCtrl");
    left->addWidget(PageCtrl);

    // The pages scroll where the form is lower than they are, so that the form's
    // default size fits a laptop's screen with every control whole.
    const std::pair<QWidget**, QWidget*> scrolled[] = {{&TabSheetGeneral, createGeneralPage()},
                                                       {&TabSheetMembers, createMembersPage()},
                                                       {&TabSheetConnection, createConnectionPage()}};
    for (const auto& [sheet, content] : scrolled) {
        *sheet = wrapSheet(new QWidget, content, true);
        (*sheet)->setObjectName(content->objectName());
        content->setObjectName(content->objectName().replace(QLatin1String("TabSheet"), QLatin1String("Pan")));
    }
    TabSheetComponents = new QWidget;
    TabSheetComponents->setObjectName("TabSheetComponents");
    PgCtrlComp = new QTabWidget(TabSheetComponents);
    PgCtrlComp->setObjectName("PgCtrlComp");
    auto* components = new QVBoxLayout(TabSheetComponents);
    components->setContentsMargins(2, 2, 2, 2);
    components->addWidget(PgCtrlComp);
    createComponentSheets();
    // Every sub-page starts hidden; the joint's components show theirs.
    for (int i = 0; i < PgCtrlComp->count(); ++i)
        ShowTab(PgCtrlComp, i, false);
    // Every tab text whole and in sight: the pages widen rather than hide tabs.
    auto* compact = new TCompactTabs;
    compact->setParent(this);
    for (QTabWidget* tabs : {PageCtrl, PgCtrlComp}) {
        tabs->setUsesScrollButtons(false);
        tabs->setElideMode(Qt::ElideNone);
        tabs->findChild<QTabBar*>()->setStyle(compact);
    }
    connect(PgCtrlComp, &QTabWidget::currentChanged, this, [this](int i) {
        componentSheetChanged(i);
        letterLater();
    });
    PageForcesMoment = new TForcesMomentPage(context_);
    TabSheetForces = wrapSheet(new QWidget, PageForcesMoment, true);
    TabSheetForces->setObjectName("TabSheetForces");
    PageForcesSimple = new TForcesSimplePage(context_);
    TSForcesS = wrapSheet(new QWidget, PageForcesSimple, true);
    TSForcesS->setObjectName("TSForcesS");
    for (QWidget* page : {TabSheetGeneral, TabSheetMembers, TabSheetConnection,
                          TabSheetComponents, TabSheetForces, TSForcesS})
        PageCtrl->addTab(page, page->objectName());
    connect(PageCtrl, &QTabWidget::currentChanged, this, [this](int i) {
        pageShown(i);
        letterLater();
    });
    body->addWidget(PanLeft);

    PanRight = new QWidget(this);
    PanRight->setObjectName("PanRight");
    auto* right = new QVBoxLayout(PanRight);
    right->setContentsMargins(0, 0, 0, 0);
    PanRightTop = new QWidget(PanRight);
    PanRightTop->setObjectName("PanRightTop");
    auto* top = new QVBoxLayout(PanRightTop);
    top->setContentsMargins(0, 0, 0, 0);
    GBoxJoint = new QGroupBox(PanRightTop);
    GBoxJoint->setObjectName("GBoxJoint");
    auto* summary = new QGridLayout(GBoxJoint);
    QLabel** captions[] = {&LbCfg1, &LbType1, &LbB1, &LbC1};
    QLabel** values[] = {&LbCfg2, &LBType2, &LbB2, &LbC2};
    for (int row = 0; row < 4; ++row) {
        *captions[row] = new QLabel(GBoxJoint);
        *values[row] = new QLabel(GBoxJoint);
        // Shown whole, on a second line where the pane is narrow.
        (*values[row])->setWordWrap(true);
        summary->addWidget(*captions[row], row, 0);
        summary->addWidget(*values[row], row, 1);
    }
    summary->setColumnStretch(1, 1);
    top->addWidget(GBoxJoint);
    right->addWidget(PanRightTop);
    right->addWidget(createDrawing(PanRight), 1);
    body->addWidget(PanRight, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* buttons = new QHBoxLayout(Panel1);
    const std::pair<QPushButton**, const char*> bs[] = {
        {&BtnCalc, "BtnCalc"}, {&BtnClose, "BtnClose"}, {&BtnCancel, "BtnCancel"},
        {&BtnCheckData, "BtnCheckData"}, {&BtnCheckAllData, "BtnCheckAllData"},
        {&BtnHelp, "BtnHelp"}};
    for (const auto& [button, name] : bs) {
        *button = new QPushButton(Panel1);
        (*button)->setObjectName(name);
        buttons->addWidget(*button);
    }
    buttons->addStretch(1);
    // Enter commits the value of the control that has the focus; it never closes the
    // form, so no button is the default one.
    for (QPushButton* b : {BtnCalc, BtnClose, BtnCancel, BtnCheckData, BtnCheckAllData, BtnHelp})
        b->setAutoDefault(false);
    // Help: the form's page from the button, the page in front's from F1.
    connect(BtnHelp, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext::InputForm); });
    InstallHelpKey(this, [this] {
        const QWidget* page = PageCtrl->currentWidget();
        if (page == TabSheetGeneral)
            return HelpContext::InputGeneral;
        if (page == TabSheetMembers)
            return HelpContext::InputMembers;
        if (page == TabSheetConnection)
            return HelpContext::InputConnection;
        if (page == TabSheetComponents)
            return HelpContext::InputComponents;
        if (page == TabSheetForces || page == TSForcesS)
            return HelpContext::InputLoading;
        return HelpContext::InputForm;
    });
    const std::pair<QPushButton*, int> closers[] = {{BtnCalc, 2}, {BtnClose, 1}, {BtnCancel, 0}};
    for (const auto& [button, mode] : closers)
        connect(button, &QPushButton::clicked, this, [this, mode = mode] {
            InputCloseMode = mode;
            close();
        });
    // The checks on request look at the working joint; their answer decides nothing. The
    // data file whose records the library's rules judge is written of the joint as the
    // form would store it.
    const auto checkInputs = [this] {
        std::optional<TTable::TBuffer> image;
        if (table_.Active() && table_.State() != TTableState::Browse) {
            try {
                image = storedImage();
            } catch (const EDatabaseError&) {
                // Not imaged: the record as it stands is written.
            }
        }
        return FormCheckInputs(table_, joint_, image);
    };
    connect(BtnCheckData, &QPushButton::clicked, this, [this, checkInputs] {
        RunDataCheck(Project(), joint_, ActivePageName(*this), true, checkInputs());
    });
    connect(BtnCheckAllData, &QPushButton::clicked, this, [this, checkInputs] {
        RunDataCheck(Project(), joint_, "all", true, checkInputs());
    });
    new TCloseGuard(this);
    outer->addWidget(Panel1);
    StatusBar = new TWrappingStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    outer->addWidget(StatusBar);
    // Pages and sub-pages changed by keyboard go to the tabs the user sees.
    for (QTabWidget* tabs : findChildren<QTabWidget*>())
        KeysOnShownTabs(tabs);
    resize(1120, 680);
}

QWidget* TFrmInput1::createGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheetGeneral");
    auto* v = new QVBoxLayout(page);

    GBoxFrame = new QGroupBox(page);
    GBoxFrame->setObjectName("GBoxFrame");
    auto* frame = new QVBoxLayout(GBoxFrame);
    ChBoxCorr = new TCheckBoxQon(GBoxFrame);
    ChBoxCorr->setObjectName("ChBoxCorr");
    frame->addWidget(ChBoxCorr);
    RGrpBrace = new TRadioGroupQon(GBoxFrame);
    RGrpBrace->setObjectName("RGrpBrace");
    RGrpBrace->SetItems({"Braced", "Unbraced"});
    RGrpBrace->OnValueChanged = [this](QObject*) {
        joint_.Braced = RGrpBrace->ListIndex() + 1;
        joint_.Modified = true;
    };
    frame->addWidget(RGrpBrace);
    GBoxFraming = new QGroupBox(GBoxFrame);
    GBoxFraming->setObjectName("GBoxFraming");
    auto* framing = new QHBoxLayout(GBoxFraming);
    RBtnSimple = new QRadioButton(GBoxFraming);
    RBtnSimple->setObjectName("RBtnSimple");
    RBtnMoment = new QRadioButton(GBoxFraming);
    RBtnMoment->setObjectName("RBtnMoment");
    framing->addWidget(RBtnSimple);
    framing->addWidget(RBtnMoment);
    connect(RBtnSimple, &QRadioButton::clicked, this, [this] { FramingClick(1); });
    connect(RBtnMoment, &QRadioButton::clicked, this, [this] { FramingClick(2); });
    frame->addWidget(GBoxFraming);
    v->addWidget(GBoxFrame);

    GBoxDesignProc = new QGroupBox(page);
    GBoxDesignProc->setObjectName("GBoxDesignProc");
    auto* proc = new QVBoxLayout(GBoxDesignProc);
    CBoxDesignProc = new TComboBoxQon(GBoxDesignProc);
    CBoxDesignProc->setObjectName("CBoxDesignProc");
    CBoxDesignProc->addItems({"1", "2", "3"});
    CBoxDesignProc->OnValueChanged = [this](QObject*) {
        joint_.DesignProc = CBoxDesignProc->currentIndex() + 1;
        joint_.Modified = true;
    };
    ChkBoxAlternativeTStub = new TCheckBoxQon(GBoxDesignProc);
    ChkBoxAlternativeTStub->setObjectName("ChkBoxAlternativeTStub");
    ChkBoxAlternativeTStub->OnValueChanged = [this](QObject*) {
        joint_.SetAlterTStub(ChkBoxAlternativeTStub->AsChecked());
    };
    proc->addWidget(CBoxDesignProc);
    proc->addWidget(ChkBoxAlternativeTStub);
    RBtnLowN = new QRadioButton(GBoxDesignProc);
    RBtnAllN = new QRadioButton(GBoxDesignProc);
    RBtnLowN->setVisible(false);  // never offered
    RBtnAllN->setVisible(false);
    v->addWidget(GBoxDesignProc);

    GBoxBS_Beta = new QGroupBox(page);
    GBoxBS_Beta->setObjectName("GBoxBS_Beta");
    auto* beta = new QGridLayout(GBoxBS_Beta);
    LbBS_Beta = new QLabel(GBoxBS_Beta);
    LbBS_Beta1 = new QLabel(GBoxBS_Beta);
    LbBS_Beta2 = new QLabel(GBoxBS_Beta);
    EdBeta_BS = new TRealEditQon(GBoxBS_Beta);
    EdBeta_BS->setObjectName("EdBeta_BS");
    EdBeta_BS->SetMinValue(-1e9);
    EdBeta_BS->SetMaxValue(1e9);
    EdBeta_BS->SetDigits(3);
    EdBeta_BS->OnValueChanged = [this](QObject*) {
        joint_.Beta_BS = EdBeta_BS->AsReal();
        joint_.Modified = true;
    };
    beta->addWidget(LbBS_Beta, 0, 0);
    beta->addWidget(EdBeta_BS, 0, 1);
    beta->addWidget(LbBS_Beta1, 1, 0, 1, 2);
    beta->addWidget(LbBS_Beta2, 2, 0, 1, 2);
    v->addWidget(GBoxBS_Beta);

    GBoxConfig = new QGroupBox(page);
    GBoxConfig->setObjectName("GBoxConfig");
    auto* cfg = new QGridLayout(GBoxConfig);
    CoBoxConfig = new TComboBoxQon(GBoxConfig);
    CoBoxConfig->setObjectName("CoBoxConfig");
    CoBoxConfig->OnValueChanged = [this](QObject*) {
        CoBoxConfigChange(CoBoxConfig->currentIndex());
    };
    cfg->addWidget(CoBoxConfig, 0, 0, 1, 4);
    RBtnStrongAxis = new QRadioButton(GBoxConfig);
    RBtnStrongAxis->setObjectName("RBtnStrongAxis");
    RBtnWeakAxis = new QRadioButton(GBoxConfig);
    RBtnWeakAxis->setObjectName("RBtnWeakAxis");
    connect(RBtnStrongAxis, &QRadioButton::clicked, this, [this] { RBtnStrongAxisClick(); });
    connect(RBtnWeakAxis, &QRadioButton::clicked, this, [this] { RBtnStrongAxisClick(); });
    cfg->addWidget(RBtnStrongAxis, 1, 0, 1, 2);
    cfg->addWidget(RBtnWeakAxis, 1, 2, 1, 2);
    LbEc = new QLabel(GBoxConfig);
    LbEc1 = new QLabel("ec =", GBoxConfig);
    EditEc = new QLineEdit(GBoxConfig);
    EditEc->setObjectName("EditEc");
    LbEc->setBuddy(EditEc);
    LbUnitEc = new QLabel("mm", GBoxConfig);
    cfg->addWidget(LbEc, 2, 0);
    cfg->addWidget(LbEc1, 2, 1);
    cfg->addWidget(EditEc, 2, 2);
    cfg->addWidget(LbUnitEc, 2, 3);
    // Why the position is greyed, under it while it is.
    LbEcGreyed = new QLabel(GBoxConfig);
    LbEcGreyed->setObjectName("LbEcGreyed");
    LbEcGreyed->hide();
    cfg->addWidget(LbEcGreyed, 3, 0, 1, 4);
    LbNoteCfg = new QLabel(GBoxConfig);
    LbNoteCfg1 = new QLabel(GBoxConfig);
    LbNoteCfg1->setWordWrap(true);
    cfg->addWidget(LbNoteCfg, 4, 0);
    cfg->addWidget(LbNoteCfg1, 4, 1, 1, 3);
    v->addWidget(GBoxConfig);

    ChkBoxCompareToTest = new TCheckBoxQon(page);
    ChkBoxCompareToTest->setObjectName("ChkBoxCompareToTest");
    ChkBoxCompareToTest->setText("Compare to test");
    ChkBoxCompareToTest->OnValueChanged = [this](QObject*) {
        joint_.CompareTst = ChkBoxCompareToTest->AsChecked();
        joint_.Modified = true;
    };
    v->addWidget(ChkBoxCompareToTest);
    v->addStretch(1);
    return page;
}

QWidget* TFrmInput1::createMembersPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheetMembers");
    auto* v = new QVBoxLayout(page);
    GBoxMembers = new QGroupBox(page);
    GBoxMembers->setObjectName("GBoxMembers");
    auto* g = new QGridLayout(GBoxMembers);
    LbSectionType = new QLabel(GBoxMembers);
    LbSize = new QLabel(GBoxMembers);
    LbMaterial = new QLabel(GBoxMembers);
    g->addWidget(LbSectionType, 0, 1);
    g->addWidget(LbSize, 0, 2);
    g->addWidget(LbMaterial, 0, 3);
    LbBeam = new QLabel(GBoxMembers);
    LbColumn = new QLabel(GBoxMembers);
    g->addWidget(LbBeam, 1, 0);
    g->addWidget(LbColumn, 3, 0);

    const auto makeCombo = [&](const char* name) {
        auto* c = new TComboBoxQon(GBoxMembers);
        c->setObjectName(name);
        return c;
    };
    CBoxSection1 = makeCombo("CBoxSection1");
    CBoxSection2 = makeCombo("CBoxSection2");
    CBoxSize1 = makeCombo("CBoxSize1");
    CBoxSize2 = makeCombo("CBoxSize2");
    CBoxMat1 = makeCombo("CBoxMat1");
    CBoxMat2 = makeCombo("CBoxMat2");
    // Each row's name leads to its first list.
    LbBeam->setBuddy(CBoxSection1);
    LbColumn->setBuddy(CBoxSection2);
    BtnUserMember1 = new QPushButton("...", GBoxMembers);
    BtnUserMember2 = new QPushButton("...", GBoxMembers);
    BtnUserMat1 = new QPushButton("...", GBoxMembers);
    BtnUserMat2 = new QPushButton("...", GBoxMembers);
    BtnUserMember1->setObjectName("BtnUserMember1");
    BtnUserMember2->setObjectName("BtnUserMember2");
    BtnUserMat1->setObjectName("BtnUserMat1");
    BtnUserMat2->setObjectName("BtnUserMat2");
    for (QPushButton* b : {BtnUserMember1, BtnUserMember2, BtnUserMat1, BtnUserMat2}) {
        b->setEnabled(false);  // a user section or material enables its button
        b->setAutoDefault(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance("...") + 16);
        b->installEventFilter(this);
    }
    for (QPushButton* b : {BtnUserMember1, BtnUserMember2}) {
        b->setEnabled(true);
        b->setVisible(false);  // in place of the size list of a user-defined section
    }
    connect(BtnUserMember1, &QPushButton::clicked, this, [this] { BtnUserMemberClick(true); });
    connect(BtnUserMember2, &QPushButton::clicked, this, [this] { BtnUserMemberClick(false); });
    connect(BtnUserMat1, &QPushButton::clicked, this, [this] { BtnUserMatClick(true); });
    connect(BtnUserMat2, &QPushButton::clicked, this, [this] { BtnUserMatClick(false); });
    g->addWidget(CBoxSection1, 1, 1);
    g->addWidget(CBoxSize1, 1, 2);
    g->addWidget(BtnUserMember1, 1, 2);
    g->addWidget(CBoxMat1, 1, 3);
    g->addWidget(BtnUserMat1, 1, 4);
    g->addWidget(CBoxSection2, 3, 1);
    g->addWidget(CBoxSize2, 3, 2);
    g->addWidget(BtnUserMember2, 3, 2);
    g->addWidget(CBoxMat2, 3, 3);
    g->addWidget(BtnUserMat2, 3, 4);
    // Tab goes along each member's row, as the user reads the table: series, size,
    // material of the beam, then of the column.
    QWidget* const rowOrder[] = {CBoxSection1, CBoxSize1, BtnUserMember1, CBoxMat1, BtnUserMat1,
                                 CBoxSection2, CBoxSize2, BtnUserMember2, CBoxMat2, BtnUserMat2};
    for (size_t i = 1; i < std::size(rowOrder); ++i)
        QWidget::setTabOrder(rowOrder[i - 1], rowOrder[i]);
    LbNoteGradeBeam = new QLabel(GBoxMembers);
    LbNoteGradeBeam1 = new QLabel(GBoxMembers);
    LbNoteGradeColumn = new QLabel(GBoxMembers);
    LbNoteGradeColumn1 = new QLabel(GBoxMembers);
    g->addWidget(LbNoteGradeBeam, 2, 0);
    g->addWidget(LbNoteGradeBeam1, 2, 1, 1, 3);
    g->addWidget(LbNoteGradeColumn, 4, 0);
    g->addWidget(LbNoteGradeColumn1, 4, 1, 1, 3);
    // A note appears when a section is chosen: its place is kept while it is hidden, two
    // lines high, so that nothing below moves under the pointer (Lb, the next row).
    for (QLabel* l : {LbNoteGradeBeam, LbNoteGradeBeam1, LbNoteGradeColumn, LbNoteGradeColumn1}) {
        QSizePolicy policy = l->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        l->setSizePolicy(policy);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setVisible(false);
    }
    for (QLabel* l : {LbNoteGradeBeam1, LbNoteGradeColumn1}) {
        l->setWordWrap(true);
        l->setFixedHeight(2 * l->fontMetrics().lineSpacing());
    }
    v->addWidget(GBoxMembers);

    // Another series takes the section chosen away, and with it the note on the grades
    // that section is offered in.
    CBoxSection1->OnValueChanged = [this](QObject*) {
        SectionChange(CBoxSection1, CBoxSize1, *joint_.b);
        fillMaterials(true);
    };
    CBoxSection2->OnValueChanged = [this](QObject*) {
        SectionChange(CBoxSection2, CBoxSize2, *joint_.c);
        fillMaterials(false);
    };
    CBoxSize1->OnValueChanged = [this](QObject*) { SizeChange(true); };
    CBoxSize2->OnValueChanged = [this](QObject*) { SizeChange(false); };
    CBoxMat1->OnValueChanged = [this](QObject*) { MaterialChange(true); };
    CBoxMat2->OnValueChanged = [this](QObject*) { MaterialChange(false); };
    for (TComboBoxQon* c : {CBoxSection1, CBoxSection2, CBoxSize1, CBoxSize2, CBoxMat1, CBoxMat2})
        c->installEventFilter(this);

    auto* row = new QHBoxLayout;
    GBoxStiffClass = new QGroupBox(page);
    GBoxStiffClass->setObjectName("GBoxStiffClass");
    auto* lb = new QHBoxLayout(GBoxStiffClass);
    auto* symbolLb = new QLabel("Lb =", GBoxStiffClass);
    lb->addWidget(symbolLb);
    EditLb = new QLineEdit(GBoxStiffClass);
    EditLb->setObjectName("EditLb");
    // Each field is named by its caption where a message speaks of it.
    symbolLb->setBuddy(EditLb);
    lb->addWidget(EditLb);
    lb->addWidget(new QLabel("mm", GBoxStiffClass));
    row->addWidget(GBoxStiffClass);
    GBoxInclin = new QGroupBox(page);
    GBoxInclin->setObjectName("GBoxInclin");
    auto* al = new QHBoxLayout(GBoxInclin);
    auto* symbolAlpha = new QLabel(QString::fromUtf8("\u03b1b ="), GBoxInclin);
    al->addWidget(symbolAlpha);
    EdAlpha_b_deg = new TRealEditQon(GBoxInclin);
    EdAlpha_b_deg->setObjectName("EdAlpha_b_deg");
    symbolAlpha->setBuddy(EdAlpha_b_deg);
    // An angle typed outside what the joint is checked for is refused at the field. A stored angle is shown as held, for the check to name.
    EdAlpha_b_deg->SetMinValue(-1e9);
    EdAlpha_b_deg->SetMaxValue(1e9);
    EdAlpha_b_deg->SetTypedRange(-TMember::kMaxInclination, TMember::kMaxInclination, "\xB0");
    EdAlpha_b_deg->OnValueChanged = [this](QObject*) {
        joint_.b->al_deg = EdAlpha_b_deg->AsReal();
        joint_.Modified = true;
        RedrawJoint();
    };
    al->addWidget(EdAlpha_b_deg);
    al->addWidget(new QLabel(QString::fromUtf8("\u00b0"), GBoxInclin));
    row->addWidget(GBoxInclin);
    v->addLayout(row);

    GBoxCrossSection = new QGroupBox(page);
    GBoxCrossSection->setObjectName("GBoxCrossSection");
    auto* cs = new QVBoxLayout(GBoxCrossSection);
    TabCtrlCrossSection = new QTabBar(GBoxCrossSection);
    TabCtrlCrossSection->setObjectName("TabCtrlCrossSection");
    TabCtrlCrossSection->addTab("Beam");
    TabCtrlCrossSection->addTab("Column");
    connect(TabCtrlCrossSection, &QTabBar::currentChanged, this, [this](int) {
        // The other member in front: a hint of the one left behind no longer fits.
        StatusBar->clearMessage();
        TabCtrlMemberSectionChange();
    });
    cs->addWidget(TabCtrlCrossSection);
    // The member frame shows the section of the member chosen by the tab, drawn in
    // slot 6 by a 3D view of its own in place of the frame's flat paint box.
    FrameMember1 = new TFrameMember(GBoxCrossSection);
    FrameMember1->setObjectName("FrameMember1");
    PV3DBoxMember = CreateJointView3D(6, FrameMember1);
    PV3DBoxMember->setObjectName("PV3DBoxMember");
    PV3DBoxMember->setMinimumWidth(120);
    // The section stands whole in sight at the top of the frame: as tall as the frame's
    // three groups, the page showed its upper flange and web only, the rest below.
    PV3DBoxMember->setFixedHeight(210);
    SetViewJoint(PV3DBoxMember, &joint_);
    delete FrameMember1->layout()->replaceWidget(FrameMember1->PBoxProfile, PV3DBoxMember);
    FrameMember1->layout()->setAlignment(PV3DBoxMember, Qt::AlignTop);
    FrameMember1->PBoxProfile->setVisible(false);
    cs->addWidget(FrameMember1, 1);
    v->addWidget(GBoxCrossSection, 1);
    return page;
}

QWidget* TFrmInput1::createConnectionPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheetConnection");
    auto* v = new QVBoxLayout(page);
    GBoxConnectionType = new QGroupBox(page);
    GBoxConnectionType->setObjectName("GBoxConnectionType");
    auto* ct = new QGridLayout(GBoxConnectionType);
    CoBoxConnec = new TComboBoxQon(GBoxConnectionType);
    CoBoxConnec->setObjectName("CoBoxConnec");
    CoBoxConnec->OnValueChanged = [this](QObject*) {
        CoBoxConnecChange(CoBoxConnec->currentIndex());
    };
    ct->addWidget(CoBoxConnec, 0, 0, 1, 4);
    LbGap = new QLabel(GBoxConnectionType);
    LbG = new QLabel("g =", GBoxConnectionType);
    EditGap = new QLineEdit(GBoxConnectionType);
    EditGap->setObjectName("EditGap");
    LbGap->setBuddy(EditGap);
    LbUnitGap = new QLabel("mm", GBoxConnectionType);
    ct->addWidget(LbGap, 1, 0);
    ct->addWidget(LbG, 1, 1);
    ct->addWidget(EditGap, 1, 2);
    ct->addWidget(LbUnitGap, 1, 3);
    v->addWidget(GBoxConnectionType);

    GBoxCompMoment = new QGroupBox(page);
    GBoxCompMoment->setObjectName("GBoxCompMoment");
    auto* cm = new QVBoxLayout(GBoxCompMoment);
    const std::pair<TCheckBoxQon**, const char*> boxes[] = {
        {&ChBoxSt, "ChBoxSt"}, {&ChBoxWp, "ChBoxWp"}, {&ChBoxBp, "ChBoxBp"}};
    for (const auto& [box, name] : boxes) {
        *box = new TCheckBoxQon(GBoxCompMoment);
        (*box)->setObjectName(name);
        TCheckBoxQon* b = *box;
        b->OnValueChanged = [this, b](QObject*) { componentSwitched(b); };
        cm->addWidget(b);
        // Why the switch is greyed, under it while it is.
        auto* note = new QLabel(GBoxCompMoment);
        note->setObjectName(QString(name).replace("ChBox", "LbGreyed"));
        note->setIndent(20);
        note->hide();
        cm->addWidget(note);
    }
    v->addWidget(GBoxCompMoment);
    GBoxAddCompMoment = new QGroupBox(page);
    GBoxAddCompMoment->setObjectName("GBoxAddCompMoment");
    ChBoxHb = new TCheckBoxQon(GBoxAddCompMoment);
    ChBoxHb->setObjectName("ChBoxHb");
    ChBoxHb->OnValueChanged = [this](QObject*) { componentSwitched(ChBoxHb); };
    (new QVBoxLayout(GBoxAddCompMoment))->addWidget(ChBoxHb);
    GBoxAddCompMoment->setVisible(false);  // the haunch follows its stored flag only
    v->addWidget(GBoxAddCompMoment);

    GBoxCompSimple = new QGroupBox(page);
    GBoxCompSimple->setObjectName("GBoxCompSimple");
    ChkBoxNotchedBeam = new TCheckBoxQon(GBoxCompSimple);
    ChkBoxNotchedBeam->setObjectName("ChkBoxNotchedBeam");
    ChkBoxNotchedBeam->OnValueChanged = [this](QObject*) {
        joint_.b->Notch->SetPresent(ChkBoxNotchedBeam->AsChecked());
        RedrawJoint();
    };
    (new QVBoxLayout(GBoxCompSimple))->addWidget(ChkBoxNotchedBeam);
    v->addWidget(GBoxCompSimple);
    v->addStretch(1);
    return page;
}

QWidget* TFrmInput1::createDrawing(QWidget* parent)
{
    PanDraw = new QWidget(parent);
    PanDraw->setObjectName("PanDraw");
    auto* stack = new QStackedLayout(PanDraw);
    stack->setStackingMode(QStackedLayout::StackOne);
    PBoxDraw = new TDrawView(1, PanDraw);
    PBoxDraw->setObjectName("PBoxDraw");
    PBoxDraw->setMinimumSize(200, 200);
    PBoxDraw->SetJoint(&joint_);
    PV3DBox = CreateJointView3D(1, PanDraw);
    PV3DBox->setObjectName("PV3DBox");
    SetViewJoint(PV3DBox, &joint_);
    stack->addWidget(PBoxDraw);
    stack->addWidget(PV3DBox);
    for (QWidget* view : {static_cast<QWidget*>(PBoxDraw), PV3DBox})
        view->installEventFilter(this);  // counts the paintings
    // A zoom or pan dragged in the drawing: the slot's settings changed, nothing else.
    connect(PBoxDraw, &TDrawView::viewChanged, this, [this] { RedrawJoint(); });
    return PanDraw;
}

QWidget* TFrmInput1::wrapSheet(QWidget* sheet, QWidget* content, bool scrolled)
{
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!scrolled) {
        layout->addWidget(content);
        return sheet;
    }
    // Pages taller than the form scroll rather than squeeze their controls.
    auto* scroll = new TPageScroll(sheet);
    scroll->pane = PanLeft;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(content);
    // The area itself is no Tab stop: it shows nothing to type into, and keys given
    // to it would be lost. It still scrolls a control that gets the focus into sight.
    scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroll);
    return sheet;
}

void TFrmInput1::createComponentSheets()
{
    FrameEndPlate = new TFramePlate;
    FrameEndPlate->setObjectName("FrameEndPlate");
    FrameFinPlate = new TFramePlate;
    FrameFinPlate->setObjectName("FrameFinPlate");
    FrameCleat1 = new TFrameCleat;
    FrameCleat1->setObjectName("FrameCleat1");
    FrameCleat2 = new TFrameCleat;
    FrameCleat2->setObjectName("FrameCleat2");
    FrameNotch1 = new TFrameNotch;
    FrameNotch1->setObjectName("FrameNotch1");
    PageWelds = new TSheetWelds(context_);
    PageHaunch = new TSheetHaunch(context_);
    PageStiffener = new TSheetStiffener(context_);
    PageWebPlate = new TSheetWebPlate(context_);
    PageBackingPlate = new TSheetBackingPlate(context_);
    const struct {
        QWidget** sheet;
        const char* name;
        QWidget* content;
    } sheets[] = {
        {&SheetEndPlate, "SheetEndPlate", FrameEndPlate},
        {&SheetFinPlate, "SheetFinPlate", FrameFinPlate},
        {&SheetWelds, "SheetWelds", PageWelds},
        {&SheetHaunch, "SheetHaunch", PageHaunch},
        {&SheetStiffener, "SheetStiffener", PageStiffener},
        {&SheetWebPlate, "SheetWebPlate", PageWebPlate},
        {&SheetBackingPlate, "SheetBackingPlate", PageBackingPlate},
        {&SheetCleat1, "SheetCleat1", FrameCleat1},
        {&SheetCleat2, "SheetCleat2", FrameCleat2},
        {&SheetNotch, "SheetNotch", FrameNotch1}};
    for (const auto& s : sheets) {
        *s.sheet = wrapSheet(new QWidget, s.content, true);
        (*s.sheet)->setObjectName(s.name);
        PgCtrlComp->addTab(*s.sheet, s.name);
    }
    // The plate and cleat drawings beside the frames' edits get room to show the part.
    for (QWidget* box : std::initializer_list<QWidget*>{FrameEndPlate->PBoxPlate,
                                                        FrameCleat1->PBoxCleat, FrameCleat2->PBoxCleat})
        box->setMinimumWidth(150);
    FrameFinPlate->PBoxPlate->setVisible(false);  // no drawing slot of its own
    // The bolt groups' frames redraw through the form and report refused counts in
    // its status bar. A refusal speaks of the field it came from (the grid, or the
    // plate's dimension being typed): once another field of the form has the focus,
    // the line no longer shows it.
    auto refusedAt = std::make_shared<QPointer<QWidget>>();
    for (TFrameBoltData* bolts : {FrameEndPlate->FrameBoltData1, FrameFinPlate->FrameBoltData1,
                                  FrameCleat1->FrameBoltData1, FrameCleat2->FrameBoltData1}) {
        bolts->OnRedrawJoint = [this] { RedrawJoint(); };
        bolts->OnStatusText = [this, bolts, refusedAt](const std::string& text) {
            StatusBar->showMessage(FromWin1252(text));
            QWidget* focus = QApplication::focusWidget();
            *refusedAt = text.empty() ? nullptr : (focus && !bolts->isAncestorOf(focus) ? focus : bolts);
        };
    }
    connect(qApp, &QApplication::focusChanged, this, [this, refusedAt](QWidget*, QWidget* now) {
        QWidget* at = *refusedAt;
        if (!at || !now || !isAncestorOf(now) || now == at || at->isAncestorOf(now))
            return;
        *refusedAt = nullptr;
        StatusBar->clearMessage();
    });
}

void TFrmInput1::componentSheetChanged(int index)
{
    StatusBar->clearMessage();
    pageLook([this, index] {
        QWidget* sheet = PgCtrlComp->widget(index);
        if (shownSheet_ && shownSheet_ != sheet)
            ComponentSheetHidden(joint_, shownSheet_->objectName().toStdString());
        shownSheet_ = sheet;
        if (!sheet || !sheet->isVisible())
            return;
        // The pages of the stiffeners, web plates, backing plates, haunch and welds mark
        // themselves when shown; the frames' sheets are marked here.
        if (sheet == SheetEndPlate || sheet == SheetFinPlate || sheet == SheetCleat1 ||
            sheet == SheetCleat2 || sheet == SheetNotch) {
            HighlightedComponent = ComponentSheetShown(joint_, sheet->objectName().toStdString());
            RedrawJoint();
        }
    });
}

void TFrmInput1::TabSheetComponentsShow()
{
    if (!shownOnce_)
        return;
    pageLook([this] {
        if (joint_.HasWelds())
            PageWelds->SetWebWelds();
        QWidget* sheet = PgCtrlComp->currentWidget();
        HighlightedComponent =
            sheet ? ComponentSheetShown(joint_, sheet->objectName().toStdString()) : 0;
        shownSheet_ = sheet;
        RedrawJoint();
    });
}

void TFrmInput1::attachFrames()
{
    const int code = GradeListCode(context_.designCode, joint_.Framing);
    gradeCode_ = code;
    TabCtrlMemberSectionChange();
    FrameNotch1->Attach(joint_.b->Notch.get());
    FrameEndPlate->Attach(joint_.ep.get(), code);
    FrameEndPlate->StandardPlateBeam = joint_.b.get();
    FrameFinPlate->Attach(joint_.fp.get(), code);
    FrameFinPlate->StandardPlateBeam = joint_.b.get();
    FrameCleat1->Attach(joint_.cl1.get(), code, joint_.b.get());
    FrameCleat2->Attach(joint_.cl2.get(), code, joint_.b.get());
    // Of the plates and cleats only the end plate offers equal pitches.
    FrameEndPlate->ChkBoxConstPitches->setEnabled(true);
    // A bolt-group frame completes the counts and the grade of the group it shows; the
    // group of a plate or cleat that the joint does not have is left as it is.
    const auto whilePresent = [](const auto* owner, TBoltData* group) {
        group->OnRefresh = [owner, refresh = std::move(group->OnRefresh)](TJointComponent* s) {
            if (owner->Present && refresh)
                refresh(s);
        };
    };
    whilePresent(joint_.ep.get(), joint_.ep->Bolts.get());
    whilePresent(joint_.fp.get(), joint_.fp->Bolts.get());
    for (TCleat* cleat : {joint_.cl1.get(), joint_.cl2.get()})
        for (TBoltData* group : {cleat->ColumnBolts.get(), cleat->BeamBolts.get()})
            whilePresent(cleat, group);
}

void TFrmInput1::loadPages()
{
    FrameMember1->Refresh();
    FrameNotch1->Refresh();
    FrameEndPlate->Refresh();
    FrameFinPlate->Refresh();
    FrameCleat1->Refresh();
    FrameCleat2->Refresh();
    PageStiffener->Load();
    PageWebPlate->Load();
    PageBackingPlate->Load();
    PageHaunch->Load();
    PageWelds->Load();
    PageForcesMoment->Load();
    PageForcesSimple->Load();
}

void TFrmInput1::BtnUserMemberClick(bool beam)
{
    TMember& m = beam ? *joint_.b : *joint_.c;
    if (EditUserSection(m, LangText("MainInput", beam ? "Beam" : "Column"), this)) {
        showMember(beam);
        UpdateJointSummary();
        RedrawJoint();
    }
}

void TFrmInput1::BtnUserMatClick(bool beam)
{
    TMember& m = beam ? *joint_.b : *joint_.c;
    if (EditUserMaterial(*m.Material,
                         {LangText("Beam data", "Flange"), LangText("Beam data", "Web")},
                         GradeListCode(context_.designCode, joint_.Framing), this)) {
        joint_.Modified = true;
        fillMaterials(beam);
        TabCtrlMemberSectionChange();
        UpdateJointSummary();
    }
}

void TFrmInput1::bindColumns()
{
    binding_.Bind(ChBoxCorr, "CORROSIVE");
    binding_.Bind(EditEc, "E_C", [this] {
        joint_.c->flag_e = !EditEc->text().trimmed().isEmpty();
        joint_.c->e = TypedNumber(ToWin1252(EditEc->text()));
        joint_.Modified = true;
        RedrawJoint();
    });
    binding_.Bind(EditLb, "L_B", [this] {
        // The joint writes the beam's length back when it is saved: keep it equal.
        joint_.b->L = TypedNumber(ToWin1252(EditLb->text()));
        joint_.Modified = true;
    });
    binding_.Bind(EditGap, "GAP_B", [this] {
        joint_.b->gap = TypedNumber(ToWin1252(EditGap->text()));
        joint_.Modified = true;
        RedrawJoint();
    });
    binding_.Bind(ChBoxSt, "FLAG_ST");
    binding_.Bind(ChBoxWp, "FLAG_WP");
    binding_.Bind(ChBoxBp, "FLAG_BP");
    binding_.Bind(ChBoxHb, "FLAG_HB");
    for (QLineEdit* e : {EditEc, EditLb, EditGap})
        e->installEventFilter(this);
}

// ------------------------------------------------------------------ captions

void TFrmInput1::applyLanguage()
{
    // The form's commands with their letters, each the form's own.
    BtnCalc->setText(Caption("Button", "Calc"));
    BtnClose->setText(Caption("Button", "FormClose"));
    BtnCancel->setText(Caption("Button", "FormCancel"));
    BtnCheckData->setText(Caption("Button", "CheckData"));
    BtnCheckAllData->setText(Caption("Button", "CheckAllData"));
    BtnHelp->setText(Caption("Button", "Help"));

    LbCfg1->setText(Lang("ComponentInput", "Configuration") + ":");
    LbType1->setText(Lang("ComponentInput", "Connection") + ":");
    LbB1->setText(Lang("ComponentInput", "Beam") + ":");
    LbC1->setText(Lang("ComponentInput", "Column") + ":");
    GBoxCompMoment->setTitle(Lang("ComponentInput", "Components"));
    GBoxCompSimple->setTitle(Lang("ComponentInput", "Components"));
    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetComponents), Caption("ComponentInput", "TabComponents"));
    const std::pair<QWidget*, const char*> sheets[] = {
        {SheetWelds, "Welds"},         {SheetBackingPlate, "BackingPlate"},
        {SheetStiffener, "Stiffener"}, {SheetHaunch, "Haunch"},
        {SheetWebPlate, "WebPlate"},   {SheetCleat1, "FlangeCleat"},
        {SheetCleat2, "WebCleat"},     {SheetFinPlate, "Finplate"},
        {SheetNotch, "Notch"}};
    for (const auto& [sheet, key] : sheets)
        PgCtrlComp->setTabText(PgCtrlComp->indexOf(sheet), Lang("ComponentInput", key));

    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetGeneral), Caption("MainInput", "TabGeneral"));
    GBoxFrame->setTitle(Lang("MainInput", "Frame"));
    // The groups' captions with their letters; the plain words name them elsewhere.
    RGrpBrace->setTitle(Caption("MainInput", "BracingBox"));
    RGrpBrace->setToolTip(Hint("MainInput", "BracingHint"));
    RGrpBrace->SetItems({Lang("MainInput", "Braced"), Lang("MainInput", "Unbraced")});
    GBoxFraming->setTitle(Caption("MainInput", "FramingBox"));
    GBoxFraming->setToolTip(Hint("MainInput", "FramingHint"));
    RBtnSimple->setText(Lang("MainInput", "Simple"));
    RBtnMoment->setText(Lang("MainInput", "Continuous"));
    ChBoxCorr->setText(Lang("MainInput", "Corrosive"));
    ChBoxCorr->setToolTip(Hint("MainInput", "CorrosiveHint"));
    GBoxDesignProc->setTitle(Lang("MainInput", "DesignProc"));
    CBoxDesignProc->setToolTip(Hint("MainInput", "DesignProcHint"));
    for (int i = 0; i < 3; ++i) {
        const std::string key = "DesignProc" + std::to_string(i + 1);
        CBoxDesignProc->setItemText(i, Lang("MainInput", key.c_str()));
    }
    ChkBoxAlternativeTStub->setText(Lang("MainInput", "AlternativeTStub"));
    RBtnLowN->setText(Lang("MainInput", "CalcProcA"));
    RBtnAllN->setText(Lang("MainInput", "CalcProcB"));
    LbNoteCfg1->setText(Lang("MainInput", "NoteCfg"));
    LbNoteCfg->setText(Lang("Key", "Note"));
    GBoxBS_Beta->setTitle(Lang("MainInput", "BoxBetaBS"));
    LbBS_Beta->setText(Lang("MainInput", "LbBetaBS"));
    LbBS_Beta1->setText(Lang("MainInput", "LbBetaBSn"));
    LbBS_Beta2->setText(Lang("MainInput", "LbBetaBSl"));
    GBoxConfig->setTitle(Lang("MainInput", "Configuration"));
    CoBoxConfig->setToolTip(Hint("MainInput", "HintConfig"));
    RBtnStrongAxis->setText(Lang("MainInput", "ColumnStrongAxis"));
    RBtnWeakAxis->setText(Lang("MainInput", "ColumnWeakAxis"));

    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetMembers), Caption("MainInput", "TabMembers"));
    GBoxMembers->setTitle(Lang("MainInput", "ConnectedMembers"));
    LbSectionType->setText(Lang("MainInput", "SectionType"));
    CBoxSection1->setToolTip(Hint("MainInput", "HintSection1"));
    CBoxSection2->setToolTip(Hint("MainInput", "HintSection2"));
    LbSize->setText(Lang("MainInput", "SectionSize"));
    CBoxSize1->setToolTip(Hint("MainInput", "HintSize1"));
    CBoxSize2->setToolTip(Hint("MainInput", "HintSize2"));
    LbMaterial->setText(Lang("MainInput", "Material"));
    CBoxMat1->setToolTip(Hint("MainInput", "HintMat1"));
    CBoxMat2->setToolTip(Hint("MainInput", "HintMat2"));
    GBoxCrossSection->setTitle(Lang("MainInput", "CrossSection"));
    const bool moment = joint_.Framing == 2;
    GBoxStiffClass->setTitle(moment ? Lang("Beam data", "BoxStiffClass") : Lang("Beam data", "BeamSpan"));
    EditLb->setToolTip(Hint("Beam data", "HintLb"));
    GBoxInclin->setTitle(Lang("Beam data", "BoxInclination"));
    EdAlpha_b_deg->setToolTip(Hint("Beam data", "HintAl"));
    LbNoteGradeBeam->setText(Lang("General", "Note"));
    LbNoteGradeColumn->setText(Lang("General", "Note"));

    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetConnection), Caption("MainInput", "TabConn"));
    GBoxConnectionType->setTitle(Lang("MainInput", "Connection"));
    CoBoxConnec->setToolTip(Hint("MainInput", "HintConnec"));
    ChBoxSt->setText(Lang("MainInput", "CompSt"));
    ChBoxWp->setText(Lang("MainInput", "CompWp"));
    ChBoxBp->setText(Lang("MainInput", "CompBp"));
    ChBoxHb->setText(Lang("MainInput", "CompHb"));
    GBoxAddCompMoment->setTitle(Lang("MainInput", "AddComp"));
    ChkBoxNotchedBeam->setText(Lang("Notch", "NotchedBeam"));
    LbGap->setText(Caption("Connection", "GapLabel"));
    EditGap->setToolTip(Hint("Connection", "HintGap"));
    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetForces), Caption("MainInput", "TabLoading"));
    PageCtrl->setTabText(PageCtrl->indexOf(TSForcesS), Caption("MainInput", "TabLoading"));

    UserSectionEntry = "<" + LangText("Material", "Userdef") + ">";
    for (auto* list : {CBoxSection1, CBoxSection2}) {
        list->clear();
        for (const std::string& s : SectionSeries())
            list->addItem(FromWin1252(s));
        list->addItem(FromWin1252(UserSectionEntry));
    }
}

// ------------------------------------------------------------------ showing

bool TFrmInput1::Load()
{
    unchanged_.reset();
    PanLeft->setMinimumWidth(0);  // this joint's pages widen it as they need
    {
        TRedrawHold hold;  // given back on every road out of the load
        if (!shownOnce_) {
            applyLanguage();
            shownOnce_ = true;
        }
        InputCloseMode = 1;
        AskOnComponentSwitch = false;
        context_.designCode = Project().DesignCode();
        try {
            if (table_.Active() && table_.State() == TTableState::Browse)
                table_.Edit();
            bindDrawSlots();
            hookJoint();
            attachFrames();
            loadedConnection_ = 0;
            LoadJointFromTable(table_, joint_);
            read_.Take(table_);
            loadedConnection_ = joint_.Cod_Conn;
            JointChanged();  // also when the record's codes equal the joint's earlier ones
            setWindowTitle(Lang("MainInput", "Title") + " [" + FromWin1252(joint_.Joint_ID) + "]");
            joint_.BuildCaptions();
            ChkBoxCompareToTest->setVisible(ResearchMode);
            ChkBoxCompareToTest->SetAsChecked(joint_.CompareTst);
            RBtnSimple->setEnabled(true);
            RBtnMoment->setEnabled(true);
            if (joint_.Loaded)
                readFormColumns();
            binding_.Load();
            for (TCheckBoxQon* box : {ChBoxSt, ChBoxWp, ChBoxHb, ChBoxBp})
                componentSwitched(box);
            loadPages();
        } catch (const EDatabaseError& error) {
            ShowPlainMessage(error.what());
            return false;
        }
        AskOnComponentSwitch = true;
        showMember(true);
        showMember(false);
        UpdateJointSummary();
        // The form's least size follows the joint's pages before it is placed: a size
        // kept from a wider joint is not forced upon a small screen.
        layout()->activate();
        WinPlaceInput1->DefaultLeft = x();
        WinPlaceInput1->DefaultTop = y();
        WinPlaceInput1->DefaultRight = x() + width();
        WinPlaceInput1->DefaultBottom = y() + height();
        WinPlaceInput1->IniFileName = SettingsFilePath();
        WinPlaceInput1->RestorePlacement();
        // What the pages set up when they are shown, done once for the joint loaded.
        EdAlpha_b_deg->SetAsReal(joint_.b->al_deg);
        TabSheetComponentsShow();
        PageWelds->SheetShow();
        PageStiffener->SheetShow();
        if (PageCtrl->isTabVisible(PageCtrl->indexOf(TabSheetConnection)))
            PageCtrl->setCurrentWidget(TabSheetConnection);
        if (PageCtrl->isTabVisible(PageCtrl->indexOf(TabSheetComponents)))
            PageCtrl->setCurrentWidget(TabSheetComponents);
        if (PageCtrl->currentWidget() == TabSheetGeneral || !PageCtrl->isTabVisible(PageCtrl->currentIndex()))
            PageCtrl->setCurrentWidget(TabSheetGeneral);
        showFromTheTop();
    }
    // The pages were set up for this joint while most of them were out of sight, where
    // a change of their need reaches no further than their own tab: the pane is sized
    // afresh for the pages the joint has.
    for (QWidget* w : PanLeft->findChildren<QWidget*>()) {
        if (w->layout())
            w->layout()->invalidate();
        w->updateGeometry();
    }
    layout()->activate();
    for (TPageScroll* page : PanLeft->findChildren<TPageScroll*>())
        page->refit();
    DrawingEnabled = true;
    RedrawJoint();
    GiveLetters(this);
    takeUnchanged();
    return true;
}

void TFrmInput1::showFromTheTop()
{
    // Each joint opens on its own: nothing of the joint shown before stays in sight.
    StatusBar->clearMessage();
    for (QScrollArea* area : findChildren<QScrollArea*>()) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
    for (QTableWidget* grid : findChildren<QTableWidget*>()) {
        grid->clearSelection();
        grid->setCurrentItem(nullptr);
        grid->scrollToTop();
    }
}

void TFrmInput1::WriteFormColumns(TTable& record) const
{
    record.FieldByName("M_N_Inter").SetAsInteger(RBtnLowN->isChecked() ? 1 : RBtnAllN->isChecked() ? 2 : 0);
    // A component the joint cannot have is stored as absent.
    const std::pair<const TCheckBoxQon*, const char*> switches[] = {
        {ChBoxSt, "flag_st"}, {ChBoxBp, "flag_bp"}, {ChBoxWp, "flag_wp"}};
    for (const auto& [box, column] : switches)
        if (!box->isEnabled())
            record.FieldByName(column).SetAsBoolean(false);
    record.FieldByName("Cod_fp").SetAsFloat(joint_.fp->cod);
}

TTable::TBuffer TFrmInput1::storedImage()
{
    // What the form greys out or hides is never stored (a commit drops it): the
    // positive moment's forces of a joint of the negative moment that a calculation's
    // commit dropped are no change of the user's.
    const TJointKindRules rules = JointKindRules(TJointKind::Of(joint_, context_.designCode, ResearchMode));
    std::optional<TTable::TBuffer> image;
    WithHiddenValuesDropped(joint_, rules, [&] {
        image = JointRecordImage(table_, joint_, [this](TTable& record) { WriteFormColumns(record); });
    });
    return *image;
}

void TFrmInput1::takeUnchanged()
{
    unchanged_.reset();
    if (!table_.Active() || table_.State() == TTableState::Browse)
        return;
    try {
        unchanged_ = storedImage();
    } catch (const EDatabaseError&) {
        // A joint that cannot be imaged counts as changed: nothing is left unasked.
    }
}

bool TFrmInput1::HoldsChanges()
{
    if (!table_.Active() || table_.State() == TTableState::Browse)
        return false;
    if (!unchanged_)
        return true;
    try {
        return !storedImage().SameValues(*unchanged_);
    } catch (const EDatabaseError&) {
        return true;
    }
}

bool TFrmInput1::ConfirmDiscard() const
{
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), LangText("MainInput", "Title"),
                                               LangText("MainInput", "DiscardChanges"),
                                               TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo}));
    for (TMessageDialog::Button& b : d.buttons)
        b.caption = LangCaption("Button", b.button == mbYes ? "Discard" : "KeepEditing");
    // Keeping is what Enter and Escape answer: no work is lost by a key pressed twice.
    d.defaultResult = d.cancelResult = mrNo;
    return MessageDialog(d) == mrYes;
}

void TFrmInput1::pageLook(const std::function<void()>& setUp)
{
    const bool unchanged = lookDepth_ == 0 && unchanged_ && !HoldsChanges();
    ++lookDepth_;
    setUp();
    --lookDepth_;
    if (unchanged)
        takeUnchanged();
}

void TFrmInput1::readFormColumns()
{
    auto column = [this](const char* name) -> TField& { return table_.FieldByName(name); };
    const int braced = static_cast<int>(column("Braced").AsInteger());
    RGrpBrace->SetListIndex(braced >= 1 && braced <= 2 ? braced - 1 : -1);
    const int proc = static_cast<int>(column("DesignProc").AsInteger());
    CBoxDesignProc->SetListIndex(proc >= 1 && proc <= 3 ? proc - 1 : -1);
    const bool strong = column("Strong_c").AsBoolean();
    RBtnStrongAxis->setChecked(strong);
    RBtnWeakAxis->setChecked(!strong);
    const long long mn = column("M_N_Inter").AsInteger();
    RBtnLowN->setChecked(mn == 1);
    RBtnAllN->setChecked(mn == 2);
    joint_.MomentSign = static_cast<int>(column("MomentSign").AsInteger());
    // Cod_w is not read back: it follows the connection (the joint's change above set
    // it), whatever an older record or another program's file left in the column.
    joint_.WeldOptim = column("WeldOptim").AsBoolean();
}

void TFrmInput1::bindDrawSlots()
{
    if (CurrentDrawSlot != 1)
        SavedDrawSlot = CurrentDrawSlot;
    CurrentDrawSlot = 1;
    struct SlotBinding {
        int slot;
        const char* name;
        int kind;  // view kind set on show, 0 keeps the copied one
    };
    const SlotBinding bindings[] = {
        {1, "All", 0}, {4, "Endplate", 2}, {6, "Beam", 3}, {7, "Cleat", 2}, {8, "Cleat", 2}};
    for (const auto& s : bindings) {
        DrawPanels[s.slot].ViewName = s.name;
        ViewSettings[s.slot] = ViewSettings[SavedDrawSlot];
        if (s.kind != 0)
            ViewSettings[s.slot].ViewKind = s.kind;
    }
    if (ViewSettings[1].Mouse2D == 0)
        ViewSettings[1].Mouse2D = 1;
    BindDrawSlot(1, PanDraw, PBoxDraw, PV3DBox);
    BindDrawSlot(4, FrameEndPlate->PBoxPlate, nullptr, nullptr);
    BindDrawSlot(6, FrameMember1, nullptr, PV3DBoxMember);
    BindDrawSlot(7, FrameCleat1->PBoxCleat, nullptr, nullptr);
    BindDrawSlot(8, FrameCleat2->PBoxCleat, nullptr, nullptr);
    FrameEndPlate->PBoxPlate->Bind(4, &joint_);
    FrameCleat1->PBoxCleat->Bind(7, &joint_);
    FrameCleat2->PBoxCleat->Bind(8, &joint_);
    FrameFinPlate->PBoxPlate->Bind(-1, nullptr);  // the fin plate has no slot of its own
    {
        // Slot 1 shows the flat or the 3D view as its view kind asks, with no painting
        // yet: the joint is loaded next.
        const int kind = ViewSettings[1].ViewKind;
        const bool flat = kind == 1 || kind == 2;
        PV3DBox->setVisible(!flat);
        PBoxDraw->setVisible(flat);
        static_cast<QStackedLayout*>(PanDraw->layout())
            ->setCurrentWidget(flat ? static_cast<QWidget*>(PBoxDraw) : PV3DBox);
    }
}

void TFrmInput1::hookJoint()
{
    hooked_ = true;
    const auto redraw = [this](TJointComponent*) { RedrawJoint(); };
    joint_.OnChange = [this](TJointComponent*) { JointChanged(); };
    for (TMember* m : {joint_.b.get(), joint_.c.get()}) {
        m->OnChange = [this](TJointComponent* sender) { MemberChanged(sender); };
        m->OnRedraw = redraw;
    }
    joint_.b->Notch->OnChange = [this](TJointComponent*) { NotchChanged(); };
    joint_.b->Notch->OnRedraw = redraw;

    // Bolt-group limits of the editors (the groups' directions are the joint's own).
    // Rows are not limited beyond what a spacing list holds (a limit of -1 would hold
    // the count editor at one row). Paired columns stand either side of the web: one
    // column alone would sit in it, so a pair is the least (the end plate's two
    // columns are then fixed, its gauge typed in the horizontal grid).
    TBoltData& ep = *joint_.ep->Bolts;
    ep.MinColumns = 2, ep.MaxColumns = 2;
    ep.MaxRows = TBoltData::MaxBolts;
    TBoltData& fp = *joint_.fp->Bolts;
    fp.MaxColumns = 2, fp.MaxRows = TBoltData::MaxBolts;
    for (TBoltData* g : {joint_.cl1->ColumnBolts.get(), joint_.cl1->BeamBolts.get()})
        g->MinColumns = 2;
    for (TJointComponent* c : std::initializer_list<TJointComponent*>{
             joint_.ep.get(), joint_.fp.get(), joint_.cl1.get(), joint_.cl2.get(), &ep, &fp,
             joint_.cl1->ColumnBolts.get(), joint_.cl1->BeamBolts.get(),
             joint_.cl2->ColumnBolts.get(), joint_.cl2->BeamBolts.get()})
        c->OnRedraw = redraw;
}

void TFrmInput1::Unhook()
{
    if (!hooked_)
        return;
    hooked_ = false;
    joint_.OnChange = nullptr;
    for (TMember* m : {joint_.b.get(), joint_.c.get()})
        m->OnChange = nullptr, m->OnRedraw = nullptr;
    joint_.b->Notch->OnChange = nullptr;
    joint_.b->Notch->OnRedraw = nullptr;
    for (TJointComponent* c : std::initializer_list<TJointComponent*>{
             joint_.ep.get(), joint_.fp.get(), joint_.cl1.get(), joint_.cl2.get(),
             joint_.ep->Bolts.get(), joint_.fp->Bolts.get(), joint_.cl1->ColumnBolts.get(),
             joint_.cl1->BeamBolts.get(), joint_.cl2->ColumnBolts.get(),
             joint_.cl2->BeamBolts.get()})
        c->OnRedraw = nullptr;
    if (CurrentDrawSlot == 1)
        CurrentDrawSlot = SavedDrawSlot;
}

// ------------------------------------------------------------------ closing seam

void TFrmInput1::DropHiddenValues()
{
    const TJointKindRules rules =
        JointKindRules(TJointKind::Of(joint_, context_.designCode, ResearchMode));
    const bool editing = table_.Active() && table_.State() != TTableState::Browse;
    if (!::DropHiddenValues(joint_, rules))
        return;
    joint_.Modified = true;
    if (editing) {
        table_.FieldByName("e_c").SetAsFloat(joint_.c->e);
        table_.FieldByName("flag_ec").SetAsBoolean(joint_.c->flag_e);
        table_.FieldByName("gap_b").SetAsFloat(joint_.b->gap);
        binding_.LoadColumn("E_C");
        binding_.LoadColumn("GAP_B");
    }
    if (PageForcesMoment && joint_.Framing == 2)
        PageForcesMoment->PageShow();
}

bool TFrmInput1::Commit()
{
    try {
        TRedrawHold hold;
        DropHiddenValues();
        // Over a record another program changed or deleted meanwhile only when the user
        // chooses it; else the form stays open on what it holds.
        if (!SaveJointOverRead(table_, joint_, read_, AskStoreOverChanges))
            return false;
    } catch (const EDatabaseError& error) {
        ShowPlainMessage(error.what());
        if (table_.Active() && table_.State() == TTableState::Browse)
            table_.Edit();
        return false;
    }
    Unhook();
    return true;
}

void TFrmInput1::reject()
{
    // Escape cancels as the Cancel button does (the window's close box keeps the mode).
    InputCloseMode = 0;
    close();
}

void TFrmInput1::Cancel()
{
    AskOnComponentSwitch = false;
    if (table_.Active()) {
        if (table_.State() != TTableState::Browse)
            table_.Cancel();
        LoadJointFromTable(table_, joint_);
    }
    Unhook();
}

// ------------------------------------------------------------------ drawing and summary

void TFrmInput1::RedrawJoint()
{
    if (!DrawingEnabled || (CurrentDrawSlot != 1 && CurrentDrawSlot != 4 && CurrentDrawSlot != 6))
        return;
    ++repaintRequests_;
    const auto flatKind = [](int slot) {
        const int kind = ViewSettings[slot].ViewKind;
        return kind == 1 || kind == 2;
    };
    RepaintDrawSlot(CurrentDrawSlot);
    // The component editors' drawings that are on screen follow.
    for (int slot : {4, 7, 8}) {
        QWidget* box = DrawSlotWidgets(slot).container;
        if (box && box->isVisible())
            box->update();
    }
    const TSlotWidgets member = DrawSlotWidgets(6);
    if (member.container && !flatKind(6)) {
        // A hidden view too: it builds its scene anew when it shows.
        if (member.view3D)
            RedrawView(member.view3D);
        if ((!member.view3D || !member.view3D->isVisible()) && member.container->isVisible())
            member.container->update();
    }
}

void TFrmInput1::UpdateJointSummary()
{
    GBoxJoint->setTitle(FromWin1252(
        JointSummaryCaption(joint_.Framing, context_.designCode)));
    LbCfg2->setText(CoBoxConfig->currentText());
    // Named also where the list does not offer the connection (a header plate, a fin
    // plate, a welded joint from an interface file): the joint has one all the same.
    const std::string connection = ConnectionKey(joint_.Cod_Conn);
    LBType2->setText(connection.empty() ? QString() : Lang("MainInput", connection.c_str()));
    // The supporting member is a column or, in a beam-to-beam joint, the main beam.
    const bool mainBeam = joint_.Cod_Cfg == 6 || joint_.Cod_Cfg == 7;
    LbC1->setText(Lang(mainBeam ? "MainInput" : "ComponentInput", mainBeam ? "Beam1" : "Column") + ":");
    LbB2->setText(FromWin1252(MemberSummary(*joint_.b)));
    const bool splice = CoBoxConfig->currentText() == Lang("MainInput", "Config5");
    LbC2->setText(splice ? QString() : FromWin1252(MemberSummary(*joint_.c)));
}

void TFrmInput1::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The pane on the left is as wide as it is laid out (its width is fixed at its hint),
    // also while the layout has not yet followed a change of its pages.
    const QSize want(std::max(width(), PanLeft->sizeHint().width() + 250), std::max(height(), 565));
    if (want != size())
        resize(want);
    RedrawJoint();
    UpdateJointSummary();
}

// ------------------------------------------------------------------ joint type

bool TFrmInput1::confirmKindChange(const TJointKind& next)
{
    if (!AskOnComponentSwitch)
        return true;
    const std::vector<std::string> dropped = DroppedComponents(joint_, next);
    if (dropped.empty())
        return true;
    std::string names;
    for (const std::string& key : dropped)
        names += "\n  " + LangText("ComponentInput", key);
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), LangText("MainInput", "Title"),
                                               LangText("MainInput", "DropComponents") + names,
                                               TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo}));
    // Keeping the components is what Return answers: a stray key removes nothing.
    d.defaultResult = mrNo;
    return MessageDialog(d) == mrYes;
}

void TFrmInput1::FramingClick(int framing)
{
    TJointKind next = TJointKind::Of(joint_, context_.designCode, ResearchMode);
    next.framing = framing;
    if (framing != joint_.Framing && !confirmKindChange(next)) {
        JointChanged();  // the controls show the joint as it stays
        return;
    }
    joint_.SetFraming(framing);
    RBtnSimple->setChecked(joint_.Framing == 1);
    RBtnMoment->setChecked(joint_.Framing == 2);
    if (TabSheetGeneral->isVisible()) {
        if (joint_.Framing == 1)
            RBtnSimple->setFocus();
        else if (joint_.Framing == 2)
            RBtnMoment->setFocus();
        else
            BtnClose->setFocus();
    }
    if (joint_.Framing == 2) {
        RBtnStrongAxis->setChecked(true);
        joint_.c->strong = true;
    }
}

void TFrmInput1::CoBoxConfigChange(int index)
{
    const std::vector<TKindChoice> choices = ConfigChoices(joint_.Framing);
    if (index < 0 || index >= static_cast<int>(choices.size()) || choices[index].code == 0)
        return;
    TJointKind next = TJointKind::Of(joint_, context_.designCode, ResearchMode);
    next.codCfg = choices[index].code;
    if (!confirmKindChange(next)) {
        JointChanged();
        return;
    }
    joint_.SetCodCfg(next.codCfg);
}

void TFrmInput1::CoBoxConnecChange(int index)
{
    const std::vector<TKindChoice> choices =
        ConnectionChoices(joint_.Framing, {loadedConnection_, joint_.Cod_Conn});
    if (index < 0 || index >= static_cast<int>(choices.size()))
        return;
    TJointKind next = TJointKind::Of(joint_, context_.designCode, ResearchMode);
    next.codConn = choices[index].code;
    if (!confirmKindChange(next)) {
        JointChanged();
        return;
    }
    joint_.SetCodConn(next.codConn);
}

void TFrmInput1::RBtnStrongAxisClick()
{
    joint_.c->strong = RBtnStrongAxis->isChecked();
    joint_.Modified = true;
    JointChanged();
    RedrawJoint();
}

void TFrmInput1::JointChanged()
{
    const TJointKindRules rules = JointKindRules(TJointKind::Of(joint_, context_.designCode, ResearchMode));
    ++memberGuard_;  // the rules set members present; the lists follow below
    ApplyJointKindRules(joint_, rules);
    --memberGuard_;
    // A joint with welds holds its throats from the start, whether their page is
    // shown or not: what the page would show is what is checked and calculated.
    ApplyWeldDefaults(joint_);
    // The grades offered are those the joint's calculation takes: a moment joint of a
    // BS 5950-1 project is calculated to Eurocode 3, alike for its members and plates.
    if (const int code = GradeListCode(context_.designCode, joint_.Framing); code != gradeCode_) {
        gradeCode_ = code;
        FrameEndPlate->SetGradeCode(code);
        FrameFinPlate->SetGradeCode(code);
        FrameCleat1->SetGradeCode(code);
        FrameCleat2->SetGradeCode(code);
        fillMaterials(true);
        fillMaterials(false);
    }
    showKind(rules);
    UpdateJointSummary();
    RedrawJoint();
    letterLater();
}

void TFrmInput1::fillConfigList()
{
    CoBoxConfig->clear();
    for (const TKindChoice& c : ConfigChoices(joint_.Framing))
        CoBoxConfig->addItem(Lang("MainInput", c.key.c_str()));
    CoBoxConfig->SetListIndex(ChoiceIndex(ConfigChoices(joint_.Framing), joint_.Cod_Cfg));
}

void TFrmInput1::fillConnectionList()
{
    const std::vector<TKindChoice> choices =
        ConnectionChoices(joint_.Framing, {loadedConnection_, joint_.Cod_Conn});
    CoBoxConnec->clear();
    for (const TKindChoice& c : choices)
        CoBoxConnec->addItem(Lang("MainInput", c.key.c_str()));
    CoBoxConnec->SetListIndex(ChoiceIndex(choices, joint_.Cod_Conn));
}

void TFrmInput1::showKind(const TJointKindRules& r)
{
    const auto tab = [](QTabWidget* pages, QWidget* page, bool visible) {
        ShowTab(pages, page, visible);
    };
    RBtnSimple->setChecked(joint_.Framing == 1);
    RBtnMoment->setChecked(joint_.Framing == 2);
    if (joint_.Framing == 0) {
        // Neither framing is chosen: no radio button may show as checked.
        for (QRadioButton* b : {RBtnSimple, RBtnMoment}) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    RGrpBrace->setVisible(r.bracingVisible);
    fillConfigList();
    RBtnStrongAxis->setVisible(r.axisVisible);
    RBtnWeakAxis->setVisible(r.axisVisible);
    RBtnStrongAxis->setChecked(joint_.c->strong);
    RBtnWeakAxis->setChecked(!joint_.c->strong);
    GBoxDesignProc->setVisible(r.designProcVisible);
    ChkBoxAlternativeTStub->SetAsChecked(joint_.AlterTStub);
    for (QWidget* w : std::initializer_list<QWidget*>{LbEc, LbEc1, LbUnitEc})
        w->setEnabled(r.positionEnabled);
    setEditEnabled(EditEc, r.positionEnabled);
    LbEc->setText(Lang("MainInput", "Position"));
    EditEc->setToolTip(Hint("MainInput", "PositionHint"));
    // The beam's length is the span of a simple joint and the length that classifies a
    // moment joint's stiffness: the title follows the joint shown, however the form
    // was opened first.
    GBoxStiffClass->setTitle(joint_.Framing == 2 ? Lang("Beam data", "BoxStiffClass")
                                                 : Lang("Beam data", "BeamSpan"));
    LbNoteCfg->setVisible(r.configNoteVisible);
    LbNoteCfg1->setVisible(r.configNoteVisible);
    GBoxBS_Beta->setVisible(r.betaBSVisible);
    tab(PageCtrl, TabSheetMembers, r.membersPage);
    for (QWidget* w : std::initializer_list<QWidget*>{LbColumn, CBoxSection2, CBoxSize2, CBoxMat2})
        w->setEnabled(r.columnEnabled);
    const QString beam = Lang("MainInput", "Beam");
    const QString support = r.supportIsBeam ? Lang("MainInput", "Beam1") : Lang("MainInput", "Column");
    LbBeam->setText(beam);
    LbColumn->setText(support);
    TabCtrlCrossSection->setTabText(0, beam);
    TabCtrlCrossSection->setTabText(1, support);
    ShowTab(TabCtrlCrossSection, 1, r.columnTab);
    tab(PageCtrl, TabSheetConnection, r.connectionPage);
    fillConnectionList();
    CoBoxConnec->setEnabled(r.connectionEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{LbGap, LbG, LbUnitGap})
        w->setEnabled(r.gapEnabled);
    setEditEnabled(EditGap, r.gapEnabled);
    GBoxCompMoment->setVisible(r.momentComponentsVisible);
    ChBoxSt->setEnabled(r.stiffenerEnabled);
    ChBoxBp->setEnabled(r.backingPlateEnabled);
    ChBoxWp->setEnabled(r.webPlateEnabled);
    ChBoxHb->setEnabled(r.haunchEnabled);
    showGreyedReasons(TJointKind::Of(joint_, context_.designCode, ResearchMode));
    GBoxCompSimple->setVisible(r.simpleComponentsVisible);
    ChkBoxNotchedBeam->setEnabled(r.notchEnabled);
    ChkBoxNotchedBeam->SetAsChecked(joint_.b->Notch->Present);
    tab(PgCtrlComp, SheetNotch, joint_.b->Notch->Present);
    tab(PageCtrl, TabSheetComponents, r.componentsPage);
    PgCtrlComp->setTabText(PgCtrlComp->indexOf(SheetEndPlate),
                           Lang("ComponentInput", r.headerPlate ? "HeaderPlate" : "EndPlate"));
    tab(PgCtrlComp, SheetEndPlate, joint_.ep->Present);
    tab(PgCtrlComp, SheetFinPlate, joint_.fp->Present);
    tab(PgCtrlComp, SheetCleat1, joint_.cl1->Present);
    tab(PgCtrlComp, SheetCleat2, joint_.cl2->Present);
    tab(PgCtrlComp, SheetWelds, r.welds);
    tab(PageCtrl, TabSheetForces, r.momentForcesPage);
    tab(PageCtrl, TSForcesS, r.simpleForcesPage);
    switch (r.activeSheet) {
        case TComponentSheet::EndPlate: PgCtrlComp->setCurrentWidget(SheetEndPlate); break;
        case TComponentSheet::FinPlate: PgCtrlComp->setCurrentWidget(SheetFinPlate); break;
        case TComponentSheet::Cleat1: PgCtrlComp->setCurrentWidget(SheetCleat1); break;
        case TComponentSheet::Cleat2: PgCtrlComp->setCurrentWidget(SheetCleat2); break;
        default: break;
    }
    for (TCheckBoxQon* box : {ChBoxSt, ChBoxWp, ChBoxBp, ChBoxHb}) {
        QWidget* sheet = box == ChBoxSt ? SheetStiffener
                         : box == ChBoxWp ? SheetWebPlate
                         : box == ChBoxBp ? SheetBackingPlate
                                          : SheetHaunch;
        tab(PgCtrlComp, sheet, box->AsChecked() && box->isEnabled());
    }
}

void TFrmInput1::showGreyedReasons(const TJointKind& kind)
{
    const TGreyedReasons why = GreyedReasons(kind, joint_.WeldOptim, joint_.WeldFlags);
    const auto text = [](const TGreyedText& t) {
        return t.empty() ? QString() : Lang(t.section.c_str(), t.key.c_str());
    };
    SetGreyedReason(EditEc, LbEcGreyed, text(why.position));
    for (QWidget* w : std::initializer_list<QWidget*>{LbEc, LbEc1, LbUnitEc})
        SetGreyedReason(w, nullptr, text(why.position));
    const std::pair<TCheckBoxQon*, const TGreyedText*> switches[] = {
        {ChBoxSt, &why.stiffeners}, {ChBoxWp, &why.webPlates}, {ChBoxBp, &why.backingPlates}};
    for (const auto& [box, reason] : switches)
        SetGreyedReason(box, GBoxCompMoment->findChild<QLabel*>(box->objectName().replace("ChBox", "LbGreyed")),
                        text(*reason));
}

void TFrmInput1::componentSwitched(TCheckBoxQon* box)
{
    const auto showTab = [this](QWidget* sheet, bool visible) {
        ShowTab(PgCtrlComp, sheet, visible);
    };
    const bool checked = box->AsChecked();
    if (box == ChBoxHb) {
        // The haunch follows its stored flag; nobody is asked about it.
        showTab(SheetHaunch, PageHaunch->SetPresent(checked, ChBoxHb->isEnabled()));
        joint_.Modified = true;
        RedrawJoint();
        return;
    }
    const TAddComp comp = box == ChBoxSt   ? TAddComp::Stiffeners
                          : box == ChBoxWp ? TAddComp::WebPlates
                                           : TAddComp::BackingPlates;
    QWidget* sheet = box == ChBoxSt ? SheetStiffener : box == ChBoxWp ? SheetWebPlate : SheetBackingPlate;
    TComponentPage* page = box == ChBoxSt   ? static_cast<TComponentPage*>(PageStiffener)
                           : box == ChBoxWp ? static_cast<TComponentPage*>(PageWebPlate)
                                            : static_cast<TComponentPage*>(PageBackingPlate);
    const bool ask = AskOnComponentSwitch;
    const bool asked = ask && AsksKeepOrRedefine(checked, ComponentCode(joint_, comp));
    AskOnComponentSwitch = false;  // the question's own events ask nothing
    const bool flag = SwitchComponent(joint_, &table_, comp, checked, ask, page->AskQuestion);
    AskOnComponentSwitch = ask;
    joint_.Modified = true;
    if (flag != checked) {
        // Cancelled: the component stays off with all its data, and so does its column.
        box->SetAsChecked(flag);
        if (table_.Active() && table_.State() != TTableState::Browse)
            TDbBinding::WriteChecked(table_.FieldByName(binding_.ColumnOf(box)), flag);
    }
    const bool wasShown = PgCtrlComp->currentWidget() == sheet;
    showTab(sheet, flag && box->isEnabled());
    if (asked && flag) {
        page->Load();  // a redefined component shows its cleared sizes
        if (comp != TAddComp::Stiffeners)
            PgCtrlComp->setCurrentWidget(sheet);
    }
    if (!flag && comp == TAddComp::WebPlates && wasShown &&
        PgCtrlComp->isTabVisible(PgCtrlComp->indexOf(SheetWelds)))
        PgCtrlComp->setCurrentWidget(SheetWelds);
    RedrawJoint();
}

void TFrmInput1::NotchChanged()
{
    ChkBoxNotchedBeam->SetAsChecked(joint_.b->Notch->Present);
    ShowTab(PgCtrlComp, SheetNotch, joint_.b->Notch->Present);
}

// ------------------------------------------------------------------ members

void TFrmInput1::MemberChanged(TJointComponent* sender)
{
    if (memberGuard_ > 0 || !AskOnComponentSwitch)
        return;
    UpdateJointSummary();
    if (sender == joint_.b.get())
        showMember(true);
    else if (sender == joint_.c.get())
        showMember(false);
}

void TFrmInput1::showMember(bool beam)
{
    TMember& m = beam ? *joint_.b : *joint_.c;
    TComboBoxQon* series = beam ? CBoxSection1 : CBoxSection2;
    TComboBoxQon* sizes = beam ? CBoxSize1 : CBoxSize2;
    QPushButton* user = beam ? BtnUserMember1 : BtnUserMember2;
    ++memberGuard_;
    series->SetListIndex(m.Userdef ? series->count() - 1
                                   : series->findText(FromWin1252(m.SectionType)));
    --memberGuard_;
    SectionChange(series, sizes, m);
    user->setVisible(m.Userdef);
    sizes->setVisible(!m.Userdef);
    fillMaterials(beam);
    TabCtrlMemberSectionChange();
}

void TFrmInput1::SectionChange(TComboBoxQon* series, TComboBoxQon* sizes, TMember& member)
{
    ++memberGuard_;
    const std::string text = ToWin1252(series->currentText());
    if (series->currentIndex() >= 0 && text != member.SectionType)
        member.SetSectionType(text);
    sizes->clear();
    TLibraryTable& profiles = DM().Profile;
    std::string key = text;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (!key.empty() && profiles.Active() && profiles.SetIndexName("Type") && profiles.FindKey(key)) {
        for (; !profiles.Eof() && profiles.FieldText("Type") == key; profiles.Next())
            sizes->addItem(FromWin1252(profiles.FieldText("Size")));
    }
    if (sizes->isEnabled())
        sizes->SetListIndex(sizes->findText(FromWin1252(member.SectionSize)));
    if (sizes->currentIndex() < 0 && !member.Userdef && !member.SectionSize.empty())
        member.SetSectionSize("");
    (series == CBoxSection1 ? BtnUserMember1 : BtnUserMember2)->setVisible(member.Userdef);
    sizes->setVisible(!member.Userdef);
    --memberGuard_;
    RedrawJoint();
}

void TFrmInput1::SizeChange(bool beam)
{
    TMember& m = beam ? *joint_.b : *joint_.c;
    TComboBoxQon* sizes = beam ? CBoxSize1 : CBoxSize2;
    ++memberGuard_;
    m.SetSectionSize(ToWin1252(sizes->currentText()));
    --memberGuard_;
    fillMaterials(beam);
    UpdateJointSummary();
    TabCtrlMemberSectionChange();
    RedrawJoint();
}

void TFrmInput1::fillMaterials(bool beam)
{
    TMember& m = beam ? *joint_.b : *joint_.c;
    TComboBoxQon* list = beam ? CBoxMat1 : CBoxMat2;
    QPushButton* button = beam ? BtnUserMat1 : BtnUserMat2;
    FillMaterialCombo(list, DM().Material, GradeListCode(context_.designCode, joint_.Framing), m.IsDravok, m.IsGrade460,
                      /*boltGrades=*/false, button, *m.Material, std::nullopt);
    // Notes on the grades the section cannot have.
    QLabel* note = beam ? LbNoteGradeBeam1 : LbNoteGradeColumn1;
    QLabel* noteCaption = beam ? LbNoteGradeBeam : LbNoteGradeColumn;
    const int code = GradeListCode(context_.designCode, joint_.Framing);
    const std::vector<std::string> offered = MaterialListNames(DM().Material, code, m.IsDravok, m.IsGrade460, false);
    const std::size_t gradesOfTheCode = MaterialListNames(DM().Material, code, true, true, false).size();
    const std::string text = GradeNote(m.Userdef || !m.SectionSize.empty(), offered, gradesOfTheCode);
    if (!text.empty()) {
        note->setText(FromWin1252(text));
        note->setToolTip(note->text());  // whole where a narrow window cuts it
    }
    note->setVisible(!text.empty());
    noteCaption->setVisible(!text.empty());
}

void TFrmInput1::MaterialChange(bool beam)
{
    TMember& m = beam ? *joint_.b : *joint_.c;
    TComboBoxQon* list = beam ? CBoxMat1 : CBoxMat2;
    QPushButton* button = beam ? BtnUserMat1 : BtnUserMat2;
    MaterialComboChanged(list, *m.Material, button);
    joint_.Modified = true;
    TabCtrlMemberSectionChange();
    UpdateJointSummary();
    if (!beam)
        joint_.MatSt->SetMaterialName(0, joint_.c->Material->GetMaterialName(0));
}

void TFrmInput1::TabCtrlMemberSectionChange()
{
    const bool column = TabCtrlCrossSection->currentIndex() == 1;
    FrameMember1->Attach(column ? joint_.c.get() : joint_.b.get(), GradeListCode(context_.designCode, joint_.Framing));
    FrameMember1->Refresh();
    HighlightedComponent = column ? 2 : 1;
    RedrawJoint();
    if (!DrawPanels[6].ViewName.empty()) {
        DrawPanels[6].ViewName = "Beam";
        if (DrawingEnabled && PV3DBoxMember->isVisible())
            RedrawView(PV3DBoxMember);
    }
}

// ------------------------------------------------------------------ focus and pages

void TFrmInput1::setStatusHint(QWidget* control)
{
    // The long part of a hint "short|long" (the whole hint when it has no bar).
    StatusBar->showMessage(control->toolTip().section('|', -1));
}

bool TFrmInput1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == PBoxDraw || watched == PV3DBox))
        ++paintCount_;
    auto* control = qobject_cast<QWidget*>(watched);
    if (control && event->type() == QEvent::FocusIn) {
        // Entering a beam or column control shows that member in the cross-section frame.
        const QString name = control->objectName();
        if (name.startsWith("CBoxSection") || name.startsWith("CBoxSize") ||
            name.startsWith("CBoxMat") || name.startsWith("BtnUserMember") ||
            name.startsWith("BtnUserMat")) {
            const int tab = name.contains('1') ? 0 : 1;
            if (TabCtrlCrossSection->currentIndex() != tab)
                TabCtrlCrossSection->setCurrentIndex(tab);
            else
                TabCtrlMemberSectionChange();
        }
        setStatusHint(control);  // after the tab: its change empties the line
    } else if (control && event->type() == QEvent::FocusOut) {
        // The line speaks of the control that has the focus, and of no other.
        StatusBar->clearMessage();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmInput1::pageShown(int index)
{
    // A hint of a control on the page left behind says nothing of this one.
    StatusBar->clearMessage();
    pageLook([this, index] {
        QWidget* page = PageCtrl->widget(index);
        if (page == TabSheetGeneral || page == TabSheetConnection) {
            HighlightedComponent = 0;
            if (page == TabSheetGeneral)
                EdBeta_BS->SetAsReal(joint_.Beta_BS);
        } else if (page == TabSheetMembers) {
            // The member of the cross-section tab, whichever tab was left in front: the
            // frame shows its values, the drawings show it.
            HighlightedComponent = TabCtrlCrossSection->currentIndex() == 1 ? 2 : 1;
            EdAlpha_b_deg->SetAsReal(joint_.b->al_deg);
        } else if (page == TabSheetComponents) {
            TabSheetComponentsShow();
            return;
        }
        RedrawJoint();
    });
}

bool TFrmInput1::event(QEvent* event)
{
    // The pages' controls carry the long part of their hints as status tips.
    if (event->type() == QEvent::StatusTip) {
        StatusBar->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}
