/*
 * Takes the lines the protocol hands the chat. An "SY" line is cut to its counter and printable
 * text, then sorted into system text, card flow, sound, slap or ordinary line; a "PK" line shows
 * the peek notice. The sender name parsed from multiplayer peers is kept in sender_ for the
 * branches and the relay that follow, and the last counter is kept in seqIn_.
 */
#include "network/chat/ChatReceiver.h"

#include "base/text/VbText.h"
#include "engine/Saturating.h"
#include "network/scores/PeerName.h"
#include "network/chat/ChatText.h"

#include <filesystem>

namespace zarle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SystemPrefix = "$-ZARLE:";
constexpr std::string_view QuitMark = "Quit!^";

// Control characters never reach the log or the board.
std::string Printable(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 32 && c != 127) kept += c;
    return kept;
}

} // namespace

void ChatReceiver::ChatLine(std::string_view line, int index) {
    // Every chat-port line hides the previous picture first, even one that turns out not to be a
    // chat line.
    c_.Board.ShowChatPicture("");
    if (line.starts_with("SY")) {
        const size_t hash = line.find('#');
        // The counter sits between "SY " and '#', so a '#' before index 3 leaves no room for it.
        if (hash == std::string_view::npos || hash < 3) return; // no counter: not a chat line
        const int16_t counter = Saturate16(static_cast<long long>(Val(line.substr(3, hash - 3))));
        // No chat line is longer than the log keeps: a flood is neither shown nor passed on whole.
        std::string text = Printable(Trim(line.substr(hash + 1)));
        if (text.size() > ChatLogKept) {
            size_t cut = ChatLogKept;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            text.erase(cut);
        }
        ChatText(std::move(text), counter, index);
    } else if (line.starts_with("PK")) {
        Peek(Trim(line.substr(2)) == "True");
    }
}

void ChatReceiver::SystemLine(std::string_view text) {
    c_.Log.AddLine(Printable(text));
}

void ChatReceiver::ChatText(std::string text, int16_t counter, int index) {
    const std::string version = c_.Link.PeerVersion(index);
    if (MultiplayerPeer(version)) {
        sender_.clear();
        if (const size_t colon = text.find(':'); colon != std::string::npos) {
            // A line carrying the system prefix is shown as from "ZARLE: " rather than under a
            // peer's name; the name and the ": " after it are dropped from the text.
            sender_ =
                text.starts_with(SystemPrefix) ? "ZARLE: " : ArrivingPeerName(text.substr(0, colon)) + ": ";
            text = Trim(text.substr(std::min(colon + 2, text.size())));
        }
    }
    const fs::path sounds = fs::path(c_.Game.AppPath) / "Sounds";
    if (StartsNoCase(text, SystemPrefix)) {
        // Dropping the "$-" leaves text starting with "ZARLE:" for the log and the board.
        const std::string shown = text.substr(2);
        c_.Log.AddLine(shown);
        c_.Board.ShowChatText(shown);
        c_.Sound.PlayResource(SystemLineSound, SoundPlay::Async);
    } else if (text.starts_with("DODUV")) {
        c_.Board.AnimateCardsFlow();
    } else if (StartsNoCase(text, "WAV ")) {
        const std::string name = text.substr(4);
        const bool withEnding = MultiplayerPeer(version);
        // A multiplayer peer's name carries its four-character ending, so "Bell.wav" is shown as
        // "Bell"; other peers send the bare name and ".wav" is added.
        const std::string shownName = withEnding && name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
        c_.Board.ShowChatText("Sound from " + sender_ + shownName);
        const auto file =
            withEnding ? PeerMediaFile(sounds, name, {""}) : PeerMediaFile(sounds, name, {".wav"});
        // Only a .wav or .pmw file is played, whatever the multiplayer name ended in.
        const bool soundFile = file && (EqualsNoCase(file->extension().string(), ".wav") ||
                                        EqualsNoCase(file->extension().string(), ".pmw"));
        if (soundFile) c_.Sound.PlayFile(file->string(), SoundPlay::Async);
    } else if (StartsNoCase(text, "<SMACK>") || EqualsNoCase(text, "<SLAP>")) {
        c_.Board.AvatarSlap();
        c_.Board.ShowChatText(sender_ + "sent SLAP!");
    } else {
        OrdinaryLine(text, version);
    }
    seqIn_ = counter;
    // The host relays the line to every other remote player under its own outgoing counter; the
    // text is as OrdinaryLine left it, so an ICO part and the last character of a quit mark are
    // gone.
    if (c_.Link.Hosting() && c_.Link.RemoteCount() >= 2) {
        AddSaturating(c_.Exchange.ChatSeqOut, 1);
        c_.Link.SendToAll("SY " + ChatCounter(c_.Exchange.ChatSeqOut) + "#" + sender_ + text, index);
    }
}

void ChatReceiver::OrdinaryLine(std::string& text, const std::string& version) {
    std::string picture;
    if (text.starts_with("ICO ")) {
        const size_t bang = text.find('!');
        const std::string name = text.substr(4, bang == std::string::npos ? std::string::npos : bang - 4);
        // Without a '!', the whole rest is the name and no text remains.
        text = bang == std::string::npos ? std::string() : text.substr(bang + 1);
        if (const auto file = PeerMediaFile(fs::path(c_.Game.AppPath) / "Icons", name, {".gif", ".jpg"});
            file && c_.Board.ShowChatPicture(file->string()))
            picture = "PIC <" + name + "> ";
    }
    bool quit = false;
    if (MultiplayerPeer(version)) {
        if (text.ends_with(QuitMark)) {
            // Drops only the trailing '^', so "Quit!" stays in the text; only a joiner is asked
            // about saving.
            text.pop_back();
            quit = !c_.Link.Hosting();
        }
        c_.Log.AddLine(sender_ + picture + text);
    } else {
        c_.Log.AddLine(c_.Game.OppName1 + ": " + text);
    }
    // A line whose sender was parsed as the system plays the system sound instead of the chat
    // sound.
    c_.Sound.PlayResource(sender_ == "ZARLE: " ? SystemLineSound : ChatLineSound, SoundPlay::Async);
    c_.Board.ShowChatText(text);
    if (quit) c_.Board.AskSaveEndedGame();
}

void ChatReceiver::Peek(bool peeking) {
    if (peeking) c_.Sound.PlayResource(PeekSound, SoundPlay::Async);
    c_.Board.ShowPeekNotice(peeking ? "Opponent is PEEKING!" : "Opponent is not peeking now.");
}

} // namespace zarle
