// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's two pictures, the academy logo and the window icon, and writes them as
// PNG files into the directory given on the command line:
//
//     QT_QPA_PLATFORM=offscreen draw_artwork OUT_DIR
//
// The output is deterministic (no time stamps, no randomness), so re-running the tool on the
// same machine leaves data/logo.png and data/icon.png byte-for-byte unchanged.
//
// The logo is always shown squeezed to about 3.2 : 1 although the picture is about 1.8 : 1, so
// the wordmark is drawn stretched in height; once squeezed it reads as a heavy, slightly wide
// type. Everything is sized to stay legible at the smallest use, 180 x 56.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

const QColor TEAL{0x1e, 0x6f, 0x69};
const QColor TEAL_DARK{0x0f, 0x4d, 0x48};
const QColor TEAL_BG{0xe8, 0xf4, 0xf2};
const QColor GOLD{0xa6, 0x6a, 0x12};
const QColor GOLD_DARK{0x8a, 0x58, 0x0f};
// The second sunburst tone: a shade lighter than TEAL_BG, so the rays stay quiet behind text.
const QColor RAY_LIGHT{0xf6, 0xfb, 0xfa};

constexpr int LOGO_WIDTH = 869;
constexpr int LOGO_HEIGHT = 483;
constexpr int ICON_SIZE = 192;

constexpr double PI = std::numbers::pi;

QFont wordmark_font()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(200); // the outline is rescaled to fit, so only the proportions matter
    return font;
}

// Outline of `text` with `tracking` extra pixels between letters, top-left at the origin.
QPainterPath tracked_text(const QString &text, const QFont &font, double tracking)
{
    QPainterPath path;
    double x = 0;
    for (const QChar letter : text) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(letter));
        const QRectF box = glyph.boundingRect();
        path.addPath(glyph.translated(x - box.left(), 0));
        x += box.width() + tracking;
    }
    return path.translated(-path.boundingRect().topLeft());
}

// Alternating wedges around `centre`, long enough to reach every corner of the picture.
void draw_sunburst(QPainter &painter, const QPointF &centre, int rays, const QColor &base,
                   const QColor &ray)
{
    painter.fillRect(QRectF(0, 0, LOGO_WIDTH, LOGO_HEIGHT), base);
    const double reach = 2.0 * LOGO_WIDTH;
    const double step = 2 * PI / rays;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ray);
    for (int i = 0; i < rays; i += 2) {
        const double a0 = i * step - PI / 2;
        const double a1 = a0 + step;
        const QPointF wedge[3] = {
            centre,
            centre + QPointF(std::cos(a0), std::sin(a0)) * reach,
            centre + QPointF(std::cos(a1), std::sin(a1)) * reach,
        };
        painter.drawPolygon(wedge, 3);
    }
}

QImage draw_logo()
{
    // Layout in picture pixels: the wordmark fills most of the width, the bar sits beneath it.
    const double text_width = 0.88 * LOGO_WIDTH;
    const double text_height = 232;
    const double gap = 30;
    const double bar_height = 58;
    const double block_height = text_height + gap + bar_height;
    const double top = (LOGO_HEIGHT - block_height) / 2;
    const double left = (LOGO_WIDTH - text_width) / 2;

    QImage image(LOGO_WIDTH, LOGO_HEIGHT, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(LOGO_WIDTH / 2.0, top + text_height / 2);
    draw_sunburst(painter, centre, 32, TEAL_BG, RAY_LIGHT);

    // A soft light glow behind the wordmark keeps the rays from crowding the letters.
    QRadialGradient glow(centre, LOGO_WIDTH * 0.55);
    glow.setColorAt(0.0, QColor(255, 255, 255, 170));
    glow.setColorAt(0.6, QColor(255, 255, 255, 60));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(0, 0, LOGO_WIDTH, LOGO_HEIGHT), glow);

    const QFont font = wordmark_font();
    const QPainterPath raw = tracked_text(QStringLiteral("TALUVE"), font, 0.09 * font.pixelSize());
    const QRectF raw_box = raw.boundingRect();
    QTransform fit;
    fit.translate(left, top);
    fit.scale(text_width / raw_box.width(), text_height / raw_box.height());
    const QPainterPath wordmark = fit.map(raw);

    // A white halo separates the letters from the rays; a dark offset copy gives them weight.
    QPainterPathStroker halo;
    halo.setWidth(22);
    halo.setJoinStyle(Qt::RoundJoin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(halo.createStroke(wordmark.translated(0, 6)).united(wordmark));
    painter.setBrush(TEAL_DARK);
    painter.drawPath(wordmark.translated(0, 7));
    painter.setBrush(TEAL);
    painter.drawPath(wordmark);

    // The bar: gold with a darker lower band, as wide as the wordmark.
    const QRectF bar(left, top + text_height + gap, text_width, bar_height);
    QPainterPath bar_path;
    bar_path.addRoundedRect(bar, 10, 10);
    painter.setBrush(GOLD);
    painter.drawPath(bar_path);
    painter.save();
    painter.setClipPath(bar_path);
    painter.fillRect(QRectF(bar.left(), bar.top() + bar_height * 0.62, bar.width(), bar_height),
                     GOLD_DARK);
    painter.restore();

    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage draw_icon()
{
    QImage image(ICON_SIZE, ICON_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Rounded teal square with a gold band along its foot, echoing the logo's bar.
    const QRectF square(6, 6, ICON_SIZE - 12, ICON_SIZE - 12);
    QPainterPath tile;
    tile.addRoundedRect(square, 38, 38);
    QLinearGradient shade(square.topLeft(), square.bottomLeft());
    shade.setColorAt(0.0, TEAL);
    shade.setColorAt(1.0, TEAL_DARK);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(tile);
    painter.save();
    painter.setClipPath(tile);
    painter.fillRect(QRectF(square.left(), square.bottom() - 34, square.width(), 34), GOLD);
    painter.restore();

    // The mark: a bold white "Q", thickened further so it survives 16 x 16.
    const QPainterPath raw = tracked_text(QStringLiteral("Q"), wordmark_font(), 0);
    const QRectF raw_box = raw.boundingRect();
    const QRectF mark_box(38, 28, 116, 116); // above the band, optically centred
    QTransform fit;
    fit.translate(mark_box.left(), mark_box.top());
    fit.scale(mark_box.width() / raw_box.width(), mark_box.height() / raw_box.height());
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(fit.map(raw));

    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xffffffffU;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffU;
}

void append_big_endian(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

void append_chunk(QByteArray &out, const char *type, const QByteArray &data)
{
    append_big_endian(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out.append(typed);
    append_big_endian(out, crc32(typed));
}

// The picture as a PNG file whose rows are all stored unfiltered (filter type 0), compressed at
// zlib's best level. The program decodes the logo at every start, and undoing the per-row
// filters that a general-purpose writer picks (mostly Up and Paeth here) was most of that
// decoding; unfiltered rows give the same pixels, decode about four times faster and, for these
// flat-coloured pictures, even compress smaller. RGB for an opaque picture, RGBA otherwise, 8 bits
// per channel, with the picture's resolution, as the toolkit's own writer would store them.
QByteArray unfiltered_png(const QImage &image)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const qsizetype row_bytes = qsizetype(pixels.width()) * (alpha ? 4 : 3);
    QByteArray rows;
    rows.reserve((row_bytes + 1) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        rows.append('\0'); // filter type: none
        rows.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), row_bytes);
    }

    QByteArray header;
    append_big_endian(header, quint32(pixels.width()));
    append_big_endian(header, quint32(pixels.height()));
    header.append(char(8));             // bits per channel
    header.append(char(alpha ? 6 : 2)); // colour type: RGBA or RGB
    header.append(3, '\0');             // deflate, standard filters, no interlace
    QByteArray resolution;
    append_big_endian(resolution, quint32(image.dotsPerMeterX()));
    append_big_endian(resolution, quint32(image.dotsPerMeterY()));
    resolution.append(char(1)); // unit: metre

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    append_chunk(png, "IHDR", header);
    append_chunk(png, "pHYs", resolution);
    append_chunk(png, "IDAT", qCompress(rows, 9).mid(4)); // without qCompress's length prefix
    append_chunk(png, "IEND", {});
    return png;
}

bool save(const QImage &image, const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(unfiltered_png(image)) >= 0 && file.flush()) {
        return true;
    }
    std::fprintf(stderr, "draw_artwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the font database needs a GUI application
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_artwork OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "draw_artwork: no such directory %s\n", argv[1]);
        return 1;
    }
    const bool ok = save(draw_logo(), out.filePath(QStringLiteral("logo.png"))) &&
                    save(draw_icon(), out.filePath(QStringLiteral("icon.png")));
    return ok ? 0 : 1;
}
