/*
 * Turns a draft into one "SY <counter>#<line>" per peer and an echo in the sender's log. Send
 * cleans the input, applies the emoticon rules of the oldest peer version, raises the outgoing
 * counter once for all peers, puts any picture in front, and then builds each peer's line with
 * LineFor and the local echo with Echo.
 */
#include "network/chat/ChatOutbox.h"

#include "network/chat/ChatText.h"
#include "engine/Saturating.h"
#include "base/text/VbText.h"

#include <filesystem>

namespace zarle {

std::string ChatCounter(int16_t n) {
    return Str(n);
}

std::string ChatOutbox::OldestPeerVersion() const {
    // Versions are compared as strings; a host with no remote players yields "", and a joiner
    // looks only at socket 1.
    const int peers = c_.Link.Hosting() ? c_.Link.RemoteCount() : 1;
    std::string oldest;
    for (int i = 1; i <= peers; ++i) {
        const std::string v = c_.Link.PeerVersion(i);
        if (i == 1 || v < oldest) oldest = v;
    }
    return oldest;
}

std::string ChatOutbox::LineFor(const std::string& version, const std::string& body,
                                const ChatDraft& draft) const {
    std::string line = body;
    // Multiplayer peers get the sound name with its ending in place of the typed WAV line, and the
    // sender's name before every line.
    if (MultiplayerPeer(version)) {
        if (StartsNoCase(draft.Input, "WAV ")) line = "WAV " + draft.SoundFile;
        line = c_.Game.PlayerName + ": " + line;
    }
    return "SY " + ChatCounter(c_.Exchange.ChatSeqOut) + "#" + line;
}

ChatSent ChatOutbox::Send(ChatDraft draft) {
    draft.Input = CleanTyped(draft.Input);
    if (draft.Input.empty() && draft.Picture.empty()) return ChatSent::Nothing;
    const std::string oldest = OldestPeerVersion();
    auto shortcut = ShortCutCheck(draft.Input, oldest);
    if (!shortcut.Picture.empty()) draft.Picture = shortcut.Picture;
    std::string body = shortcut.Text;
    // The counter is raised before sending, so a counter at 0 sends 1; the saturating add stops at
    // the 16-bit maximum.
    AddSaturating(c_.Exchange.ChatSeqOut, 1);
    if (!draft.Picture.empty()) {
        body = "ICO " + draft.Picture + "!" + body;
        // The echo then starts with "PIC <", so none of the WAV, smack or slap echoes below
        // applies to a line with a picture.
        draft.Input = "PIC <" + draft.Picture + "> " + draft.Input;
    }
    if (body == "<SLAP>") body = "<SMACK>";

    if (c_.Link.Hosting()) {
        for (int i = 1; i <= c_.Link.RemoteCount(); ++i)
            c_.Link.SendTo(i, LineFor(c_.Link.PeerVersion(i), body, draft));
    } else {
        c_.Link.SendTo(1, LineFor(c_.Link.PeerVersion(1), body, draft));
    }
    // The lines have already gone out; only the echo is skipped.
    if (c_.Game.NetMode == 0) return ChatSent::NoGame;
    c_.Log.AddLine(Echo(draft, oldest));
    return ChatSent::Sent;
}

std::string ChatOutbox::Echo(const ChatDraft& draft, const std::string& version) {
    const std::string& input = draft.Input;
    if (StartsNoCase(input, "WAV ")) {
        std::string notice;
        // The notice is judged by the oldest peer's version, and the sound plays here whatever the
        // peers can hear.
        if (version < "62") {
            notice = "\r\n>>> " + c_.Game.OppName1 +
                     " can't hear the sound you are playing. Feature only works with v.7+";
        } else if (draft.SoundFile.size() >= 3 &&
                   EqualsNoCase(draft.SoundFile.substr(draft.SoundFile.size() - 3), "PMW") &&
                   !MultiplayerPeer(version)) {
            notice =
                "\r\n>>> " + c_.Game.OppName1 +
                " can't hear the sound you are playing. This personality's sound is only available in the "
                "Multiplayer Edition.";
        }
        c_.Sound.PlayFile((std::filesystem::path(c_.Game.AppPath) / "Sounds" / draft.SoundFile).string(),
                          SoundPlay::Async);
        return "Sent: WAV " + Trim(input.substr(4)) + notice;
    }
    if (StartsNoCase(input, "<SMACK>")) {
        c_.Board.AvatarSlap();
        return "Sent: Smack Slap! (Ouch!) ";
    }
    if (StartsNoCase(input, "<SLAP>")) return "Sent: You slapped your opponent! ";
    return c_.Game.PlayerName + ": " + input;
}

} // namespace zarle
