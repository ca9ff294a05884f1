#include "boltdataframe.h"

#include "ui/numberfield.h"

#include "model/boltdata.h"
#include "model/datmodul.h"
#include "frameedit.h"
#include "materiallist.h"
#include "model/mylib.h"
#include "ui/letters.h"
#include "ui/screenlanguage.h"
#include "userdialogs.h"
#include "model/wintext.h"
#include "ui/tabgrid.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

/// A bolt count, typed or stepped. Typed digits are taken when the user leaves the edit
/// or presses Enter, never digit by digit (a "1" on the way to "10" would lay the bolts
/// out for one). A count above the most the direction holds can be typed whole and is
/// then refused with its maximum named, instead of losing a digit unseen.
class TCountBox : public QSpinBox {
public:
    explicit TCountBox(QWidget* parent) : QSpinBox(parent) { setKeyboardTracking(false); }
    /// The count typed above the maximum, once per refusal.
    std::function<void(int typed)> OnRefused;

protected:
    QValidator::State validate(QString& text, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        if (state == QValidator::Invalid && typedAboveMaximum(text))
            return QValidator::Intermediate;
        return state;
    }
    void fixup(QString& input) const override
    {
        if (const int typed = typedAboveMaximum(input); typed && OnRefused && !refusing_) {
            // Told after the edit has its old count back, outside the edit's own event.
            refusing_ = true;
            QTimer::singleShot(0, this, [this, typed] {
                refusing_ = false;
                if (OnRefused)
                    OnRefused(typed);
            });
        }
        input = textFromValue(value());
    }

private:
    /// The typed count when it is a whole number above the maximum, else 0.
    int typedAboveMaximum(const QString& text) const
    {
        bool ok = false;
        const int typed = text.trimmed().toInt(&ok);
        return ok && typed > maximum() ? typed : 0;
    }
    mutable bool refusing_ = false;
};

QTableWidget* makeGrid(QWidget* parent, const char* name)
{
    auto* g = new TTabGrid(0, 2, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The grid is as high as its rows (see fitToRows): the page scrolls, not the grid.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

/// Makes the grid exactly as high as all its rows, so that none hides behind the
/// others: the heading, both edge distances and every pitch.
void fitToRows(QTableWidget* g)
{
    int height = 2 * g->frameWidth();
    for (int r = 0; r < g->rowCount(); ++r)
        height += g->rowHeight(r);
    g->setFixedHeight(height);
}

}  // namespace

TFrameBoltData::TFrameBoltData(QWidget* parent) : QWidget(parent)
{
    setObjectName("FrameBoltData");
    LbBoltSize = new QLabel(this);
    CBoxBoltSize = new QComboBox(this);
    CBoxBoltSize->setObjectName("CBoxBoltSize");
    LbBoltSize->setBuddy(CBoxBoltSize);
    LbBoltGrade = new QLabel(this);
    CBoxMatBolt = new QComboBox(this);
    CBoxMatBolt->setObjectName("CBoxMatBolt");
    LbBoltGrade->setBuddy(CBoxMatBolt);
    BtnUserMatBolt = new QPushButton(QStringLiteral("..."), this);
    BtnUserMatBolt->setObjectName("BtnUserMatBolt");
    ChkBoxShearInThreat = new QCheckBox(this);
    ChkBoxShearInThreat->setObjectName("ChkBoxShearInThreat");
    ChkBoxPrestressed = new QCheckBox(this);
    ChkBoxPrestressed->setObjectName("ChkBoxPrestressed");
    // A plate's page has more captions than letters: these two, seldom changed, give
    // theirs up first.
    MarkSeldomUsed(ChkBoxShearInThreat);
    MarkSeldomUsed(ChkBoxPrestressed);
    LbNwash = new QLabel(this);
    EditNwash = new QSpinBox(this);
    EditNwash->setObjectName("EditNwash");
    EditNwash->setRange(0, 10);
    LbNwash->setBuddy(EditNwash);

    GBoxBolts = new QGroupBox(this);
    auto* counts = new QGridLayout(GBoxBolts);
    LbCols = new QLabel(GBoxBolts);
    LbRows = new QLabel(GBoxBolts);
    auto* cols = new TCountBox(GBoxBolts);
    auto* rows = new TCountBox(GBoxBolts);
    EditCols = cols;
    EditCols->setObjectName("EditCols");
    EditRows = rows;
    EditRows->setObjectName("EditRows");
    for (auto [box, grid] : {std::pair{cols, gridHorizontal}, std::pair{rows, gridVertical}})
        box->OnRefused = [this, grid = grid](int typed) { CountRefused(grid, typed); };
    LbCols->setBuddy(EditCols);
    LbRows->setBuddy(EditRows);
    counts->addWidget(LbCols, 0, 0);
    counts->addWidget(EditCols, 0, 1);
    counts->addWidget(LbRows, 1, 0);
    counts->addWidget(EditRows, 1, 1);

    GBoxCoord = new QGroupBox(this);
    auto* coord = new QGridLayout(GBoxCoord);
    LbHoriz = new QLabel(GBoxCoord);
    LbVert = new QLabel(GBoxCoord);
    StringGrid1 = makeGrid(GBoxCoord, "StringGrid1");
    StringGrid2 = makeGrid(GBoxCoord, "StringGrid2");
    // The headings lead into their grids: Alt and the heading's letter.
    LbHoriz->setBuddy(StringGrid1);
    LbVert->setBuddy(StringGrid2);
    coord->addWidget(LbHoriz, 0, 0);
    coord->addWidget(LbVert, 0, 1);
    coord->addWidget(StringGrid1, 1, 0, Qt::AlignTop);
    coord->addWidget(StringGrid2, 1, 1, Qt::AlignTop);
    // Room the group is given beyond what it needs goes below the grids: each heading
    // stays right above its grid.
    coord->setRowStretch(2, 1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LbBoltSize, 0, 0);
    layout->addWidget(CBoxBoltSize, 0, 1);
    layout->addWidget(LbBoltGrade, 1, 0);
    layout->addWidget(CBoxMatBolt, 1, 1);
    layout->addWidget(BtnUserMatBolt, 1, 2);
    layout->addWidget(ChkBoxShearInThreat, 2, 0, 1, 3);
    layout->addWidget(ChkBoxPrestressed, 3, 0, 1, 3);
    layout->addWidget(LbNwash, 4, 0);
    layout->addWidget(EditNwash, 4, 1);
    layout->addWidget(GBoxBolts, 5, 0, 1, 3);
    layout->addWidget(GBoxCoord, 6, 0, 1, 3);
    layout->setRowStretch(6, 1);

    connect(CBoxBoltSize, &QComboBox::activated, this, [this] {
        if (TBoltData* g = Group()) {
            g->Bolt.name = ToWin1252(CBoxBoltSize->currentText());
            g->LookupBolt();
        }
    });
    connect(CBoxMatBolt, &QComboBox::activated, this, [this] {
        if (TBoltData* g = Group())
            MaterialComboChanged(CBoxMatBolt, g->Grade(), BtnUserMatBolt);
    });
    connect(BtnUserMatBolt, &QPushButton::clicked, this, [this] {
        if (TBoltData* g = Group()) {
            EditUserMaterial(g->Grade(), {LangText("ComponentInput", "Bolts")}, -1, this);
            Refresh();
        }
    });
    connect(ChkBoxShearInThreat, &QCheckBox::clicked, this, [this](bool checked) {
        if (TBoltData* g = Group())
            g->Bolt.ShearInThread = checked;
    });
    connect(ChkBoxPrestressed, &QCheckBox::clicked, this, [this](bool checked) {
        if (TBoltData* g = Group())
            g->Bolt.Prestressed = checked;
    });
    connect(EditNwash, &QSpinBox::valueChanged, this, [this](int value) {
        TBoltData* g = Group();
        if (!g || refreshing_ || g->Bolt.Washers == value)
            return;
        g->Bolt.Washers = value;
        redrawJoint();
    });
    connect(EditCols, &QSpinBox::valueChanged, this, [this](int value) {
        if (!refreshing_)
            CountChanged(gridHorizontal, value);
    });
    connect(EditRows, &QSpinBox::valueChanged, this, [this](int value) {
        if (!refreshing_)
            CountChanged(gridVertical, value);
    });
    for (const int grid : {gridHorizontal, gridVertical}) {
        QTableWidget* table = Grid(grid);
        connect(table, &QTableWidget::cellChanged, this, [this, grid](int row, int column) {
            if (!filling_ && !refreshing_)
                committedChanged_ = true;
            cellTyped(grid, row, column);
        });
        // A value typed as the cell already shows it changes no cell, yet it is typed:
        // it stays when another entry or the plate's size is typed. The view takes the
        // editor's text first; where that changed nothing, the entry is taken here.
        connect(table->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this, table, grid](QWidget* editor) {
            const bool changed = committedChanged_;
            committedChanged_ = false;
            // Only keys typed count: an editor passed through or closed with its window
            // types nothing.
            const auto* line = qobject_cast<QLineEdit*>(editor);
            if (!changed && line && line->isModified() && table->isVisible() && table->currentItem())
                cellTyped(grid, table->currentRow(), table->currentColumn());
        });
        connect(table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { committedChanged_ = false; });
    }
    RegisterScreenLanguage(this, [this] { applyCaptions(); });
}

TFrameBoltData::~TFrameBoltData()
{
    if (Group())
        Group()->OnRefresh = nullptr;
}

void TFrameBoltData::applyCaptions()
{
    auto text = [](const char* key) { return FromWin1252(LangText("Endplate", key)); };
    if (equalPitches_) {
        equalPitches_->setText(text("EqualPitches"));
        equalPitches_->setToolTip(text("EqualPitchesHint"));
    }
    // The labels carry letters that enter their lists; the plain words name the bolts'
    // size and grade in the check's lines.
    LbBoltSize->setText(FromWin1252(ScreenValue("Endplate", "SizeLabel")));
    LbBoltGrade->setText(FromWin1252(ScreenValue("Endplate", "GradeLabel")));
    ChkBoxShearInThreat->setText(text("ShearInThread"));
    ChkBoxPrestressed->setText(text("Prestress"));
    ChkBoxPrestressed->setToolTip(text("HintPrestress"));
    LbNwash->setText(text("Washers"));
    EditNwash->setToolTip(text("HintWash"));
    GBoxBolts->setTitle(text("Bolts"));
    GBoxCoord->setTitle(text("Coord"));
    // The grids' and counts' words are those the check names them by.
    LbHoriz->setText(FromWin1252(GridHeading(gridHorizontal)));
    LbVert->setText(FromWin1252(GridHeading(gridVertical)));
    LbCols->setText(FromWin1252(GridCountLabel(gridHorizontal)));
    LbRows->setText(FromWin1252(GridCountLabel(gridVertical)));
    if (Group())
        Refresh();
}

void TFrameBoltData::Attach(TBoltData* group, QCheckBox* equalPitches, int gradeCode)
{
    gradeCode_ = gradeCode;
    if (Group() && Group() != group)
        Group()->OnRefresh = nullptr;
    grid_.Attach(group, gradeCode);
    equalPitches_ = equalPitches;
    {
        const QSignalBlocker quiet(CBoxBoltSize);
        CBoxBoltSize->clear();
        TLibraryTable& bolts = DM().Bolts;
        if (bolts.Active() && bolts.SetIndexName("IndexList"))
            for (bolts.First(); !bolts.Eof(); bolts.Next())
                CBoxBoltSize->addItem(FromWin1252(bolts.FieldText("Name")));
    }
    applyCaptions();
    if (group)
        group->OnRefresh = [this](TJointComponent*) { Refresh(); };
}

void TFrameBoltData::SetGradeCode(int gradeCode)
{
    gradeCode_ = gradeCode;
    grid_.SetDesignCode(gradeCode);
}

void TFrameBoltData::Refresh()
{
    TBoltData* g = Group();
    if (!g || refreshing_)
        return;
    refreshing_ = true;
    CBoxBoltSize->setCurrentIndex(CBoxBoltSize->findText(FromWin1252(g->Bolt.name)));
    FillMaterialCombo(CBoxMatBolt, DM().Material, gradeCode_, false, false, true, BtnUserMatBolt,
                      g->Grade(), std::nullopt);
    ChkBoxShearInThreat->setChecked(g->Bolt.ShearInThread);
    ChkBoxPrestressed->setChecked(g->Bolt.Prestressed);
    EditCols->setRange(grid_.MinCount(gridHorizontal), grid_.MaxCount(gridHorizontal));
    EditRows->setRange(grid_.MinCount(gridVertical), grid_.MaxCount(gridVertical));
    grid_.Complete();
    // An entry that gave way to the plate's new size, or entries that stood, are said in
    // the status line.
    if (const auto note = grid_.GaveWay())
        say(*note, false);
    EditNwash->setValue(g->Bolt.Washers);
    for (auto [edit, grid] : {std::pair{EditCols, gridHorizontal}, std::pair{EditRows, gridVertical}}) {
        const bool editable = grid_.CountEditable(grid);
        edit->setEnabled(editable);
        // A greyed count is no stop: the bolts group's letter leads to the count that
        // can be changed (the rows of an end plate, whose columns are two).
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(edit->findChild<QLineEdit*>())}) {
            if (!w)
                continue;
            if (!w->property("zubFocusPolicy").isValid())
                w->setProperty("zubFocusPolicy", int(w->focusPolicy()));
            w->setFocusPolicy(editable ? Qt::FocusPolicy(w->property("zubFocusPolicy").toInt()) : Qt::NoFocus);
        }
        edit->setValue(grid_.Count(grid));
        fillGrid(grid);
    }
    // A refresh while a cell is being taken (the owner's dimension derived from it)
    // leaves that cell to the typing.
    if (!typing_)
        grid_.ClearEdited();
    refreshing_ = false;
}

void TFrameBoltData::fillGrid(int grid)
{
    QTableWidget* table = Grid(grid);
    const std::vector<TBoltGrid::Row> rows = grid_.Rows(grid, LangText("Endplate", "Pitch"));
    filling_ = true;
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        auto fixed = [](const std::string& text) {
            auto* item = new QTableWidgetItem(FromWin1252(text));
            item->setFlags(Qt::ItemIsEnabled);
            return item;
        };
        table->setItem(r, 0, fixed(rows[r].label));
        if (r == 0) {
            table->setItem(r, 1, fixed(rows[r].value));
            continue;
        }
        const QString shown = QString::fromStdString(rows[r].value);
        // The cell being typed in keeps the user's text; once its number is taken, it
        // shows it as every cell does ("37.5" typed on a German screen shows "37,5"; a 0
        // that gave the entry back, what the entry now takes), in place, as the cell's
        // own change is still being handled.
        if (QTableWidgetItem* edited = table->item(r, 1);
            edited && grid_.EditedGrid() == grid && grid_.EditedRow() == r) {
            if (!typing_ && edited->text() != shown)
                edited->setText(shown);
            continue;
        }
        auto* value = new QTableWidgetItem(shown);
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        table->setItem(r, 1, value);
    }
    fitToRows(table);
    filling_ = false;
}

void TFrameBoltData::cellTyped(int grid, int row, int column)
{
    if (filling_ || refreshing_ || column != 1 || !Group())
        return;
    const QTableWidgetItem* item = Grid(grid)->item(row, column);
    if (!item)
        return;
    // A text that is no number (pasted), or a number no cell holds, is refused, naming
    // the grid, once the cell has taken the keys: the message, then the grid as it was.
    const std::optional<double> number = FieldNumberOf(item->text());
    if (!number) {
        QMetaObject::invokeMethod(
            this,
            [this, grid, text = item->text()] {
                SayTextIsNoNumber(Grid(grid), text);
                Refresh();
            },
            Qt::QueuedConnection);
        return;
    }
    typing_ = true;
    const bool taken = grid_.TypeEntry(grid, row, *number);
    typing_ = false;
    if (!taken) {
        // A value that leaves no room is refused once the cell has taken the keys: the
        // message, then the grid as it was.
        if (const auto refusal = grid_.Refusal())
            QMetaObject::invokeMethod(this, [this, why = *refusal] { refuse(why); }, Qt::QueuedConnection);
        return;
    }
    // An entry that gave way to this one is named in the status line; a refusal said
    // before no longer holds once an entry is taken.
    const std::optional<std::string> note = grid_.GaveWay();
    Refresh();
    redrawJoint();
    sayTaken(note);
}

void TFrameBoltData::say(const std::string& text, bool refusal)
{
    refusalSaid_ = refusal;
    if (OnStatusText)
        OnStatusText(text);
}

void TFrameBoltData::sayTaken(const std::optional<std::string>& note)
{
    if (note)
        say(*note, false);
    else if (refusalSaid_)
        say(std::string(), false);
}

void TFrameBoltData::refuse(const std::string& why)
{
    say(why, true);
    Refresh();
    LangMessageDlg(ApplicationTitle, why, TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}

bool TFrameBoltData::RefusesExtent(int direction, double extent, const std::string& field)
{
    return RefusesExtent(Group(), direction, extent, field, std::string());
}

bool TFrameBoltData::RefusesExtent(TBoltData* group, int direction, double extent, const std::string& field,
                                   const std::string& part)
{
    if (!group)
        return false;
    // The group's typed entries stay with the group: a grid bound to it only to ask
    // changes nothing.
    TBoltGrid probe;
    probe.Attach(group, gradeCode_);
    const int grid = probe.Direction(gridHorizontal) == direction ? gridHorizontal : gridVertical;
    const auto refused = probe.ExtentRefusal(grid, extent, field);
    if (!refused) {
        sayTaken(std::nullopt);
        return false;
    }
    const std::string why = part.empty() ? *refused : part + ": " + *refused;
    say(why, true);
    LangMessageDlg(ApplicationTitle, why, TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
    return true;
}

void TFrameBoltData::CountChanged(int grid, int count)
{
    if (!Group())
        return;
    say(std::string(), false);
    if (const auto refused = grid_.ChangeCount(grid, count)) {
        say(*refused, true);
        Refresh();
        // A count the plate or leg cannot hold is told in a message as well, once the
        // count edit has its old count back.
        if (const auto refusal = grid_.Refusal())
            QMetaObject::invokeMethod(
                this,
                [why = *refusal] {
                    LangMessageDlg(ApplicationTitle, why, TMsgDlgType::mtError, Buttons({mbOK}), 0,
                                   ProgramLanguageFilePath());
                },
                Qt::QueuedConnection);
        return;
    }
    const std::optional<std::string> note = grid_.GaveWay();
    Refresh();
    redrawJoint();
    sayTaken(note);
}

void TFrameBoltData::CountRefused(int grid, int typed)
{
    // The form's status line says it as for a stepped count; the message names the most.
    CountChanged(grid, typed);
    LangMessageDlg(ApplicationTitle,
                   LangFormat("Endplate", "CountTooLarge",
                              {static_cast<long long>(grid_.MaxCount(grid)), static_cast<long long>(typed)}),
                   TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}

void TFrameBoltData::redrawJoint()
{
    if (OnRedrawJoint)
        OnRedrawJoint();
}
