/*
 * Carries the chat's board calls to the board port, for the third message line, the icon's
 * visibility and the peek label, and hands the slap and the save question to the window's hooks,
 * any of which may be unset.
 */
#include "network/chat/BoardChatView.h"

namespace zarle {

void BoardChatView::ShowChatText(std::string_view text) {
    board_.SetCaption({Ctl::Label9, CommentLine}, text);
}

bool BoardChatView::ShowChatPicture(std::string_view path) {
    if (path.empty()) {
        board_.SetVisible({Ctl::imgIcon}, false);
        return true;
    }
    // A missing hook counts as a failed load, so the icon is hidden and false is returned.
    const bool loaded = hooks_.LoadChatPicture && hooks_.LoadChatPicture(path);
    board_.SetVisible({Ctl::imgIcon}, loaded);
    return loaded;
}

void BoardChatView::ShowPeekNotice(std::string_view caption) {
    board_.SetVisible({Ctl::LabelPeek}, true);
    board_.SetCaption({Ctl::LabelPeek}, caption);
}

void BoardChatView::AvatarSlap() {
    if (hooks_.AvatarSlap) hooks_.AvatarSlap();
}

void BoardChatView::AnimateCardsFlow() {
    board_.AnimateCardsFlow(0);
}

void BoardChatView::AskSaveEndedGame() {
    if (hooks_.AskSaveEndedGame) hooks_.AskSaveEndedGame();
}

} // namespace zarle
