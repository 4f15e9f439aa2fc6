/*
 * Builds and shows the modal About window. The constructor creates the labels, lays them out at a
 * fixed size and wires the OK button, Escape and the picture. Form_Load fills the texts from
 * constants and the data files, then moves the window to the screen's top edge. A right click on
 * the picture shows the credits, a left click hides them, and a click plays a sound. ShowAbout
 * blocks in a local event loop until the window unloads.
 */
#include "board/windows/frmAbout.h"
#include "platform/forms/WindowFrame.h"
#include "platform/units/QtText.h"

#include "rendering/sound/SoundFiles.h"
#include "engine/Utilities.h"
#include "base/text/VbText.h"
#include "engine/WebSites.h"
#include "board/windows/CardFan.h"
#include "board/windows/ProgramInfo.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace zarle {

namespace {

// The heading labels share one fixed width, so their text wraps at the same column.
constexpr int TextWidth = 360;
constexpr int AboutSound = 119;

Label* TextBlock(QWidget* parent, int points = 9, bool bold = false) {
    auto* label = new Label(parent);
    label->SetWordWrap(true);
    label->SetBackStyle(0);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

frmAbout::frmAbout(std::string appPath, CardPictureBank& pictures, SoundPort& sound, QWidget* parent)
    : Form(parent), appPath_(std::move(appPath)), sound_(sound) {
    setObjectName("frmAbout");
    setWindowTitle("About ZarleNET");
    // While open, the window blocks input to every other window of the program.
    setWindowModality(Qt::ApplicationModal);

    picIcon = new ImageBox(this);
    picIcon->SetPicture(KingsFan(pictures, 110));
    // The picture keeps its own size, so the layout never stretches it.
    picIcon->setFixedSize(picIcon->Picture().size());
    picIcon->setCursor(Qt::PointingHandCursor);
    lblTitle = TextBlock(this, 12, true);
    lblVersion = TextBlock(this);
    lblDescription = TextBlock(this);
    LblSite = TextBlock(this);
    Label3 = TextBlock(this);
    Label2 = TextBlock(this, 9, true);
    lblDis = TextBlock(this);
    credit = TextBlock(this, 8);
    // The credits stay hidden until a right click on the picture.
    credit->hide();
    cmdOK = new CommandButton(this);
    cmdOK->SetCaption("OK");
    cmdOK->setDefault(true);

    auto* heading = new QVBoxLayout;
    for (Label* label : {lblTitle, lblVersion, lblDescription, LblSite}) {
        label->setFixedWidth(TextWidth);
        heading->addWidget(label);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(heading);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addLayout(top);
    for (Label* label : {Label3, Label2, lblDis, credit}) layout->addWidget(label);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // The window takes its layout's size, so showing the credits grows it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Escape closes the window just as OK does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { cmdOK_Click(); });
    connect(&picIcon->Events(), &ControlEvents::Click, this, [this] { picIcon_Click(); });
    connect(&picIcon->Events(), &ControlEvents::MouseDown, this,
            [this](MouseArgs args) { picIcon_MouseDown(args); });
    // The texts are filled before anyone can show the window.
    Form_Load();
}

void frmAbout::Form_Load() {
    lblTitle->SetCaption(Q("ZarleNET: Zarle and Quenor" + std::string(CRLF) + "Multiplayer Edition"));
    lblVersion->SetCaption(Q("Version " + Str(Version.Major) + "." + Str(Version.Minor) + "." +
                             Str(Version.Revision) + std::string(CRLF) + LegalNotice + std::string(CRLF) +
                             ProductName));
    lblDescription->SetCaption(Q("Made by the ZarleNET team." + std::string(CRLF) +
                                 "Questions, bug reports and ideas: write to us through our web site." +
                                 std::string(CRLF) + "We read every letter."));
    LblSite->SetCaption(Q("Zarle's World on the web: " + std::string(GameSiteAddress) + std::string(CRLF) +
                          OnlineSiteAddress));
    Label2->SetCaption(Q(ReadDataText(appPath_, 22, 22)));
    lblDis->SetCaption(Q(std::string(CRLF) + "Warning: Highly addictive."));
    Label3->SetCaption(Q(ReadDataText(appPath_, 19, 21)));
    // The credits text is kept so a right click can show it later.
    CreditText = ReadDataText(appPath_, 23, 28);
    // The move comes after the captions are set, because the window's size depends on them.
    MoveToTopEdge();
}

// At the screen's top edge, across from the middle of the board (or of the screen).
void frmAbout::MoveToTopEdge() {
    // width() must reflect the filled labels before the left edge is worked out.
    adjustSize();
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!shown) {
        move(x(), 0);
        return;
    }
    const QRect area = shown->availableGeometry();
    const int middle = parentWidget() ? WindowFrame(*parentWidget()).center().x() : area.center().x();
    // For example, with an area from 0 to 1919, a width of 400 and a middle at 1800, 1600 is
    // clamped to 1520. The max() keeps the upper bound at area.left() when the window is wider
    // than the area.
    const int left =
        std::clamp(middle - width() / 2, area.left(), std::max(area.left(), area.right() + 1 - width()));
    // The top comes from the screen's full geometry, not from its available area.
    move(left, shown->geometry().top());
}

void frmAbout::cmdOK_Click() {
    Unload();
}

void frmAbout::picIcon_Click() {
    // Played asynchronously, so the click does not wait for the sound to end.
    sound_.PlayFile(SoundTempPath(appPath_, AboutSound), SoundPlay::Async);
}

void frmAbout::picIcon_MouseDown(const MouseArgs& args) {
    // Only the right button shows the credits; any other button hides them.
    if (args.button == RightButton) {
        credit->SetCaption(Q(CreditText));
        credit->show();
    } else {
        credit->hide();
    }
}

void ShowAbout(std::string appPath, CardPictureBank& pictures, SoundPort& sound, QWidget* parent) {
    // The window lives on the stack: the local loop runs until Unloaded fires, then the window is
    // destroyed as ShowAbout returns.
    frmAbout window(std::move(appPath), pictures, sound, parent);
    QEventLoop closed;
    QObject::connect(&window, &Form::Unloaded, &closed, &QEventLoop::quit);
    window.show();
    closed.exec();
}

} // namespace zarle
