// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The two pictures in data/: their PNG form, that they decode, and that the program carries
// exactly these files and draws them at the sizes its screens use, and that the pixels the build
// prepares are the ones decoding at start-up would give.
#include "startup/images.h"
#include "startup/logo_pictures.h"
#include "startup/pictures.h"
#include "startup/prepared_pictures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

Q_DECLARE_METATYPE(PreparedPicture)
Q_DECLARE_METATYPE(const PreparedPicture *)

namespace {

struct PngHeader {
    quint32 width = 0;
    quint32 height = 0;
    int bit_depth = 0;
    int colour_type = 0; // 2: RGB, 6: RGB with alpha
};

quint32 big_endian(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// The IHDR chunk, which a PNG file must open with right after its signature.
std::optional<PngHeader> png_header(const QByteArray &bytes)
{
    if (bytes.size() < 33 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return std::nullopt;
    return PngHeader{big_endian(bytes, 16), big_endian(bytes, 20), static_cast<quint8>(bytes[24]),
                     static_cast<quint8>(bytes[25])};
}

// The rows of pixel data, each still led by its filter-type byte: the IDAT chunks inflated.
QByteArray filtered_rows(const QByteArray &bytes, qsizetype expected_size)
{
    QByteArray compressed;
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const qsizetype length = big_endian(bytes, at);
        if (bytes.mid(at + 4, 4) == "IDAT")
            compressed += bytes.mid(at + 8, length);
        at += 12 + length;
    }
    // qUncompress wants the size of the result in front, as qCompress writes it.
    QByteArray sized(4, '\0');
    for (int i = 0; i < 4; ++i)
        sized[i] = char((expected_size >> (8 * (3 - i))) & 0xff);
    return qUncompress(sized + compressed);
}

QByteArray read_data_file(const QString &name)
{
    QFile file(QStringLiteral(QUORVIA_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray embedded(std::string_view b64)
{
    return QByteArray::fromBase64(QByteArray(b64.data(), qsizetype(b64.size())));
}

QByteArrayView view(std::string_view text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void files_have_their_promised_form_data();
    void files_have_their_promised_form();
    void program_carries_the_files();
    void icon_is_an_emblem_on_transparency();
    void logo_draws_at_every_screen_size_data();
    void logo_draws_at_every_screen_size();
    void prepared_pixels_are_the_decoded_ones_data();
    void prepared_pixels_are_the_decoded_ones();
    void prepared_pixels_serve_only_their_own_picture_data();
    void prepared_pixels_serve_only_their_own_picture();
};

void TestPictures::files_have_their_promised_form_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colour_type");
    QTest::addColumn<QImage::Format>("decoded_format");
    QTest::newRow("logo") << "logo.png" << 869 << 483 << 2 << QImage::Format_RGB32;
    QTest::newRow("icon") << "icon.png" << 192 << 192 << 6 << QImage::Format_ARGB32;
}

void TestPictures::files_have_their_promised_form()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colour_type);
    QFETCH(QImage::Format, decoded_format);

    const QByteArray bytes = read_data_file(file);
    const std::optional<PngHeader> header = png_header(bytes);
    QVERIFY2(header, "not a PNG file");
    QCOMPARE(header->width, quint32(width));
    QCOMPARE(header->height, quint32(height));
    QCOMPARE(header->bit_depth, 8);
    QCOMPARE(header->colour_type, colour_type);

    QImage image;
    QVERIFY(image.loadFromData(bytes, "PNG"));
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.format(), decoded_format);

    // Every row is stored unfiltered (filter type 0): the program decodes the logo at each start,
    // and undoing the filters a general-purpose PNG writer picks was most of that work.
    const qsizetype row_bytes = 1 + qsizetype(width) * (colour_type == 6 ? 4 : 3);
    const QByteArray rows = filtered_rows(bytes, row_bytes * height);
    QCOMPARE(rows.size(), row_bytes * height);
    for (int y = 0; y < height; ++y)
        QVERIFY2(rows[y * row_bytes] == 0, qPrintable(QStringLiteral("row %1").arg(y)));
}

void TestPictures::program_carries_the_files()
{
    QCOMPARE(embedded(LOGO_B64), read_data_file(QStringLiteral("logo.png")));
    QCOMPARE(embedded(FAVICON_B64), read_data_file(QStringLiteral("icon.png")));
}

void TestPictures::icon_is_an_emblem_on_transparency()
{
    const QImage icon = QImage::fromData(read_data_file(QStringLiteral("icon.png")));
    for (const QPoint corner : {QPoint(0, 0), QPoint(191, 0), QPoint(0, 191), QPoint(191, 191)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(qAlpha(icon.pixel(96, 96)), 255);

    // At task-bar size the emblem still fills most of its square.
    const QImage small = icon.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            opaque += qAlpha(small.pixel(x, y)) > 128;
    QVERIFY2(opaque > 16 * 16 / 2, qPrintable(QString::number(opaque)));
}

void TestPictures::logo_draws_at_every_screen_size_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("large") << QSize(340, 105);
    QTest::newRow("medium") << QSize(240, 74);
    QTest::newRow("small") << QSize(180, 56);
}

void TestPictures::logo_draws_at_every_screen_size()
{
    QFETCH(QSize, size);
    const std::optional<QPixmap> logo =
        decode_image(QByteArrayView(LOGO_B64.data(), qsizetype(LOGO_B64.size())), size);
    QVERIFY(logo);
    QCOMPARE(logo->deviceIndependentSize().toSize(), size);
}

void TestPictures::prepared_pixels_are_the_decoded_ones_data()
{
    QTest::addColumn<const PreparedPicture *>("prepared");
    QTest::addColumn<QSize>("size"); // empty: the icon, at its own size
    QTest::newRow("logo large") << &PREPARED_LOGO_LARGE << QSize(340, 105);
    QTest::newRow("logo medium") << &PREPARED_LOGO_MEDIUM << QSize(240, 74);
    QTest::newRow("logo small") << &PREPARED_LOGO_SMALL << QSize(180, 56);
    QTest::newRow("icon") << &PREPARED_ICON << QSize();
}

void TestPictures::prepared_pixels_are_the_decoded_ones()
{
    QFETCH(const PreparedPicture *, prepared);
    QFETCH(QSize, size);

    const std::optional<QPixmap> ready = prepared_pixmap(*prepared, view(*prepared->source));
    QVERIFY2(ready, "the build prepared no pixels for this picture");
    // What start-up would otherwise make: the logo drawn at the size, the icon as decoded.
    const std::optional<QPixmap> decoded =
        size.isEmpty() ? std::optional(QPixmap::fromImage(*decode_picture(view(FAVICON_B64))))
                       : decode_image(view(LOGO_B64), size);
    QVERIFY(decoded);

    const QImage ready_image = ready->toImage();
    const QImage decoded_image = decoded->toImage();
    QCOMPARE(ready_image.size(), decoded_image.size());
    QCOMPARE(ready_image.format(), decoded_image.format());
    for (int y = 0; y < ready_image.height(); ++y) {
        const auto *ready_row = reinterpret_cast<const QRgb *>(ready_image.constScanLine(y));
        const auto *decoded_row = reinterpret_cast<const QRgb *>(decoded_image.constScanLine(y));
        for (int x = 0; x < ready_image.width(); ++x) {
            if (ready_row[x] != decoded_row[x])
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 prepared, %4 decoded")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ready_row[x], 8, 16, QLatin1Char('0'))
                                     .arg(decoded_row[x], 8, 16, QLatin1Char('0'))));
        }
    }
    // Drawn from where the pixels lie in the program, not from a copy.
    QCOMPARE(ready_image.constBits(), reinterpret_cast<const uchar *>(prepared->pixels));
}

void TestPictures::prepared_pixels_serve_only_their_own_picture_data()
{
    QTest::addColumn<PreparedPicture>("record");
    QTest::addColumn<bool>("from_a_copy"); // the same text, but not the built-in constant
    QTest::addColumn<bool>("served");
    const PreparedPicture large = PREPARED_LOGO_LARGE;
    QTest::newRow("the built-in text") << large << false << true;
    QTest::newRow("a copy of it") << large << true << false;
    PreparedPicture changed = large;
    changed.source_size = large.source_size - 4;
    QTest::newRow("made from another version") << changed << false << false;
    changed = large;
    changed.byte_count = large.byte_count - 1;
    QTest::newRow("rows cut short") << changed << false << false;
    changed = large;
    changed.bytes_per_line = large.width; // less than a row of 32-bit pixels
    changed.byte_count = changed.bytes_per_line * large.height;
    QTest::newRow("rows too narrow") << changed << false << false;
    changed = large;
    changed.pixels = nullptr;
    changed.byte_count = 0;
    QTest::newRow("none prepared") << changed << false << false;
    changed = large;
    changed.format = QImage::Format_Invalid;
    QTest::newRow("no format") << changed << false << false;
}

void TestPictures::prepared_pixels_serve_only_their_own_picture()
{
    QFETCH(PreparedPicture, record);
    QFETCH(bool, from_a_copy);
    QFETCH(bool, served);
    const QByteArray copy(LOGO_B64.data(), qsizetype(LOGO_B64.size()));
    const QByteArrayView text = from_a_copy ? QByteArrayView(copy) : view(LOGO_B64);
    QCOMPARE(prepared_pixmap(record, text).has_value(), served);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
