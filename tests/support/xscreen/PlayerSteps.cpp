#include "tests/support/xscreen/PlayerSteps.h"

#include "tests/support/qt/IdleWait.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <string>

namespace zarle::test {

namespace {

VirtualScreen* screen = nullptr;

// The frame as the window manager has it: the native window's, which follows each change the
// window manager makes, where the widget's can keep a frame of none.
QRect FrameOf(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native ? native->frameGeometry() : window.frameGeometry();
}

QProcessEnvironment OnTheScreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen->Display());
    return env;
}

// Runs xdotool on the test's screen and waits for it: the X server queues what it sends, and
// the caller's wait then lets the application take it. `whileRunning`: the application takes it
// as it comes, as it must where xdotool changes the keyboard's map for a letter it has no key for
// and changes it back after the letter.
bool XDo(const QStringList& arguments, bool whileRunning = false) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(OnTheScreen());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool finished = whileRunning
                              ? QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 5000)
                              : xdotool.waitForFinished(5000);
    const bool done = finished && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    EXPECT_TRUE(done) << "xdotool " << arguments.join(' ').toStdString() << ": "
                      << xdotool.readAllStandardError().toStdString();
    return done;
}

QPoint ScreenPoint(QWidget& widget, QPoint at) {
    if (at.x() < 0) at = widget.rect().center();
    return widget.mapToGlobal(at);
}

// The screen size a case's name asks for: "1366x768" in "Screens/Chat.Place/1366x768_2Players".
std::optional<QSize> SizeNamedBy(const ::testing::TestInfo& test) {
    static const QRegularExpression size(QStringLiteral("(?:^|[^0-9])([0-9]{3,4})x([0-9]{3,4})(?:$|[^0-9])"));
    const QString name = QString::fromStdString(std::string(test.test_suite_name()) + "." + test.name());
    const QRegularExpressionMatch named = size.match(name);
    if (!named.hasMatch()) return std::nullopt;
    return QSize(named.captured(1).toInt(), named.captured(2).toInt());
}

// The size every case to run names, when they all name one; else the usual screen.
QSize ScreenForTheCases() {
    std::optional<QSize> asked;
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *tests.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.should_run()) continue;
            const std::optional<QSize> named = SizeNamedBy(test);
            if (!named || (asked && *asked != *named)) return VirtualScreen::DefaultSize;
            asked = named;
        }
    }
    return asked.value_or(VirtualScreen::DefaultSize);
}

} // namespace

void PlayerStepsEnvironment::SetUp() {
    qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
    screen = new VirtualScreen(ScreenForTheCases());
    if (screen->Failure().isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", screen->Display().toLocal8Bit());
    }
    app_ = new QApplication(argc_, argv_);
}

void PlayerStepsEnvironment::TearDown() {
    delete app_;
    delete screen;
    screen = nullptr;
}

QString PlayerStepsEnvironment::Failure() {
    if (!screen) return QStringLiteral("the environment is not registered");
    if (!screen->Failure().isEmpty()) return screen->Failure();
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        return QStringLiteral("xprop is not installed");
    const ::testing::TestInfo* running = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::optional<QSize> named = running ? SizeNamedBy(*running) : std::nullopt;
    if (named && *named != screen->Size())
        return QStringLiteral("the case needs a %1x%2 screen, the others share one of %3x%4: run it alone")
            .arg(named->width())
            .arg(named->height())
            .arg(screen->Size().width())
            .arg(screen->Size().height());
    return {};
}

const QString& PlayerStepsEnvironment::Display() {
    return screen->Display();
}

QSize PlayerStepsEnvironment::ScreenSize() {
    return screen->Size();
}

void XKeys(const QStringList& keys, int settleMs) {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    XDo(arguments + keys);
    QTest::qWait(settleMs);
}

bool XTabTo(const std::function<bool(QWidget*)>& wanted) {
    for (int press = 0; press < 30 && !wanted(QApplication::focusWidget()); ++press)
        XKeys({QStringLiteral("Tab")}, 60);
    return wanted(QApplication::focusWidget());
}

bool XTabTo(std::initializer_list<const QWidget*> anyOf) {
    return XTabTo([anyOf](QWidget* focused) { return std::ranges::find(anyOf, focused) != anyOf.end(); });
}

void XKeypadKeys(const QStringList& keys, int settleMs) {
    const auto run = [](const QStringList& arguments) {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), screen->Display());
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("python3"), QStringList{QStringLiteral(ZARLE_XKEYS_SCRIPT)} + arguments);
        EXPECT_TRUE(script.waitForFinished(10000) && script.exitCode() == 0)
            << "XKeys " << arguments.join(' ').toStdString() << ": "
            << script.readAllStandardError().toStdString();
    };
    run({QStringLiteral("numlock")});
    run(QStringList{QStringLiteral("key")} + keys);
    QTest::qWait(settleMs);
}

void XType(const QString& text, int settleMs) {
    // A letter the keyboard has no key for is typed on a key that xdotool maps to it for the while:
    // the application reads each new map before its key, which takes a while the first time.
    const bool onTheKeys = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
    XDo({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(onTheKeys ? 30 : 150), text},
        !onTheKeys);
    QTest::qWait(settleMs);
}

void XClick(QWidget& widget, QPoint at, int button, int settleMs) {
    const QPoint p = ScreenPoint(widget, at);
    XDo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
         QString::number(button)});
    QTest::qWait(settleMs);
}

void XDoubleClick(QWidget& widget, QPoint at, int settleMs) {
    const QPoint p = ScreenPoint(widget, at);
    XDo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
         QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
         QStringLiteral("1")});
    QTest::qWait(settleMs);
}

void XMoveTo(QWidget& widget, QPoint at, int settleMs) {
    const QPoint p = ScreenPoint(widget, at);
    XDo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    QTest::qWait(settleMs);
}

void XResize(QWidget& window, QSize size) {
    const QSize before = window.size();
    XDo({QStringLiteral("windowsize"), QString::number(window.winId()), QString::number(size.width()),
         QString::number(size.height())});
    // The window manager may keep the size the window has: then there is no change to wait for.
    (void)QTest::qWaitFor([&] { return window.size() != before; }, 3000);
    Settled(window);
}

void XDrag(QPoint from, QPoint to, int settleMs) {
    const auto point = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    // The window manager starts a move only once the pointer has moved a little with the button down.
    // A window without a frame asks it to start from the application, which takes the press and the
    // first move as they come and then a moment more; the move follows the pointer from there.
    const QPoint started = from + QPoint(12, 12);
    const QPoint halfway = (started + to) / 2;
    XDo(QStringList{QStringLiteral("mousemove")} + point(from) +
            QStringList{QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                        QStringLiteral("0.2"), QStringLiteral("mousemove")} +
            point(started) +
            QStringList{QStringLiteral("sleep"), QStringLiteral("0.6"), QStringLiteral("mousemove")} +
            point(halfway) +
            QStringList{QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousemove")} +
            point(to) +
            QStringList{QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mouseup"),
                        QStringLiteral("1")},
        true);
    QTest::qWait(settleMs);
}

QWidget* ShownWindow(const char* objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(objectName)) return w;
    return nullptr;
}

void XCloseShownWindow(const char* objectName, const QString& key) {
    const auto shown = [objectName] { return ShownWindow(objectName); };
    if (!QTest::qWaitFor([&] { return shown() != nullptr; }, 10000)) {
        ADD_FAILURE() << objectName << " never showed";
        return;
    }
    if (!QTest::qWaitFor([&] { return XFocusedWindow() == shown(); }, 3000)) XClick(*shown(), QPoint(5, 5));
    XKeys({key});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(); }, 5000)) << objectName << " stayed open";
}

QWidget* XFocusedWindow() {
    QWidget* active = QApplication::activeWindow();
    return active && active->isActiveWindow() ? active : nullptr;
}

void XThroughTheManual(QWidget& opener) {
    QPointer<QWidget> manual;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (manual = ShownWindow("frmHelp")) != nullptr; }, 5000))
        << "Help opened no manual";
    Settled(*manual);
    ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == manual; }, 3000))
        << "the manual has no focus";
    XKeys({"Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manual || !manual->isVisible(); }, 3000))
        << "Esc left the manual open";
    ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &opener; }, 3000))
        << opener.objectName().toStdString() << " has no keys back from the manual";
}

QRect Settled(QWidget& window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window))
        << window.objectName().toStdString() << " never showed";
    for (int settle = 0; settle < 10; ++settle) {
        const QRect seen = FrameOf(window);
        QTest::qWait(150);
        if (seen == FrameOf(window)) break;
    }
    return FrameOf(window);
}

QRect FramedAndSettled(QWidget& window, int timeoutMs) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible() && FrameOf(window) != window.geometry(); },
                                timeoutMs))
        << "the window manager put no frame around " << window.objectName().toStdString();
    for (int settle = 0; settle < 10; ++settle) {
        const QRect seen = FrameOf(window);
        QTest::qWait(150);
        if (seen == FrameOf(window)) break;
    }
    return FrameOf(window);
}

QRect XDragFrameTo(QWidget& window, QPoint at) {
    const QRect frame = FramedAndSettled(window);
    const QPoint title(frame.left() + frame.width() / 3,
                       frame.top() + (window.geometry().top() - frame.top()) / 2);
    XDrag(title, title + at - frame.topLeft());
    return FramedAndSettled(window);
}

std::vector<unsigned long> XStackingOrder() {
    QProcess xprop;
    xprop.setProcessEnvironment(OnTheScreen());
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    EXPECT_TRUE(xprop.waitForFinished(5000) && xprop.exitCode() == 0) << "xprop could not read the stacking";
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600003"
    const QString listed = QString::fromLatin1(xprop.readAllStandardOutput()).section('#', 1);
    std::vector<unsigned long> order;
    for (const QString& id : listed.split(',', Qt::SkipEmptyParts))
        order.push_back(id.trimmed().toULong(nullptr, 16));
    return order;
}

bool XStackedAbove(const QWidget& upper, const QWidget& lower) {
    const std::vector<unsigned long> order = XStackingOrder();
    const auto at = [&](const QWidget& w) { return std::find(order.begin(), order.end(), w.winId()); };
    return at(upper) != order.end() && at(lower) != order.end() && at(upper) > at(lower);
}

KeptOnTopThroughAnswer XThroughAnAnswer(QWidget& kept, QWidget& board, const std::function<void()>& open,
                                        const QString& answerKey) {
    KeptOnTopThroughAnswer seen;
    seen.Before = Settled(kept);
    const WId window = kept.winId();
    bool shown = false;
    bool answered = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A box that goes on without a caller deletes itself once answered.
        const QPointer<QWidget> asking = QApplication::activeModalWidget();
        if (!asking || !asking->isVisible()) return;
        watch.stop();
        Settled(*asking);
        shown = true;
        seen.UnderTheAsking = QTest::qWaitFor([&] { return XStackedAbove(*asking, kept); }, 3000);
        if (!QTest::qWaitFor([&] { return XFocusedWindow() == asking; }, 3000)) XClick(*asking, QPoint(8, 8));
        XKeys({answerKey});
        answered = QTest::qWaitFor([&] { return !asking || !asking->isVisible(); }, 5000);
        // Closed all the same, so that the command that waits on it returns.
        if (!answered && asking) asking->close();
    });
    watch.start();
    open();
    // The program's idle loop runs meanwhile: what it does only when idle (lines from a peer) goes on.
    seen.Asked =
        testing::RunUntil([&] { return shown && !QApplication::activeModalWidget(); }, 20000) && answered;
    seen.BackOverBoard = QTest::qWaitFor([&] { return XStackedAbove(kept, board); }, 3000);
    seen.After = Settled(kept);
    seen.SameWindow = kept.winId() == window;
    return seen;
}

} // namespace zarle::test
