/*
 * Builds the component sub-pages of the joint input form: stiffeners, web plates, backing plates
 * and the haunch. Every page derives from TComponentPage, which binds plain size edits to record
 * columns and runs one material list with its "..." button. The stiffener and web plate pages
 * switch between a data box and a code box: the change button shows the code box, clicking a code
 * enables OK, and OK stores the pressed code in the joint and returns to the data box.
 * TCodeButtons supplies those codes as an exclusive grid of picture buttons whose ids are the
 * codes. Each constructor builds its widgets, registers RetranslateUi with the screen language and
 * calls it once.
 */
#include "input_components.h"

#include "model/datmodul.h"
#include "drawing/drawslots.h"
#include "model/haunch.h"
#include "inputcontext.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "shell/frames/materiallist.h"
#include "model/mylib.h"
#include "ui/qonchoices.h"
#include <QStatusBar>  // before the edits, which hold a pointer to one
#include "ui/qonedits.h"
#include "ui/screenlanguage.h"
#include "model/table.h"
#include "shell/frames/userdialogs.h"
#include "model/wintext.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------
// TComponentPage

TComponentPage::TComponentPage(TInputContext& context, QWidget* parent)
    : TInputPage(context, parent)
{
    // Whenever the binding reports a written edit the drawing is redone, so the picture follows
    // every size taken into the joint.
    binding_.OnWritten = [this](QObject*) { redraw(); };
}

void TComponentPage::Load()
{
    // The bound edits are filled from the record first; the material list follows from the working
    // joint.
    LoadBindings();
    showMaterial();
}

void TComponentPage::SheetShow()
{
    // Each page gives its own highlight: 7 stiffeners, 10 web plates, 9 backing plates, 6 haunch.
    // The redraw then marks that component in the drawing.
    HighlightedComponent = highlight();
    redraw();
}

QLineEdit* TComponentPage::addSizeEdit(QWidget* parent, const char* name, const char* column)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    TFloatKeyFilter::Install(edit);
    // The name is copied into a std::string so the lambda holds its own copy instead of the
    // caller's char pointer.
    const std::string editName = name;
    binding_.Bind(edit, column, [this, edit, editName] {
        // With no working joint the edit's text is dropped.
        if (!ctx_.joint)
            return;
        // The text is converted to Win-1252 and typed as a number; ApplyPartEdit picks the joint
        // field by the edit's object name, e.g. "EditTs".
        ApplyPartEdit(*ctx_.joint, ctx_.jointTable, editName,
                      TypedNumber(ToWin1252(edit->text())));
        // The edit shows the value as held (rounded), and the web plates' width
        // follows their thickness.
        if (ctx_.jointTable && ctx_.jointTable->Active()) {
            // The edit's own column and the web plate width column are read back only while the
            // joint table is active.
            binding_.LoadColumn(binding_.ColumnOf(edit));
            binding_.LoadColumn("b_wp");
        }
        redraw();
    });
    return edit;
}

void TComponentPage::addMaterial(QWidget* parent, const char* comboName, const char* buttonName,
                                 TMetal* (*material)(TJointData&), const char* captionKey)
{
    // Only the accessor is stored, so the handlers below reach the material of whichever joint is
    // current when they run. Each page calls addMaterial once, so these members hold a single
    // material per page.
    material_ = material;
    materialLabel_ = new QLabel(parent);
    materialCombo_ = new TComboBoxQon(parent);
    materialCombo_->setObjectName(comboName);
    materialLabel_->setBuddy(materialCombo_);
    materialButton_ = new QPushButton("...", parent);
    materialButton_->setObjectName(buttonName);
    materialButton_->setFixedWidth(28);
    materialButton_->setAutoDefault(false);
    materialButton_->setEnabled(false);  // a user-defined material enables it
    materialCombo_->OnValueChanged = [this](QObject*) {
        // No joint or no accessor gives a null metal, and then the choice changes nothing.
        TMetal* metal = ctx_.joint && material_ ? material_(*ctx_.joint) : nullptr;
        // The joint is marked modified and redrawn only when MaterialComboChanged reports a
        // change.
        if (metal && MaterialComboChanged(materialCombo_, *metal, materialButton_)) {
            ctx_.joint->Modified = true;
            redraw();
        }
    };
    const std::string caption = captionKey;
    connect(materialButton_, &QPushButton::clicked, this, [this, caption] {
        TMetal* metal = ctx_.joint && material_ ? material_(*ctx_.joint) : nullptr;
        // The dialog's caption is read from [ComponentInput] with the stored key, and its grades
        // follow the design code and the joint's framing. Only a confirmed edit marks the joint,
        // refills the list through showMaterial so it shows the edited material, and redraws.
        if (metal && EditUserMaterial(*metal, {LangText("ComponentInput", caption)},
                                      GradeListCode(ctx_.designCode, ctx_.joint->Framing), this)) {
            ctx_.joint->Modified = true;
            showMaterial();
            redraw();
        }
    });
}

void TComponentPage::showMaterial()
{
    // Before addMaterial ran, or without a joint, the list is left as it is.
    if (!materialCombo_ || !ctx_.joint || !material_)
        return;
    // Every grade of the design code: the additional components have no grade limits.
    FillMaterialCombo(materialCombo_, DM().Material, GradeListCode(ctx_.designCode, ctx_.joint->Framing), /*dravok=*/true,
                      /*grade460=*/true, /*boltGrades=*/false, materialButton_,
                      *material_(*ctx_.joint), std::nullopt);
}

// ---------------------------------------------------------------------------------
// TCodeButtons

TCodeButtons::TCodeButtons(QWidget* parent, const char* namePrefix, TCodePictureKind kind,
                           int first, int last)
    : group_(new QButtonGroup(parent)), kind_(kind)
{
    // The grid holds seven buttons per row.
    auto* layout = new QGridLayout(parent);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    for (int code = first; code <= last; ++code) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString("%1%2").arg(namePrefix).arg(code));
        button->setCheckable(true);
        button->setAutoRaise(false);
        // The 64 x 72 pictures drawn in Retranslate are shown at 40 x 45.
        button->setIconSize(QSize(40, 45));
        // The button's id is its code, so checkedId and button(code) translate directly between
        // buttons and codes.
        group_->addButton(button, code);
        const int index = code - first;
        // Example: first 1, code 9 gives index 8, so row 1, column 1; first 5, code 12 gives index
        // 7, so row 1, column 0.
        layout->addWidget(button, index / 7, index % 7);
    }
    group_->setExclusive(true);
    Retranslate();
}

void TCodeButtons::Retranslate()
{
    // The pictures carry letters of the language, the hints its words.
    for (QAbstractButton* button : group_->buttons()) {
        const int code = group_->id(button);
        QPixmap picture(64, 72);
        picture.fill(Qt::white);
        {
            // The painter lives in its own scope so painting has ended before the pixmap is turned
            // into the icon.
            QPainter painter(&picture);
            // Each button's picture is drawn anew from its code and kind, on a white background.
            DrawCodePicture(painter, picture.rect(), kind_, code);
        }
        button->setIcon(QIcon(picture));
        button->setToolTip(CodePictureHint(kind_, code));
    }
}

int TCodeButtons::Pressed() const
{
    const int id = group_->checkedId();
    // checkedId is -1 while no button is checked; that is returned as 0, which no button uses when
    // first is 1 or more.
    return id < 0 ? 0 : id;
}

void TCodeButtons::Press(int code)
{
    // A code outside first..last has no button; nothing is pressed and the previous press stays.
    if (QAbstractButton* button = group_->button(code))
        button->setChecked(true);
}

void TCodeButtons::ReleaseAll()
{
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while every
    // button is cleared and restored afterwards.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons())
        button->setChecked(false);
    group_->setExclusive(true);
}

namespace {

/// A row of a size grid: label, edit, unit.
struct TSizeRow {
    // The edit itself is known to the caller; only the two labels are handed back so a row can be
    // hidden as a whole.
    QLabel* label;
    QLabel* unit;
};

TSizeRow addRow(QGridLayout* grid, int row, const QString& caption, QWidget* edit)
{
    // Caption and unit are parented to the edit's widget so they live in the same box as the edit.
    auto* label = new QLabel(caption, edit->parentWidget());
    auto* unit = new QLabel("mm", edit->parentWidget());
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unit, row, 2);
    return {label, unit};
}

TMetal* stiffenerMaterial(TJointData& joint) { return joint.MatSt.get(); }
TMetal* webPlateMaterial(TJointData& joint) { return joint.MatWp.get(); }
TMetal* backingPlateMaterial(TJointData& joint) { return joint.MatBp.get(); }
// The haunch material is reached through hb, which is dereferenced here without a check.
TMetal* haunchMaterial(TJointData& joint) { return joint.hb->Material.get(); }

void addMaterialRow(QGridLayout* grid, int row, QLabel* label, QWidget* combo, QWidget* button)
{
    grid->addWidget(label, row, 0);
    // The list stretches and the "..." button keeps its fixed width; together they span the edit
    // and unit columns.
    auto* line = new QHBoxLayout;
    line->addWidget(combo, 1);
    line->addWidget(button);
    grid->addLayout(line, row, 1, 1, 2);
}

// Object names come from the suffix: "St" gives GBoxCfgSt, BtnChangeCodSt, GBoxCodSt, LbCodSt,
// BtnCodStOk and BtnCodStCancel. The configuration box goes into the data box and the code box
// onto the page.
TCodeBoxes buildCodeBoxes(QWidget* dataBox, QWidget* page, TCodePictureKind kind,
                          const QString& suffix, const QString& pictureName)
{
    TCodeBoxes b;
    b.cfg = new QGroupBox(dataBox);
    b.cfg->setObjectName("GBoxCfg" + suffix);
    auto* cfg = new QHBoxLayout(b.cfg);
    b.picture = new TCodePictureBox(kind, b.cfg);
    b.picture->setObjectName(pictureName);
    b.change = new QPushButton(b.cfg);
    b.change->setObjectName("BtnChangeCod" + suffix);
    cfg->addWidget(b.picture);
    cfg->addWidget(b.change, 0, Qt::AlignBottom);

    b.codes = new QGroupBox(page);
    b.codes->setObjectName("GBoxCod" + suffix);
    auto* codes = new QVBoxLayout(b.codes);
    b.hint = new QLabel(b.codes);
    b.hint->setObjectName("LbCod" + suffix);
    b.hint->setWordWrap(true);
    codes->addWidget(b.hint);
    // The panels layout stays empty here; the caller adds its button panels to it.
    b.panels = new QVBoxLayout;
    codes->addLayout(b.panels);
    auto* okLine = new QHBoxLayout;
    b.ok = new QPushButton(b.codes);
    b.ok->setObjectName("BtnCod" + suffix + "Ok");
    b.cancel = new QPushButton(b.codes);
    b.cancel->setObjectName("BtnCod" + suffix + "Cancel");
    okLine->addStretch(1);
    okLine->addWidget(b.ok);
    okLine->addWidget(b.cancel);
    codes->addLayout(okLine);
    return b;
}

void retranslateCodeBoxes(QGroupBox* data, const TCodeBoxes& b)
{
    // The same language keys serve every page that has code boxes; only the button panels differ.
    data->setTitle(PageText("ComponentInput", "CompData"));
    b.cfg->setTitle(PageText("ComponentInput", "CompCfg"));
    b.codes->setTitle(PageText("ComponentInput", "CompCodes"));
    b.hint->setText(PageText("ComponentInput", "CompSelCodes"));
    b.change->setText(PageText("ComponentInput", "CompCfgModify"));
    b.ok->setText(PageText("Button", "OK"));
    b.cancel->setText(PageText("Button", "Cancel"));
}

}  // namespace

// ---------------------------------------------------------------------------------
// TSheetStiffener

TSheetStiffener::TSheetStiffener(TInputContext& context, QWidget* parent)
    : TComponentPage(context, parent)
{
    setObjectName("SheetStiffenerPage");
    auto* layout = new QVBoxLayout(this);

    GBoxDataSt = new QGroupBox(this);
    GBoxDataSt->setObjectName("GBoxDataSt");
    auto* grid = new QGridLayout(GBoxDataSt);
    // Only EditLs and EditDs are kept as members, since setSpBtnSt hides them according to the
    // stiffener code.
    QLineEdit* ts = addSizeEdit(GBoxDataSt, "EditTs", "T_S");
    EditLs = addSizeEdit(GBoxDataSt, "EditLs", "L_S");
    QLineEdit* bs = addSizeEdit(GBoxDataSt, "EditBs", "B_S");
    QLineEdit* as = addSizeEdit(GBoxDataSt, "EditAs", "A_S");
    EditDs = addSizeEdit(GBoxDataSt, "EditDs", "D_S");
    addRow(grid, 0, "t =", ts);
    const TSizeRow ls = addRow(grid, 1, "l =", EditLs);
    addRow(grid, 2, "b =", bs);
    addRow(grid, 3, "a =", as);
    const TSizeRow ds = addRow(grid, 4, "d =", EditDs);
    ls.label->setObjectName("LbLs");
    ls.unit->setObjectName("LbLsmm");
    ds.label->setObjectName("LbDs");
    ds.unit->setObjectName("LbDsmm");
    // The l and d rows keep their label and unit so they hide together with their edits.
    lsLabels_ = {ls.label, ls.unit};
    dsLabels_ = {ds.label, ds.unit};
    addMaterial(GBoxDataSt, "CoBoxMatSt", "BtnUserMatSt", stiffenerMaterial, "Stiffener");
    // The label is named after addMaterial has created it.
    materialLabel_->setObjectName("LbMatSt");
    addMaterialRow(grid, 5, materialLabel_, materialCombo_, materialButton_);

    const TCodeBoxes boxes =
        buildCodeBoxes(GBoxDataSt, this, TCodePictureKind::Stiffener, "St", "PBoxStif");
    // The built widgets are copied into the named members; codeBoxes_ keeps them together for
    // RetranslateUi.
    GBoxCfgSt = boxes.cfg, PBoxStif = boxes.picture, BtnChangeCodSt = boxes.change;
    GBoxCodSt = boxes.codes, LbCodSt = boxes.hint;
    BtnCodStOk = boxes.ok, BtnCodStCancel = boxes.cancel;
    codeBoxes_ = boxes;
    // The configuration box goes under the material row, across all three columns.
    grid->addWidget(GBoxCfgSt, 6, 0, 1, 3);
    layout->addWidget(GBoxDataSt);
    // Two panels hold separate button sets, one for joints without a haunch and one with; Load and
    // BtnChangeCodStClick show only the one for the current joint. Both sets use the prefix
    // "SpBtnStif".
    PanCodStNoHb = new QWidget(GBoxCodSt);
    PanCodStNoHb->setObjectName("PanCodStNoHb");
    buttonsNoHb_ = std::make_unique<TCodeButtons>(PanCodStNoHb, "SpBtnStif", TCodePictureKind::Stiffener,
                                                  FirstStiffenerButton(false), LastStiffenerButton(false));
    PanCodStHb = new QWidget(GBoxCodSt);
    PanCodStHb->setObjectName("PanCodStHb");
    buttonsHb_ = std::make_unique<TCodeButtons>(PanCodStHb, "SpBtnStif", TCodePictureKind::Stiffener,
                                                FirstStiffenerButton(true), LastStiffenerButton(true));
    boxes.panels->addWidget(PanCodStNoHb);
    boxes.panels->addWidget(PanCodStHb);
    layout->addWidget(GBoxCodSt);
    layout->addStretch(1);

    // A click on any code of either set enables OK, which Load may have disabled.
    for (TCodeButtons* buttons : {buttonsNoHb_.get(), buttonsHb_.get()})
        QObject::connect(buttons->Group(), &QButtonGroup::idClicked, this,
                         [this](int) { BtnCodStOk->setEnabled(true); });
    connect(BtnCodStOk, &QPushButton::clicked, this, [this] { BtnCodStOkClick(); });
    connect(BtnCodStCancel, &QPushButton::clicked, this, [this] { BtnCodStCancelClick(); });
    connect(BtnChangeCodSt, &QPushButton::clicked, this, [this] { BtnChangeCodStClick(); });

    // By default the keep-or-redefine question is asked in a dialog parented to this page.
    AskQuestion = [this](const QString& caption, const QString& title) {
        return AskKeepOrRedefine(caption, title, this);
    };
    RegisterScreenLanguage(this, [this] { RetranslateUi(); });
    // The call sets the texts right away, since the registration only handles later language
    // changes.
    RetranslateUi();
}

void TSheetStiffener::RetranslateUi()
{
    retranslateCodeBoxes(GBoxDataSt, codeBoxes_);
    buttonsNoHb_->Retranslate();
    buttonsHb_->Retranslate();
    PBoxStif->SetCode(PBoxStif->Code());
    materialLabel_->setText(PageText("Material", "Material"));
    SetPageHint(materialCombo_, "Endplate", "HintMat");
    // The edit names and hint keys are built from one suffix, e.g. "Ls" gives EditLs and
    // [Stiffener] HintLs.
    for (const char* key : {"Ts", "Ls", "Bs", "As", "Ds"})
        if (auto* edit = findChild<QLineEdit*>(QString("Edit") + key))
            SetPageHint(edit, "Stiffener", std::string("Hint") + key);
}

bool TSheetStiffener::haunch() const
{
    // Without a joint this is false, so the no-haunch panel and its buttons are used.
    return ctx_.joint && ctx_.joint->hb->Present;
}

void TSheetStiffener::Load()
{
    TComponentPage::Load();
    if (!ctx_.joint)
        return;
    // StiffenerView decides from Cod_s and the haunch whether the code box replaces the data box,
    // whether OK and Cancel are enabled, and whether the buttons are released.
    const TStiffenerView view = StiffenerView(ctx_.joint->Cod_s, haunch());
    GBoxDataSt->setVisible(!view.codesShown);
    GBoxCodSt->setVisible(view.codesShown);
    PanCodStHb->setVisible(haunch());
    PanCodStNoHb->setVisible(!haunch());
    BtnCodStOk->setEnabled(view.okEnabled);
    BtnCodStCancel->setEnabled(view.okEnabled);
    if (view.releaseAll)
        (haunch() ? buttonsHb_ : buttonsNoHb_)->ReleaseAll();
    // setSpBtnSt runs after any release so the stored code is pressed again where it fits.
    setSpBtnSt();
}

void TSheetStiffener::SheetShow()
{
    // Loading first means the boxes and buttons follow the joint every time the sheet is shown,
    // not only when the form loads.
    Load();
    TComponentPage::SheetShow();
}

void TSheetStiffener::setSpBtnSt()
{
    const int code = ctx_.joint ? ctx_.joint->Cod_s : 0;
    TCodeButtons* buttons = haunch() ? buttonsHb_.get() : buttonsNoHb_.get();
    // The stored code is pressed only where StiffenerCodeFits accepts it for the set in use.
    if (StiffenerCodeFits(code, haunch()))
        buttons->Press(code);
    PBoxStif->SetCode(code);
    // The l and d rows are shown or hidden according to the code.
    const bool ls = StiffenerLengthShown(code), ds = StiffenerDistanceShown(code);
    EditLs->setVisible(ls);
    for (QLabel* label : lsLabels_)
        label->setVisible(ls);
    EditDs->setVisible(ds);
    for (QLabel* label : dsLabels_)
        label->setVisible(ds);
}

void TSheetStiffener::BtnCodStOkClick()
{
    TCodeButtons* buttons = haunch() ? buttonsHb_.get() : buttonsNoHb_.get();
    const int code = buttons->Pressed();
    // With nothing pressed or no joint, OK does nothing and the code box stays open.
    if (code == 0 || !ctx_.joint)
        return;
    GBoxCodSt->hide();
    GBoxDataSt->show();
    // The code is stored before the captions are built and before setSpBtnSt shows its picture and
    // rows.
    ctx_.joint->Cod_s = code;
    ctx_.joint->BuildCaptions();
    setSpBtnSt();
    redraw();
}

void TSheetStiffener::BtnCodStCancelClick()
{
    GBoxDataSt->show();
    GBoxCodSt->hide();
    // Cod_s is left unchanged; setSpBtnSt presses the stored code again and shows its picture.
    setSpBtnSt();
}

void TSheetStiffener::BtnChangeCodStClick()
{
    // The panels are chosen again because the haunch may have been switched since the last load.
    PanCodStHb->setVisible(haunch());
    PanCodStNoHb->setVisible(!haunch());
    GBoxCodSt->show();
    GBoxDataSt->hide();
    // Cancel is offered only when a code is already stored; with Cod_s 0 the box can be left only
    // through OK with a code.
    BtnCodStCancel->setEnabled(ctx_.joint && ctx_.joint->Cod_s > 0);
}

// ---------------------------------------------------------------------------------
// TSheetWebPlate

TSheetWebPlate::TSheetWebPlate(TInputContext& context, QWidget* parent)
    : TComponentPage(context, parent)
{
    setObjectName("SheetWebPlatePage");
    auto* layout = new QVBoxLayout(this);

    GBoxDataWp = new QGroupBox(this);
    GBoxDataWp->setObjectName("GBoxDataWp");
    auto* grid = new QGridLayout(GBoxDataWp);
    addRow(grid, 0, "t =", addSizeEdit(GBoxDataWp, "EditTwp", "T_WP"));
    EditBwp = addSizeEdit(GBoxDataWp, "EditBwp", "B_WP");
    // The other four edits are all open to the user.
    EditBwp->setEnabled(false);  // follows from the column and the thickness
    addRow(grid, 1, "b =", EditBwp);
    addRow(grid, 2, "h =", addSizeEdit(GBoxDataWp, "EditHwp", "H_WP"));
    addRow(grid, 3, "a =", addSizeEdit(GBoxDataWp, "EditAwp", "A_WP"));
    addRow(grid, 4, "e =", addSizeEdit(GBoxDataWp, "EditEwp", "E_WP"));
    addMaterial(GBoxDataWp, "CoBoxMatWp", "BtnUserMatWp", webPlateMaterial, "WebPlate");
    materialLabel_->setObjectName("LbMatWp");
    addMaterialRow(grid, 5, materialLabel_, materialCombo_, materialButton_);

    const TCodeBoxes boxes =
        buildCodeBoxes(GBoxDataWp, this, TCodePictureKind::WebPlate, "Wp", "PBoxWp");
    GBoxCfgWp = boxes.cfg, PBoxWp = boxes.picture, BtnChangeCodWp = boxes.change;
    GBoxCodWp = boxes.codes, LbCodWp = boxes.hint;
    BtnCodWpOk = boxes.ok, BtnCodWpCancel = boxes.cancel;
    codeBoxes_ = boxes;
    grid->addWidget(GBoxCfgWp, 6, 0, 1, 3);
    layout->addWidget(GBoxDataWp);
    auto* panel = new QWidget(GBoxCodWp);
    // Web plates have one set of codes, 1 to kWebPlateCodes, with no haunch variant.
    buttons_ = std::make_unique<TCodeButtons>(panel, "SpBtnWp", TCodePictureKind::WebPlate, 1,
                                              kWebPlateCodes);
    boxes.panels->addWidget(panel);
    layout->addWidget(GBoxCodWp);
    layout->addStretch(1);

    QObject::connect(buttons_->Group(), &QButtonGroup::idClicked, this,
                     [this](int) { BtnCodWpOk->setEnabled(true); });
    connect(BtnCodWpOk, &QPushButton::clicked, this, [this] { BtnCodWpOkClick(); });
    connect(BtnCodWpCancel, &QPushButton::clicked, this, [this] { BtnCodWpCancelClick(); });
    connect(BtnChangeCodWp, &QPushButton::clicked, this, [this] { BtnChangeCodWpClick(); });

    AskQuestion = [this](const QString& caption, const QString& title) {
        return AskKeepOrRedefine(caption, title, this);
    };
    RegisterScreenLanguage(this, [this] { RetranslateUi(); });
    RetranslateUi();
}

void TSheetWebPlate::RetranslateUi()
{
    retranslateCodeBoxes(GBoxDataWp, codeBoxes_);
    materialLabel_->setText(PageText("Material", "Material"));
    SetPageHint(materialCombo_, "Endplate", "HintMat");
    const std::pair<const char*, const char*> hints[] = {
        {"EditTwp", "HintTwp"}, {"EditBwp", "HintBwp"}, {"EditHwp", "HintLwp"},
        {"EditEwp", "HintEwp"}, {"EditAwp", "HintAwp"}};
    for (const auto& [name, key] : hints)
        if (auto* edit = findChild<QLineEdit*>(name))
            SetPageHint(edit, "WebPlate", key);
}

void TSheetWebPlate::Load()
{
    TComponentPage::Load();
    const int code = ctx_.joint ? ctx_.joint->Cod_wp : 0;
    // Code 0 opens the code box with OK and Cancel disabled and every button released; any other
    // code shows the data box with its button pressed.
    GBoxDataWp->setVisible(code > 0);
    GBoxCodWp->setVisible(code == 0);
    BtnCodWpOk->setEnabled(code > 0);
    BtnCodWpCancel->setEnabled(code > 0);
    if (code > 0)
        setSpBtnWp();
    else
        buttons_->ReleaseAll();
    // The picture gets the code in both cases, including 0.
    PBoxWp->SetCode(code);
}

void TSheetWebPlate::setSpBtnWp()
{
    const int code = ctx_.joint ? ctx_.joint->Cod_wp : 0;
    buttons_->Press(code);
    PBoxWp->SetCode(code);
}

void TSheetWebPlate::BtnCodWpOkClick()
{
    const int code = buttons_->Pressed();
    if (code == 0 || !ctx_.joint)
        return;
    GBoxCodWp->hide();
    GBoxDataWp->show();
    ctx_.joint->Cod_wp = code;
    setSpBtnWp();
    // The width is recomputed after the code is stored, and the b_wp edit is then read back so it
    // shows the new width.
    UpdateWebPlateWidth(*ctx_.joint, ctx_.jointTable);
    ctx_.joint->BuildCaptions();
    if (ctx_.jointTable && ctx_.jointTable->Active())
        binding_.LoadColumn("b_wp");
    redraw();
}

void TSheetWebPlate::BtnCodWpCancelClick()
{
    GBoxDataWp->show();
    GBoxCodWp->hide();
    setSpBtnWp();
}

void TSheetWebPlate::BtnChangeCodWpClick()
{
    GBoxCodWp->show();
    GBoxDataWp->hide();
    BtnCodWpCancel->setEnabled(ctx_.joint && ctx_.joint->Cod_wp > 0);
}

// ---------------------------------------------------------------------------------
// TSheetBackingPlate

TSheetBackingPlate::TSheetBackingPlate(TInputContext& context, QWidget* parent)
    : TComponentPage(context, parent)
{
    setObjectName("SheetBackingPlatePage");
    auto* layout = new QVBoxLayout(this);
    // Backing plates have no code boxes; the page has sizes and material only and uses the base
    // Load.
    GBoxDataBp = new QGroupBox(this);
    GBoxDataBp->setObjectName("GBoxDataBp");
    auto* grid = new QGridLayout(GBoxDataBp);
    addRow(grid, 0, "t =", addSizeEdit(GBoxDataBp, "EditTbp", "T_BP"));
    addRow(grid, 1, "l =", addSizeEdit(GBoxDataBp, "EditHbp", "H_BP"));
    addRow(grid, 2, "b =", addSizeEdit(GBoxDataBp, "EditBbp", "B_BP"));
    addRow(grid, 3, "e1 =", addSizeEdit(GBoxDataBp, "EditE1bp", "E1_BP"));
    addRow(grid, 4, "e2 =", addSizeEdit(GBoxDataBp, "EditE2bp", "E2_BP"));
    addMaterial(GBoxDataBp, "CoBoxMatBp", "BtnUserMatBp", backingPlateMaterial,
                "BackingPlate");
    materialLabel_->setObjectName("LbMatBp");
    addMaterialRow(grid, 5, materialLabel_, materialCombo_, materialButton_);
    layout->addWidget(GBoxDataBp);
    layout->addStretch(1);
    AskQuestion = [this](const QString& caption, const QString& title) {
        return AskKeepOrRedefine(caption, title, this);
    };
    RegisterScreenLanguage(this, [this] { RetranslateUi(); });
    RetranslateUi();
}

void TSheetBackingPlate::RetranslateUi()
{
    GBoxDataBp->setTitle(PageText("ComponentInput", "CompData"));
    materialLabel_->setText(PageText("Material", "Material"));
    SetPageHint(materialCombo_, "Endplate", "HintMat");
    const std::pair<const char*, const char*> hints[] = {
        {"EditTbp", "HintTbp"}, {"EditBbp", "HintBbp"}, {"EditHbp", "HintLbp"},
        {"EditE1bp", "HintE1bp"}, {"EditE2bp", "HintE2bp"}};
    for (const auto& [name, key] : hints)
        if (auto* edit = findChild<QLineEdit*>(name))
            SetPageHint(edit, "BackingPlate", key);
}

// ---------------------------------------------------------------------------------
// TSheetHaunch

TSheetHaunch::TSheetHaunch(TInputContext& context, QWidget* parent)
    : TComponentPage(context, parent)
{
    setObjectName("SheetHaunchPage");
    auto* layout = new QVBoxLayout(this);
    GBoxDataHb = new QGroupBox(this);
    GBoxDataHb->setObjectName("GBoxDataHb");
    auto* grid = new QGridLayout(GBoxDataHb);
    // Each haunch edit is described by its object name, caption and the haunch value it writes.
    const struct {
        const char* name;
        const char* caption;
        THaunchValue value;
    } edits[] = {{"EditLhb", "l =", THaunchValue::L},   {"EditHhb", "h =", THaunchValue::H},
                 {"EditTwhb", "tw =", THaunchValue::Tw}, {"EditBhb", "b =", THaunchValue::B},
                 {"EditTfhb", "tf =", THaunchValue::Tf}};
    LbWebHb = new QLabel(GBoxDataHb);
    LbWebHb->setObjectName("LbWebHb");
    LbFlangeHb = new QLabel(GBoxDataHb);
    LbFlangeHb->setObjectName("LbFlangeHb");
    // The section labels take rows of their own: l 0, h 1, Web 2, tw 3, Flange 4, b 5, tf 6, which
    // puts the material row at 7.
    int row = 0;
    for (int i = 0; i < 5; ++i) {
        if (i == 2)
            grid->addWidget(LbWebHb, row++, 0, 1, 3);
        if (i == 3)
            grid->addWidget(LbFlangeHb, row++, 0, 1, 3);
        // Haunch edits are real-number edits with two digits and are not bound to record columns;
        // a changed value goes straight to the joint through ApplyHaunchEdit.
        auto* edit = new TRealEditQon(GBoxDataHb);
        edit->setObjectName(edits[i].name);
        edit->SetDigits(2);
        edit->SetFormat(TFloatFormat::ffGeneral);
        const THaunchValue value = edits[i].value;
        edit->OnValueChanged = [this, edit, value](QObject*) {
            if (!ctx_.joint)
                return;
            ApplyHaunchEdit(*ctx_.joint, value, edit->AsReal());
            redraw();
        };
        // The edits are stored in the order l, h, tw, b, tf, the same order as the values in Load
        // and the hint keys in RetranslateUi.
        edits_[i] = edit;
        addRow(grid, row++, edits[i].caption, edit);
    }
    addMaterial(GBoxDataHb, "CoBoxMatHb", "BtnUserMatHb", haunchMaterial, "Haunch");
    materialLabel_->setObjectName("LbMatHb");
    addMaterialRow(grid, row, materialLabel_, materialCombo_, materialButton_);
    layout->addWidget(GBoxDataHb);
    layout->addStretch(1);
    // This page sets no AskQuestion; the haunch switch uses SetPresent instead.
    RegisterScreenLanguage(this, [this] { RetranslateUi(); });
    RetranslateUi();
}

void TSheetHaunch::RetranslateUi()
{
    GBoxDataHb->setTitle(PageText("ComponentInput", "CompData"));
    LbWebHb->setText(PageText("Haunch", "Web"));
    LbFlangeHb->setText(PageText("Haunch", "Flange"));
    materialLabel_->setText(PageText("Material", "Material"));
    SetPageHint(materialCombo_, "Endplate", "HintMat");
    const char* const keys[] = {"HintLhb", "HintHhb", "HintTwhb", "HintBhb", "HintTfhb"};
    for (int i = 0; i < 5; ++i)
        SetPageHint(edits_[i], "Haunch", keys[i]);
}

void TSheetHaunch::Load()
{
    TComponentPage::Load();
    if (!ctx_.joint)
        return;
    const THaunch& hb = *ctx_.joint->hb;
    // The values follow the order of edits_.
    const double values[] = {hb.l, hb.h, hb.tw, hb.b, hb.tf};
    for (int i = 0; i < 5; ++i)
        edits_[i]->SetAsReal(values[i]);
}

bool TSheetHaunch::SetPresent(bool present, bool switchEnabled)
{
    // Without a joint the flag changes nothing and the result is false.
    if (ctx_.joint)
        ctx_.joint->hb->SetPresent(present);
    // Present is read back after SetPresent rather than taken from the argument; the tab shows
    // only when it is set and the switch is enabled.
    return ctx_.joint && ctx_.joint->hb->Present && switchEnabled;
}
