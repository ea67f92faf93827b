// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows_icon.h"

#include <QtEndian>

namespace {

// Builds the icon in one pass over the pictures, with two buffers growing side by side: the
// directory of fixed-size entries and the pictures' own bytes, joined at the end. Each picture is
// checked before its entry is written, and the first that fails ends the work with a message
// instead of a file. Numbers are read from the PNG as big-endian and written to the directory as
// little-endian.
constexpr qsizetype DIRECTORY_SIZE = 6;
constexpr qsizetype ENTRY_SIZE = 16;
// The array has a ninth byte, the literal's closing null, so the comparison names a length of 8.
constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
// The signature, the IHDR chunk's length and type, then its width and height.
constexpr qsizetype IHDR_WIDTH = 16;

void append_le16(QByteArray &out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void append_le32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

} // namespace

std::variant<QByteArray, QString> ico_from_pngs(const QList<QByteArray> &pngs)
{
    if (pngs.isEmpty())
        return QStringLiteral("no picture");
    QByteArray directory;
    append_le16(directory, 0); // reserved
    append_le16(directory, 1); // an icon, not a cursor
    append_le16(directory, static_cast<quint16>(pngs.size()));
    QByteArray images;
    // Pictures start after the whole directory: with 3 of them the first lies at 6 + 16 * 3 = 54.
    qsizetype offset = DIRECTORY_SIZE + ENTRY_SIZE * pngs.size();
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const QByteArray &png = pngs[i];
        // At least 24 bytes must be there, since width and height are read straight from bytes 16
        // to 23.
        if (!png.startsWith(QByteArrayView(PNG_SIGNATURE, 8)) || png.size() < IHDR_WIDTH + 8 ||
            png.mid(12, 4) != "IHDR")
            return QStringLiteral("picture %1 is not a PNG").arg(i + 1);
        const quint32 width = qFromBigEndian<quint32>(png.constData() + IHDR_WIDTH);
        const quint32 height = qFromBigEndian<quint32>(png.constData() + IHDR_WIDTH + 4);
        if (width != height)
            return QStringLiteral("picture %1 is not square (%2 x %3)")
                .arg(i + 1)
                .arg(width)
                .arg(height);
        // Width and height are equal by now, so this bounds both.
        if (width == 0 || width > 256)
            return QStringLiteral("picture %1 is %2 pixels wide; an icon holds 1 to 256")
                .arg(i + 1)
                .arg(width);
        // A size of 256 is written as 0.
        directory.append(char(width & 0xff));
        directory.append(char(height & 0xff));
        directory.append(char(0));  // no palette
        directory.append(char(0));  // reserved
        append_le16(directory, 1);  // colour planes
        append_le16(directory, 32); // bits per pixel
        append_le32(directory, static_cast<quint32>(png.size()));
        append_le32(directory, static_cast<quint32>(offset));
        offset += png.size();
        images += png;
    }
    return directory + images;
}
