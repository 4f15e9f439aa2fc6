/*
 * Shows the frameless name prompt over a tiled table picture: a label, an editable list of names
 * and a default button, all filled and coloured from WelcomePrompt in Form_Load. Picking from the
 * list stores its index in picked_, and typing sets it back to -1, so Command1_Click hands the
 * prompt both the text and whether it came from the list. Only an Accepted answer closes the
 * window, since closeEvent and the empty reject turn every other close away. Holding the left
 * button drags the window by the offset taken at the press.
 */
#include "persistence/dialogs/frmWelcome.h"

#include "platform/forms/WindowFrame.h"
#include "platform/pictures/Pictures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace zarle {

namespace {

constexpr int NameLength = 20; // what the player file keeps of a name

// Colours are kept as &HBBGGRR.
QColor FromBgr(int32_t color) {
    // The low byte is red, so 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

frmWelcome::frmWelcome(WelcomePrompt& prompt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), prompt_(prompt) {
    setObjectName("frmWelcome");
    setModal(true);
    Label1 = new Label(this);
    Label1->SetCaption("Please enter your name so I can keep score:");
    // The prompt stands on the table picture: it reads on any picture as the board's captions do.
    Label1->SetTextOutline(true);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    // A typed name is never added to the list; the prompt alone decides what happens to it.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would take the first Return for itself; a name needs one Return.
    Combo1->setCompleter(nullptr);
    // Typing stops at NameLength characters, the length the player file keeps.
    Combo1->lineEdit()->setMaxLength(NameLength);
    Combo1->setMinimumWidth(220);
    Command1 = new QPushButton("Let's play already", this);
    Command1->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(Combo1, 1);
    row->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(Label1);
    layout->addLayout(row);

    // activated fires only on the user's choice, not on setCurrentIndex, so Form_Load sets picked_
    // itself.
    connect(Combo1, &QComboBox::activated, this, &frmWelcome::Combo1_Click);
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { picked_ = -1; });
    connect(Command1, &QPushButton::clicked, this, &frmWelcome::Command1_Click);
    Form_Load();
}

void frmWelcome::Form_Load() {
    // Without a picture table_ stays null and paintEvent shows only the table colour.
    if (const auto picture = prompt_.TablePicture())
        table_ = LoadPicture(QString::fromStdString(picture->string()));
    QPalette look = Label1->palette();
    look.setColor(QPalette::WindowText, FromBgr(prompt_.TextColor()));
    Label1->setPalette(look);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label1->setFont(bold);

    for (const auto& name : prompt_.Form_Load()) Combo1->addItem(QString::fromStdString(name));
    Combo1->setCurrentIndex(0);
    picked_ = 0;
    // Selecting the suggested name lets the first keystroke replace it.
    Combo1->lineEdit()->selectAll();
    Combo1->setFocus();
}

void frmWelcome::Combo1_Click(int index) {
    picked_ = index;
    prompt_.Combo1_Click(index);
}

void frmWelcome::Command1_Click() {
    switch (prompt_.Command1_Click(Combo1->currentText().toStdString(), picked_)) {
    case WelcomeAnswer::Accepted:
        nameAccepted_ = true;
        accept();
        break;
    // The box is emptied and the list choice dropped, then focus returns as for TryAgain.
    case WelcomeAnswer::TryAgainEmpty:
        Combo1->setEditText("");
        picked_ = -1;
        [[fallthrough]];
    case WelcomeAnswer::TryAgain: Combo1->setFocus(); break;
    }
}

void frmWelcome::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fill shows through any transparent parts of the tiled picture.
    painter.fillRect(rect(), FromBgr(prompt_.TableColor()));
    if (!table_.isNull()) painter.drawTiledPixmap(rect(), table_);
    // A raised edge, light above and left, dark below and right.
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

void frmWelcome::closeEvent(QCloseEvent* event) {
    // A system close or Alt+F4 is ignored until a name has been accepted.
    if (nameAccepted_)
        event->accept();
    else
        event->ignore();
}

void frmWelcome::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
    dragging_ = true;
    // Keeping the offset from the frame's corner lets each move keep the grabbed point under the
    // cursor.
    grabOffset_ = event->globalPosition().toPoint() - WindowFrame(*this).topLeft();
}

void frmWelcome::mouseMoveEvent(QMouseEvent* event) {
    // Checking the held button stops the drag if the release was never seen.
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - grabOffset_);
}

void frmWelcome::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}

void WelcomeWindow::ShowModal() {
    frmWelcome window(prompt_, board_);
    // exec blocks until the prompt accepts a name.
    window.exec();
}

} // namespace zarle
