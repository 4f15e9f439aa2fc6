/*
 * Implements the engine's board port on a control model: each setter opens a Batch and edits the
 * model, and the end of the outermost Batch calls Present. Present copies the model onto the
 * surface through the binding, then repaints any controls queued by Refresh. The layout and the
 * winner flash change the same model, and the surface's resize and move events come back through
 * SurfaceResized and SurfaceMoved. Status-bar text is mirrored in panelTexts_ so it can be read
 * back, and several requests go to callbacks set from outside, doing nothing when none is set.
 */
#include "board/BoardPresenter.h"

#include "rendering/model/BoardDesign.h"
#include "rendering/cards/CardArtPaths.h"
#include "engine/SeatPictures.h"
#include "rendering/model/VbRound.h"
#include "base/text/VbText.h"
#include "board/flash/WinnerFlash.h"
#include "board/looks/PictureProblems.h"
#include "platform/pictures/Pictures.h"

#include <QImageReader>
#include <QWidget>

#include <algorithm>

namespace zarle {

namespace {

// Screens wider than this many twips get the "Wild: " prefix on the wild panels; a width of
// exactly 9600 does not.
constexpr int32_t NarrowScreenTwips = 9600;
// Panel 4 shows the game's WildSide/WildHand pair, panel 8 the WorkWildSide/WorkWildHand pair.
constexpr int WildPanelHuman = 4;
constexpr int WildPanelOpponent = 8;

// Joins the side and hand counts with a slash, prefixed only on wide screens; the same counts give
// the prefixed form at 12000 twips and the bare form at 9600.
std::string WildText(int32_t screenTwips, int side, int hand) {
    return std::string(screenTwips > NarrowScreenTwips ? "Wild: " : "") + Str(side) + "/" + Str(hand);
}

} // namespace

// layout_ is handed model_, which the header declares before it, so the model exists when the
// layout is built; flash_ likewise uses only members declared earlier.
BoardPresenter::BoardPresenter(GameState& game, ProfileState& profile, CardPictureBank& pictures,
                               BoardSurface& surface, BoardServices services)
    : game_(game), profile_(profile), pictures_(pictures), surface_(surface), services_(services),
      layout_(model_, game_, profile_, *this),
      flash_(std::make_unique<WinnerFlash>(game_, *this, surface_, services_.Waiter)) {
    // The design is loaded first so the fixed pictures below overwrite its entries for those three
    // images.
    LoadDesignBoard(model_);
    ShowFixedPicture(Ctl::ImgTurn1, art::TurnMarker(1));
    ShowFixedPicture(Ctl::ImgTurn2, art::TurnMarker(2));
    ShowFixedPicture(Ctl::imgSlap, art::Slap);
    // Surface events are registered only once the model holds the design and the fixed pictures.
    surface_.SetEvents(this);
}

BoardPresenter::~BoardPresenter() {
    // Unregistered so the surface stops calling into a presenter that is being destroyed.
    surface_.SetEvents(nullptr);
}

// Pictures that never change take their own size, as an image without stretching does.
void BoardPresenter::ShowFixedPicture(Ctl image, const std::string& key) {
    Control& c = model_.Edit(image);
    c.Picture = key;
    // When the file's size cannot be read, the design's width and height stay as they were.
    if (const auto size = PictureFileSize(key)) {
        c.Width = ToTwips(size->Width);
        c.Height = ToTwips(size->Height);
    }
}

void BoardPresenter::Present() {
    if (presenting_) {
        // The window answered with a resize whose layout changed the model again.
        presentAgain_ = true;
        return;
    }
    presenting_ = true;
    // Repeats until an Apply pass ends with no nested Present asking for another, so model edits
    // made during a pass still reach the widgets.
    do {
        presentAgain_ = false;
        binding_.Apply(model_, surface_);
    } while (presentAgain_);
    presenting_ = false;
    // Queued repaints run once, after all passes, and never inside a nested call.
    if (!refreshes_.empty()) {
        // Taken out before painting, so a Refresh made while painting queues for the next Present
        // instead of this one.
        const std::vector<ControlId> painting = std::move(refreshes_);
        // A moved-from vector has no guaranteed contents; clearing leaves it surely empty.
        refreshes_.clear();
        surface_.RepaintNow(painting);
    }
}

void BoardPresenter::SurfaceResized(const SurfaceFrame& frame) {
    // Resizes during start-up are ignored and leave the model untouched.
    if (game_.StartingUp) return;
    Batch batch(*this);
    layout_.Form_Resize(WindowFrame{frame.Left, frame.Top, frame.Width, frame.Height,
                                    static_cast<WindowState>(frame.State), frame.InnerWidthPx,
                                    frame.InnerHeightPx});
    binding_.AcceptWindow(model_.Window());
}

// The board keeps where its window stands, so that a later fit of the window to a new board leaves
// it there.
void BoardPresenter::SurfaceMoved(const SurfaceFrame& frame) {
    // Only moves in the normal state are recorded; a minimised or maximised window's position is
    // not kept.
    if (game_.StartingUp || frame.State != static_cast<int>(WindowState::Normal)) return;
    BoardWindow& w = model_.EditWindow();
    w.Left = frame.Left;
    w.Top = frame.Top;
    binding_.AcceptWindow(model_.Window());
}

void BoardPresenter::SetCaption(ControlId control, std::string_view text) {
    {
        Batch batch(*this);
        model_.Edit(control).Caption = std::string(text);
    }
    // Runs after the inner block's Batch has ended, so when this is the outermost call the caption
    // is already presented when the watcher hears of it.
    if (captionWatch_) captionWatch_(control);
}

std::string BoardPresenter::CaptionOf(ControlId control) const {
    return model_.Get(control).Caption;
}

void BoardPresenter::SetVisible(ControlId control, bool visible) {
    Batch batch(*this);
    model_.Edit(control).Visible = visible;
}

void BoardPresenter::SetEnabled(ControlId control, bool enabled) {
    Batch batch(*this);
    model_.Edit(control).Enabled = enabled;
}

void BoardPresenter::SetBackColor(ControlId control, uint32_t color) {
    Batch batch(*this);
    model_.Edit(control).BackColor = color;
}

void BoardPresenter::SetToolTip(ControlId control, std::string_view text) {
    Batch batch(*this);
    model_.Edit(control).ToolTip = std::string(text);
}

void BoardPresenter::SetBorderStyle(ControlId control, int style) {
    Batch batch(*this);
    model_.Edit(control).BorderStyle = style;
}

namespace {

// The message lines and the centers' tags: their size is the player's message size, as the board
// shows it.
bool ShowsMessageSize(ControlId control) {
    // Label9 lines with index up to CommentLine, and every LblWild control.
    return (control.family == Ctl::Label9 && control.index <= CommentLine) || control.family == Ctl::LblWild;
}

} // namespace

void BoardPresenter::SetFontSize(ControlId control, int points) {
    Batch batch(*this);
    // Message-size controls store the layout's scaled size for the requested points; all other
    // controls store the points as given.
    model_.Edit(control).FontSize = ShowsMessageSize(control) ? layout_.MessageFontSize(points) : points;
}

int BoardPresenter::FontSize(ControlId control) {
    const double shown = model_.Get(control).FontSize;
    // Reads back by dividing the stored size by the scaled size of 1 point and rounding; if one
    // point scaled to 1.25, a stored 12.5 would read back as 10.
    return VbRound(ShowsMessageSize(control) ? shown / layout_.MessageFontSize(1) : shown);
}

void BoardPresenter::ClearPicture(ControlId control) {
    Batch batch(*this);
    model_.Edit(control).Picture.clear();
}

// Painted at once, together with the other controls refreshed in the same call.
void BoardPresenter::Refresh(ControlId control) {
    Batch batch(*this);
    // Only queued here; the paint happens in Present after the model's changes are applied.
    refreshes_.push_back(control);
}

void BoardPresenter::BringToFront(ControlId control) {
    Batch batch(*this);
    model_.BringToFront(control.family, control.index);
}

void BoardPresenter::MoveTo(ControlId control, int left, int top) {
    Batch batch(*this);
    Control& c = model_.Edit(control);
    // Positions arrive in the caller's units and are stored in twips through ToTwips.
    c.Left = ToTwips(left);
    c.Top = ToTwips(top);
}

void BoardPresenter::SetPanelText(int panel, std::string_view text) {
    // Kept so PanelText can return it; the surface is only written to.
    panelTexts_[panel] = std::string(text);
    surface_.SetPanelText(panel, std::string(text));
}

std::string BoardPresenter::PanelText(int panel) const {
    const auto text = panelTexts_.find(panel);
    // A panel never written reads back as an empty string.
    return text == panelTexts_.end() ? std::string() : text->second;
}

void BoardPresenter::SetPanelToolTip(int panel, std::string_view text) {
    surface_.SetPanelToolTip(panel, std::string(text));
}

void BoardPresenter::Redraw() {
    Batch batch(*this);
    layout_.Redraw();
}

void BoardPresenter::RefreshBoard() {
    // Presents pending changes first, then forces an immediate repaint of the whole window.
    Present();
    surface_.Widget().repaint();
}

void BoardPresenter::WildUpdate() {
    SetPanelText(WildPanelHuman, WildText(game_.ScreenTwips, game_.WildSide, game_.WildHand));
    SetPanelText(WildPanelOpponent, WildText(game_.ScreenTwips, game_.WorkWildSide, game_.WorkWildHand));
}

// Only the human's slots that hold a card can be picked up.
void BoardPresenter::EnablePic(Pics pics, bool enable, int first, int last) {
    Batch batch(*this);
    // The range is clamped to 0..SlotCount; unloaded slots are skipped, and a slot whose
    // PlayerCards entry has value 0 stays disabled even when enable is true.
    for (int i = std::max(first, 0); i <= std::min(last, SlotCount); ++i) {
        const ControlId id = PicControl(pics, i);
        if (model_.IsLoaded(id.family, i))
            model_.Edit(id).Enabled = enable && game_.PlayerCards[i].Value != 0;
    }
}

void BoardPresenter::LayoutValues() {
    Batch batch(*this);
    layout_.LayoutValues();
}

void BoardPresenter::LayoutPlayer() {
    Batch batch(*this);
    layout_.LayoutPlayer();
}

void BoardPresenter::GetImgHoldpic() {
    Batch batch(*this);
    layout_.GetImgHoldpic();
}

// A slap belongs to the face it was given to: another picture on the avatar takes it away.
void BoardPresenter::ScaleAvatar(std::string_view fileName) {
    {
        Batch batch(*this);
        layout_.ScaleAvatar(fileName);
        // Hidden in the same batch as the new avatar, so both changes reach the widgets together.
        SetVisible({Ctl::imgSlap, 0}, false);
    }
    // Called after the batch has presented the new picture, so the board shows it before any
    // message appears.
    TellAvatarRefused();
}

// An avatar in more passes than any picture shows nothing; the player learns why, once a run for
// each file.
void BoardPresenter::TellAvatarRefused() {
    const std::string& file = model_.Get(Ctl::ImgAvatar).Picture;
    // Nothing is said when there is no avatar picture, when this file was already reported this
    // run, or when its passes are within bounds.
    if (file.empty() || avatarsRefused_.contains(file) || !InTooManyPasses(QString::fromStdString(file)))
        return;
    avatarsRefused_.insert(file);
    TellPictureRefused(services_.Box, {PictureFault::TooManyPasses, {}});
}

void BoardPresenter::ShowFrames(bool visible) {
    Batch batch(*this);
    layout_.ShowFrames(visible);
}

void BoardPresenter::DebugShowDeck() {
    if (showDeck_) showDeck_();
}

void BoardPresenter::CounterUpdate() {
    if (counterUpdate_) counterUpdate_();
}

void BoardPresenter::AnimateCardsFlow(int variant) {
    if (cardsFlow_) cardsFlow_(variant);
}

void BoardPresenter::Flash(int winner) {
    flash_->Flash(winner);
}

bool BoardPresenter::IsFormLoaded(std::string_view formName) {
    // The board window itself always counts as loaded; other names depend on the callback, and are
    // not loaded when none is set.
    return formName == "frmZarle" || (smallWindowLoaded_ && smallWindowLoaded_(formName));
}

void BoardPresenter::UnloadForm(std::string_view formName) {
    if (unloadSmallWindow_) unloadSmallWindow_(formName);
}

void BoardPresenter::UnloadBoard() {
    surface_.Widget().close();
}

std::optional<PictureSize> BoardPresenter::PictureFileSize(const std::string& path) {
    const QSize size = QImageReader(QString::fromStdString(path)).size();
    // An unreadable file or a zero-sized image gives no size at all.
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    return PictureSize{size.width(), size.height()};
}

void BoardPresenter::ClearPaintedBoard() {
    surface_.ClearPainted();
    // Forgets what table was shown, so the next background paint does not take the wiped picture
    // as still there.
    tableShown_ = {};
}

void BoardPresenter::RulesRefresh() {
    if (rulesRefresh_) rulesRefresh_();
}

// Neither the drop-down menu nor the chat window exists beside this board yet.
void BoardPresenter::CloseDropDownMenu() {}
void BoardPresenter::ChatFollowsBoard(WindowState) {}

} // namespace zarle
