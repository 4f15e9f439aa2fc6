/*
 * Turns a style number into a QMessageBox and the button pressed back into an answer number, and
 * shows the box in one of three ways. MsgBox runs it with exec and returns the answer.
 * MsgBoxNotice and MsgBoxAsk show it and hand the answer to a callback later. BuildMsgBox and
 * MsgBoxAnswer serve all three. A hook, while set, answers every request instead of any box being
 * shown; without a QApplication, the answer is that of the escape button.
 */
#include "platform/dialogs/MsgBox.h"

#include "platform/forms/FocusBack.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <array>
#include <utility>
#include <vector>

namespace zarle {

namespace {

using Button = QMessageBox::StandardButton;

struct ButtonSet {
    std::vector<Button> buttons;
    // The answer of closing the box without a button.
    Button escape;
};

ButtonSet ButtonsOf(int style) {
    // The low three bits pick the buttons, and 6 or 7 fall to OK alone; style 36 gives 36 & 7 = 4,
    // Yes/No.
    switch (style & 7) {
    case 1: return {{QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel};
    case 2: return {{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, QMessageBox::Abort};
    case 3: return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel};
    case 4: return {{QMessageBox::Yes, QMessageBox::No}, QMessageBox::No};
    case 5: return {{QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Cancel};
    default: return {{QMessageBox::Ok}, QMessageBox::Ok};
    }
}

QMessageBox::Icon IconOf(int style) {
    // Style 36 gives 36 & 0x70 = 32, Question; 80, 96 and 112 show no icon.
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

constexpr std::array<std::pair<Button, int>, 7> Answers{{
    {QMessageBox::Ok, 1},
    {QMessageBox::Cancel, 2},
    {QMessageBox::Abort, 3},
    {QMessageBox::Retry, 4},
    {QMessageBox::Ignore, 5},
    {QMessageBox::Yes, 6},
    {QMessageBox::No, 7},
}};

// A button missing from the table answers 2, as Cancel does.
int AnswerOf(Button button) {
    for (const auto& [b, answer] : Answers)
        if (b == button) return answer;
    return 2;
}

// A function-local static, made on first use and shared by every call in the process.
MsgBoxHook& Hook() {
    static MsgBoxHook hook;
    return hook;
}

} // namespace

QString DefaultMsgBoxTitle() {
    return QStringLiteral("ZarleNET");
}

std::unique_ptr<QMessageBox> BuildMsgBox(const MsgBoxRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    // CR LF is replaced before a lone CR, so that the pair becomes one line break and not two.
    box->setText(
        QString(request.text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n'));
    box->setWindowTitle(request.title.isEmpty() ? DefaultMsgBoxTitle() : request.title);
    box->setIcon(IconOf(request.style));
    const ButtonSet set = ButtonsOf(request.style);
    for (Button b : set.buttons) box->addButton(b);
    // Bits 8 and 9 give the default's index; style 512 with OK/Cancel asks for index 2, which is
    // past the two buttons, so OK is the default.
    const size_t defaultIndex = (request.style >> 8) & 3;
    box->setDefaultButton(set.buttons[defaultIndex < set.buttons.size() ? defaultIndex : 0]);
    box->setEscapeButton(box->button(set.escape));
    return box;
}

int MsgBoxAnswer(const QMessageBox& box) {
    // A box closed without a button counts as its escape button.
    QAbstractButton* chosen = box.clickedButton() ? box.clickedButton() : box.escapeButton();
    return chosen ? AnswerOf(box.standardButton(chosen)) : AnswerOf(QMessageBox::Cancel);
}

namespace {

// The box shown without waiting for it; `closed` gets the answer once the player has given it.
void ShowOpen(const MsgBoxRequest& request, Qt::WindowModality modality, std::function<void(int)> closed) {
    if (Hook() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const int answer = Hook() ? Hook()(request) : AnswerOf(ButtonsOf(request.style).escape);
        if (closed) closed(answer);
        return;
    }
    // The box is handed to Qt here; WA_DeleteOnClose deletes it once it closes.
    QMessageBox* box = BuildMsgBox(request, QApplication::activeWindow()).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(modality);
    QObject::connect(box, &QDialog::finished, box, [box, closed = std::move(closed)] {
        if (closed) closed(MsgBoxAnswer(*box));
    });
    box->show();
}

} // namespace

void MsgBoxNotice(const QString& text, int style, const QString& title, std::function<void()> closed) {
    // A notice drops the answer and only reports the close.
    ShowOpen({text, style, title}, Qt::NonModal, [closed = std::move(closed)](int) {
        if (closed) closed();
    });
}

void MsgBoxAsk(const QString& text, int style, const QString& title, std::function<void(int)> answered) {
    ShowOpen({text, style, title}, Qt::ApplicationModal, std::move(answered));
}

MsgBoxHook SetMsgBoxHook(MsgBoxHook hook) {
    // Returns the hook it replaces, so that a caller can put it back.
    return std::exchange(Hook(), std::move(hook));
}

int MsgBox(const QString& text, int style, const QString& title) {
    const MsgBoxRequest request{text, style, title};
    if (Hook()) return Hook()(request);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return AnswerOf(ButtonsOf(style).escape);
    // The window it belongs to may close while the box is up, taking the box with it.
    const QPointer<QMessageBox> box = BuildMsgBox(request, WindowInUse()).release();
    box->exec();
    if (!box) return AnswerOf(ButtonsOf(style).escape);
    const int answer = MsgBoxAnswer(*box);
    delete box.data();
    return answer;
}

} // namespace zarle
