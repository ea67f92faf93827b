// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// White space as Unicode text processing usually defines it, for trimming setting and CSV
// values: QChar::isSpace plus the information separators U+001C..U+001F.
#pragma once

#include <QChar>
#include <QStringView>

inline bool is_white_space(QChar c)
{
    return c.isSpace() || (c.unicode() >= 0x1c && c.unicode() <= 0x1f);
}

/// `text` without white space at either end.
inline QStringView trim_white_space(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && is_white_space(text[begin]))
        ++begin;
    while (end > begin && is_white_space(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}
