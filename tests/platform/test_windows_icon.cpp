// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The .ico packer: a file Qt's own icon reader reads back picture by picture, and a clear
// refusal of what an icon cannot hold.
#include "platform/windows_icon.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

// Encodes in memory through a QBuffer, so no file is needed. The ARGB32 format keeps the colour's
// alpha, which the half-transparent picture relies on.
QByteArray png_of(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestWindowsIcon : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void reads_back_every_size();
    void refuses_data();
    void refuses();
};

void TestWindowsIcon::reads_back_every_size()
{
    // The ico reader is an optional plugin, so its absence skips the test instead of failing it.
    if (!QImageReader::supportedImageFormats().contains("ico"))
        QSKIP("Qt's icon reader (the qico image format plugin) is not installed");
    const QList<int> sizes{16, 48, 192, 256};
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, QColor(10, 20, 30, 128)};
    QList<QByteArray> pngs;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        pngs << png_of(sizes[i], sizes[i], colours[i]);
    const auto packed = ico_from_pngs(pngs);
    // Checked before std::get, which throws when the variant holds the error text instead.
    QVERIFY(std::holds_alternative<QByteArray>(packed));
    QByteArray ico = std::get<QByteArray>(packed);
    // 256 is written as 0 in the directory; each entry points at its picture, unchanged.
    QCOMPARE(ico[6 + 3 * 16], char(0));
    // Entries of 16 bytes follow a 6-byte header, width first, so 6 + 2 * 16 = 38 is the third
    // picture's width. The cast matches the stored byte where char is signed and 192 does not fit.
    QCOMPARE(ico[6 + 2 * 16], char(192));

    QBuffer buffer(&ico);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(int(i)));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
        // The centre pixel tells the pictures apart and shows their order was kept; the last one,
        // with alpha 128, also shows that transparency survives.
        QCOMPARE(image.pixelColor(sizes[i] / 2, sizes[i] / 2), colours[i]);
    }
}

void TestWindowsIcon::refuses_data()
{
    QTest::addColumn<QList<QByteArray>>("pngs");
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << QList<QByteArray>{} << "no picture";
    // The first picture is valid, so the message must name the second, counting from 1.
    QTest::newRow("not a PNG") << QList<QByteArray>{png_of(16, 16, Qt::red), "GIF89a......."}
                               << "picture 2 is not a PNG";
    // Twenty bytes hold the signature, the IHDR chunk's length and type, and the width, but end
    // before the height.
    QTest::newRow("cut short") << QList<QByteArray>{png_of(16, 16, Qt::red).left(20)}
                               << "picture 1 is not a PNG";
    QTest::newRow("not square") << QList<QByteArray>{png_of(32, 16, Qt::red)}
                                << "picture 1 is not square (32 x 16)";
    // Square and one pixel over the limit, so only the size can be refused.
    QTest::newRow("too large") << QList<QByteArray>{png_of(257, 257, Qt::red)}
                               << "picture 1 is 257 pixels wide; an icon holds 1 to 256";
}

void TestWindowsIcon::refuses()
{
    QFETCH(QList<QByteArray>, pngs);
    QFETCH(QString, error);
    const auto packed = ico_from_pngs(pngs);
    QVERIFY(std::holds_alternative<QString>(packed));
    QCOMPARE(std::get<QString>(packed), error);
}

QTEST_GUILESS_MAIN(TestWindowsIcon)
#include "test_windows_icon.moc"
