// The preferences dialog's window: three tabs with their controls, and the buttons under them.

#include "persistence/dialogs/frmOptions.h"

#include "platform/controls/KeyboardChoices.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/help/HelpButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <span>

namespace zarle {

namespace {

constexpr const char* StyleNames[] = {"",       "Quenor",   "Artsy", "Shout", "Zarle's",
                                      "Viking", "Standard", "Steel", "Tile"};
constexpr const char* SampleTip =
    "If the numbers don't look right, see the instructions under the HELP menu.";
constexpr int FontSampleMinWidth = 420;
constexpr int FontSampleHeight = 132;
constexpr int TableThumbWidth = 96;
constexpr int TableThumbHeight = 72;
constexpr int SwatchSize = 40;

Label* NewLabel(const QString& caption, QWidget* parent, bool wrap = false) {
    auto* label = new Label(parent);
    label->SetCaption(caption);
    label->SetWordWrap(wrap);
    return label;
}

} // namespace

frmOptions::frmOptions(GameState& game, ProfileState& profile, PreferencesBoard& board, HelpPort& help,
                       bool largeFonts, QWidget* parent)
    : QDialog(parent), s_(game), profile_(profile), board_(board), help_(help), largeFonts_(largeFonts),
      pickColor_([](const QColor& start, QWidget* owner) { return ShowColor(start, owner); }),
      previewBank_(game.AppPath), component_(previewBank_) {
    // Sets up the dialog. The member order in the header builds previewBank_ from the game's
    // AppPath before component_ is bound to it. pickColor_ starts as the platform colour dialog,
    // which SetColorPicker can replace.
    setObjectName("frmOptions");
    setWindowTitle("Preferences");
    setModal(true);

    // The tabs are built in the order 0 card, 1 deck, 2 font. These indices are the ones
    // tbsOptions_Click, Pending and ApplyTabs switch on.
    tbsOptions = new QTabWidget(this);
    FrmOp[0] = BuildCardTab();
    FrmOp[1] = BuildDeckTab();
    FrmOp[2] = BuildFontTab();
    const char* captions[] = {"Pick a Card", "Deck Styles", "Font Properties"};
    const char* tips[] = {"Set Card Style", "Set Deck Style", "Set Font "};
    for (int tab = 0; tab < 3; ++tab) {
        FrmOp[static_cast<size_t>(tab)]->setObjectName(QString("Group%1").arg(tab + 1));
        tbsOptions->addTab(FrmOp[static_cast<size_t>(tab)], captions[tab]);
        tbsOptions->setTabToolTip(tab, tips[tab]);
    }

    // Help sits on the left, past a stretch from OK, Cancel and Apply. OK is the default button,
    // so Enter acts as OK.
    cmdOK = new QPushButton("&OK", this);
    cmdCancel = new QPushButton("&Cancel", this);
    CmdApply = new QPushButton("&Apply", this);
    cmdHelp = new QPushButton("&Help", this);
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdOK, cmdCancel, CmdApply}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsOptions);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only after the tabs are added, so adding them calls no handler. From then on each
    // change of tab prepares the new tab and sets Apply from what it has pending.
    connect(tbsOptions, &QTabWidget::currentChanged, this, &frmOptions::tbsOptions_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    // Cancel closes without applying anything further. What an earlier Apply put in force stays.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdApply, &QPushButton::clicked, this, &frmOptions::CmdApply_Click);
    ConnectHelpButton(*cmdHelp, *cmdOK, [this] { help_.ShowHelp("preferences"); });
    // Ctrl+Tab steps through the tabs wherever the focus is, and from the last to the first.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [this] { tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % tbsOptions->count()); });
    // Runs last because it needs every control and connection. Checking the current style's radio
    // button goes through OptCard_Click, which draws the samples. Because chosen and applied
    // styles are equal there, Apply stays off.
    Form_Load();
}

// The child widgets go with the dialog as their Qt parent. The pointer members own nothing.
frmOptions::~frmOptions() = default;

// A tab's controls count in the dialog's size only once they have shown: every tab shows once
// at the start, so the dialog has the size of the largest from the first and never grows later.
void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show steps through the tabs.
    if (everyTabShown_) return;
    everyTabShown_ = true;
    // With signals blocked, the stepping calls no tbsOptions_Click. No tab is prepared and no
    // tab's changes are cleared.
    const QSignalBlocker quiet(tbsOptions);
    const int current = tbsOptions->currentIndex();
    for (int tab = 0; tab < tbsOptions->count(); ++tab) tbsOptions->setCurrentIndex(tab);
    // Returns to the tab that was showing before the stepping.
    tbsOptions->setCurrentIndex(current);
    // Sized now, before the window is on the screen.
    layout()->activate();
}

// Card pictures start at CardSize(): 71 by 96, or 59 by 80 with large fonts. DisplayCardSize
// refits them later, with or without a border.
PictureBox* frmOptions::NewCardPicture(QWidget* parent) {
    auto* box = new PictureBox(parent);
    box->SetBackColor(palette().color(QPalette::Window));
    box->setFixedSize(CardSize());
    return box;
}

QWidget* frmOptions::BuildCardTab() {
    auto* tab = new QWidget;
    // The caption is left empty here; Form_Load fills it in.
    LblImage[4] = NewLabel("", tab, true);

    Label8 = NewLabel("Numbers only:", tab);
    auto* numbers = new QVBoxLayout;
    numbers->addWidget(Label8);
    // Styles 1 to 5 are the numbers-only column. Each radio button is stored at its style number,
    // so OptCard[0] stays null.
    for (int style = 1; style <= 5; ++style) {
        OptCard[static_cast<size_t>(style)] = new QRadioButton(StyleNames[style], tab);
        numbers->addWidget(OptCard[static_cast<size_t>(style)]);
    }
    numbers->addStretch(1);

    // The whole-face styles, each beside a small card of its sheet.
    auto* faces = new QGridLayout;
    faces->setVerticalSpacing(4);
    // Styles 6 to 8 take rows 0 to 2, each with a thumbnail frame. The stretch in row 3 keeps them
    // at the top.
    for (int style = 6; style <= 8; ++style) {
        const int row = style - 6;
        OptCard[static_cast<size_t>(style)] = new QRadioButton(StyleNames[style], tab);
        auto* frame = new QGroupBox(tab);
        frame->setObjectName(QString("fraSample%1").arg(row + 2));
        auto* inFrame = new QHBoxLayout(frame);
        inFrame->setContentsMargins(3, 3, 3, 3);
        // The reference fills picOptions[1..3]. DrawSheetThumbnails reaches the same slots as
        // style minus 5.
        PictureBox*& thumb = picOptions[static_cast<size_t>(row + 1)];
        thumb = new PictureBox(frame);
        thumb->SetBackColor(palette().color(QPalette::Window));
        inFrame->addWidget(thumb);
        faces->addWidget(OptCard[static_cast<size_t>(style)], row, 0);
        faces->addWidget(frame, row, 1);
    }
    faces->setRowStretch(3, 1);
    // The span starts at 1 so the null slot OptCard[0] is left out.
    OwnChoice(*tab, std::span(OptCard).subspan(1));

    auto* samples = new QGridLayout;
    samples->setSpacing(6);
    // Six samples fill a grid three wide. For example, rank 7 is k = 3, which lands at row 1,
    // column 0.
    for (size_t k = 0; k < std::size(SampleRanks); ++k) {
        PictureBox* sample = NewCardPicture(tab);
        sample->setToolTip(SampleTip);
        // Keyed by rank, so DrawSamples finds each sample's box from SampleRanks alone.
        FilePic[SampleRanks[k]] = sample;
        samples->addWidget(sample, static_cast<int>(k / 3), static_cast<int>(k % 3));
    }

    fraSound = new QGroupBox("Card Sound Effects and Skins", tab);
    // Index 0 is wood and 1 is metallic. OptCard_Click selects 1 only for the Steel style.
    OptSound[0] = new QRadioButton(" Wood", fraSound);
    OptSound[1] = new QRadioButton(" Metallic", fraSound);
    auto* sound = new QHBoxLayout(fraSound);
    sound->addWidget(OptSound[0]);
    sound->addWidget(OptSound[1]);
    sound->addStretch(1);

    auto* choices = new QHBoxLayout;
    choices->addLayout(numbers);
    choices->addSpacing(12);
    choices->addLayout(faces);
    choices->addSpacing(18);
    choices->addLayout(samples);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(LblImage[4]);
    layout->addLayout(choices);
    layout->addWidget(fraSound);

    // toggled fires both for the button turning off and the one turning on. Only the one turning
    // on calls the handler, so one choice makes one call.
    for (int style = 1; style <= 8; ++style)
        connect(OptCard[static_cast<size_t>(style)], &QRadioButton::toggled, this, [this, style](bool on) {
            if (on) OptCard_Click(style);
        });
    for (int skin = 0; skin <= 1; ++skin)
        connect(OptSound[static_cast<size_t>(skin)], &QRadioButton::toggled, this, [this, skin](bool on) {
            if (on) OptSound_Click(skin);
        });
    for (const int rank : SampleRanks)
        connect(&FilePic[rank]->Events(), &ControlEvents::Click, this,
                [this] { CmdApply->setEnabled(false); });
    return tab;
}

QWidget* frmOptions::BuildDeckTab() {
    auto* tab = new QWidget;
    LblImage[2] = NewLabel("", tab, true);
    Label1 = NewLabel("Current Selection:", tab);
    picCardBack = NewCardPicture(tab);
    picCardBack->setObjectName("picCardBack");
    // The maximum is set later, in PrepareDeckTab, from the number of backs. Page step 1 makes a
    // click in the trough move one design at a time.
    HScrollBacks = new QScrollBar(Qt::Horizontal, tab);
    ChoosesByKeys(*HScrollBacks);
    HScrollBacks->setObjectName("HScrollBacks");
    HScrollBacks->setPageStep(1);
    // FilePic[15] previews the deck as it is in force or as Apply will put it.
    FilePic[15] = NewCardPicture(tab);
    FilePic[15]->setToolTip("Current Deck Preview");

    auto* selection = new QGridLayout;
    selection->addWidget(Label1, 0, 0, 1, 2);
    selection->addWidget(picCardBack, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    selection->addWidget(FilePic[15], 1, 1, Qt::AlignLeft | Qt::AlignTop);
    selection->addWidget(HScrollBacks, 2, 0);
    // Keeps room for that preview beside the current selection, for example 79 pixels for large
    // cards.
    selection->setColumnMinimumWidth(1, CardSize().width() + 8);
    selection->setRowStretch(3, 1);

    LblImage[1] = NewLabel("", tab, true);
    Command2[0] = new QPushButton("Deck Color", tab);
    Command2[0]->setToolTip("Click on the SM card to reset default card back color");
    // Only the plain deck shows these two; the tab keeps their room either way.
    for (QWidget* plainOnly : {static_cast<QWidget*>(LblImage[1]), static_cast<QWidget*>(Command2[0])}) {
        QSizePolicy policy = plainOnly->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        plainOnly->setSizePolicy(policy);
    }
    Command2[1] = new QPushButton("Mat Color", tab);
    // Frame1 is the mat colour swatch, 40 pixels square. ImgBack shows the table picture behind
    // it.
    Frame1 = new PictureBox(tab);
    Frame1->setObjectName("Frame1");
    Frame1->SetBorderStyle(1);
    Frame1->setFixedSize(SwatchSize, SwatchSize);
    ImgBack = new PictureBox(tab);
    ImgBack->setObjectName("ImgBack");
    ImgBack->setFixedSize(TableThumbWidth, TableThumbHeight);
    auto* table = new QHBoxLayout;
    table->addWidget(Frame1, 0, Qt::AlignTop);
    table->addWidget(ImgBack, 0, Qt::AlignTop);
    table->addStretch(1);

    LblImage[0] = NewLabel("Reset defaults:", tab);
    // The reset card. PrepareDeckTab draws design 1 on it, and clicking it runs FilePic0_Click.
    FilePic[0] = NewCardPicture(tab);
    FilePic[0]->setToolTip("Click here to restore default deck and mat color");
    PressedByKeys(*FilePic[0]);
    auto* reset = new QHBoxLayout;
    reset->addWidget(LblImage[0], 0, Qt::AlignTop);
    reset->addWidget(FilePic[0], 0, Qt::AlignTop);
    reset->addStretch(1);

    auto* colours = new QVBoxLayout;
    colours->addWidget(LblImage[1]);
    colours->addWidget(Command2[0], 0, Qt::AlignLeft);
    colours->addWidget(Command2[1], 0, Qt::AlignLeft);
    colours->addLayout(table);
    colours->addSpacing(8);
    colours->addLayout(reset);
    colours->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(selection);
    columns->addSpacing(16);
    columns->addLayout(colours, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(LblImage[2]);
    layout->addLayout(columns);

    // The value is the design number. SetScrollValue blocks this signal and calls the handler
    // itself, so the handler runs even when the value is unchanged.
    connect(HScrollBacks, &QScrollBar::valueChanged, this, &frmOptions::HScrollBacks_Change);
    connect(&picCardBack->Events(), &ControlEvents::Click, this, &frmOptions::picCardBack_Click);
    connect(&FilePic[0]->Events(), &ControlEvents::Click, this, &frmOptions::FilePic0_Click);
    connect(&FilePic[15]->Events(), &ControlEvents::Click, this, [this] { CmdApply->setEnabled(false); });
    // Buttons 0 and 1 are the deck and mat colours here. The font tab adds 2 and 3, and
    // Command2_Click sends index 3 to its default branch, which colours Frame3.
    for (int i = 0; i <= 1; ++i)
        connect(Command2[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command2_Click(i); });
    return tab;
}

QWidget* frmOptions::BuildFontTab() {
    auto* tab = new QWidget;
    Frame3 = new PictureBox(tab);
    Frame3->setObjectName("Frame3");
    ImgBackFnt = new PictureBox(tab);
    ImgBackFnt->setObjectName("ImgBackFnt");
    for (size_t i = 0; i < LblFont.size(); ++i) {
        // Sample 0 lies on the plain mat colour (Frame3) and sample 1 on the table picture
        // (ImgBackFnt). ShowFontBackdrop gives only sample 1 a backdrop.
        PictureBox* ground = i == 0 ? Frame3 : ImgBackFnt;
        ground->setMinimumWidth(FontSampleMinWidth);
        ground->setFixedHeight(FontSampleHeight);
        LblFont[i] = NewLabel("", ground, true);
        LblFont[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Large sizes run past the sample's ground, as they would on the board, and never resize
        // the dialog.
        LblFont[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        auto* inside = new QVBoxLayout(ground);
        inside->setContentsMargins(8, 6, 8, 6);
        inside->addWidget(LblFont[i]);
    }

    Command2[2] = new QPushButton("Font Color", tab);
    Command2[3] = new QPushButton("Mat Color", tab);
    CmdSz[0] = new QPushButton("+size", tab);
    CmdSz[0]->setToolTip("One pill makes you larger");
    CmdSz[1] = new QPushButton("-size", tab);
    CmdSz[1]->setToolTip("and one pill makes you small");
    CmdRestore = new QPushButton("Restore", tab);
    CKFnt = new QCheckBox("Use Font Backdrop", tab);
    auto* controls = new QHBoxLayout;
    for (QPushButton* b : {Command2[2], Command2[3], CmdSz[0], CmdSz[1], CmdRestore}) controls->addWidget(b);
    controls->addSpacing(10);
    controls->addWidget(CKFnt);
    controls->addStretch(1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(Frame3);
    layout->addWidget(ImgBackFnt);
    layout->addLayout(controls);
    layout->addStretch(1);

    // Indices 2 and 3 continue from the deck tab's buttons, so Command2_Click tells them apart.
    for (int i = 2; i <= 3; ++i)
        connect(Command2[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command2_Click(i); });
    for (int i = 0; i <= 1; ++i)
        connect(CmdSz[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { CmdSz_Click(i); });
    connect(CmdRestore, &QPushButton::clicked, this, &frmOptions::CmdRestore_Click);
    // clicked, not toggled, so that the setChecked in PrepareFontTab does not mark the font tab as
    // changed.
    connect(CKFnt, &QCheckBox::clicked, this, &frmOptions::CKFnt_Click);
    return tab;
}

void ShowPreferencesDialog(GameState& game, ProfileState& profile, PreferencesBoard& board, HelpPort& help,
                           bool largeFonts, QWidget* parent) {
    // Lives on the stack for the call. exec blocks until OK or Cancel, and whatever OK or Apply
    // put in force stays after the dialog is gone.
    frmOptions dialog(game, profile, board, help, largeFonts, parent);
    dialog.exec();
}

} // namespace zarle
