/*
 * Dialog that lists one internet score file at a time: the UserList entry chooses the player,
 * cboMulti the table size, and Combo1 either the default file or one of that player's
 * competitions. Every listing reads through CheckedRecords, so a damaged file is repaired by
 * HealNetScoreFile before it is shown, and its notice appears once per dialog. Grid rows are
 * counted from 1 in SetRow, GridNET_Click and the key filter. selectedRec_ holds the chosen row or
 * line-up; Delete Opponent acts on it only up to scoreLastRec_, the last record in use that the
 * listing read.
 */
#include "network/scoreswindow/frmScoresNet.h"

#include "network/scores/NetScoreCheck.h"
#include "network/scores/NetScoreFiles.h"
#include "network/scores/NetScoreLists.h"
#include "persistence/profiles/ProfileText.h"
#include "platform/units/QtText.h"
#include "base/text/VbText.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace zarle {

namespace fs = std::filesystem;

namespace {

constexpr int DesignRows = 11;            // grid rows below the heading
// GridNET_Click recognizes separator rows by this colour alone, so no listed row may be given it.
const QColor Separator(0xC0, 0xFF, 0xFF); // &HFFFFC0
const QColor Blank(Qt::white);

QStringList Cells(const NetScoreRecord& r) {
    // Losses are derived rather than stored: 10 games with 4 wins shows 6 losses.
    return {Q(Trim(r.Name)), QString::number(r.Games), QString::number(r.Wins),
            QString::number(r.Games - r.Wins), QString::number(r.Margin)};
}

// The player part of a UserList entry ("Alice_2" -> "Alice").
std::string PlayerOf(const std::string& entry) {
    // Only a one-digit table size after the underscore is cut off; an entry shorter than two
    // characters comes back whole.
    return entry.size() >= 2 ? entry.substr(0, entry.size() - 2) : entry;
}

} // namespace

frmScoresNet::frmScoresNet(GameState& game, const ProfileState& profile, MessageBoxPort& box,
                           std::function<void()> readUsers, QWidget* parent)
    : QDialog(parent), s_(game), profile_(profile), box_(box), readUsers_(std::move(readUsers)) {
    setObjectName("frmScoresNet");
    setWindowTitle("ZarleNET Internet Game Scores");
    // The dialog frees itself when closed, so the references it holds need only outlive the open
    // dialog.
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(this);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    Label1->setFont(big);
    cboMulti = new QComboBox(this);
    cboMulti->addItems({"2 Player Games", "3 Player Games", "4 Player Games"});
    Combo1 = new QComboBox(this);
    Combo1->setMinimumContentsLength(18);
    // Starts with DesignRows rows; SetRow adds rows when a listing is longer.
    GridNET = new QTableWidget(DesignRows, 5, this);
    GridNET->setHorizontalHeaderLabels({"Opponent Name", "Games Played", "Wins", "Losses", "Margin"});
    GridNET->verticalHeader()->hide();
    GridNET->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNET->setSelectionMode(QAbstractItemView::SingleSelection);
    GridNET->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridNET->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    GridNET->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GridNET->setMinimumSize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 16);

    CmdNext = new QPushButton("Next ->", this);
    CmdNext->setToolTip("View other player's Net scores");
    Command4 = new QPushButton("Delete Opponent", this);
    Command2 = new QPushButton("Delete File", this);
    Command2->setToolTip("A fresh start might help");
    Command1 = new QPushButton("Return", this);
    Command1->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    top->addWidget(cboMulti);
    top->addWidget(Combo1);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {CmdNext, Command4, Command2}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GridNET);
    layout->addLayout(buttons);

    // activated fires only on the user's choice, so the setCurrentIndex calls in ShowEntry never
    // run cboMulti_Click.
    connect(cboMulti, &QComboBox::activated, this, [this] { cboMulti_Click(); });
    // currentIndexChanged also fires on changes made in code; CompetitionList blocks it, and
    // listBusy_ keeps Combo1_Click from listing while ShowEntry is at work.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    // Qt's rows start at 0 and the handlers' rows start at 1, hence row + 1.
    connect(GridNET, &QTableWidget::cellClicked, this,
            [this](int row, int column) { GridNET_Click(row + 1, column); });
    // Tab goes on to the buttons; Up and Down choose as a click on a name does.
    GridNET->setTabKeyNavigation(false);
    // The filter is eventFilter below, which takes over Up and Down.
    GridNET->installEventFilter(this);
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    Form_Load();
}

void frmScoresNet::Form_Load() {
    ClearGrid();
    const auto& users = profile_.UserList;
    CmdNext->setEnabled(users.size() > 1);
    int shown = 0;
    // The player's own 2-player entry is looked up without regard to case; entry 0 is shown when
    // it is not found.
    const std::string own = Upper(Trim(s_.PlayerName)) + "_2";
    for (size_t i = 0; i < users.size(); ++i)
        if (Upper(Trim(users[i])) == own) {
            shown = static_cast<int>(i);
            break;
        }
    ShowEntry(shown);
}

// Shows entry `index` of the user list as a 2-player listing of its default file.
void frmScoresNet::ShowEntry(int index) {
    listBusy_ = true;
    userIdx_ = index;
    if (index >= 0 && index < static_cast<int>(profile_.UserList.size()))
        playerShown_ = PlayerOf(profile_.UserList[index]);
    // The table size goes back to 2 players before CompetitionList, since that list depends on
    // Players().
    cboMulti->setCurrentIndex(0);
    CompetitionList();
    PrintUsers();
    listBusy_ = false;
}

int frmScoresNet::Players() const {
    return cboMulti->currentIndex() + 2;
}

void frmScoresNet::PrintUsers() {
    ClearGrid();
    selectedRec_ = 0;
    if (userIdx_ < 0 || userIdx_ >= static_cast<int>(profile_.UserList.size())) return;
    const std::string entry = profile_.UserList[userIdx_];
    const fs::path users = NetUsersFolder(s_.AppPath);
    // Index 0 is the default file, whose player comes from the entry itself; an entry not ending
    // in '2' has no 2-player listing, so the grid stays empty.
    if (Combo1->currentIndex() < 1) {
        playerShown_ = PlayerOf(entry);
        Label1->setText(Q("ZarleNET Player: " + playerShown_));
        if (entry.empty() || entry.back() != '2') return;
        fileShown_ = (users / (entry + ".ran")).string();
    } else {
        fileShown_ = (users / (playerShown_ + "_2" + compSuffix_ + ".rcm")).string();
    }
    auto records = CheckedRecords(2);
    // Record 1 holds the last record in use; Command4_Click refuses any selection beyond it.
    scoreLastRec_ = records.empty() ? 0 : records[0].LastRec;
    if (records.size() < 2) return;
    // Record 1 (the owner's totals) stays out of the sort and the grid. After sorting by name, a
    // grid row no longer matches a record number, which is why Command4_Click deletes a 2-player
    // opponent by name.
    std::sort(records.begin() + 1, records.end(), [](const NetScoreRecord& a, const NetScoreRecord& b) {
        return Upper(Trim(a.Name)) < Upper(Trim(b.Name));
    });
    for (size_t i = 1; i < records.size(); ++i) SetRow(static_cast<int>(i), Cells(records[i]), Blank);
    GridNET->setCurrentCell(0, 0);
}

void frmScoresNet::PrintCompetition() {
    ClearGrid();
    selectedRec_ = 0;
    const int players = Players();
    std::string file = playerShown_ + "_" + std::to_string(players);
    // Here the table size comes from cboMulti, unlike PrintUsers, which always reads the 2-player
    // file.
    file += Combo1->currentIndex() >= 1 ? compSuffix_ + ".rcm" : ".ran";
    fileShown_ = (NetUsersFolder(s_.AppPath) / file).string();
    const auto records = CheckedRecords(players);
    scoreLastRec_ = records.empty() ? 0 : records[0].LastRec;
    int row = 1;
    for (size_t i = 1; i < records.size(); ++i) {
        SetRow(row++, Cells(records[i]), Blank);
        // A separator row follows every full line-up. With 3 players, records[1..3] fill rows 1 to
        // 3, row 4 is blank, and the next line-up takes rows 5 to 7; this is the Players() + 1
        // step of eventFilter.
        if (i % players == 0) SetRow(row++, {" ", " ", " ", " ", " "}, Separator);
    }
}

std::vector<NetScoreRecord> frmScoresNet::CheckedRecords(int players) {
    CheckedNetScores checked = HealNetScoreFile(fileShown_, players);
    // insert(...).second is true only the first time a path is added, so each file's notice is
    // shown once while the dialog is open.
    if (!checked.Notice.empty() && toldDamaged_.insert(fileShown_).second)
        box_.MsgBox(checked.Notice, MbExclamation, "Damaged files");
    return std::move(checked.Records);
}

void frmScoresNet::ListAgain() {
    if (Players() == 2)
        PrintUsers();
    else
        PrintCompetition();
}

void frmScoresNet::ClearGrid() {
    GridNET->clearContents();
    GridNET->setRowCount(DesignRows);
    // Every row gets blank items, so the click and key handlers always find an item and can tell
    // an empty row by its text.
    for (int row = 1; row <= DesignRows; ++row) SetRow(row, {"", "", "", "", ""}, Blank);
}

void frmScoresNet::SetRow(int row, const QStringList& cells, const QColor& back) {
    // Rows are counted from 1 here, so row N writes Qt row N - 1 and grows the grid to N rows when
    // needed.
    if (row > GridNET->rowCount()) GridNET->setRowCount(row);
    for (int c = 0; c < 5; ++c) {
        auto* item = new QTableWidgetItem(cells.value(c));
        item->setBackground(back);
        if (c > 0) item->setTextAlignment(Qt::AlignCenter);
        GridNET->setItem(row - 1, c, item);
    }
}

// The competitions of the player shown at the chosen table size.
void frmScoresNet::CompetitionList() {
    // Clearing and refilling the list would otherwise call Combo1_Click for each change.
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    Combo1->addItem("Default Score File");
    if (!playerShown_.empty()) {
        const std::string fileStem = playerShown_ + "_" + std::to_string(Players());
        for (const auto& name : ListScoreFiles(NetUsersFolder(s_.AppPath), fileStem))
            Combo1->addItem(Q(name));
    }
    Combo1->setCurrentIndex(0);
}

void frmScoresNet::cboMulti_Click() {
    CompetitionList();
    // Index 0 of the new list is the default file, so that file decides whether anything is
    // listed; a missing file just leaves an empty grid.
    fileShown_ =
        (NetUsersFolder(s_.AppPath) / (playerShown_ + "_" + std::to_string(Players()) + ".ran")).string();
    std::error_code error;
    if (fs::exists(fileShown_, error))
        ListAgain();
    else
        ClearGrid();
}

void frmScoresNet::Combo1_Click() {
    // The suffix stays from the last competition chosen; the listings use it only when an index of
    // 1 or more is chosen.
    if (Combo1->currentIndex() >= 1) compSuffix_ = "_" + Combo1->currentText().toStdString();
    if (!listBusy_) ListAgain();
}

void frmScoresNet::CmdNext_Click() {
    const auto& users = profile_.UserList;
    if (users.empty()) return;
    // std::min keeps the index inside a list that has become shorter.
    const std::string previous = PlayerOf(users[std::min<size_t>(userIdx_, users.size() - 1)]);
    int next = userIdx_;
    // Moves to the next entry of a different player, wrapping around: for "Alice_2", "Alice_3",
    // "Bob_2" starting at 0 it stops at 2. If every entry has the same player, the loop ends back
    // where it started.
    for (size_t step = 0; step < users.size(); ++step) {
        next = (next + 1) % static_cast<int>(users.size());
        if (PlayerOf(users[next]) != previous) break;
    }
    ShowEntry(next);
}

void frmScoresNet::GridNET_Click(int row, int column) {
    if (column != 0 || row < 1) return;
    if (Players() == 2) {
        // With two players, the chosen row itself is the selection.
        selectedRec_ = row;
        return;
    }
    const auto* item = GridNET->item(row - 1, 0);
    if (!item || item->background().color() == Separator || item->text().trimmed().isEmpty()) return;
    // The first row and record of the line-up come from PickLineUp, and the current cell moves to
    // that first row.
    const auto pick = PickLineUp(row, Players());
    GridNET->setCurrentCell(pick.FirstRow - 1, 0);
    selectedRec_ = pick.FirstRec;
}

// Up and Down choose the opponent or line-up above or below the one chosen (Down the first with
// none chosen), so that the row shown chosen is the one Delete Opponent deletes.
bool frmScoresNet::eventFilter(QObject* watched, QEvent* event) {
    if (watched != GridNET || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return QDialog::eventFilter(watched, event);
    // One row per opponent, or a whole line-up plus its separator: with 3 players, Down from row 5
    // goes to row 9 and Up goes to row 1.
    const int step = Players() == 2 ? 1 : Players() + 1;
    // With nothing chosen, Down starts at row 1, and Up finds no row because chosen - step is
    // below 1.
    const int chosen = selectedRec_ == 0 ? 0 : GridNET->currentRow() + 1;
    const int row = key == Qt::Key_Down ? (chosen == 0 ? 1 : chosen + step) : chosen - step;
    const auto* item = row >= 1 ? GridNET->item(row - 1, 0) : nullptr;
    if (item && !item->text().trimmed().isEmpty()) {
        GridNET_Click(row, 0);
        if (Players() == 2) GridNET->setCurrentCell(row - 1, 0);
    }
    // The key is always taken, so Qt never moves the current row away from the selection.
    return true;
}

void frmScoresNet::Command4_Click() {
    if (selectedRec_ == 0 || selectedRec_ > scoreLastRec_) {
        Label1->setText("Select a player");
        QApplication::beep();
        return;
    }
    if (box_.MsgBox("Are you sure you want to delete this opponent?", MbYesNo, "DELETE OPPONENT") !=
        AnswerYes)
        return;
    if (Players() == 2) {
        // The name is read from the current row, because the sorted rows do not follow record
        // order.
        const auto* item = GridNET->item(GridNET->currentRow(), 0);
        const std::string name = item ? item->text().toStdString() : std::string();
        if (DeleteOpponent(fileShown_, name) != DeleteOutcome::Deleted)
            box_.MsgBox("Opponent Not Found", MbInformation, "DELETE OPPONENT");
    } else {
        DeleteLineUp(fileShown_, selectedRec_, Players());
    }
    // Listing again also clears selectedRec_, so a deleted entry cannot be deleted a second time.
    ListAgain();
}

void frmScoresNet::Command2_Click() {
    if (box_.MsgBox("Are you sure you want to delete this entire score file?", MbYesNo, "DELETE PLAYER") !=
        AnswerYes)
        return;
    ClearGrid();
    std::error_code error;
    // A failed removal is not reported; the message below appears either way.
    fs::remove(fileShown_, error);
    box_.MsgBox("Score file eliminated.", MbExclamation, "DELETE Score File");
    // readUsers_ refreshes the same profile that profile_ refers to, so the checks below see the
    // new list.
    if (readUsers_) readUsers_();
    if (profile_.UserList.empty()) {
        close();
        return;
    }
    userIdx_ = std::min<int>(userIdx_, static_cast<int>(profile_.UserList.size()) - 1);
    CmdNext->setEnabled(profile_.UserList.size() > 1);
    // Shows the next player after the clamped entry, as the Next button does.
    CmdNext_Click();
}

} // namespace zarle
