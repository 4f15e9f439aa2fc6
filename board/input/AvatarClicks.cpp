/*
 * Wires the mouse on the opponent's avatar picture and on the slap picture to the handlers below.
 * The form's event filter re-runs the wiring each time a child is polished. The QPointer members
 * hold the widget last wired, so a widget is connected only once and a replaced one is wired anew.
 * A release stores its button and, for a plain release, the click point. The Click handler reads
 * that button, and the slap picture's handlers read that point to decide when the slap is hidden
 * again.
 */
#include "board/input/AvatarClicks.h"

#include "rendering/cards/CardArtPaths.h"
#include "board/FrmZarle.h"
#include "rendering/model/VbRound.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/VbControl.h"

#include <QCursor>
#include <QPixmap>

#include <cmath>
#include <filesystem>

namespace zarle {

namespace {

// The `shift` value of a release that rescales the personality's own picture.
constexpr int CtrlHeld = 2;
constexpr float SlapReach = 100; // the slap stays while the mouse is this near the click point

// A null widget is skipped: avatar_ and slap_ stay null until wired, and a QPointer turns null
// once its widget is deleted. If the pointer art fails to load, the pixmap is null and the
// standard pointing hand is used; otherwise the hot spot is the picture's top-left corner.
void SetPointer(QWidget* widget, int which) {
    if (!widget) return;
    const QPixmap pointer(QString::fromStdString(art::AvatarPointer(which)));
    widget->setCursor(pointer.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pointer, 0, 0));
}

// Joins the relative name onto the program folder with the platform's separator.
std::string ProgramFile(const std::string& appPath, const char* relative) {
    return (std::filesystem::path(appPath) / relative).string();
}

} // namespace

AvatarClicks::AvatarClicks(GameState& game, FrmZarle& form, BoardPresenter& board, SoundPort& sound,
                           std::function<void()> chooseAvatar)
    : s_(game), form_(form), board_(board), sound_(sound), chooseAvatar_(std::move(chooseAvatar)) {
    // Installed before the first attach, so controls polished later are still caught.
    form_.installEventFilter(this);
    AttachControls();
}

AvatarClicks::~AvatarClicks() {
    form_.removeEventFilter(this);
}

// The avatar and the slap picture come with the layout: each is wired once it is polished.
bool AvatarClicks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::ChildPolished) AttachControls();
    return QObject::eventFilter(watched, event);
}

void AvatarClicks::AttachControls() {
    // The `w != avatar_` test stops every later polish from connecting the same widget again. If
    // EventsOf gives nothing, avatar_ stays unset and the next polish tries again.
    if (QWidget* w = form_.ControlWidget({Ctl::ImgAvatar}); w && w != avatar_)
        if (ControlEvents* events = EventsOf(w)) {
            avatar_ = w;
            connect(events, &ControlEvents::MouseMove, this, [this] { ImgAvatar_MouseMove(); });
            connect(events, &ControlEvents::MouseUp, this,
                    [this](MouseArgs a) { ImgAvatar_MouseUp(a.button, a.shift, a.x, a.y); });
            // A right click has done its part, the chooser, on its release.
            connect(events, &ControlEvents::Click, this, [this] {
                if (!rightRelease_) ImgAvatar_Click();
            });
        }
    if (QWidget* w = form_.ControlWidget({Ctl::imgSlap}); w && w != slap_)
        if (ControlEvents* events = EventsOf(w)) {
            slap_ = w;
            connect(events, &ControlEvents::MouseMove, this,
                    [this](MouseArgs a) { imgSlap_MouseMove(a.x, a.y); });
            connect(events, &ControlEvents::Click, this, [this] { imgSlap_Click(); });
        }
}

void AvatarClicks::ImgAvatar_MouseMove() {
    if (!s_.NoDoEvents) SetPointer(avatar_, 0);
}

void AvatarClicks::ImgAvatar_MouseUp(int button, int shift, float x, float y) {
    // Stored before anything else so the Click handler can tell a right release from the others.
    rightRelease_ = button == RightButton;
    if (rightRelease_) {
        if (chooseAvatar_) chooseAvatar_();
    } else if (shift == CtrlHeld) {
        board_.ScaleAvatar(s_.PersonalityPicture);
        board_.Profile().ImportedAvatar = s_.PersonalityPicture;
    } else if (!s_.NoDoEvents) {
        // Rounded and narrowed to 16 bits; imgSlap_MouseMove measures against this point.
        AvatarClickX = static_cast<int16_t>(VbRound(x));
        AvatarClickY = static_cast<int16_t>(VbRound(y));
    }
}

void AvatarClicks::ImgAvatar_Click() {
    AvatarSlap();
}

void AvatarClicks::AvatarSlap() {
    // Shown and then raised, so the slap picture lies above the avatar.
    board_.SetVisible({Ctl::imgSlap}, true);
    board_.BringToFront({Ctl::imgSlap});
    sound_.PlayFileAtAnyLevel(ProgramFile(s_.AppPath, "Sounds/slap.wav"), SoundPlay::Async);
}

void AvatarClicks::imgSlap_MouseMove(float x, float y) {
    SetPointer(slap_, 1);
    // Each axis is tested on its own. With a click at (40, 30), a move to (150, 30) gives 110 >
    // 100 and hides the slap; a move to (130, 120) gives 90 and 90, and the slap stays.
    if (std::abs(x - AvatarClickX) > SlapReach || std::abs(y - AvatarClickY) > SlapReach)
        board_.SetVisible({Ctl::imgSlap}, false);
}

void AvatarClicks::imgSlap_Click() {
    board_.SetVisible({Ctl::imgSlap}, false);
    sound_.PlayFileAtAnyLevel(ProgramFile(s_.AppPath, "Data/~118.tmp"), SoundPlay::Async);
}

} // namespace zarle
