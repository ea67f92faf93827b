// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "utf8_text.h"

#include <cstdint>
#include <cstring>

char16_t *write_utf16(QByteArrayView bytes, char16_t *out)
{
    // The bytes were validated before, so each lead byte tells its sequence's length and no
    // check is repeated here. Bank texts are mostly ASCII, which is widened eight bytes at a time.
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *const end = s + bytes.size();
    while (s < end) {
        while (end - s >= 8) {
            std::uint64_t word;
            std::memcpy(&word, s, sizeof word);
            if ((word & 0x8080808080808080ULL) != 0)
                break;
            for (int k = 0; k < 8; ++k)
                out[k] = s[k];
            s += 8;
            out += 8;
        }
        if (s == end)
            break;
        const unsigned lead = *s;
        if (lead < 0x80) {
            *out++ = char16_t(lead);
            s += 1;
        } else if (lead < 0xe0) {
            *out++ = char16_t((lead & 0x1f) << 6 | (s[1] & 0x3f));
            s += 2;
        } else if (lead < 0xf0) {
            *out++ = char16_t((lead & 0x0f) << 12 | (s[1] & 0x3f) << 6 | (s[2] & 0x3f));
            s += 3;
        } else {
            // Above U+FFFF: a surrogate pair, two units for four bytes.
            const std::uint32_t above = ((lead & 0x07) << 18 | (s[1] & 0x3fu) << 12 |
                                         (s[2] & 0x3fu) << 6 | (s[3] & 0x3fu)) -
                                        0x10000;
            *out++ = char16_t(0xd800 + (above >> 10));
            *out++ = char16_t(0xdc00 + (above & 0x3ff));
            s += 4;
        }
    }
    return out;
}
