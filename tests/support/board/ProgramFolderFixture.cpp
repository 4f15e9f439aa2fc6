/*
 * Gives each test its own copy of the default program folder inside a temporary directory and
 * starts the program on it in this process. SetUp copies the folder without the files a run leaves
 * behind and picks an instance name for the test. Start builds a fresh game state, profile and
 * window and wires in the recording sound, waiter and message box unless OwnWaits or OwnBoxes ask
 * for the program's own. It can also arm a timer that answers the welcome window. Snapshot,
 * FilesEndingWith and the settings-record helpers read or write the copy under root_, and TearDown
 * stops the timer and closes a window still shown before dropping it.
 */
#include "tests/support/board/ProgramFolderFixture.h"

#include "base/records/RecordFile.h"
#include "base/text/VbText.h"
#include "persistence/dialogs/frmWelcome.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <sstream>

namespace zarle::test {

namespace fs = std::filesystem;

namespace {

// What a run leaves behind is not part of the default folder.
bool LeftByARun(const fs::path& file) {
    // Names and extensions are compared case-sensitively, so a file named "ZarleNet" or "x.TMP" is
    // still copied; extension() keeps the dot, so "moves.pmw" gives ".pmw".
    const std::string name = file.filename().string();
    const std::string ext = file.extension().string();
    return name == "zarlenet" || name == "~tempmoves.sav" || ext == ".tmp" || ext == ".pmw";
}

void CopyDefaultFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // The relative path keeps the folder's layout: from/Data/Players.sav is copied to
        // to/Data/Players.sav.
        const fs::path target = to / fs::relative(entry.path(), from);
        // Directories are created even when every file in them is skipped, so the copied tree has
        // the same folders as the default one.
        if (entry.is_directory())
            fs::create_directories(target);
        else if (!LeftByARun(entry.path()))
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

std::string Contents(const fs::path& file) {
    // Opened in binary mode so a snapshot holds the exact bytes, with no line-ending translation.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

void ProgramFolderTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    root_ = fs::path(folder_.path().toStdString()) / "game";
    // Clears whatever is already under "game" so the copy starts from an empty folder.
    fs::remove_all(root_);
    CopyDefaultFolder(ZARLE_DEFAULT_FOLDER, root_);
    // Fails here, before any test body runs, if the copy found no default folder to copy.
    ASSERT_TRUE(fs::exists(root_ / "Data/Players.sav")) << "the build writes the default program folder";
    // The counter is shared by every test in the process and the pid tells processes apart: the
    // third test in process 4242 gets "ZarleNET-test-4242-3".
    static int started = 0;
    instanceName_ = QString("ZarleNET-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++started);
}

void ProgramFolderTest::TearDown() {
    // Stopped first so a pending answer cannot act on a window that is being torn down.
    welcomeAnswer_.stop();
    // Only a window still shown is closed; Start may have left it hidden or the test may have
    // closed it already.
    if (Window && !Window->Window().isHidden()) Close();
    Window.reset();
}

// Types the name into the welcome window and presses its button once it shows.
void ProgramFolderTest::AnswerWelcomeWith(const std::string& name) {
    // Drops the handler of any earlier call, so only the latest name answers.
    welcomeAnswer_.disconnect();
    welcomeAnswer_.setInterval(5);
    QObject::connect(&welcomeAnswer_, &QTimer::timeout, [this, name] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* welcome = dynamic_cast<frmWelcome*>(w);
            if (!welcome || !welcome->isVisible()) continue;
            // The timer stops before the click because the click may run the program's own event
            // loop, where another tick would answer again.
            welcomeAnswer_.stop();
            welcome->Combo1->setEditText(QString::fromStdString(name));
            welcome->Command1->click();
            return;
        }
    });
    welcomeAnswer_.start();
}

FolderSnapshot ProgramFolderTest::Snapshot() const {
    FolderSnapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root_).string()] = Contents(entry.path());
    return files;
}

std::vector<std::string> ProgramFolderTest::FilesEndingWith(const std::string& folder,
                                                            const std::string& ending) const {
    std::vector<std::string> found;
    std::error_code error;
    // The error_code form makes a missing folder give an empty list instead of throwing, and
    // iteration ends at the first error.
    for (fs::directory_iterator it(root_ / folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The length check keeps substr in range; for "a.sav" and ".SAV" the last four characters
        // ".sav" match without regard to case.
        if (name.size() >= ending.size() &&
            EqualsNoCase(std::string_view(name).substr(name.size() - ending.size()), ending))
            found.push_back(name);
    }
    return found;
}

ScoreRecord ProgramFolderTest::SettingsRecord(int n) const {
    // Each call opens the file afresh, so it sees what the program wrote last.
    RecordFile scores(root_ / "Data/scores.ran", ScoreRecord::Size, RecordFile::Access::ReadOnly);
    return ReadRecord<ScoreRecord>(scores, n);
}

void ProgramFolderTest::WriteSettingsRecord(int n, const ScoreRecord& rec) {
    RecordFile scores(root_ / "Data/scores.ran", ScoreRecord::Size, RecordFile::Access::ReadWrite);
    // A failed write stops the test here rather than letting it go on with the old record.
    ASSERT_TRUE(WriteRecord(scores, n, rec));
}

StartOutcome ProgramFolderTest::Start(const std::string& name, const std::string& commandLine) {
    // The old window goes before Game and Profile are replaced, because it was built on references
    // to them and must not outlive them.
    Window.reset();
    Game = std::make_unique<GameState>();
    Profile = std::make_unique<ProfileState>();
    Game->AppPath = root_.string();
    Window = std::make_unique<GameWindow>(*Game, *Profile,
                                          GameWindowServices{&Sound, OwnWaits ? nullptr : &Waiter, OwnBoxes ? nullptr : &Box, nullptr, Files, Help});
    if (!name.empty()) AnswerWelcomeWith(name);
    const StartOutcome outcome = Window->Start({commandLine, instanceName_});
    // Stopped after Start returns, so an answer that was never used cannot act on a later welcome
    // window.
    welcomeAnswer_.stop();
    return outcome;
}

void ProgramFolderTest::Close() {
    Window->Window().close();
}

} // namespace zarle::test
