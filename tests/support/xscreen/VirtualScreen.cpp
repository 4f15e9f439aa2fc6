#include "tests/support/xscreen/VirtualScreen.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

namespace zarle::test {

namespace {

constexpr int ManagerAttempts = 3;
// Each case starts a screen of its own, often beside other tests: a busy machine can take a few
// seconds to bring up the server and the window manager.
constexpr int StartMs = 15000;

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

// Whether the window manager has announced itself on the screen's root window.
bool ManagerAnnounced(const QString& display) {
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (!xprop.waitForFinished(2000)) return false;
    return xprop.readAllStandardOutput().contains("window id");
}

} // namespace

VirtualScreen::VirtualScreen(QSize size) : size_(size) {
    const QRegularExpressionMatch named = QRegularExpression(QStringLiteral("^([0-9]{3,4})x([0-9]{3,4})$"))
                                              .match(qEnvironmentVariable("ZARLE_TEST_SCREEN"));
    if (size == DefaultSize && named.hasMatch()) size_ = QSize(named.captured(1).toInt(), named.captured(2).toInt());
    if (StartServer()) StartWindowManager();
}

VirtualScreen::~VirtualScreen() {
    Stop(manager_);
    Stop(server_);
}

// The server picks a free display itself and tells it once it is ready, so that screens started
// side by side never meet on one display.
bool VirtualScreen::StartServer() {
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size_.width()).arg(size_.height()),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(StartMs)) {
        failure_ = QStringLiteral("Xvfb could not be run: ") + server_.errorString();
        return false;
    }
    QByteArray told;
    const QDeadlineTimer deadline(StartMs);
    while (!told.contains('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
        server_.waitForReadyRead(100);
        told += server_.readAllStandardOutput();
    }
    bool number = false;
    const int n = told.trimmed().toInt(&number);
    if (!number) {
        failure_ = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(server_.readAllStandardError()).left(600);
        Stop(server_);
        return false;
    }
    display_ = QStringLiteral(":%1").arg(n);
    return true;
}

bool VirtualScreen::StartWindowManager() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
    manager_.setProcessEnvironment(env);
    manager_.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray said;
    // A window manager that gave up at once (the machine too busy to answer it) is started again.
    for (int attempt = 0; attempt < ManagerAttempts; ++attempt) {
        manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!manager_.waitForStarted(StartMs)) {
            failure_ = QStringLiteral("openbox could not be run: ") + manager_.errorString();
            return false;
        }
        const QDeadlineTimer deadline(StartMs);
        while (!deadline.hasExpired() && manager_.state() == QProcess::Running) {
            if (ManagerAnnounced(display_)) return true;
            QThread::msleep(100);
        }
        Stop(manager_);
        said += manager_.readAll();
    }
    failure_ = QStringLiteral("openbox did not start: ") + QString::fromLocal8Bit(said).left(600);
    return false;
}

} // namespace zarle::test
