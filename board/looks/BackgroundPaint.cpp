// The chosen background picture painted over the board, under every control.

#include "board/BoardPresenter.h"

#include "platform/forms/Form.h"
#include "board/looks/Backgrounds.h"

namespace zarle {

void BoardPresenter::BackgroundPaint() {
    auto* board = dynamic_cast<Form*>(&surface_.Widget());
    const auto file = ChosenBackgroundFile(game_, profile_);
    if (!board || !file) return;
    if (const QImage& picture = tablePicture_.Load(*file); !picture.isNull())
        tableShown_ = {picture, IsTiledBackground(file->filename().string())};
    if (tableShown_.Picture.isNull()) {
        // Before any picture, a missing, broken or too large one leaves the plain table.
        board->SetPicture(QPixmap());
        Batch batch(*this);
        model_.EditWindow().BackColor = profile_.MatColor;
        return;
    }
    // After one, the board keeps showing it.
    board->SetPicture(QPixmap::fromImage(TableLook(tableShown_.Picture, tableShown_.Tiled, board->size())));
}

std::optional<PictureRefusal> BoardPresenter::BackgroundRefusal() const {
    return tablePicture_.Refusal();
}

std::optional<PictureRefusal> BoardPresenter::NewBackgroundRefusal() const {
    return tablePicture_.NewRefusal();
}

} // namespace zarle
