/*
 * Plays a winning personality's frames in an overlay label on the board surface. FlashSequence
 * builds the frame order and pauses. Flash picks the frames from the built-in set or the winner's
 * pack, positions the overlay with Place and steps through the sequence. Each pause is waited out
 * in slices that watch for a new game or for closing. CleanUp then hides the overlay, repaints the
 * board and shows again the piles that Place hid. frames_, framesLoaded_ and lastWinner_ carry the
 * cache between wins.
 */
#include "board/flash/WinnerFlash.h"

#include "board/BoardPresenter.h"
#include "board/BoardSurface.h"
#include "rendering/cards/CardArt.h"
#include "rendering/cards/CardArtPaths.h"
#include "opponents/Personalities.h"
#include "opponents/PersonalityPacks.h"
#include "rendering/model/VbRound.h"
#include "base/text/VbText.h"
#include "platform/pictures/Pictures.h"

#include <QLabel>

namespace zarle {

namespace {

constexpr int MaxFlashFrames = 14;
constexpr float FirstPause = 0.45f;
constexpr float FramePause = 0.25f;
constexpr float TopPause = 0.75f;
constexpr float PauseSlice = 0.05f; // how often a pause looks for a new game
constexpr float CleanUpPause = 0.2f;
constexpr int RaisedAboveMessage = 220; // twips

int Pixels(double twips) {
    return VbRound(ToPixels(twips));
}

} // namespace

std::vector<FlashStep> FlashSequence(int order) {
    std::vector<FlashStep> steps;
    int index = 0;
    bool up = true;
    // Order 1 goes 1..7 and then resets to 1..7 again, stopping at 14 steps. Any other order goes
    // 1..7 and then 6 down to 1 (13 steps), breaking when index reaches 0.
    while (static_cast<int>(steps.size()) < MaxFlashFrames) {
        float pause = FramePause;
        if (up) {
            ++index;
            // Frame 1 waits 0.45 s and the top frame 0.75 s; every other step, the way down
            // included, waits 0.25 s.
            if (index == 1) pause = FirstPause;
            if (index == WinFrames) {
                up = false;
                pause = TopPause;
            }
        } else if (--index == 0) {
            break;
        }
        steps.push_back({index, pause});
        if (order == 1 && !up) {
            index = 0;
            up = true;
        }
    }
    return steps;
}

WinnerFlash::WinnerFlash(GameState& game, BoardPresenter& board, BoardSurface& surface, WaitPort& waiter)
    : s_(game), board_(board), surface_(surface), waiter_(waiter), overlay_(new QLabel(&surface.Widget())) {
    overlay_->setObjectName("FlashFrame");
    overlay_->hide();
}

WinnerFlash::~WinnerFlash() = default;

void WinnerFlash::LoadLeadFrames() {
    for (int n = 1; n <= WinFrames; ++n) frames_[n] = QPixmap::fromImage(LoadCardArt(art::LeadWinFrame(n)));
}

// A missing pack or frame file leaves that frame as it was. A frame is shown on the board at its
// own size, so no larger than the board is kept.
void WinnerFlash::LoadPackFrames(const std::string& name) {
    if (!PackFolder(s_.AppPath, name)) return;
    for (int n = 1; n <= WinFrames; ++n) {
        const auto file = PackFrame(s_.AppPath, name, n);
        if (!file) continue;
        const QPixmap picture = LoadPicture(QString::fromStdString(file->string()), surface_.Widget().size());
        if (!picture.isNull()) frames_[n] = picture;
    }
}

void WinnerFlash::Flash(int winner) {
    const auto& names = s_.Personalities[1];
    if (winner < 0 || winner >= static_cast<int>(names.size())) return;
    // The order comes from the first entry of s_.Sounds read as a number; only 1 changes the
    // sequence.
    const int order = ValInt16(s_.Sounds[0]);
    const std::string name = PackOwner(Trim(names[winner]));
    const bool lead = name == LeadPersonality;
    // The built-in frames are loaded on the first flash, and again when the lead winner follows a
    // pack's frames.
    if (frames_[1].isNull() || (lead && framesLoaded_)) {
        LoadLeadFrames();
        framesLoaded_ = false;
    }
    // A different winner clears framesLoaded_, so its pack is read; the same non-lead winner
    // reuses the frames already held.
    if (winner != lastWinner_) {
        framesLoaded_ = false;
        lastWinner_ = winner;
    }
    if (!lead && !framesLoaded_) {
        LoadPackFrames(name);
        framesLoaded_ = true;
    }

    overlay_->move(Place());
    overlay_->raise();
    for (const FlashStep& step : FlashSequence(order)) {
        overlay_->setPixmap(frames_[step.Frame]);
        overlay_->adjustSize();
        overlay_->show();
        overlay_->repaint();
        const PauseEnd end = Pause(step.Pause);
        // Closing returns without CleanUp; a new game breaks out and still cleans up.
        if (end == PauseEnd::Closing) return;
        if (end == PauseEnd::NewGame) break;
    }
    CleanUp();
}

// Beside the center piles: over the human's side pile with three or four players, at the left edge
// with two.
QPoint WinnerFlash::Place() {
    const BoardModel& model = board_.Model();
    const Control& centers = model.Get(Ctl::Label10);
    const Control& remark = model.Get(Ctl::Label9, CommentLine);
    if (s_.NumPlayers > 2) {
        board_.SetVisible({Ctl::Picture7, 1}, false);
        // The overlay sits right of the center piles, 220 twips above the comment line, with the
        // human's side pile hidden.
        return {Pixels(centers.Left + centers.Width), Pixels(remark.Top - RaisedAboveMessage)};
    }
    // With two players and four centers it goes 40 twips from the left at the centers' top;
    // otherwise the second center pile is hidden and the overlay takes the left edge.
    if (s_.NumCenters == 4) return {Pixels(40), Pixels(centers.Top)};
    board_.SetVisible({Ctl::PicCenter, 1}, false);
    return {0, Pixels(remark.Top)};
}

// A new game is under way once the seat to move has side cards while it is not the human's turn.
WinnerFlash::PauseEnd WinnerFlash::Pause(float seconds) {
    // Checks before every slice of at most 0.05 s, so a 0.25 s pause waits in about five slices;
    // the last slice is shortened to the time left.
    for (float waited = 0; waited < seconds; waited += PauseSlice) {
        if (s_.StopWait) return PauseEnd::Closing;
        if (s_.WorkSideCount != 0 && s_.PTurn != 1) return PauseEnd::NewGame;
        waiter_.Wait(std::min(PauseSlice, seconds - waited));
    }
    if (s_.StopWait) return PauseEnd::Closing;
    return s_.WorkSideCount != 0 && s_.PTurn != 1 ? PauseEnd::NewGame : PauseEnd::Elapsed;
}

void WinnerFlash::CleanUp() {
    waiter_.Wait(CleanUpPause);
    overlay_->hide();
    // A BackIdx of 0 or BackCount + 1 means no background picture, so the board is cleared instead
    // of repainted.
    const bool picture =
        board_.Profile().BackIdx != 0 && board_.Profile().BackIdx != board_.Profile().BackCount + 1;
    if (picture)
        board_.BackgroundPaint();
    else
        board_.ClearPaintedBoard();
    // Shows again the piles Place may have hidden, whichever branch it took.
    board_.SetVisible({Ctl::Picture7, 1}, true);
    board_.SetVisible({Ctl::PicCenter, 1}, true);
}

} // namespace zarle
