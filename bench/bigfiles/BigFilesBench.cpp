// The game's peak memory with huge data files. Each series runs the real game in a child process of
// this program, offscreen, on a copy of the program folder in which the manual, the tips, the
// player file, the settings and high-score files, the saved games, the comment set and the
// start-up sound are 1 GB each: their first 8 MB hold the series' bytes, the rest is a hole of the
// file system (zeros); the sound's header claims all of it as samples. The background and every
// avatar are one picture: a JPEG of a few hundred bytes whose header claims a huge size (the
// decoder fills what the data leaves out, so it takes that size in memory if it is read), or a
// desktop's picture made whole. The screen is a 4K one, so the background is read at 3840x2160.
// The child names a player at the welcome window, waits for the tip of the day, presses F1 and
// waits for the manual, then prints its peak resident memory (VmHWM), the time from its start to
// the tip shown and the time F1 took. BIGFILES_BOXES=1 prints the texts of the boxes shown.
//
//   bigfiles_bench [program folder (default: the build's)]
//
// The series: zeros throughout; line ends; dense markup ("<ul><li>", the costliest to lay out);
// each file's own bytes over and over; all with progressive JPEGs of full colour resolution (the
// costliest to decode) claiming 30000x30000, which are refused. Then zeros with the pictures of a
// desktop: a progressive 4K photo, a 4K and an 8K PNG wallpaper, an 8K JPEG, a laptop's BMP, a
// phone photo and an 8K wallpaper coded in passes with full colour resolution by a photo editor
// (ImageMagick's convert), and the largest progressive JPEG of full colour resolution the game
// reads (14976x8424, at an eighth of its size). Then progressive JPEGs of a few kilobytes that cost
// work by the size they claim for each pass: 9,000 passes with no data over 16000x16000, refused
// at once; and as many refining passes as a file may have over 16000x16000, the costliest our own
// reader takes, and over 5200x5200, the costliest the picture reader decodes whole. Last PNGs of
// one colour, which decode every row: twice an 8K wallpaper, the largest read, and 65535x65535
// (half a megabyte), refused. The bench fails when a peak reaches 150 MB.

#include "board/GameWindow.h"
#include "platform/dialogs/MsgBox.h"
#include "persistence/dialogs/frmWelcome.h"
#include "platform/pictures/JpegEntropy.h"
#include "platform/pictures/Pictures.h"
#include "tests/support/CraftedJpeg.h"
#include "tests/support/CraftedPng.h"
#include "tests/support/qt/ClaimingPictures.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace zarle;

constexpr qint64 HugeFile = 1024LL * 1024 * 1024 + 3; // not a whole number of any record
constexpr qint64 DenseHead = 8 * 1024 * 1024;
constexpr double PeakGoalMb = 150;
constexpr int StepTimeoutMs = 120000;

const char* const HugeFiles[] = {"Help/manual.html",  "TIPOFDAY.TXT",    "Data/Players.sav",
                                 "Data/scores.ran",   "Data/highscore.ran", "Data/backup.sav",
                                 "users/Custom.cmt"};
const char* const HugeSound = "Sounds/IntroB.wav";
// The background of a new player and the pictures its seats may show.
const char* const PictureFiles[] = {"backgrounds/tile_wood.jpg", "Avatars/Zarle.jpg", "Avatars/Zadure.jpg",
                                    "Avatars/Quenor.jpg", "Avatars/Vova.jpg"};

// A picture made whole in `format` ("JPG", "PNG", "BMP", "convert": a progressive JPEG of full
// colour resolution by ImageMagick's convert, or "flat-png": a PNG of one colour), or with `format`
// empty a JPEG claiming `size`: with `passes`, a grey one in that many more passes of the kind given.
struct Picture {
    QSize size;
    const char* format = "";
    bool progressive = true;
    int passes = 0;
    testing::CraftedPass pass = testing::CraftedPass::Empty;
};

struct Series {
    const char* name;
    const char* bytes; // what the huge files hold
    Picture picture;
};

constexpr Picture HugeClaim{{30000, 30000}};
const Series AllSeries[] = {
    {"zeros", "zeros", HugeClaim},
    {"line-ends", "line-ends", HugeClaim},
    {"markup", "markup", HugeClaim},
    {"own-bytes", "own-bytes", HugeClaim},
    {"4k-photo", "zeros", {{3840, 2160}, "JPG", true}},
    {"4k-png", "zeros", {{3840, 2160}, "PNG"}},
    {"8k-png", "zeros", {{7680, 4320}, "PNG"}},
    {"8k-jpeg", "zeros", {{7680, 4320}, "JPG", false}},
    {"laptop-bmp", "zeros", {{2880, 1800}, "BMP"}},
    {"phone-full", "zeros", {{4032, 3024}, "convert"}},
    {"8k-full", "zeros", {{7680, 4320}, "convert"}},
    {"largest", "zeros", {{14976, 8424}}},
    {"9000-empty", "zeros", {{16000, 16000}, "", true, 9000}},
    {"63-refining",
     "zeros",
     {{16000, 16000}, "", true, JpegMostScans - 1, testing::CraftedPass::RefiningRuns}},
    {"63-ref-whole",
     "zeros",
     {{5200, 5200}, "", true, JpegMostScans - 1, testing::CraftedPass::RefiningRuns}},
    {"flat-png-8kx2", "zeros", {{15360, 4320}, "flat-png"}},
    {"flat-png-64k", "zeros", {{65535, 65535}, "flat-png"}},
};

const Series* FindSeries(const QString& name) {
    for (const Series& series : AllSeries)
        if (name == series.name) return &series;
    return nullptr;
}

bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

// The file made 1 GB: `head`, the series' bytes up to 8 MB, then a hole.
bool MakeHuge(const QString& path, const QString& series, const QByteArray& head = {}) {
    QFile file(path);
    QByteArray unit;
    if (series == "line-ends") unit = "\n";
    if (series == "markup") unit = "<ul><li>";
    if (series == "own-bytes") {
        if (file.open(QIODevice::ReadOnly)) unit = file.readAll();
        file.close();
        if (unit.isEmpty()) unit = "x";
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (file.write(head) != head.size()) return false;
    if (!unit.isEmpty()) {
        QByteArray block;
        while (block.size() < 64 * 1024) block += unit;
        for (qint64 written = 0; written < DenseHead; written += block.size())
            if (file.write(block) != block.size()) return false;
    }
    return file.resize(HugeFile);
}

// A WAVE header (16-bit mono, 22050 Hz) whose samples run to the end of a huge file.
QByteArray HugeWaveHead() {
    QByteArray head(44, '\0');
    char* p = head.data();
    const auto put = [&p](const char* text) { p = std::copy_n(text, 4, p); };
    const auto put32 = [&p](quint32 v) { qToLittleEndian(v, p), p += 4; };
    const auto put16 = [&p](quint16 v) { qToLittleEndian(v, p), p += 2; };
    put("RIFF"), put32(quint32(HugeFile - 8)), put("WAVE");
    put("fmt "), put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
    put("data"), put32(quint32(HugeFile - 44));
    return head;
}

// The series' picture, made by this program before the child starts, so that its making counts in
// no peak.
bool WritePicture(const QString& path, const Picture& picture) {
    if (QByteArray(picture.format) == "convert")
        return testing::WriteProgressiveJpeg(path, testing::Quarters(picture.size), "1x1");
    if (QByteArray(picture.format) == "flat-png") {
        const std::vector<uint8_t> png = testing::FlatPng(picture.size.width(), picture.size.height());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(png.data()),
                                                             qint64(png.size())) == qint64(png.size());
    }
    if (*picture.format) return testing::WriteQuarters(path, picture.size, picture.format, picture.progressive);
    QByteArray bytes = testing::JpegClaiming(picture.size, testing::JpegCoding::Progressive,
                                             testing::JpegColours::FullResolution);
    if (picture.passes > 0) {
        const std::vector<uint8_t> crafted = testing::CraftedProgressiveJpeg(
            picture.size.width(), picture.size.height(), picture.passes, picture.pass);
        bytes = QByteArray(reinterpret_cast<const char*>(crafted.data()), qsizetype(crafted.size()));
    }
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The picture under each of the picture files' names.
bool CopyPicture(const QString& picture, const QString& folder) {
    for (const char* name : PictureFiles) {
        const QString path = folder + "/" + name;
        QFile::remove(path);
        if (!QFile::copy(picture, path)) return false;
    }
    return true;
}

// A screen of 3840x2160 for the offscreen platform.
QByteArray UhdScreen(const QString& configFile) {
    QFile file(configFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "uhd", "x": 0, "y": 0, "width": 3840, "height": 2160,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + configFile.toUtf8();
}

double PeakResidentMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

QWidget* ShownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Runs the events until `done` holds; false after the time allowed.
bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > StepTimeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// One series in this process: the game on its huge files.
int RunSeries(int argc, char** argv, const Series& series, const QString& source, const QString& picture) {
    QTemporaryDir scratch;
    // The settings store and the lock of the running copy are the series' own; the tip of the day
    // opens as on a first start.
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8());
    qputenv("TMPDIR", scratch.filePath("tmp").toUtf8());
    QDir().mkpath(scratch.filePath("tmp"));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", UhdScreen(scratch.filePath("screen.json")));
    QApplication app(argc, argv);

    const QString folder = scratch.filePath("game");
    if (!CopyFolder(source, folder)) return 2;
    for (const char* name : HugeFiles)
        if (!MakeHuge(folder + "/" + name, series.bytes)) return 2;
    if (!MakeHuge(folder + "/" + HugeSound, series.bytes, HugeWaveHead())) return 2;
    if (!CopyPicture(picture, folder)) return 2;

    QStringList boxes;
    SetMsgBoxHook([&boxes](const MsgBoxRequest& box) {
        boxes << box.title;
        if (qEnvironmentVariableIsSet("BIGFILES_BOXES")) std::fprintf(stderr, "%s\n", qPrintable(box.text));
        return 1;
    });
    // A new player "Bench"; when the player file has no room left for one, the second name listed.
    QTimer welcome;
    int tries = 0;
    QObject::connect(&welcome, &QTimer::timeout, [&welcome, &tries] {
        auto* w = dynamic_cast<frmWelcome*>(ShownWindow("frmWelcome"));
        if (!w) return;
        if (tries++ == 0) {
            w->Combo1->setEditText("Bench");
        } else {
            welcome.stop();
            w->Combo1->setCurrentIndex(1);
        }
        w->Command1->click();
    });
    welcome.start(20);

    QElapsedTimer clock;
    clock.start();
    GameState game;
    ProfileState profile;
    game.AppPath = folder.toStdString();
    GameWindow window(game, profile);
    if (window.Start({"", "ZarleNET bigfiles"}) != StartOutcome::Running) return 3;
    if (!RunUntil([] { return ShownWindow("frmTip") != nullptr; })) return 4;
    const double tips = clock.nsecsElapsed() / 1e9;

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&window.Window(), &f1);
    if (!RunUntil([] { return ShownWindow("frmHelp") != nullptr; })) return 5;
    const double manual = clock.nsecsElapsed() / 1e9;
    RunUntil([&clock, manual] { return clock.nsecsElapsed() / 1e9 > manual + 1; });

    std::printf("RESULT %.1f %.2f %.2f %dx%d %s\n", PeakResidentMb(), tips, manual - tips,
                series.picture.size.width(), series.picture.size.height(), qPrintable(boxes.join(", ")));
    std::fflush(stdout);
    SetMsgBoxHook({});
    window.Window().close();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && QByteArray(argv[1]) == "--series") {
        const Series* series = FindSeries(argv[2]);
        return series ? RunSeries(argc, argv, *series, argv[3], argv[4]) : 2;
    }

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString source = QFileInfo(args.size() > 1 ? args[1] : QString(ZARLE_GAME_DIR)).absoluteFilePath();
    if (!QFile::exists(source + "/Data/Players.sav")) {
        std::fprintf(stderr, "bigfiles_bench: no program folder at %s\n", qPrintable(source));
        return 2;
    }
    std::printf("The game with its manual, tips, data files and start-up sound at 1 GB each and huge pictures"
                " (peak goal: below %.0f MB)\n",
                PeakGoalMb);
    std::printf("  %-10s %8s %14s %6s %12s  %s\n", "series", "peak MB", "start to tip s", "F1 s", "pictures",
                "boxes shown");
    bool allBelow = true;
    QTemporaryDir pictures;
    for (const Series& s : AllSeries) {
        const char* series = s.name;
        const QString picture = pictures.filePath(series);
        if (!WritePicture(picture, s.picture)) {
            std::printf("  %-10s failed: its picture could not be made\n", series);
            allBelow = false;
            continue;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--series", series, source, picture});
        child.waitForFinished(-1);
        const QByteArray out = child.readAllStandardOutput();
        const qsizetype at = out.indexOf("RESULT ");
        if (child.exitCode() != 0 || at < 0) {
            std::printf("  %-10s failed (exit code %d)\n", series, child.exitCode());
            allBelow = false;
            continue;
        }
        const QList<QByteArray> f = out.mid(at + 7).trimmed().split(' ');
        const double peak = f.value(0).toDouble();
        allBelow = allBelow && peak < PeakGoalMb;
        std::printf("  %-10s %8.1f %14s %6s %12s  %s\n", series, peak, f.value(1).constData(),
                    f.value(2).constData(), f.value(3).constData(), f.mid(4).join(' ').constData());
    }
    std::printf("%s\n", allBelow ? "Every peak is below the goal." : "A peak reached the goal, or a series failed.");
    return allBelow ? 0 : 1;
}
