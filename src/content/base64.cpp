// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoder follows the common lenient reading of base64 so that embedded text may be
// wrapped or indented: everything outside the alphabet is skipped, and only a quad left
// incomplete at the end is an error.
#include "base64.h"

#include "bank_error.h"

#include <array>

namespace {

constexpr unsigned char SKIP = 0xff;

constexpr std::array<unsigned char, 256> make_table()
{
    std::array<unsigned char, 256> table{};
    table.fill(SKIP);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (unsigned char i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}

constexpr std::array<unsigned char, 256> TABLE = make_table();

} // namespace

QByteArray decode_base64(QByteArrayView text, const QString &origin)
{
    const auto *in = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype size = text.size();

    QByteArray out;
    out.resize((size + 3) / 4 * 3); // upper bound, cut to the real size at the end
    auto *dest = reinterpret_cast<unsigned char *>(out.data());

    int quad_pos = 0;
    int pads = 0; // '=' seen since the last data character
    unsigned char left = 0;
    qsizetype i = 0;
    while (i < size) {
        // Whole quads of data characters are by far the common case.
        if (quad_pos == 0 && size - i >= 4) {
            const unsigned char a = TABLE[in[i]], b = TABLE[in[i + 1]], c = TABLE[in[i + 2]],
                                d = TABLE[in[i + 3]];
            if ((a | b | c | d) < 64) {
                *dest++ = static_cast<unsigned char>(a << 2 | b >> 4);
                *dest++ = static_cast<unsigned char>(b << 4 | c >> 2);
                *dest++ = static_cast<unsigned char>(c << 6 | d);
                pads = 0;
                i += 4;
                continue;
            }
        }
        const unsigned char ch = in[i++];
        if (ch == '=') {
            // Fill counts only after two data characters; enough of it completes the quad.
            if (quad_pos >= 2 && quad_pos + ++pads >= 4) {
                out.resize(dest - reinterpret_cast<unsigned char *>(out.data()));
                return out;
            }
            continue;
        }
        const unsigned char value = TABLE[ch];
        if (value == SKIP)
            continue;
        pads = 0;
        switch (quad_pos) {
        case 0:
            left = value;
            quad_pos = 1;
            break;
        case 1:
            *dest++ = static_cast<unsigned char>(left << 2 | value >> 4);
            left = value & 0x0f;
            quad_pos = 2;
            break;
        case 2:
            *dest++ = static_cast<unsigned char>(left << 4 | value >> 2);
            left = value & 0x03;
            quad_pos = 3;
            break;
        default:
            *dest++ = static_cast<unsigned char>(left << 6 | value);
            quad_pos = 0;
            break;
        }
    }

    const qsizetype decoded = dest - reinterpret_cast<unsigned char *>(out.data());
    if (quad_pos == 1) {
        throw BankError(QStringLiteral("%1: invalid base64: number of data characters (%2) "
                                       "cannot be 1 more than a multiple of 4")
                            .arg(origin)
                            .arg(decoded / 3 * 4 + 1));
    }
    if (quad_pos != 0)
        throw BankError(QStringLiteral("%1: invalid base64: incorrect padding").arg(origin));
    out.resize(decoded);
    return out;
}
