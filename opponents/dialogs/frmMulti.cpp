/*
 * Runs the modal opponents setup dialog: the number of opponents (and, for one opponent, the
 * number of centers), each opponent seat's personality, ability level, comment set, sound set and
 * avatar, the player's own avatar, and game-wide switches for animations and personality sounds.
 * One frame shows one seat at a time, and the seat buttons switch between seats. Edits made in the
 * frame are pending until Save, which writes the profile and loads the seat into the running game
 * at once; ChangedSetting tracks unsaved edits, and leaving a seat or closing the dialog asks
 * whether to save them. The table size and center count reach the game state only through Done.
 * The animation and sound switches, and the avatar visibility box, change the game state as soon
 * as they are clicked.
 */
#include "opponents/dialogs/frmMulti.h"
#include "opponents/dialogs/AvatarBox.h"
#include "platform/units/QtText.h"

#include "opponents/DataFiles.h"
#include "opponents/dialogs/DialogLook.h"
#include "opponents/Personalities.h"
#include "opponents/PersonalityPacks.h"
#include "platform/controls/KeyboardChoices.h"
#include "base/text/VbText.h"
#include "engine/WebSites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zarle {

namespace {

constexpr int AvatarBox = 96; // pixels of the avatar picture

std::string S(const QString& text) {
    return text.toStdString();
}

// A name whose first byte is a NUL counts as empty, even if bytes follow it; an empty string stops
// at the first test, so name[0] is never read.
bool EmptySeatName(const std::string& name) {
    return Trim(name).empty() || name[0] == '\0';
}

// A seat left out of a smaller table keeps its side pile but no hand or hold piles.
void ClearSlotsAndHolds(SeatRecord& seat) {
    seat.Slots = {};
    seat.HoldCards = {};
    seat.HoldInfo = {};
}

} // namespace

// The sound editor is built before LayOut and Connect because they place its frame and wire its
// buttons, and Form_Load runs last because it relies on every control.
frmMulti::frmMulti(SetupSession& session, QWidget* parent)
    : OpponentChoiceForm(parent), session_(session), s_(session.Game()), profile_(session.Profile()) {
    setObjectName("frmMulti");
    setWindowTitle("Opponents Setup");
    setModal(true);
    BuildControls();
    BuildSoundEditor();
    LayOut();
    Connect();
    Form_Load();
}

void frmMulti::BuildControls() {
    Label1 = new QLabel("Choose the number of Opponents you would like to play against:", this);
    const char* counts[] = {"1 Opponent", "2 Opponents", "3 Opponents"};
    for (int i = 0; i < 3; ++i) Option1[i] = new QRadioButton(counts[i], this);
    OwnChoice(*this, Option1);
    fraCenters = new QGroupBox(this);
    optCenters = {new QRadioButton("3 Centers", fraCenters), new QRadioButton("4 Centers", fraCenters)};
    lblChoose = new QLabel(this);
    lblChoose->setWordWrap(true);
    const char* seats[] = {"Opponent 1", "Opponent 2", "Opponent 3", "Player"};
    for (int i = 0; i < 4; ++i) CmdSetup[i] = new QPushButton(seats[i], this);

    Frame1 = new QGroupBox("Setup for Opponent 1 ", this);
    const char* fields[] = {"Opponent Personality:", "Ability Level:", "Comment File:", "Sound File:"};
    for (int i = 0; i < 4; ++i) lblOppSet[i] = new QLabel(fields[i], Frame1);
    CboOpponent = new QComboBox(Frame1);
    lblDescription = new QLabel("Description", Frame1);
    lblDescription->setWordWrap(true);
    CboOppLevel = new QComboBox(Frame1);
    CboComment = new QComboBox(Frame1);
    OptWav = {new QRadioButton("Default", Frame1), new QRadioButton("Custom", Frame1)};
    cmdSounds = new QPushButton("Change Sounds", Frame1);
    lblNoSoundNow = new QLabel(Frame1);
    lblAvatar = new QLabel("Avatar:", Frame1);
    imgOppAvatar = new QLabel(Frame1);
    imgOppAvatar->setFixedSize(AvatarBox, AvatarBox);
    imgOppAvatar->setAlignment(Qt::AlignCenter);
    imgOppAvatar->setFrameShape(QFrame::StyledPanel);
    HScrollAvatar = new QScrollBar(Qt::Horizontal, Frame1);
    ChoosesByKeys(*HScrollAvatar);
    ckShowAvatar = new QCheckBox("Show Avatar", Frame1);
    ckNoPlayerAvatar = new QCheckBox("Show Player Avatar", Frame1);
    lblPlayer = new QLabel(Frame1);
    Command1 = new QPushButton("Add new Avatar", Frame1);
    CmdApply = new QPushButton("Save Opponent", Frame1);

    fraGeneral = new QGroupBox("Personality Adjustment", this);
    Label2 = new QLabel("General Game settings that can be disabled:", fraGeneral);
    const char* switches[] = {"Disable Win Game Animation", "Disable Lose Game Animation",
                              "Disable Personality Sounds"};
    for (int i = 0; i < 3; ++i) Check1[i] = new QCheckBox(switches[i], fraGeneral);

    cmdDone = new QPushButton("&Done", this);
    cmdCancel = new QPushButton("&Cancel", this);
}

void frmMulti::LayOut() {
    auto* counts = new QHBoxLayout;
    for (QRadioButton* option : Option1) counts->addWidget(option);
    counts->addStretch();
    auto* centers = new QHBoxLayout(fraCenters);
    centers->setContentsMargins(8, 2, 8, 2);
    for (QRadioButton* option : optCenters) centers->addWidget(option);
    // Only a two-player table chooses its centers; the box's room stays, so that the window keeps
    // its size and Done stays under the pointer whatever the number of opponents.
    QSizePolicy keepRoom = fraCenters->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    fraCenters->setSizePolicy(keepRoom);
    counts->addWidget(fraCenters);

    auto* seatButtons = new QHBoxLayout;
    for (QPushButton* b : CmdSetup) seatButtons->addWidget(b);

    auto* sounds = new QHBoxLayout;
    for (QRadioButton* option : OptWav) sounds->addWidget(option);
    sounds->addStretch();
    sounds->addWidget(cmdSounds);

    // The seat's fields on the left, its avatar beside them.
    auto* seat = new QGridLayout(Frame1);
    seat->addWidget(lblOppSet[0], 0, 0);
    seat->addWidget(CboOpponent, 0, 1);
    seat->addWidget(lblDescription, 1, 1);
    seat->addWidget(lblOppSet[1], 2, 0);
    seat->addWidget(CboOppLevel, 2, 1);
    seat->addWidget(lblOppSet[2], 3, 0);
    seat->addWidget(CboComment, 3, 1);
    seat->addWidget(lblOppSet[3], 4, 0);
    seat->addLayout(sounds, 4, 1);
    seat->addWidget(lblNoSoundNow, 5, 1);
    seat->addWidget(ckShowAvatar, 6, 0, 1, 2);
    seat->addWidget(ckNoPlayerAvatar, 7, 0, 1, 2);
    // The player's seat has no fields: its help line takes their place.
    seat->addWidget(lblPlayer, 0, 0, 6, 2, Qt::AlignTop);
    seat->addWidget(lblAvatar, 0, 2);
    seat->addWidget(imgOppAvatar, 1, 2, 4, 1, Qt::AlignCenter);
    seat->addWidget(HScrollAvatar, 5, 2);
    seat->addWidget(Command1, 6, 2);
    seat->addWidget(CmdApply, 8, 2, Qt::AlignBottom);
    seat->setColumnStretch(1, 1);

    auto* general = new QVBoxLayout(fraGeneral);
    general->addWidget(Label2);
    for (QCheckBox* c : Check1) general->addWidget(c);

    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch();
    closeButtons->addWidget(cmdDone);
    closeButtons->addWidget(cmdCancel);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addLayout(counts);
    left->addWidget(lblChoose);
    left->addLayout(seatButtons);
    left->addWidget(Frame1);
    left->addWidget(fraGeneral);
    left->addStretch();
    left->addLayout(closeButtons);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left);
    whole->addWidget(Frame2, 0, Qt::AlignTop);
    // The window follows its contents' size, so it shrinks or grows as seat fields are hidden or
    // the sound editor is shown.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMulti::Connect() {
    for (int i = 0; i < 3; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    for (int i = 0; i < 2; ++i) {
        connect(optCenters[i], &QRadioButton::clicked, this, [this, i] { optCenters_Click(i); });
        connect(OptWav[i], &QRadioButton::clicked, this, [this, i] { OptWav_Click(i); });
    }
    for (int i = 0; i < 4; ++i)
        connect(CmdSetup[i], &QPushButton::clicked, this, [this, i] { CmdSetup_Click(i); });
    // activated fires only on a user's pick, so the setCurrentIndex/setCurrentText calls made
    // while showing a seat do not reset it or mark it changed.
    connect(CboOpponent, &QComboBox::activated, this, [this] { CboOpponent_Click(); });
    connect(CboOppLevel, &QComboBox::activated, this, [this] { CboOppLevel_Click(); });
    connect(CboComment, &QComboBox::activated, this, [this] { CboComment_Click(); });
    // Like the game's scroll bars, this one reports a change made from code too.
    connect(HScrollAvatar, &QScrollBar::valueChanged, this, [this] { HScrollAvatar_Change(); });
    connect(ckNoPlayerAvatar, &QCheckBox::clicked, this, [this] { ckNoPlayerAvatar_Click(); });
    connect(ckShowAvatar, &QCheckBox::clicked, this, [this] { ckShowAvatar_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    for (QCheckBox* c : Check1) connect(c, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(CmdApply, &QPushButton::clicked, this, [this] { CmdApply_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    connect(cmdSounds, &QPushButton::clicked, this, [this] { cmdSounds_Click(); });
    for (int i = 1; i < SoundEvents; ++i)
        connect(OptPlay[i], &QRadioButton::clicked, this, [this, i] { OptPlay_Click(i); });
    connect(CmdChangeSound, &QPushButton::clicked, this, [this] { CmdChangeSound_Click(); });
    connect(cmdResetSounds, &QPushButton::clicked, this, [this] { cmdResetSounds_Click(); });
    connect(CmdSaveSounds, &QPushButton::clicked, this, [this] { CmdSaveSounds_Click(); });
}

void frmMulti::Form_Load() {
    FitToScreen(*this, s_.ScreenTwips);
    lblChoose->setText(
        "Click on the buttons below to customize each Opponent's Setup and your Player Avatar.");
    session_.Ports().Players.ReadAvatars();
    // Avatar positions are 1-based, and position p shows Avatars[p - 1]; with no avatars, the
    // range is 1..1 and the bar is disabled.
    HScrollAvatar->setRange(1, std::max<int>(1, static_cast<int>(profile_.Avatars.size())));
    HScrollAvatar->setEnabled(!profile_.Avatars.empty());
    ckShowAvatar->setChecked(session_.Ports().Ports().View.IsVisible({Ctl::ImgAvatar}));
    for (const char* level : {"Average", "Clever", "Ruthless"}) CboOppLevel->addItem(level);
    // A stored level outside 0..2 is clamped to the nearest entry, so 5 shows as Ruthless and -1
    // as Average.
    const int16_t level = std::clamp<int16_t>(profile_.PlayerRec.Seats[1].Level, 0, 2);
    CboOppLevel->setCurrentIndex(level);
    // Only opponent 1's level is primed here; the other seats fill their entries when they are
    // first shown.
    levelChoice_[0] = level;
    Check1[0]->setChecked(s_.NoWinAnimation);
    Check1[1]->setChecked(s_.NoLoseAnimation);
    if (s_.NumPlayers == 2) {
        fraCenters->show();
        optCenters[s_.NumCenters != 3 ? 1 : 0]->setChecked(true);
    }
    // Starting from the table in force lets Done tell whether the count or centers were changed at
    // all.
    chosenPlayers_ = s_.NumPlayers;
    chosenCenters_ = s_.NumCenters;
    CmdApply->setEnabled(false);
    SetWide(false);
}

// Sound choices are locked and the "Disable Personality Sounds" switch is ticked, with its handler
// run, so the game's sound level drops too.
void frmMulti::MarkSoundsOff() {
    for (QRadioButton* option : OptWav) option->setEnabled(false);
    Check1[2]->setChecked(true);
    Check1_Click();
}

bool frmMulti::IsWide() const {
    return !Frame2->isHidden();
}

// Frame2 is the wide part of the window; hiding it also hides imgPoint, and the layout is
// recomputed at once so the fixed-size window shrinks.
void frmMulti::SetWide(bool wide) {
    Frame2->setVisible(wide);
    if (!wide) imgPoint->hide();
    layout()->activate();
}

// Example: "3 Opponents" (index 2) gives chosenPlayers_ = 4 and four centers, enables all three
// opponent buttons, and opens Opponent 3's seat; "1 Opponent" (index 0) gives 2 players and opens
// Opponent 1.
void frmMulti::Option1_Click(int index) {
    if (index == 0) {
        chosenPlayers_ = 2;
        CmdSetup[1]->setEnabled(false);
        CmdSetup[2]->setEnabled(false);
        fraCenters->show();
        // A two-player table with four centers keeps its choice.
        if (s_.NumPlayers != 2 || s_.NumCenters == 3) {
            optCenters[0]->setChecked(true);
            chosenCenters_ = 3;
        }
    } else {
        chosenPlayers_ = 3;
        CmdSetup[1]->setEnabled(true);
        CmdSetup[2]->setEnabled(false);
        optCenters[1]->setChecked(true);
        chosenCenters_ = 4;
        fraCenters->hide();
        if (index == 2) {
            chosenPlayers_ = 4;
            CmdSetup[2]->setEnabled(true);
        }
    }
    // The option's index is also the seat index of the highest opponent now at the table, so that
    // seat is opened.
    CmdSetup_Click(index);
}

void frmMulti::optCenters_Click(int index) {
    chosenCenters_ = index == 1 ? 4 : 3;
}

// The save question is asked only when leaving for another seat; reopening the same seat reloads
// its stored values over any pending edit.
void frmMulti::CmdSetup_Click(int index) {
    if (index != currentSlot_ && ChangedSetting) AskSaveSettings(currentSlot_);
    SetWide(false);
    if (index == PlayerSlot)
        ShowPlayerSeat();
    else
        ShowOpponentSeat(index);
    layout()->activate(); // the window fits the seat's controls at once
}

// Seat index 0..2 maps to profile seat k = index + 1.
void frmMulti::ShowOpponentSeat(int index) {
    const int k = index + 1;
    lblAvatar->setText("Avatar:");
    CmdApply->setText("Save Opponent");
    for (QWidget* w : std::initializer_list<QWidget*>{CboOpponent, CboOppLevel, CboComment, lblDescription,
                                                      cmdSounds, ckShowAvatar, OptWav[0], OptWav[1]})
        w->show();
    // The "sounds off" line is shown only when Check1_Click has set its text.
    lblNoSoundNow->setVisible(!lblNoSoundNow->text().isEmpty());
    for (QLabel* label : lblOppSet) label->show();
    ckNoPlayerAvatar->hide();
    lblPlayer->hide();
    currentSlot_ = index;
    Frame1->setTitle("Setup for Opponent" + Q(Str(k)));

    OpponentSlot& seat = profile_.PlayerRec.Seats[k];
    // Filling happens before setupName_ is taken, so an empty seat's newly stored personality
    // counts as the one it had.
    if (EmptySeatName(seat.Name)) FillEmptySeat(index);
    setupName_ = Trim(seat.Name);
    // A personality whose file has gone still shows under its name (it plays as the lead one).
    if (CboOpponent->findText(Q(setupName_)) < 0) CboOpponent->addItem(Q(setupName_));
    CboOpponent->setCurrentText(Q(setupName_));
    ShowDescription();
    const int16_t level = std::clamp<int16_t>(seat.Level, 0, 2);
    CboOppLevel->setCurrentIndex(level);
    SetAvatarScroll(Trim(seat.Avatar));
    // Called directly because setValue emits nothing when the position does not move, and the
    // chosen avatar must still follow it.
    HScrollAvatar_Change();
    const int set = seat.SoundSet == 1 ? 1 : 0;
    OptWav[set]->setChecked(true);
    OptWav_Click(set);
    // The seat's own file wins over the scroll bar's pick, so an avatar missing from the list
    // still shows.
    chosenAvatar_ = Trim(seat.Avatar);
    ShowAvatarPicture(chosenAvatar_);
    levelChoice_[index] = level;
    SaveOpponentChoice(*this, session_, k);
    // The show steps above call Changed() through the scroll and sound handlers, so the seat is
    // marked unchanged only after them.
    ChangedSetting = false;
    ChangedPerson = false;
    CmdApply->setEnabled(false);
}

// An empty seat takes the personality at the same place in the list (the first one when the list
// is shorter) with its own picture and comments, and is stored at once.
void frmMulti::FillEmptySeat(int index) {
    OpponentSlot& seat = profile_.PlayerRec.Seats[index + 1];
    const int count = CboOpponent->count();
    // Example: with two personalities listed, seats 0 and 1 take entries 0 and 1, and seat 2 falls
    // back to entry 0.
    const std::string name = count == 0      ? std::string(LeadPersonality)
                             : index < count ? S(CboOpponent->itemText(index))
                                             : S(CboOpponent->itemText(0));
    seat.Name = name;
    seat.Level = 0;
    seat.Avatar = name + ".jpg";
    SetAvatarScroll(seat.Avatar);
    seat.SoundSet = 0;
    seat.Comments = S(CboComment->currentText());
    if (seat.Comments.empty()) seat.Comments = DefaultCommentSet;
    session_.WriteProfile();
}

// A stored player avatar ticks the box and selects it; otherwise the picture is blank and
// chosenAvatar_ is empty, which Save stores as no avatar.
void frmMulti::ShowPlayerSeat() {
    if (!s_.AvatarFile.empty()) {
        ckNoPlayerAvatar->setChecked(true);
        SetAvatarScroll(s_.AvatarFile);
        chosenAvatar_ = s_.AvatarFile;
        ShowAvatarPicture(chosenAvatar_);
    } else {
        ckNoPlayerAvatar->setChecked(false);
        chosenAvatar_.clear();
        imgOppAvatar->clear();
    }
    ckNoPlayerAvatar->show();
    lblPlayer->show();
    ckShowAvatar->hide();
    Frame1->setTitle("Setup for Player");
    for (QWidget* w : std::initializer_list<QWidget*>{CboOpponent, CboOppLevel, CboComment, OptWav[0],
                                                      OptWav[1], lblDescription, lblNoSoundNow, cmdSounds})
        w->hide();
    for (QLabel* label : lblOppSet) label->hide();
    lblAvatar->setText("Your Avatar:");
    lblPlayer->setText("If you would like to use your own picture during your turn\n"
                       "for multiplayer games, check the Show Player Avatar box\n"
                       "and select a picture.");
    CmdApply->setText("Save Player");
    ChangedSetting = false;
    currentSlot_ = PlayerSlot;
}

// Choosing a personality resets the seat to that personality's defaults: the avatar named after
// it, Average level, the first comment set and default sounds.
void frmMulti::CboOpponent_Click() {
    const std::string name = S(CboOpponent->currentText());
    SetAvatarScroll(name + ".jpg");
    ShowAvatarPicture(name + ".jpg");
    CboOppLevel->setCurrentIndex(0);
    // levelChoice_ has entries only for opponent seats, so the player's slot never writes into it.
    if (currentSlot_ < PlayerSlot) levelChoice_[currentSlot_] = 0;
    ShowDescription();
    CboComment->setCurrentIndex(0);
    OptWav[0]->setChecked(true);
    OptWav_Click(0);
    SetWide(false);
    ChangedPerson = true;
    Changed();
}

// The first line of the personality's file, as the personality scan read it.
void frmMulti::ShowDescription() {
    // Descriptions run parallel to the combo entries; a name appended for a missing personality
    // lies past their end and gets a blank line.
    const auto& descriptions = s_.Personalities[0];
    const int at = CboOpponent->currentIndex();
    lblDescription->setText(at >= 0 && at < static_cast<int>(descriptions.size()) ? Q(descriptions[at]) : "");
}

void frmMulti::CboOppLevel_Click() {
    if (currentSlot_ < PlayerSlot)
        levelChoice_[currentSlot_] = static_cast<int16_t>(CboOppLevel->currentIndex());
    Changed();
}

void frmMulti::CboComment_Click() {
    Changed();
}

// Every edit handler ends here, which enables Save and arms the save question.
void frmMulti::Changed() {
    ChangedSetting = true;
    CmdApply->setEnabled(true);
}

void frmMulti::HScrollAvatar_Change() {
    const int at = HScrollAvatar->value();
    // Example: position 3 chooses Avatars[2]; an out-of-range position chooses no file.
    chosenAvatar_ =
        at >= 1 && at <= static_cast<int>(profile_.Avatars.size()) ? profile_.Avatars[at - 1] : "";
    ShowAvatarPicture(chosenAvatar_);
    Changed();
}

void frmMulti::SetAvatarScroll(const std::string& name) {
    const auto& avatars = profile_.Avatars;
    // List entries are trimmed before comparing; the name given is compared as it stands.
    const auto match = std::ranges::find_if(avatars, [&](const std::string& a) { return Trim(a) == name; });
    // A name not in the list falls back to position 1.
    HScrollAvatar->setValue(match == avatars.end() ? 1 : static_cast<int>(match - avatars.begin()) + 1);
}

void frmMulti::ShowAvatarPicture(const std::string& file) {
    ShowSeatAvatar(*imgOppAvatar, s_.AppPath, file);
}

void frmMulti::ckNoPlayerAvatar_Click() {
    if (!ckNoPlayerAvatar->isChecked()) {
        imgOppAvatar->clear();
        chosenAvatar_.clear();
        Changed();
        return;
    }
    // Ticking the box selects the first avatar; when the bar is already there, setValue would emit
    // nothing, so the handler is run directly.
    if (HScrollAvatar->value() != 1)
        HScrollAvatar->setValue(1);
    else
        HScrollAvatar_Change();
}

void frmMulti::ckShowAvatar_Click() {
    // Applies to the game's view at once, and Cancel does not undo it.
    session_.Ports().Ports().View.SetVisible({Ctl::ImgAvatar}, ckShowAvatar->isChecked());
}

// The imported picture is chosen at once.
void frmMulti::Command1_Click() {
    Profiles& players = session_.Ports().Players;
    // ImportedAvatar is cleared before the import so that a value set afterwards shows a picture
    // was actually added; if none was, the old value is put back.
    const std::string before = profile_.ImportedAvatar;
    profile_.ImportedAvatar.clear();
    players.Get_Avatars();
    players.ReadAvatars();
    HScrollAvatar->setRange(1, std::max<int>(1, static_cast<int>(profile_.Avatars.size())));
    HScrollAvatar->setEnabled(!profile_.Avatars.empty());
    if (profile_.ImportedAvatar.empty()) {
        profile_.ImportedAvatar = before;
        return;
    }
    // Moving the bar to the new picture selects it through valueChanged.
    SetAvatarScroll(profile_.ImportedAvatar);
}

void frmMulti::Check1_Click() {
    // These flags are written to the game state on every click, not on Save or Done.
    s_.NoWinAnimation = Check1[0]->isChecked();
    s_.NoLoseAnimation = Check1[1]->isChecked();
    if (Check1[2]->isChecked()) {
        // Only the full sound level is lowered; a level already below it is kept.
        if (s_.SoundLevel == AllSounds) s_.SoundLevel = FewerSounds;
        // Running OptWav_Click(0) also marks the open seat changed, so the default sound set is
        // offered for saving.
        OptWav[0]->setChecked(true);
        OptWav_Click(0);
        for (QRadioButton* option : OptWav) option->setEnabled(false);
        lblNoSoundNow->setText("Personality sounds are turned off.");
        lblNoSoundNow->setVisible(currentSlot_ != PlayerSlot);
        SetWide(false);
    } else {
        // Clearing the switch always restores the full sound level.
        if (s_.SoundLevel != AllSounds) s_.SoundLevel = AllSounds;
        for (QRadioButton* option : OptWav) option->setEnabled(true);
        lblNoSoundNow->clear();
        lblNoSoundNow->hide();
    }
}

void frmMulti::OptWav_Click(int index) {
    soundSetChoice_ = index;
    const bool custom = index == 1;
    cmdSounds->setEnabled(custom);
    // The custom sound set's buttons are usable only while "Custom" is chosen.
    CmdChangeSound->setEnabled(custom);
    CmdSaveSounds->setEnabled(custom);
    Changed();
}

void frmMulti::CmdApply_Click() {
    // The button's text, set when a seat is shown, tells the player's seat from an opponent's.
    if (CmdApply->text() == "Save Player") {
        s_.AvatarFile = chosenAvatar_;
    } else {
        const int k = currentSlot_ + 1;
        OpponentSlot& seat = profile_.PlayerRec.Seats[k];
        seat.Name = S(CboOpponent->currentText());
        CheckPersonalitySounds();
        seat.Level = levelChoice_[currentSlot_];
        seat.Avatar = Trim(chosenAvatar_);
        seat.Comments = Trim(S(CboComment->currentText()));
        seat.SoundSet = static_cast<int16_t>(soundSetChoice_);
        // Choosing the no-comment set turns comments off game-wide and blanks entries 1 through 33
        // of the comment table.
        if (seat.Comments == NoCommentSet) {
            s_.NoComments = true;
            std::fill(s_.Comments.begin() + 1, s_.Comments.begin() + 34, std::string());
        } else {
            s_.NoComments = false;
        }
        // The sounds installed for the personality the seat had go, unless another seat keeps it.
        if (Trim(seat.Name) != setupName_ && setupName_ != LeadPersonality) {
            const auto& seats = profile_.PlayerRec.Seats;
            const bool kept = std::any_of(seats.begin() + 1, seats.end(), [&](const OpponentSlot& other) {
                return Trim(other.Name) == setupName_;
            });
            if (!kept) RemovePackSounds(s_.AppPath, setupName_);
        }
        session_.WriteProfile();
        // Opponent k goes into game seat k + 1, so opponent 1 loads into seat 2.
        session_.Ports().Ports().Calls.LoadOpponentSeat(s_.Seat(k + 1), k, seat);
        // A damaged comment set or personality the seat was loaded from is told now, not at the
        // next start, when the repair has left nothing to tell.
        session_.Ports().Players.ReportDamage();
        // A set moved aside as damaged is offered no more, and the box shows what the seat says now.
        session_.Ports().Players.ReadComments();
        FillCommentList(*this, profile_);
        SaveOpponentChoice(*this, session_, k);
        // Only the first opponent's save triggers ChangePerson.
        if (k == 1) session_.Ports().Players.ChangePerson();
        // The saved name becomes the baseline for the next save's pack-sound check.
        setupName_ = Trim(seat.Name);
        ChangedPerson = false;
    }
    ChangedSetting = false;
    CmdApply->setEnabled(false);
}

void frmMulti::CheckPersonalitySounds() {
    // The flag is set before any test, so only the first save in the dialog can show the message.
    if (soundsWarned_) return;
    soundsWarned_ = true;
    // No message is shown for the lead personality or when the Quenor pack folder is present.
    if (S(CboOpponent->currentText()) == LeadPersonality || PackFolder(s_.AppPath, "Quenor")) return;
    const std::string crlf(CRLF);
    session_.Ports().Ports().Box.MsgBox(
        "Quenor and Vova's personality sounds were not found." + crlf + crlf +
            "You can download them separately from" + crlf + "the downloads page, " +
            std::string(DownloadsPage) + crlf + crlf +
            "You can still use these personalities but only Zarle's personality "
            "currently has sounds.",
        MbInformation, "Missing Personality Sounds");
}

// Called before the seat changes, so Yes saves the seat being left, through its button's current
// text.
void frmMulti::AskSaveSettings(int slot) {
    const std::string question = slot < PlayerSlot
                                     ? "Did you want to save Opponent" + Str(slot + 1) + "'s settings?"
                                     : std::string("Did you want to save your Avatar?");
    if (session_.Ports().Ports().Box.MsgBox(question, MbYesNo, "Save Settings?") == AnswerYes)
        CmdApply_Click();
    else
        CmdApply->setEnabled(false);
    // Either answer clears the pending mark, so the question is not asked twice.
    ChangedSetting = false;
}

void frmMulti::cmdDone_Click() {
    if (ChangedSetting) AskSaveSettings(currentSlot_);
    // An unchanged table size and center count are reported as a cancel, so the caller rebuilds
    // nothing.
    if (chosenPlayers_ == s_.NumPlayers && chosenCenters_ == s_.NumCenters) dialogCancelled_ = true;
    // When a three- or four-player table drops to two players and CardStyle is 6 or above, seats 3
    // and 4 lose their hand and hold piles.
    if (!dialogCancelled_ && s_.CardStyle >= 6 && chosenPlayers_ == 2 && s_.NumPlayers != 2) {
        for (int seat : {3, 4}) ClearSlotsAndHolds(s_.Seat(seat));
    }
    // A center count of zero leaves the game's value unchanged.
    if (chosenCenters_ != 0) s_.NumCenters = static_cast<int16_t>(chosenCenters_);
    s_.NumPlayers = static_cast<int16_t>(chosenPlayers_);
    closing_ = true;
    accept();
}

void frmMulti::cmdCancel_Click() {
    dialogCancelled_ = true;
    closing_ = true;
    // The save question is still asked, but byUser is false, so dialogCancelled_ is set only by
    // the line above.
    QueryUnload(false);
    // The base reject is called directly, so the override below does not ask a second time.
    QDialog::reject();
}

void frmMulti::QueryUnload(bool byUser) {
    if (ChangedSetting) AskSaveSettings(currentSlot_);
    // Only a close by the user marks the dialog cancelled here.
    if (byUser) dialogCancelled_ = true;
}

// Escape and the close box (through the dialog's close event).
void frmMulti::reject() {
    // closing_ ensures the save question runs at most once, whichever way the dialog is closed.
    if (!closing_) {
        closing_ = true;
        QueryUnload(true);
    }
    QDialog::reject();
}

} // namespace zarle
