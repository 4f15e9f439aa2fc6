/*
 * Shows the manual, an HTML file, in a browser beside a tree of its headings, with Back, Forward
 * and Contents buttons and a notice when the file was cut at its size limit. ShowTopic loads a
 * manual and builds the tree, or only goes to a topic when that manual is already loaded. Every
 * topic is the manual's URL with an anchor, so the buttons, the tree and OpenAnchor all go through
 * the browser's source, and FollowSource marks the tree item of each new source.
 */
#include "platform/help/HelpWindow.h"

#include "platform/files/FileHead.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

namespace zarle {

namespace {

constexpr int TopicLevel = 2;    // <h2>: a topic of the contents
constexpr int SubtopicLevel = 3; // <h3>: a topic under it
// Each tree item keeps the anchor it opens under this role.
constexpr int AnchorRole = Qt::UserRole;
// The window's first size, in average characters and lines of its font.
constexpr int WidthChars = 120;
constexpr int HeightLines = 38;

// The first anchor a block of text names, or nothing.
QString AnchorOf(const QTextBlock& block) {
    // The block's fragments are walked in order, so a heading whose anchor sits after some plain
    // text still has it.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) return names.first();
    }
    return {};
}

// Reads the manual's files no further than LargestTextFile, and notes whether the manual was cut.
class ManualBrowser final : public QTextBrowser {
  public:
    bool ManualCut = false;

    // Local files go through ReadFileHead; any other address is left to the browser. A file that
    // cannot be read gives an empty value, so nothing of it is shown.
    QVariant loadResource(int type, const QUrl& name) override {
        if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
        const auto head = ReadFileHead(name.toLocalFile());
        if (!head) return {};
        if (type == QTextDocument::HtmlResource) {
            // Set only on HTML loads, so a cut picture never shows the notice.
            ManualCut = head->Cut;
            return head->Bytes;
        }
        // A picture that large is left out rather than shown in part.
        return head->Cut ? QVariant() : QVariant(head->Bytes);
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new ManualBrowser), contents_(new QTreeWidget),
      back_(new QPushButton("< &Back")), forward_(new QPushButton("&Forward >")),
      home_(new QPushButton("&Contents")), notice_(new QLabel) {
    setObjectName("frmHelp");
    setWindowTitle("ZarleNET Help - User's Manual");
    browser_->setOpenExternalLinks(true);
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {back_, forward_, home_}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(contents_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    // 32 and 88 characters add up to the window's first width of 120.
    split->setSizes({fontMetrics().averageCharWidth() * 32, fontMetrics().averageCharWidth() * 88});
    notice_->setObjectName("lblManualNotice");
    notice_->setWordWrap(true);
    notice_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(notice_);
    layout->addWidget(split, 1);
    // With an average character of 7 pixels, the window opens 840 pixels wide.
    resize(fontMetrics().averageCharWidth() * WidthChars, fontMetrics().lineSpacing() * HeightLines);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QPushButton::clicked, this, [this] { OpenAnchor(ContentsAnchor); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // Back and Forward change the source as well, so the tree follows them too.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { FollowSource(url); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OpenAnchor(item->data(0, AnchorRole).toString()); });
    // Activation (Return or a double click) opens the topic as a click does.
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenAnchor(item->data(0, AnchorRole).toString()); });
    // Esc puts the manual away wherever its focus is, as it does a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowTopic(const QString& manual, const QString& anchor) {
    const QUrl file = QUrl::fromLocalFile(manual);
    // The same manual is not read again, and its history stays.
    if (file == loaded_) return OpenAnchor(anchor);
    // A newly opened manual starts its history at the topic asked for.
    loaded_ = file;
    browser_->setSource(TopicUrl(anchor));
    // After setSource, so the topic asked for is the history's first page and Back is off.
    browser_->clearHistory();
    const QString limit = SizeText(LargestTextFile);
    notice_->setText(QDir::toNativeSeparators(manual) + " is larger than " + limit + ": only its first " + limit +
                     " are shown.");
    // Read only now: the load that setSource made through loadResource has set it.
    notice_->setVisible(static_cast<ManualBrowser*>(browser_)->ManualCut);
    // The tree is built from the loaded document, so it comes after setSource.
    FillContents();
    // The tree was still empty when setSource changed the source, so its item is marked again now.
    FollowSource(browser_->source());
}

QUrl HelpWindow::TopicUrl(const QString& anchor) const {
    QUrl topic = loaded_;
    // An empty anchor opens the contents.
    topic.setFragment(anchor.isEmpty() ? QString(ContentsAnchor) : anchor);
    return topic;
}

// The manual's headings: a topic for each <h2>, with its <h3> under it.
void HelpWindow::FillContents() {
    contents_->clear();
    // The last topic made; a subtopic before any topic goes at the top level.
    QTreeWidgetItem* topic = nullptr;
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString anchor = AnchorOf(block);
        // A heading without an anchor is left out, as there would be nowhere for its item to go.
        if ((level != TopicLevel && level != SubtopicLevel) || anchor.isEmpty()) continue;
        QTreeWidgetItem* item =
            level == TopicLevel || !topic ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(topic);
        item->setText(0, block.text().trimmed());
        item->setData(0, AnchorRole, anchor);
        if (level == TopicLevel) topic = item;
    }
}

void HelpWindow::OpenAnchor(const QString& anchor) {
    const QUrl topic = TopicUrl(anchor);
    // A new topic is set as the source, which adds it to the history.
    if (browser_->source() != topic) return browser_->setSource(topic);
    browser_->scrollToAnchor(topic.fragment()); // the same topic again: back to its start
}

void HelpWindow::FollowSource(const QUrl& source) {
    const QString anchor = source.fragment();
    // The first item with the source's anchor is marked; a source with no known anchor leaves none
    // marked.
    for (QTreeWidgetItemIterator it(contents_); *it; ++it)
        if ((*it)->data(0, AnchorRole).toString() == anchor) {
            contents_->setCurrentItem(*it);
            return;
        }
    contents_->setCurrentItem(nullptr);
}

// Every anchor of the document in order, headings or not, with repeats kept.
QStringList HelpWindow::Anchors() const {
    QStringList anchors;
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) anchors << it.fragment().charFormat().anchorNames();
    return anchors;
}

QString HelpWindow::CurrentAnchor() const {
    // Empty when the source has no anchor.
    return browser_->source().fragment();
}

} // namespace zarle
