/*
 * Runs the card-flow animation over the board: a tile of the current card back on the deck colour
 * is saved to a temporary file, read back and drawn frame by frame, its offsets shifting each
 * pass, until FlowStop or StopWait is set. The variant chooses where frames go: 0 the whole board
 * picture, 1 only bands at the card rows over the board as it was, any other the centre stock
 * picture. While running, an application-wide event filter calls Stop on a mouse press in the
 * board window or a vertical move of more than ten pixels. Afterwards the background and the stock
 * picture are put back, and a new game asked for is dealt.
 */
#include "board/looks/CardsFlow.h"

#include "rendering/cards/CardPictureBank.h"
#include "board/FrmZarle.h"
#include "platform/controls/PictureBox.h"
#include "board/looks/FlowFrames.h"
#include "platform/pictures/Pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace zarle {

namespace {

namespace fs = std::filesystem;

constexpr float FrameSeconds = 0.01f;
constexpr int MoveBand = 10;
constexpr int32_t WideScreenTwips = 12000;
constexpr int LargeCardHeight = 96;
constexpr int SmallCardHeight = 80;

// Red sits in the low byte: 0x0000FF gives red, 0xFF0000 blue.
QColor FromBgr(uint32_t color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QString ToQString(const fs::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

CardsFlow::CardsFlow(CardsFlowParts parts) : s_(parts.Game), p_(parts) {}

CardsFlow::~CardsFlow() {
    qApp->removeEventFilter(this);
}

fs::path CardsFlow::TileFile() const {
    return fs::path(s_.AppPath) / "Data" / "~temp.bmp";
}

// The card back the piles show, on the deck colour that shows through the plain back.
QImage CardsFlow::CurrentBack() const {
    // Large cards when the display size is below 2 and fewer than three players sit or the screen
    // is wider than 12000 twips; CardRowHeight uses the same test.
    const bool large = s_.DisplaySize < 2 && (s_.NumPlayers < 3 || s_.ScreenTwips > WideScreenTwips);
    const QImage& back = p_.Pictures.FilePic(large ? 0 : 5);
    if (back.isNull()) return {};
    // Transparent parts of the back show the deck colour beneath.
    QImage tile(back.size(), QImage::Format_RGB32);
    tile.fill(FromBgr(s_.DeckColor));
    QPainter(&tile).drawImage(0, 0, back);
    return tile;
}

// The tile as read back from its file. A folder that takes no file leaves the picture in memory;
// a file that cannot be read as a picture is reported and stops the animation before it starts.
QImage CardsFlow::LoadTile(const QImage& saved) {
    const fs::path file = TileFile();
    std::error_code error;
    if (!fs::exists(file, error)) return saved;
    const QImage tile = LoadPicture(ToQString(file)).toImage();
    // The null tile returned after the box makes AnimateCardsFlow skip the frames.
    if (tile.isNull()) p_.Box.MsgBox("Error: Unable to load " + file.string() + "!!!", MbOkOnly, "");
    return tile;
}

void CardsFlow::AnimateCardsFlow(int variant) {
    // A call while a run is on returns at once, so the frame loop never runs twice over.
    if (s_.FlowRunning) return;
    const QImage back = CurrentBack();
    // A tile the disk could not take leaves no older tile to be read back with another back on it.
    if (!SavePicture(QPixmap::fromImage(back), ToQString(TileFile()))) {
        std::error_code error;
        fs::remove(TileFile(), error);
    }
    boardSize_ = p_.Form.size();
    // The board's picture is kept for variant 1 to draw over and to put back when no background
    // was chosen.
    boardPicture_ = static_cast<Form&>(p_.Form).Picture();
    s_.AwaitHuman = false;
    // FlowStop must be false here or the loop would end before its first frame.
    s_.FlowStop = false;
    s_.FlowRunning = true;
    moveStartY_ = 0;

    const QImage tile = LoadTile(back);
    if (!tile.isNull()) {
        // The filter is only installed around the frames; the destructor removes it as well.
        qApp->installEventFilter(this);
        RunFrames(variant, tile);
        qApp->removeEventFilter(this);
    }

    std::error_code error;
    // The tile file goes whether or not the frames ran.
    fs::remove(TileFile(), error);
    RepaintBoard(variant);
    s_.FlowStop = true;
    s_.FlowRunning = false;
    // A new game asked for during the run is dealt only after the board is put back.
    if (s_.FlowNewGame) {
        s_.FlowNewGame = false;
        // Not while the program is closing.
        if (!s_.StopWait && pressDeal_) pressDeal_();
    }
}

void CardsFlow::RunFrames(int variant, const QImage& tile) {
    FlowOffsets offsets;
    // Each pass draws a frame, moves the offsets by the tile's size, lets events run, where a
    // press can set FlowStop, and waits 0.01 seconds.
    while (!s_.FlowStop && !s_.StopWait) {
        ShowFrame(variant, ComposeFlowFrame(tile, variant, offsets, boardSize_));
        offsets = NextFlowOffsets(offsets, tile.size());
        if (s_.FlowStop) break;
        p_.Waiter.DoEvents();
        p_.Waiter.Wait(FrameSeconds);
    }
}

int CardsFlow::CardRowHeight() const {
    const bool large = s_.DisplaySize < 2 && (s_.NumPlayers < 3 || s_.ScreenTwips > WideScreenTwips);
    return large ? LargeCardHeight : SmallCardHeight;
}

void CardsFlow::ShowFrame(int variant, const QImage& frame) {
    Form& board = p_.Form;
    if (variant == 0) {
        board.SetPicture(QPixmap::fromImage(frame));
        return;
    }
    if (variant == 1) {
        // The rest of the board keeps what it showed.
        QPixmap shown(boardSize_);
        shown.fill(Qt::transparent);
        QPainter painter(&shown);
        painter.drawPixmap(0, 0, boardPicture_);
        const BoardModel& model = p_.Board.Model();
        // The rows are found from the tops of Picture1 index 1 and Picture7 index 1, in pixels.
        const int opponentRow = qRound(ToPixels(model.Get(Ctl::Picture1, 1).Top));
        const int humanRow = qRound(ToPixels(model.Get(Ctl::Picture7, 1).Top));
        for (const FlowBand& band : CardRowBands(boardSize_, opponentRow, humanRow, CardRowHeight()))
            painter.drawImage(band.Target, frame, band.Source);
        painter.end();
        board.SetPicture(shown);
        return;
    }
    // Any other variant draws the frame's top-left corner, cut to the stock control's size; a
    // control that is no PictureBox shows nothing.
    if (auto* stock = dynamic_cast<PictureBox*>(p_.Form.ControlWidget({Ctl::PicCenter, 0})))
        stock->SetPicture(QPixmap::fromImage(frame.copy(QRect(QPoint(0, 0), stock->size()))));
}

void CardsFlow::RepaintBoard(int variant) {
    // BackIdx 0 gets the kept board picture back, the plain colour's index an empty picture, and
    // any other index the chosen background painted again.
    const bool pictureChosen = p_.Profile.BackIdx != 0 && p_.Profile.BackIdx != p_.Profile.BackCount + 1;
    if (pictureChosen)
        p_.Board.BackgroundPaint();
    else
        static_cast<Form&>(p_.Form).SetPicture(p_.Profile.BackIdx == 0 ? boardPicture_ : QPixmap());
    boardPicture_ = QPixmap();
    // Only variants 0 and 1 left the stock alone, so the others give it its model picture back.
    if (variant > 1 || variant < 0) {
        const ControlId stock{Ctl::PicCenter, 0};
        p_.Form.SetPicture(stock, p_.Board.Model().Get(stock).Picture);
    }
}

void CardsFlow::Form_MouseMove(int y) {
    if (!s_.FlowRunning) return;
    // The first move of a run fixes the reference height: from 200, a move to 211 stops the flow,
    // one to 205 does not.
    if (moveStartY_ == 0) moveStartY_ = y;
    if (y < moveStartY_ - MoveBand || y > moveStartY_ + MoveBand) {
        Stop();
        // Cleared so a later move sets a fresh reference.
        moveStartY_ = 0;
    }
}

// Every press and move on the board window while the animation runs, whichever control is under
// the mouse.
bool CardsFlow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only presses and moves while running are looked at; every event still goes on to its target,
    // as the base filter returns false.
    if (s_.FlowRunning && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) &&
        watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == &p_.Form) {
            if (type == QEvent::MouseButtonPress) {
                Stop();
            } else {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                // The position is mapped to board coordinates, so the band is measured alike over
                // any control.
                Form_MouseMove(widget->mapTo(&p_.Form, at).y());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zarle
