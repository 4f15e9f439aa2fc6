/*
 * Implements ProfileView by forwarding to the BoardPresenter. Layout steps go through OnLayout,
 * which presents the window after each one. Card faces and backs are read through a clsDLL made
 * over the picture bank for each call. Background refusals are shown through the message box port.
 */
#pragma once
// The board window as the player profiles see it: controls, card pictures, the table's look and
// layout, and the file dialog.

#include "board/BoardPresenter.h"
#include "persistence/profiles/ProfilePorts.h"

namespace zarle {

// Holds references only; each referenced object must outlive this view.
class BoardProfileView final : public ProfileView {
  public:
    BoardProfileView(GameState& game, BoardPresenter& board, BoardSurface& surface, CardPictureBank& pictures,
                     MessageBoxPort& box)
        : game_(game), board_(board), surface_(surface), pictures_(pictures), box_(box) {}

    void SetCaption(ControlId control, std::string_view text) override;
    void SetVisible(ControlId control, bool visible) override;
    bool IsVisible(ControlId control) override;
    void SetForeColor(ControlId control, int32_t color) override;
    void SetFontSize(ControlId control, int points) override;
    double FontSize(ControlId control) override;
    int LeftTwips(ControlId control) override;
    int BoardTopTwips() override;
    int BoardHeightTwips() override;
    TwipsPoint DefaultHoldWindowPlace() override;

    void SetCardSizePics() override;
    void LoadCardSkin() override;
    void GetCardFaces(int style) override;
    void SaveCardBitmaps() override;
    void GetCardBacks(int design) override;
    int GetBacksQuantity() override;
    // Does nothing, because the piles take the deck colour from the game state when drawn.
    void SetPlainBackColor(int32_t color) override;

    void ApplyTableLook() override;
    void CreateFrames() override;
    void ChangeLayout(int prevPlayers, int prevCenters) override;
    void LayoutStandard() override;
    void LayoutMulti() override;
    void LayoutCenters() override;
    void NameCaptions() override;
    void GetImgHoldpic() override;
    void ScaleAvatar(std::string_view fileName) override;
    void BackgroundPaint() override;
    void ClearBackgroundPicture() override;
    void Redraw() override;
    void ReloadLeadPersonalityPictures() override;

    std::optional<std::string> ShowOpen(const FileDialogRequest& request) override;

  private:
    // Runs a layout step and puts its changes on the window.
    template <class Step> void OnLayout(Step step) {
        // Present follows each step, so a layout change shows without a separate redraw.
        step(board_.Layout());
        board_.Present();
    }

    GameState& game_;
    BoardPresenter& board_;
    BoardSurface& surface_;
    CardPictureBank& pictures_;
    MessageBoxPort& box_;
};

} // namespace zarle
