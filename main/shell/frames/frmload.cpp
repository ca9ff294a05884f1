/*
 * Lists the catalogue entries matching a connection, series and size, and previews the chosen one
 * by copying its record into a scratch joint table and loading the preview joint from it. The
 * dialog borrows draw slot 2 for the preview while it lives and gives the previous slot back in
 * its destructor. LoadStandardPlate runs the dialog and, on OK, copies the chosen record again and
 * loads it into the caller's plate. Preview and load both go through OpenScratchRecord, which
 * writes the record into a table in the user cache folder.
 */
#include "frmload.h"

#include "drawing/drawslots.h"
#include "framelayout.h"
#include "ui/helppages.h"
#include "model/jointdata.h"
#include "jointpaintbox.h"
#include "model/jointtable.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "model/redrawswitch.h"
#include "model/table.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "common/files.h"
#include "ui/letters.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The slot of the standard-plate dialog's preview.
constexpr int PreviewSlot = 2;

/// The catalogue record written into a scratch joint table, opened on that record.
bool OpenScratchRecord(TStandardPlates& catalogue, int record, TTable& scratch)
{
    // Preview and load both use this one file name in the user cache folder.
    const std::string name = "StdPlate.zdf";
    // A database error is shown to the user and gives false; a record the catalogue cannot copy
    // gives false without a message.
    try {
        CreateJointTable(UserCacheDir(), name, true);
        scratch.SetFileName(UserCacheDir() + name);
        scratch.Open();
        if (!catalogue.CopyRecord(record, scratch))
            return false;
        // The table is left on its first record, the one copied, for the caller to read fields
        // from.
        scratch.First();
        return true;
    } catch (const EDatabaseError& e) {
        ShowPlainMessage(e.what());
        return false;
    }
}

}  // namespace

TFrmLoad::TFrmLoad(int connection, const std::string& series, const std::string& size,
                   QWidget* parent)
    : QDialog(parent), connection_(connection), preview_(std::make_unique<TJointData>())
{
    setObjectName("FrmLoad");
    KeepLetters(this);  // each label and button a letter of its own
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    InstallHelpKey(this, HelpContext::InputLoading);
    setWindowTitle(FromWin1252(LangText("LoadComponent", "Title")));
    LbTitle = new QLabel(this);
    LbTitle->setWordWrap(true);
    // The connection is named through its language key: connection 3 shows the text of key
    // Connec3.
    LbTitle->setText(FromWin1252(LangFormat(
        "LoadComponent", "AvailableConnections",
        {LangText("MainInput", "Connec" + std::to_string(connection))})));
    DBGrid = new QTableWidget(0, 2, this);
    DBGrid->setObjectName("DBGrid");
    // Rows are chosen whole, one at a time, and never edited: the grid is a read-only pick list.
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->verticalHeader()->hide();
    DBGrid->horizontalHeader()->setStretchLastSection(true);
    DBGrid->setHorizontalHeaderLabels({FromWin1252(LangText("LoadComponent", "JointID")),
                                       FromWin1252(LangText("Project", "JointName"))});
    PBoxDraw = new TJointPaintBox(this);
    PBoxDraw->setObjectName("PBoxDraw");
    PBoxDraw->setMinimumSize(240, 240);
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);

    QDialogButtonBox* buttons = AddOkCancel(this, "BtnLoad", &BtnLoad);
    BtnCancel = buttons->findChild<QPushButton*>("BtnCancel");

    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid, 1);
    body->addWidget(PBoxDraw, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbTitle);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    layout->addWidget(StatusBar);

    // The preview takes over slot 2 with the view of the slot that drew before.
    previousSlot_ = CurrentDrawSlot;
    // The previous slot is clamped into 0..DrawSlotCount-1 before its view is copied, so an
    // out-of-range slot copies the first or last slot's view instead of reading past the array.
    ViewSettings[PreviewSlot] = ViewSettings[std::clamp(previousSlot_, 0, DrawSlotCount - 1)];
    ViewSettings[PreviewSlot].ViewKind = 2;
    DrawPanels[PreviewSlot].ViewName = "Endplate";
    CurrentDrawSlot = PreviewSlot;
    PBoxDraw->Bind(PreviewSlot, preview_.get());

    const std::string path = zub::findFileNoCase(AppDir, "DSTV.dbf");
    // When the catalogue cannot be opened, entries stay empty: the grid has no rows, Load is
    // disabled and the status says no records were found.
    if (catalogue_.Open(path))
        entries_ = catalogue_.Matching(connection, series, size);
    DBGrid->setRowCount(static_cast<int>(entries_.size()));
    for (int r = 0; r < static_cast<int>(entries_.size()); ++r) {
        DBGrid->setItem(r, 0, new QTableWidgetItem(FromWin1252(entries_[r].id)));
        DBGrid->setItem(r, 1, new QTableWidgetItem(FromWin1252(entries_[r].name)));
    }
    const int count = static_cast<int>(entries_.size());
    BtnLoad->setEnabled(count > 0);
    // One message for none, one for a single entry, and a count for more: 5 entries show the
    // RecordsFound text with 5.
    StatusBar->showMessage(FromWin1252(
        count == 0   ? LangText("LoadComponent", "NoRecordsFound")
        : count == 1 ? LangText("LoadComponent", "RecordFound")
                     : LangFormat("LoadComponent", "RecordsFound", {static_cast<long long>(count)})));
    // Connected before the first cell is set, so choosing row 0 below draws the first preview at
    // once.
    connect(DBGrid, &QTableWidget::currentCellChanged, this, [this] { recordChosen(); });
    if (count > 0)
        DBGrid->setCurrentCell(0, 0);
    DBGrid->setFocus();
}

TFrmLoad::~TFrmLoad()
{
    // Gives back the draw slot taken in the constructor; slot 2's view settings and panel name
    // keep what the preview set.
    CurrentDrawSlot = previousSlot_;
}

int TFrmLoad::ChosenRecord() const
{
    const int row = DBGrid->currentRow();
    // Maps the grid row to its catalogue record; no row, or a row past the entries, gives -1.
    return row >= 0 && row < static_cast<int>(entries_.size()) ? entries_[row].record : -1;
}

void TFrmLoad::recordChosen()
{
    const int record = ChosenRecord();
    if (record < 0)
        return;
    // The preview joint: the catalogue's beam and column with the chosen plate.
    TTable scratch;
    if (!OpenScratchRecord(catalogue_, record, scratch))
        return;
    const bool drawing = DrawingEnabled;
    // Drawing is switched off while the preview joint is rebuilt and set back to what it was
    // before the one redraw at the end.
    DrawingEnabled = false;
    TJointData& j = *preview_;
    j.SetCodConn(connection_);
    // Connections 11 and above get framing 1, lower ones framing 2.
    j.SetFraming(connection_ >= 11 ? 1 : 2);
    // Each member is switched on and given its section from the fields with its letter: type_b and
    // size_b for j.b, type_c and size_c for j.c.
    for (auto [member, x] : {std::pair{j.b.get(), "b"}, std::pair{j.c.get(), "c"}}) {
        member->SetPresent(true);
        member->SetSectionType(scratch.FieldByName(std::string("type_") + x).AsString());
        member->SetSectionSize(scratch.FieldByName(std::string("size_") + x).AsString());
    }
    std::string plateSuffix, boltSuffix;
    if (StandardPlateSuffixes(connection_, plateSuffix, boltSuffix))
        (plateSuffix == "ep" ? *j.ep : *j.fp).LoadFromTable(scratch, plateSuffix, boltSuffix);
    j.Loaded = true;
    scratch.Close();
    DrawingEnabled = drawing;
    PBoxDraw->Redraw();
}

bool LoadStandardPlate(TPlate& plate, const TMember* beam, QWidget* parent)
{
    const int connection = plate.CodConn;
    // Without a beam the catalogue is searched with an empty series and size.
    TFrmLoad dialog(connection, beam ? beam->SectionType : std::string(),
                    beam ? beam->SectionSize : std::string(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const int record = dialog.ChosenRecord();
    TStandardPlates* catalogue = &dialog.Catalogue();
    std::string plateSuffix, boltSuffix;
    if (!StandardPlateSuffixes(connection, plateSuffix, boltSuffix)) {
        ShowPlainMessage("Option not yet implemented.");
        return true;
    }
    TTable scratch;
    // No row chosen gives false before any file is touched; otherwise the record is copied afresh,
    // not taken from the preview.
    if (record < 0 || !OpenScratchRecord(*catalogue, record, scratch))
        return false;
    // Loaded into the caller's plate; the preview joint goes with the dialog.
    plate.LoadFromTable(scratch, plateSuffix, boltSuffix);
    scratch.Close();
    return true;
}
