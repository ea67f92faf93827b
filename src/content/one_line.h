// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing a piece of a bank's text inside a one-line error message.
#pragma once

#include <QLatin1StringView>
#include <QString>

/// `text` as it may appear in a one-line message: line breaks and other control characters are
/// written as escapes (\n, \r, \t, \u0085), everything else as it is. Never fails.
inline QString one_line(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            shown += QLatin1StringView("\\n");
        else if (u == u'\r')
            shown += QLatin1StringView("\\r");
        else if (u == u'\t')
            shown += QLatin1StringView("\\t");
        else if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            shown += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

/// `text` as one_line shows it, in double quotes, and cut after 40 code units with "..." when it
/// is longer: a text quoted inside a message. Never fails.
inline QString quoted_line(const QString &text)
{
    constexpr qsizetype SHOWN = 40;
    QString shown = one_line(text);
    if (shown.size() > SHOWN)
        shown = shown.first(shown[SHOWN - 1].isHighSurrogate() ? SHOWN - 1 : SHOWN) +
                QLatin1StringView("...");
    return u'"' + shown + u'"';
}
