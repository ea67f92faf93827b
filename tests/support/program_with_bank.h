// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program in a folder of its own with a question file beside it, where it looks for
// questions.csv first.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

/// Copies `program` into `dir` as "quorvia" and writes `csv` beside it as questions.csv.
/// Returns the copy's path, or an empty string when either file could not be written.
inline QString install_with_bank(const QString &program, const QTemporaryDir &dir,
                                 const QByteArray &csv)
{
    const QString copy = dir.filePath(QStringLiteral("quorvia"));
    QFile bank(dir.filePath(QStringLiteral("questions.csv")));
    if (!QFile::copy(program, copy) || !bank.open(QIODevice::WriteOnly) ||
        bank.write(csv) != csv.size())
        return {};
    return copy;
}

/// Ten one-line questions whose correct answer is always A, as questions.csv holds them.
inline QByteArray small_bank()
{
    QByteArray csv = "question,answer_a,answer_b,answer_c,correct\n";
    for (int i = 1; i <= 10; ++i)
        csv +=
            "Which number is " + QByteArray::number(i) + "?," + QByteArray::number(i) + ",x,y,A\n";
    return csv;
}
