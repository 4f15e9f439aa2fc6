#include "tests/support/xscreen/PlayerSteps.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

namespace zarle::test {

namespace {

VirtualScreen* screen = nullptr;

// Runs xdotool on the test's screen and waits for it: the X server queues what it sends, and
// the caller's wait then lets the application take it.
bool XDo(const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen->Display());
    xdotool.setProcessEnvironment(env);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool done = xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
    EXPECT_TRUE(done) << "xdotool " << arguments.join(' ').toStdString() << ": "
                      << xdotool.readAllStandardError().toStdString();
    return done;
}

QPoint ScreenPoint(QWidget& widget, QPoint at) {
    if (at.x() < 0) at = widget.rect().center();
    return widget.mapToGlobal(at);
}

} // namespace

void PlayerStepsEnvironment::SetUp() {
    qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
    screen = new VirtualScreen;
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
    return {};
}

const QString& PlayerStepsEnvironment::Display() { return screen->Display(); }

void XKeys(const QStringList& keys, int settleMs) {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    XDo(arguments + keys);
    QTest::qWait(settleMs);
}

void XKeypadKeys(const QStringList& keys, int settleMs) {
    const auto run = [](const QStringList& arguments) {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), screen->Display());
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("python3"), QStringList{QStringLiteral(ZARLE_XKEYS_SCRIPT)} + arguments);
        EXPECT_TRUE(script.waitForFinished(10000) && script.exitCode() == 0)
            << "XKeys " << arguments.join(' ').toStdString() << ": " << script.readAllStandardError().toStdString();
    };
    run({QStringLiteral("numlock")});
    run(QStringList{QStringLiteral("key")} + keys);
    QTest::qWait(settleMs);
}

void XType(const QString& text, int settleMs) {
    XDo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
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

void XCloseShownWindow(const char* objectName, const QString& key) {
    const auto shown = [objectName]() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(objectName)) return w;
        return nullptr;
    };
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

QRect FramedAndSettled(QWidget& window, int timeoutMs) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.isVisible() && window.frameGeometry() != window.geometry(); }, timeoutMs))
        << "the window manager put no frame around " << window.objectName().toStdString();
    for (int settle = 0; settle < 10; ++settle) {
        const QRect seen = window.frameGeometry();
        QTest::qWait(150);
        if (seen == window.frameGeometry()) break;
    }
    return window.frameGeometry();
}

} // namespace zarle::test
