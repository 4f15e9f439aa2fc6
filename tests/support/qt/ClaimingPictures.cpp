/*
 * Makes test pictures with no shared state: JpegClaiming patches a tiny Qt-written JPEG so its
 * frame header claims a size, Quarters paints a four-colour picture that WriteQuarters saves
 * through Qt, and WriteProgressiveJpeg hands a temporary PNG to ImageMagick's convert.
 */
#include "tests/support/qt/ClaimingPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace zarle::testing {

QByteArray JpegClaiming(QSize size, JpegCoding coding, JpegColours colours) {
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(coding == JpegCoding::Progressive);
    writer.write(small);
    // The frame marker is FFC0 for baseline and FFC2 for progressive; when the writer produced
    // neither, the result is empty.
    const qsizetype frame = jpeg.indexOf(coding == JpegCoding::Progressive ? "\xFF\xC2" : "\xFF\xC0");
    if (frame < 0) return {};
    // After the marker come a two-byte length and a precision byte, so height sits at +5 and width
    // at +7; sizes above 65535 wrap in the 16-bit cast.
    qToBigEndian<quint16>(quint16(size.height()), jpeg.data() + frame + 5);
    qToBigEndian<quint16>(quint16(size.width()), jpeg.data() + frame + 7);
    // Byte +11 is the first component's sampling factors; 0x11 makes it 1x1.
    if (colours == JpegColours::FullResolution) jpeg[frame + 11] = 0x11;
    return jpeg;
}

QImage Quarters(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Halves round down, so the right and bottom quarters take the odd pixel: width 5 gives 2 and
    // 3.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return picture;
}

bool WriteQuarters(const QString& path, QSize size, const char* format, bool progressive) {
    QImageWriter writer(path, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setOptimizedWrite(progressive);
    return writer.write(Quarters(size));
}

bool WriteProgressiveJpeg(const QString& path, const QImage& picture, const char* sampling) {
    QTemporaryDir scratch;
    const QString source = scratch.filePath(QStringLiteral("source.png"));
    if (!picture.save(source, "PNG")) return false;
    QStringList arguments{source, QStringLiteral("-interlace"), QStringLiteral("JPEG"), QStringLiteral("-quality"),
                          QStringLiteral("92")};
    if (QByteArray(sampling) == "grey")
        arguments << QStringLiteral("-colorspace") << QStringLiteral("Gray");
    else
        arguments << QStringLiteral("-sampling-factor") << QString::fromLatin1(sampling);
    QProcess convert;
    // A JPEG whatever the file's name says.
    convert.start(QStringLiteral("convert"), arguments << QStringLiteral("jpeg:") + path);
    // False when convert cannot start, runs past 60 seconds, crashes or exits non-zero; the
    // scratch folder is removed only after this.
    return convert.waitForFinished(60000) && convert.exitStatus() == QProcess::NormalExit && convert.exitCode() == 0;
}

} // namespace zarle::testing
