#include "board/commands/InternetCommands.h"

namespace zarle {

// Without the network windows no game can be set up, so there is nothing to connect to.
void NoInternetCommands::SetupInternet() {
    s_.MsgText = "You have to connect to another player first!";
    s_.MsgAnswer = static_cast<int16_t>(box_.MsgBox(s_.MsgText, MbOkOnly, "ZarleNET Not Online"));
}

void NoInternetCommands::ShowScores() {
    s_.MsgAnswer =
        static_cast<int16_t>(box_.MsgBox("No ZarleNET scores yet to display!", MbInformation, "ZarleNET"));
}

void NoInternetCommands::SetupPlayers() {
    SetupInternet();
}

} // namespace zarle
