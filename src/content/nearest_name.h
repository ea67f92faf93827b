// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The name among a few known ones that a misspelt one was most likely meant as, for messages
// that suggest a fix ("did you mean ...").
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

/// The number of single-character insertions, deletions, substitutions and swaps of two
/// neighbours that turn `a` into `b`, letter case ignored. Never fails.
inline qsizetype edit_distance(QStringView a, QStringView b)
{
    const qsizetype n = a.size(), m = b.size();
    std::vector<qsizetype> before(static_cast<std::size_t>(m + 1));
    std::vector<qsizetype> previous(static_cast<std::size_t>(m + 1));
    std::vector<qsizetype> row(static_cast<std::size_t>(m + 1));
    for (qsizetype j = 0; j <= m; ++j)
        previous[static_cast<std::size_t>(j)] = j;
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = i;
        for (qsizetype j = 1; j <= m; ++j) {
            const auto at = static_cast<std::size_t>(j);
            const bool same = a[i - 1].toCaseFolded() == b[j - 1].toCaseFolded();
            qsizetype best =
                std::min({previous[at] + 1, row[at - 1] + 1, previous[at - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1].toCaseFolded() == b[j - 2].toCaseFolded() &&
                a[i - 2].toCaseFolded() == b[j - 1].toCaseFolded())
                best = std::min(best, before[at - 2] + 1);
            row[at] = best;
        }
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[static_cast<std::size_t>(m)];
}

/// The name of `known` nearest to `name`, when it is near enough to be a slip of the keys (at
/// most a third of its letters differ, and at least one letter matches), else an empty text.
/// Never fails.
inline QString nearest_name(QStringView name, const QStringList &known)
{
    QString nearest;
    qsizetype best = 0;
    for (const QString &candidate : known) {
        const qsizetype distance = edit_distance(name, candidate);
        const qsizetype allowed = std::max<qsizetype>(1, candidate.size() / 3);
        if (distance <= allowed && distance < candidate.size() &&
            (nearest.isEmpty() || distance < best)) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}
