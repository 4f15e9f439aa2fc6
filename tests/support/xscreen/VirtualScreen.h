#pragma once
// A virtual X screen of the test's own on a display it picks, 1280x1024 unless ZARLE_TEST_SCREEN
// names another size, with the openbox window manager on it. Both are killed when the object goes.

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace zarle::test {

class VirtualScreen {
  public:
    static constexpr QSize DefaultSize{1280, 1024};

    explicit VirtualScreen(QSize size = DefaultSize);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // Empty when the screen and its window manager run; otherwise why not.
    const QString& Failure() const { return failure_; }
    // ":<n>"
    const QString& Display() const { return display_; }
    QSize Size() const { return size_; }

  private:
    bool StartServer();
    bool StartWindowManager();

    QTemporaryDir home_;
    QProcess server_;
    QProcess manager_;
    QSize size_;
    QString display_;
    QString failure_;
};

} // namespace zarle::test
