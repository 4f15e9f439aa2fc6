#include "network/windows/frmChat.h"

#include "base/text/VbText.h"
#include "network/chat/ChatText.h"
#include "network/scores/FolderFiles.h"
#include "network/windows/ChatPlace.h"
#include "opponents/dialogs/DialogLook.h"
#include "platform/forms/Class1.h"
#include "platform/forms/EdgeLines.h"
#include "platform/forms/WindowDragger.h"
#include "platform/forms/WindowFrame.h"
#include "platform/pictures/Pictures.h"
#include "platform/units/QtText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace zarle {

namespace fs = std::filesystem;

namespace {

constexpr int PhraseCount = 20;
constexpr const char* SelectSound = "-Select Sound:";
constexpr const char* SelectIcon = "-Select Icon:";
constexpr const char* Refresh = "(refresh)";
// How many of the program's last places of the window count as its own when the window system
// tells them.
constexpr size_t KeptPlaces = 8;

bool EndsWithNoCase(const std::string& name, std::string_view ending) {
    return name.size() >= ending.size() &&
           EqualsNoCase(std::string_view(name).substr(name.size() - ending.size()), ending);
}

QPushButton* SmallButton(const QString& text, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(b->fontMetrics().horizontalAdvance("MMM") + 6, b->fontMetrics().height() + 8);
    return b;
}

} // namespace

frmChat::frmChat(ChatServices services, InternetChoices& choices, QWidget* board, QImage table,
                 std::function<BoardSight()> sight)
    : QWidget(board, Qt::Tool | Qt::FramelessWindowHint), c_(services), choices_(choices),
      table_(std::move(table)), outbox_(services), onTop_(std::make_unique<Class1>()),
      sight_(std::move(sight)) {
    setObjectName("frmChat");
    setWindowTitle(" ZARLEful Thoughts ");
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xD8, 0xE4, 0xF0));
    setPalette(back);

    Label1 = new Label(this);
    Label1->SetCaption(" ZARLEful Thoughts ");
    // The title stands on the table picture: it reads on any picture as the board's captions do.
    Label1->SetTextOutline(true);
    QFont title = Label1->font();
    title.setBold(true);
    Label1->setFont(title);
    cmdText[1] = SmallButton("A-", "Make font smaller", this);
    cmdText[0] = SmallButton("A+", "Make font larger", this);
    cmdSize = SmallButton("[ ]", "Change window size", this);
    cmdOnTop = SmallButton("", "Keep this window on top", this);
    cmdIcon = SmallButton(":-)", "Send icon", this);
    cmdShowSounds = SmallButton("", "Send Sound", this);
    cmdShowSounds->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    lstIcons = new QComboBox(this);
    lstIcons->hide();
    lstWavs = new QComboBox(this);
    lstWavs->hide();

    Text1 = new QTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setAcceptRichText(false);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setMinimumSize(fontMetrics().averageCharWidth() * 48, fontMetrics().height() * 6);
    Picture1 = new QWidget(this);
    imgIcon = new QLabel(Picture1);
    imgIcon->hide();
    Text2 = new QLineEdit(Picture1);
    auto* input = new QHBoxLayout(Picture1);
    input->setContentsMargins(0, 0, 0, 0);
    input->addWidget(imgIcon);
    input->addWidget(Text2, 1);
    Command1 = new QPushButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    Command1->setToolTip("Send");
    Command1->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    top->addWidget(lstIcons);
    top->addWidget(lstWavs);
    for (auto* b : {cmdText[1], cmdText[0], cmdSize, cmdOnTop, cmdIcon, cmdShowSounds}) top->addWidget(b);
    auto* line = new QHBoxLayout;
    line->addWidget(Picture1, 1);
    line->addWidget(Command1);
    auto* phrases = new QGridLayout;
    phrases->setSpacing(2);
    for (int i = 1; i <= PhraseCount; ++i) {
        CmdChat[i] = new QPushButton(QString::number(i), this);
        CmdChat[i]->setFocusPolicy(Qt::NoFocus);
        CmdChat[i]->setMinimumWidth(CmdChat[i]->fontMetrics().horizontalAdvance("000") + 8);
        phrases->addWidget(CmdChat[i], (i - 1) / 10, (i - 1) % 10);
        connect(CmdChat[i], &QPushButton::clicked, this, [this, i] { CmdChat_Click(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addLayout(top);
    layout->addWidget(Text1, 1);
    layout->addLayout(line);
    layout->addLayout(phrases);

    auto* dragger = new WindowDragger(this);
    dragger->Attach(Label1);
    Text2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    connect(cmdIcon, &QPushButton::clicked, this, [this] {
        lstWavs->hide();
        lstIcons->show();
        lstIcons->setFocus();
        lstIcons->showPopup();
    });
    connect(cmdShowSounds, &QPushButton::clicked, this, [this] {
        lstIcons->hide();
        lstWavs->show();
        lstWavs->setFocus();
        lstWavs->showPopup();
    });
    connect(lstIcons, &QComboBox::activated, this, [this] { lstIcons_Click(); });
    connect(lstWavs, &QComboBox::activated, this, [this] { lstWavs_Click(); });
    connect(cmdText[1], &QPushButton::clicked, this, [this] { cmdText_Click(1); });
    connect(cmdText[0], &QPushButton::clicked, this, [this] { cmdText_Click(0); });
    connect(cmdOnTop, &QPushButton::clicked, this, [this] { cmdOnTop_Click(); });
    connect(cmdSize, &QPushButton::clicked, this, [this] { cmdSize_Click(); });
    c_.Log.Watch(this, [this] { ShowLog(); });
    Form_Load();
}

frmChat::~frmChat() {
    c_.Log.Unwatch(this);
}

void frmChat::Form_Load() {
    cmdOnTop->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    // A small screen gets the window at 0.8 of its size.
    FitToScreen(*this, c_.Game.ScreenTwips);
    adjustSize();
    wanted_ = size();
    if (parentWidget()) {
        PlaceBesideBoard();
        parentWidget()->window()->installEventFilter(this);
    }
    // The quick phrases are the first opponent seat's comment lines.
    for (int i = 1; i <= PhraseCount; ++i) c_.Game.Comments[i] = c_.Game.SeatRec1.Comments[i];
    ShowPhrases();
    DrawFormEdgeLines(*this);
    onTop_->SetOnTop(true);
    onTop_->TopForm(*this);
    for (int seat = 2; seat <= 4; ++seat) {
        const std::string& name = c_.Game.Seat(seat).Name;
        choices_.ChatSoundNames[seat - 2] = EqualsNoCase(name, "Zarle") ? "" : name;
    }
    GetSoundList();
    GetIconList();
    ShowLog();
}

// Beside the board and no wider than it, clear of what the player must see (see ChatPlace); again
// whenever the board takes a new size, until the player puts the window somewhere: from then on
// it stays where the player put it.
void frmChat::PlaceBesideBoard() {
    if (placedByPlayer_) return;
    const QWidget& board = *parentWidget()->window();
    BoardSight sight = sight_ ? sight_() : BoardSight{};
    sight.Frame = WindowFrame(board);
    if (!sight_) sight.Needed = {sight.Frame};
    const QScreen* screen = board.screen();
    const QSize wanted(std::min(wanted_.width(), sight.Frame.width()), wanted_.height());
    const QRect place =
        ChatPlace(wanted, minimumSizeHint(), sight, screen ? screen->availableGeometry() : sight.Frame);
    placedAt_.push_back(place.topLeft());
    if (placedAt_.size() > KeptPlaces) placedAt_.erase(placedAt_.begin());
    if (!isVisible()) {
        resize(place.size());
        move(place.topLeft());
        return;
    }
    // One request for place and size: a new size asked on its own at the old place is pushed back
    // onto the screen by the window manager, a move the player never made.
    const QPoint frameToInside = geometry().topLeft() - frameGeometry().topLeft();
    setGeometry(QRect(place.topLeft() + frameToInside, place.size()));
}

// A move to a place the program did not put the window is the player's. The window system tells
// each place the program asked for, the last ones late on a busy machine.
void frmChat::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible() && !placedAt_.empty() && std::ranges::find(placedAt_, pos()) == placedAt_.end())
        placedByPlayer_ = true;
}

void frmChat::ShowPhrases() {
    for (int i = 1; i <= PhraseCount; ++i) CmdChat[i]->setToolTip(Q(c_.Game.Comments[i]));
}

void frmChat::GetSoundList() {
    lstWavs->clear();
    for (const auto& file : FolderFiles(fs::path(c_.Game.AppPath) / "Sounds")) {
        const bool wav = EndsWithNoCase(file, "WAV");
        if (!wav && !EndsWithNoCase(file, "PMW")) continue;
        lstWavs->addItem(Q(file.substr(0, file.size() - 4)), wav ? 1 : 0);
    }
    lstWavs->insertItem(0, SelectSound);
    lstWavs->addItem(Refresh);
    lstWavs->setCurrentIndex(0);
}

void frmChat::GetIconList() {
    lstIcons->clear();
    for (const auto& file : FolderFiles(fs::path(c_.Game.AppPath) / "Icons"))
        if (EndsWithNoCase(file, "GIF") || EndsWithNoCase(file, "JPG"))
            lstIcons->addItem(Q(file.substr(0, file.size() - 4)));
    lstIcons->insertItem(0, SelectIcon);
    lstIcons->addItem(Refresh);
    lstIcons->setCurrentIndex(0);
}

void frmChat::Command1_Click() {
    const std::string picture = iconChosen_ ? lstIcons->currentText().toStdString() : std::string();
    const ChatSent sent = outbox_.Send({Text2->text().toStdString(), picture, soundFile_});
    if (sent == ChatSent::Nothing) return;
    if (sent == ChatSent::NoGame) {
        close();
        return;
    }
    IconShow(false, "");
    Text2->clear();
}

void frmChat::CmdChat_Click(int index) {
    lstIcons->hide();
    lstWavs->hide();
    if (index >= 0 && index < static_cast<int>(c_.Game.Comments.size()))
        Text2->setText(Q(c_.Game.Comments[index]));
}

void frmChat::lstIcons_Click() {
    lstIcons->hide();
    const QString picked = lstIcons->currentText();
    if (picked == Refresh) {
        GetIconList();
        return;
    }
    if (picked == SelectIcon || picked.isEmpty()) return;
    const fs::path icons = fs::path(c_.Game.AppPath) / "Icons";
    std::string name = picked.toStdString();
    std::error_code error;
    const fs::path gif = icons / (name + ".gif");
    IconShow(true, (fs::exists(gif, error) ? gif : icons / (name + ".jpg")).string());
    if (c_.Game.NetMode != NetModeConnecting && outbox_.OldestPeerVersion() < "81")
        c_.Log.AddLine(">>> " + c_.Game.OppName1 +
                       " can't see the picture you are sending. Feature only works with v.8.2+");
    Text2->setFocus();
}

void frmChat::lstWavs_Click() {
    IconShow(false, "");
    if (!lstWavs->isVisible()) return;
    lstWavs->hide();
    const QString picked = lstWavs->currentText();
    if (picked == Refresh) {
        GetSoundList();
        return;
    }
    if (picked == SelectSound || picked.isEmpty()) return;
    const std::string name = picked.toStdString();
    const fs::path sounds = fs::path(c_.Game.AppPath) / "Sounds";
    Text2->setText(Q("WAV " + name));
    if (EqualsNoCase(name, "SLAP")) {
        Text2->setText("<SLAP>");
        c_.Sound.PlayFile((sounds / "slap.wav").string(), SoundPlay::Async);
    }
    soundFile_ = name + (lstWavs->currentData().toInt() == 1 ? ".wav" : ".pmw");
    if (c_.Game.NetMode == NetModeConnecting)
        c_.Sound.PlayFile((sounds / soundFile_).string(), SoundPlay::Async);
    else
        Command1_Click();
}

void frmChat::cmdOnTop_Click() {
    SetOnTop(pinFlag_ != 0);
}

void frmChat::SetOnTop(bool onTop) {
    onTop_->SetOnTop(onTop);
    onTop_->TopForm(*this);
    cmdOnTop->setIcon(
        style()->standardIcon(onTop ? QStyle::SP_TitleBarShadeButton : QStyle::SP_TitleBarUnshadeButton));
    pinFlag_ = onTop ? 0 : 1;
}

// The size the player wants from now on; until the player puts the window somewhere, it is placed
// anew with it, and comes smaller where the board leaves no room for it.
void frmChat::cmdSize_Click() {
    const double factor = sizeFlag_ != 0 ? 1.25 : 0.8;
    Text1->setMinimumSize(0, 0);
    // The window's least size follows the log's at once, not at the next turn of the event loop.
    layout()->activate();
    wanted_ = QSize(int(width() * factor), int(height() * factor)).expandedTo(minimumSizeHint());
    sizeFlag_ = sizeFlag_ == 0 ? 1 : 0;
    // Placed beside the board, place and size go in one request (see PlaceBesideBoard).
    if (parentWidget() && !placedByPlayer_)
        PlaceBesideBoard();
    else
        resize(wanted_);
}

void frmChat::cmdText_Click(int index) {
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
        QFont f = w->font();
        f.setPointSize(std::max(6, f.pointSize() + (index == 1 ? -2 : 2)));
        w->setFont(f);
    }
}

void frmChat::IconShow(bool show, const std::string& path) {
    if (show) {
        // As high as the line, read shrunk whatever the picture's size.
        const int height = std::max(Text2->sizeHint().height(), 16);
        const QPixmap picture = LoadPicture(Q(path), QSize(QWIDGETSIZE_MAX, height));
        if (!picture.isNull()) imgIcon->setPixmap(picture.scaledToHeight(height, Qt::SmoothTransformation));
        imgIcon->setVisible(!picture.isNull());
        iconChosen_ = true;
    } else {
        imgIcon->hide();
        imgIcon->clear();
        iconChosen_ = false;
    }
}

// The log as it reads, but a picture a line came with ("PIC <name> ") shows as that picture, the
// height of a line, when this side has it; otherwise its name stays.
void frmChat::ShowLog() {
    QString text = Q(c_.Log.Text());
    text.replace("\r\n", "\n");
    Text1->clear();
    QTextDocument* log = Text1->document();
    QTextCursor cursor(log);
    const int lineHeight = Text1->fontMetrics().height();
    static const QRegularExpression pictureCode(QStringLiteral("PIC <([^<>\n]+)> "));
    qsizetype written = 0;
    for (auto codes = pictureCode.globalMatch(text); codes.hasNext();) {
        const QRegularExpressionMatch code = codes.next();
        const QImage picture = LogPicture(code.captured(1), lineHeight);
        if (picture.isNull()) continue;
        cursor.insertText(text.mid(written, code.capturedStart() - written));
        const QString name = QStringLiteral("icon:") + code.captured(1);
        log->addResource(QTextDocument::ImageResource, QUrl(name), picture);
        QTextImageFormat image;
        image.setName(name);
        cursor.insertImage(image);
        cursor.insertText(QStringLiteral(" "));
        written = code.capturedEnd();
    }
    cursor.insertText(text.mid(written));
    Text1->verticalScrollBar()->setValue(Text1->verticalScrollBar()->maximum());
}

// The log is written anew with every line: a picture is read once, not at every line after it.
// A name this side has no picture for is looked up again, as the picture may come later.
QImage frmChat::LogPicture(const QString& name, int height) {
    if (height != logPictureHeight_) {
        logPictures_.clear();
        logPictureHeight_ = height;
    }
    if (const auto kept = logPictures_.find(name); kept != logPictures_.end()) return kept->second;
    const auto file =
        PeerMediaFile(fs::path(c_.Game.AppPath) / "Icons", name.toStdString(), {".gif", ".jpg"});
    const QPixmap picture = file ? LoadPicture(Q(file->string()), QSize(QWIDGETSIZE_MAX, height)) : QPixmap();
    if (picture.isNull()) return {};
    return logPictures_.emplace(name, picture.scaledToHeight(height, Qt::SmoothTransformation).toImage())
        .first->second;
}

void frmChat::SetTablePicture(QImage table) {
    table_ = std::move(table);
    update();
}

void frmChat::paintEvent(QPaintEvent* event) {
    if (table_.isNull()) return QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), table_);
}

void frmChat::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawFormEdgeLines(*this);
}

bool frmChat::eventFilter(QObject* watched, QEvent* event) {
    // The board lays itself out anew as it takes its new size, after this filter: the window is
    // placed once that is done, after the last of a run of sizes.
    if (event->type() == QEvent::Resize && parentWidget() && watched == parentWidget()->window() &&
        isVisible() && !placeQueued_) {
        placeQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            placeQueued_ = false;
            if (isVisible()) PlaceBesideBoard();
        });
    }
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace && Text2->text().isEmpty() && iconChosen_) IconShow(false, "");
        // The board's function keys mean nothing in the line: they act on the board, so that the
        // host deals with F2 as the status line says, wherever the focus is.
        const bool functionKey = key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12;
        if (functionKey && key->modifiers() == Qt::NoModifier && parentWidget()) {
            QCoreApplication::sendEvent(parentWidget()->window(), key);
            return true;
        }
    }
    if (watched == Text2 && event->type() == QEvent::MouseButtonPress) lstWavs->hide();
    return QWidget::eventFilter(watched, event);
}

} // namespace zarle
