/*
 * Builds a window with an icon-mode list that holds a scaled thumbnail and the file name for each
 * given picture of the backgrounds folder under appPath. The list fills the window with no
 * margins.
 */
#include "board/menus/frmBackground.h"

#include "platform/pictures/Pictures.h"

#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

#include <filesystem>

namespace zarle {

namespace {

constexpr int ThumbWidth = 160;
constexpr int ThumbHeight = 120;

} // namespace

frmBackground::frmBackground(const std::string& appPath, const std::vector<std::string>& pictures,
                             QWidget* parent)
    : Form(parent) {
    setObjectName("frmBackground");
    setWindowTitle("Backgrounds");
    setWindowFlag(Qt::Window);
    // The window is deleted when closed, so each opening builds a new list.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* list = new QListWidget(this);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(ThumbWidth, ThumbHeight));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    const std::filesystem::path folder = std::filesystem::path(appPath) / "backgrounds";
    for (const std::string& name : pictures) {
        // Each thumbnail is scaled to fit 160 by 120 pixels.
        const QPixmap thumb =
            LoadPictureScaled(QString::fromStdString((folder / name).string()), ThumbWidth, ThumbHeight);
        list->addItem(new QListWidgetItem(QIcon(thumb), QString::fromStdString(name)));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    // Room for four columns and two rows: 4 × 184 = 736 by 2 × 160 = 320 pixels.
    resize(4 * (ThumbWidth + 24), 2 * (ThumbHeight + 40));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

} // namespace zarle
