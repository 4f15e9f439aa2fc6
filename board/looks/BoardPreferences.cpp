/*
 * Carries the preferences dialog's changes onto the board: captions, visibility, fonts and colours
 * of controls, the card skin, faces and backs, and the background steps. Most calls pass straight
 * to the board presenter; a few also keep layout state so lines made later match, and the skin
 * change repaints the board's windows named frmHold and its chat windows.
 */
#include "board/looks/BoardPreferences.h"

#include "rendering/cards/CardSheet.h"
#include "board/FrmZarle.h"
#include "rendering/cards/clsDLL.h"
#include "board/looks/FormBackdrops.h"
#include "network/windows/frmChat.h"

namespace zarle {

namespace {

} // namespace

void BoardPreferences::SetCaption(ControlId control, std::string_view text) {
    board_.SetCaption(control, text);
}

void BoardPreferences::SetVisible(ControlId control, bool visible) {
    board_.SetVisible(control, visible);
}

int BoardPreferences::FontSize(ControlId control) {
    return board_.FontSize(control);
}

// The comment line's size is the message size the layout gives lines it creates later.
void BoardPreferences::SetFontSize(ControlId control, int points) {
    board_.SetFontSize(control, points);
    if (control == ControlId{Ctl::Label9, CommentLine}) board_.Layout().State().LabelFontSize = points;
}

void BoardPreferences::SetForeColor(ControlId control, uint32_t color) {
    // A message line's colour becomes the layout's font colour even when that control is not
    // loaded, so lines made later take it; only a loaded control is recoloured and presented.
    if (IsMessageLine(control)) board_.Layout().State().FontColor = color;
    if (!board_.Model().IsLoaded(control.family, control.index)) return;
    board_.Model().Edit(control).ForeColor = color;
    board_.Present();
}

void BoardPreferences::SetBackdrop(ControlId control, bool opaque, uint32_t color) {
    Control& label = board_.Model().Edit(control);
    // A clear backdrop still keeps the colour, ready for when it is made opaque again.
    label.BackTransparent = !opaque;
    label.BackColor = color;
    board_.Present();
}

void BoardPreferences::ApplySkin() {
    // The cards are sized before the other windows are repainted with the skin at BackgroundIdx.
    board_.SetCardSizePics();
    RepaintSkinnedWindows();
}

void BoardPreferences::RepaintSkinnedWindows() {
    // Only direct children are searched; windows named frmHold get the form background, each chat
    // window the skin picture.
    for (Form* window : form_.findChildren<Form*>(Qt::FindDirectChildrenOnly))
        if (window->objectName() == QLatin1String("frmHold"))
            PaintFormBackground(*window, profile_.BackgroundIdx, pictures_);
    for (frmChat* chat : form_.findChildren<frmChat*>(Qt::FindDirectChildrenOnly))
        chat->SetTablePicture(pictures_.imgSkin(profile_.BackgroundIdx));
}

void BoardPreferences::ApplyFaceStyle() {
    // Rank styles come from the card skin; any other style loads its faces through clsDLL and
    // saves the card bitmaps.
    if (IsRankStyle(game_.CardStyle)) {
        board_.LoadCardSkin();
        return;
    }
    clsDLL(pictures_).GetCardFaces(game_.CardStyle);
    board_.SaveCardBitmaps();
}

void BoardPreferences::ApplyBackDesign() {
    clsDLL(pictures_).GetCardBacks(profile_.BackDesign);
    board_.Present();
    form_.PicturesChanged();
    board_.GetImgHoldpic();
}

void BoardPreferences::backgrounds(int keyCode) {
    backgrounds_.backgrounds(keyCode);
}

void BoardPreferences::Redraw() {
    board_.Redraw();
}

QImage BoardPreferences::TablePicture(QSize size) {
    // Reads through its own cache table_, so the file is read again only when it changes; an empty
    // size, no chosen picture or one that does not read gives a null image.
    const auto file = ChosenBackgroundFile(game_, profile_);
    if (!file || size.isEmpty()) return {};
    const QImage& picture = table_.Load(*file);
    if (picture.isNull()) return {};
    return TableLook(picture, IsTiledBackground(file->filename().string()), size);
}

} // namespace zarle
