#include "platform/pictures/PngShrunk.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace zarle {

namespace {

constexpr int Channels = 4; // red, green, blue, alpha

// A picture with a doubtful colour profile or the like is still read; the player sees it.
void IgnoreWarning(png_structp, png_const_charp) {}

// Owns the file and libpng's structures.
struct PngFile {
    FILE* File = nullptr;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ~PngFile() {
        if (Png) png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
        if (File) std::fclose(File);
    }
};

// Reads the header and asks for every pixel as 8-bit RGBA; false when the file is no PNG, is
// broken or is interlaced. libpng reports errors by a jump back here, past C frames only.
bool StartReading(PngFile& f, QSize& size, bool& alpha) {
    if (setjmp(png_jmpbuf(f.Png))) return false;
    png_init_io(f.Png, f.File);
    png_read_info(f.Png, f.Info);
    if (png_get_interlace_type(f.Png, f.Info) != PNG_INTERLACE_NONE) return false;
    alpha = (png_get_color_type(f.Png, f.Info) & PNG_COLOR_MASK_ALPHA) != 0 ||
            png_get_valid(f.Png, f.Info, PNG_INFO_tRNS) != 0;
    png_set_expand(f.Png);
    png_set_strip_16(f.Png);
    png_set_gray_to_rgb(f.Png);
    png_set_add_alpha(f.Png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(f.Png, f.Info);
    size = QSize(int(png_get_image_width(f.Png, f.Info)), int(png_get_image_height(f.Png, f.Info)));
    return png_get_rowbytes(f.Png, f.Info) == size_t(size.width()) * Channels;
}

// Every pixel of the shrunk picture is the average of the source pixels that fall on it. `row`
// and `sums` come sized by the caller, so that nothing here is allocated between a jump and its
// target.
bool ReadRows(PngFile& f, QSize full, QImage& out, std::vector<png_byte>& row, std::vector<quint64>& sums,
              std::vector<quint32>& across) {
    if (setjmp(png_jmpbuf(f.Png))) return false;
    const qint64 outWidth = out.width();
    const qint64 outHeight = out.height();
    int outRow = 0;
    quint32 rowsIn = 0;
    const auto flush = [&] {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(outRow));
        for (qint64 x = 0; x < outWidth; ++x) {
            const quint64 count = quint64(across[size_t(x)]) * rowsIn;
            const auto average = [&](int c) {
                quint64& sum = sums[size_t(x * Channels + c)];
                const int value = count ? int((sum + count / 2) / count) : 0;
                sum = 0;
                return value;
            };
            const int red = average(0), green = average(1), blue = average(2);
            line[x] = qRgba(red, green, blue, average(3));
        }
    };
    for (qint64 y = 0; y < full.height(); ++y) {
        png_read_row(f.Png, row.data(), nullptr);
        const int target = int(y * outHeight / full.height());
        if (target != outRow) {
            flush();
            outRow = target;
            rowsIn = 0;
        }
        for (qint64 x = 0; x < full.width(); ++x) {
            const size_t to = size_t(x * outWidth / full.width()) * Channels;
            for (int c = 0; c < Channels; ++c) sums[to + size_t(c)] += row[size_t(x) * Channels + size_t(c)];
        }
        ++rowsIn;
    }
    flush();
    return true;
}

} // namespace

std::optional<QImage> ReadPngShrunk(const QString& path, QSize size) {
    if (size.isEmpty()) return std::nullopt;
    PngFile f;
    f.File = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f.File) return std::nullopt;
    f.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (!f.Png) return std::nullopt;
    f.Info = png_create_info_struct(f.Png);
    if (!f.Info) return std::nullopt;
    QSize full;
    bool alpha = false;
    if (!StartReading(f, full, alpha) || full.isEmpty()) return std::nullopt;

    // Written in the format the picture is drawn from, so that it is never copied into it.
    QImage out(size.boundedTo(full), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull()) return std::nullopt;
    std::vector<png_byte> row(size_t(full.width()) * Channels);
    std::vector<quint64> sums(size_t(out.width()) * Channels);
    std::vector<quint32> across(size_t(out.width()));
    for (qint64 x = 0; x < full.width(); ++x) ++across[size_t(x * out.width() / full.width())];
    if (!ReadRows(f, full, out, row, sums, across)) return std::nullopt;
    return out;
}

} // namespace zarle
