// Receiving chat lines: logged, shown and heard; slaps, sounds and pictures only when they name
// files that are there; the quit notice, the busy refusal, peeking and the host's relay.

#include "tests/network/windows/ChatFixture.h"

namespace zarle::testing {
namespace {

class ChatReceiveTest : public ChatTest {
  protected:
    // Socket index 1 by default, the peer whose version Versions[1] sets.
    void Receive(std::string_view line, int index = 1) { receiver.ChatLine(line, index); }
};

TEST_F(ChatReceiveTest, AChatLineIsLoggedShownAndHeard) {
    // The number after "SY" becomes the incoming counter; the board shows only the text after
    // "Bob: ", and the log adds a CRLF before the full line.
    Receive("SY  3#Bob: hi");
    EXPECT_EQ(chatLog.Text(), "\r\nBob: hi");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Sound 110", "Label9(2) \"hi\""})) << log.Dump();
    EXPECT_EQ(receiver.ChatSeqIn(), 3);
    EXPECT_TRUE(link.Lines.empty()) << "a remote side never relays";

    link.Versions[1] = "74";
    Receive("SY  4#Bob: hi");
    // From a version 74 peer the seat name is prefixed again, so the same text is logged as "Bob:
    // Bob: hi".
    EXPECT_EQ(chatLog.Text(), "\r\nBob: hi\r\nBob: Bob: hi");
}

TEST_F(ChatReceiveTest, SystemLinesSlapsAndTheDeveloperWord) {
    link.Versions[1] = "74";
    Receive("SY  1#$-ZARLE: Carol joined");
    Receive("SY  2#DODUV");
    Receive("SY  3#<slap>");
    Receive("SY  4#<SLAP> me");
    Receive("SY  5#<smack>whatever");
    // Only the "$-" system line, logged without its "$-", and "<SLAP> me" reach the log; the other
    // three lines act on the board alone, in the order the transcript lists.
    EXPECT_EQ(chatLog.Text(), "\r\nZARLE: Carol joined\r\nBob: <SLAP> me");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Label9(2) \"ZARLE: Carol joined\"", "Sound 108", "AnimateCardsFlow",
                                        "AvatarSlap", "Label9(2) \"sent SLAP!\"", "Sound 110",
                                        "Label9(2) \"<SLAP> me\"", "AvatarSlap", "Label9(2) \"sent SLAP!\""}))
        << log.Dump();

    link.Versions[1] = "82";
    chatLog.Set("");
    Receive("SY  6#$-ZARLE: Dave left");
    // A version 82 peer's "$-" line is logged the same way.
    EXPECT_EQ(chatLog.Text(), "\r\nZARLE: Dave left");
    EXPECT_TRUE(log.Has("Sound 108"));
}

TEST_F(ChatReceiveTest, SoundsAndPicturesMustBeBareNamesOfFilesThatAreThere) {
    Touch("Sounds/HelloVova.pmw");
    Touch("Sounds/ding.wav");
    Touch("Icons/Wink.jpg");
    Touch("Icons/Cool.gif");
    // secret.wav exists, so the ../ line is refused for its path and not merely for a missing
    // file.
    Touch("Data/secret.wav");
    for (const char* line :
         {"SY  1#Bob: WAV HelloVova.pmw", "SY  2#Bob: WAV ../Data/secret.wav", "SY  3#Bob: WAV /etc/passwd",
          "SY  4#Bob: WAV missing.wav", "SY  5#Bob: ICO Wink!hey", "SY  6#Bob: ICO ../Icons/Cool!x",
          "SY  7#Bob: ICO Cool!"})
        Receive(line);
    link.Versions[1] = "74";
    // An old peer names a sound without its extension; "ding" still finds Sounds/ding.wav.
    Receive("SY  8#WAV ding");
    EXPECT_EQ(log.Starting({"SoundFile", "Picture"}),
              (std::vector<std::string>{"SoundFile " + Quoted(Under("Sounds/HelloVova.pmw")),
                                        "Picture " + Quoted(Under("Icons/Wink.jpg")),
                                        "Picture " + Quoted(Under("Icons/Cool.gif")),
                                        "SoundFile " + Quoted(Under("Sounds/ding.wav"))}));
    EXPECT_TRUE(log.Has("Label9(2) \"Sound from Bob: HelloVova\""));
    // WAV lines leave no log entry. A picture is logged as "PIC <name>", its extension taken from
    // the file present (Wink.jpg, Cool.gif); the ../ picture is dropped and only its text "x" is
    // kept.
    EXPECT_EQ(chatLog.Text(), "\r\nBob: PIC <Wink> hey\r\nBob: x\r\nBob: PIC <Cool> ");
}

TEST_F(ChatReceiveTest, HostileCountersNamesAndTextsAreHandledQuietly) {
    Receive("SY no counter");
    // Counters are clamped to 16 bits: 99999999 gives 32767 and -99999999 gives -32768.
    Receive("SY  99999999#Bob: big");
    EXPECT_EQ(receiver.ChatSeqIn(), 32767);
    // The '|' and control byte are stripped from the name, which leaves "Bob".
    Receive("SY  -99999999#B|o\x01"
            "b: x");
    EXPECT_EQ(receiver.ChatSeqIn(), -32768);
    EXPECT_TRUE(chatLog.Text().ends_with("\r\nBob: x")) << "the name was cleaned";
    // A counter that is not a number reads as 0, and the 100000-character text is shown cut to
    // ChatLogKept characters.
    Receive("SY  abc#" + std::string(100000, 'z'));
    EXPECT_EQ(receiver.ChatSeqIn(), 0);
    EXPECT_EQ(log.Lines().back(), "Label9(2) \"" + std::string(ChatLogKept, 'z') + "\"")
        << "cut to what the log keeps";
    Receive("SY  5#Bob: a\x1b[2Jb");
    EXPECT_TRUE(log.Starting({"MsgBox"}).empty()) << log.Dump();
    EXPECT_LE(chatLog.Text().size(), ChatLogLimit);
    // The escape byte is removed and the rest of the sequence stays as text; no message box
    // appears.
    EXPECT_TRUE(chatLog.Text().ends_with("\r\nBob: a[2Jb"));
}

TEST_F(ChatReceiveTest, AQuitNoticeAsksToSaveTheGameOnARemoteSide) {
    Receive("SY  7#Bob Quit!^");
    // The trailing '^' marks the quit notice and is not logged.
    EXPECT_EQ(chatLog.Text(), "\r\nBob Quit!");
    EXPECT_EQ(log.Lines().back(), "AskSaveEndedGame");

    log.Clear();
    link.Host = true;
    link.Remotes = 2;
    Receive("SY  8#Bob Quit!^", 2);
    EXPECT_FALSE(log.Has("AskSaveEndedGame"));
    // As host with two remotes it relays the notice to every socket but the sender's, under the
    // host's own counter (here 1), and asks nothing.
    EXPECT_EQ(link.Lines, (std::vector<FakeLink::Sent>{{-2, "SY  1#Bob Quit!"}}));
}

TEST_F(ChatReceiveTest, TheHostRelaysUnderItsOwnCounterOnlyWithTwoOrMoreRemotes) {
    link.Host = true;
    net.ChatSeqOut = 4;
    Receive("SY  3#Bob: hi");
    // With a single remote there is nobody to relay to.
    EXPECT_TRUE(link.Lines.empty());
    link.Remotes = 2;
    Receive("SY  3#Bob: ICO Wink!hi", 1);
    Receive("SY  4#Carol: WAV ding.wav", 2);
    // The incoming counters 3 and 4 are replaced by the host's 5 and 6, continuing from ChatSeqOut
    // 4. The picture code is dropped from Bob's line, while Carol's WAV line passes unchanged.
    EXPECT_EQ(link.Lines,
              (std::vector<FakeLink::Sent>{{-1, "SY  5#Bob: hi"}, {-2, "SY  6#Carol: WAV ding.wav"}}));
}

// A busy line is the session's when it refuses a join; once seated it is only a chat line.
TEST_F(ChatReceiveTest, ABusyLineAtTheTableIsAChatLine) {
    Receive("SY  1#$-ZARLE: So you want to play with us? Sorry I'm busy!");
    EXPECT_TRUE(log.Starting({"MsgBox"}).empty()) << log.Dump();
    EXPECT_TRUE(chatLog.Text().ends_with("ZARLE: So you want to play with us? Sorry I'm busy!")) << chatLog.Text();
}

TEST_F(ChatReceiveTest, PeekNotices) {
    Receive("PK  True");
    Receive("PK False");
    // Both spacings after "PK" are read; only the peeking notice plays a sound.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Sound 105", "LabelPeek \"Opponent is PEEKING!\"",
                                                     "LabelPeek \"Opponent is not peeking now.\""}));
}

} // namespace
} // namespace zarle::testing
