/*
 * Supports the dialog tests. ScriptedFiles answers open and save dialogs from queues and records
 * every request. DialogTest hooks these answerers and the help recorder in at SetUp, starts the
 * program after an optional edit of the player file's header record, and reads and writes the
 * profile's record in Data/Players.sav directly. RunModal polls for a modal window while the call
 * that opened it is blocked. The free helpers drive widgets with real mouse and key events.
 */
#include "tests/support/board/DialogFixture.h"

#include "base/records/RecordFile.h"
#include "base/text/VbText.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace zarle::test {

namespace fs = std::filesystem;

std::optional<std::string> ScriptedFiles::ShowOpen(const FileDialogRequest& request) {
    Asked.push_back(request);
    // An empty queue answers as a cancel too, so a test that queues nothing sees every open dialog
    // cancelled.
    if (Opens.empty()) return std::nullopt;
    auto answer = Opens.front();
    Opens.pop_front();
    return answer;
}

std::optional<std::string> ScriptedFiles::ShowSave(const FileDialogRequest& request,
                                                   const std::string& fileName) {
    // The request and the offered name are recorded even when no answer is queued.
    Asked.push_back(request);
    OfferedNames.push_back(fileName);
    if (Saves.empty()) return std::nullopt;
    auto answer = Saves.front();
    Saves.pop_front();
    return answer;
}

void DialogTest::SetUp() {
    ProgramFolderTest::SetUp();
    Files = &FilesAnswer;
    Help = &Manual;
}

void DialogTest::StartWith(const std::function<void(PlayerRecord&)>& edit) {
    if (edit) {
        // The header edit is written to disk before Start, so the program starts on the edited
        // file.
        RecordFile players(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadWrite);
        PlayerRecord header = ReadRecord<PlayerRecord>(players, 1);
        edit(header);
        ASSERT_TRUE(WriteRecord(players, 1, header));
    }
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    // Record 1 is the header, so a started profile has to lie at record 2 or later.
    ASSERT_GE(Profile->PlayerRecNo, 2);
}

PlayerRecord DialogTest::StoredProfile() const {
    return PlayerRecord::Decode(StoredProfileBytes());
}

Bytes DialogTest::StoredProfileBytes() const {
    const Bytes all = FileBytes("Data/Players.sav");
    // Record numbers count from 1: record 3 starts at 2 × PlayerRecord::Size.
    const size_t at = (Profile->PlayerRecNo - 1) * PlayerRecord::Size;
    // A file too short to hold the record yields a record of zero bytes instead of reading past
    // its end.
    if (all.size() < at + PlayerRecord::Size) return Bytes(PlayerRecord::Size);
    return Bytes(all.begin() + at, all.begin() + at + PlayerRecord::Size);
}

void DialogTest::WriteStoredProfile(const PlayerRecord& rec) {
    RecordFile players(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadWrite);
    ASSERT_TRUE(WriteRecord(players, Profile->PlayerRecNo, rec));
}

Bytes DialogTest::FileBytes(const std::string& relative) const {
    std::ifstream in(File(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DialogTest::RunModal(const std::function<void()>& open, const std::function<QWidget*()>& act) {
    QTimer poll;
    bool acted = false;
    poll.setInterval(5);
    // The timer fires every 5 ms inside the event loop the modal window runs. `act` returns null
    // until the window is there. Once it returns a window, the poll stops so that `act` takes
    // effect only once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = act();
        if (!window) return;
        poll.stop();
        acted = true;
        // A window the test left open would keep the test waiting for ever.
        if (window->isVisible()) {
            ADD_FAILURE() << "the test left " << window->objectName().toStdString() << " open";
            window->close();
        }
    });
    poll.start();
    // open() returns only after the modal window has closed. The poll is stopped again afterwards
    // for the case where no window ever showed.
    open();
    poll.stop();
    EXPECT_TRUE(acted) << "the window never showed";
}

void Click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString() << " cannot be clicked";
    // Check boxes and option buttons answer on their mark and caption, which start at the left.
    const bool marked = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    // Other controls are clicked at their centre; marked controls are clicked 6 pixels in from the
    // left, halfway down.
    QTest::mouseClick(w, Qt::LeftButton, {}, marked ? QPoint(6, w->height() / 2) : w->rect().center());
}

void Pick(QComboBox* combo, const QString& text) {
    const int target = combo->findText(text);
    ASSERT_GE(target, 0) << text.toStdString() << " is not in the list";
    combo->setFocus();
    // Steps one entry at a time with Up and Down until the target is current, so the combo's own
    // key handling runs as it would for a player.
    while (combo->currentIndex() != target)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

void TypeInto(QLineEdit* line, const QString& text) {
    line->setFocus();
    // Selecting all and deleting clears any earlier text, so the typed text replaces it rather
    // than adding to it.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
}

// The caller has to keep [at, at + width) within `bytes`.
std::string TextAt(const Bytes& bytes, size_t at, size_t width) {
    return ReadFixedText(bytes.data() + at, width);
}

QStyleOptionSlider SliderOption(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    // A vertical slider shows its lowest value at the bottom unless inverted, which is why its
    // flag is the negation.
    option.upsideDown =
        slider.orientation() == Qt::Horizontal ? slider.invertedAppearance() : !slider.invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return option;
}

QPoint GrooveEnd(const QSlider& slider, bool last) {
    const QStyleOptionSlider option = SliderOption(slider);
    const QRect groove =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    // The end that the highest value is drawn at: right, or the bottom of a slider turned upside down.
    const bool maxAtFar = !option.upsideDown;
    // `far` picks the right or bottom end. For a horizontal slider that is not inverted, maxAtFar
    // is true, so last = true gives the right end.
    const bool far = last == maxAtFar;
    if (slider.orientation() == Qt::Horizontal)
        return {far ? groove.right() - 3 : groove.left() + 3, groove.center().y()};
    return {groove.center().x(), far ? groove.bottom() - 3 : groove.top() + 3};
}

} // namespace zarle::test
