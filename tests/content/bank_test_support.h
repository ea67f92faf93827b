// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing and printing banks in tests, and the sample bank that the fixtures hold.
#pragma once

#include "question.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

inline bool operator==(const Question &a, const Question &b)
{
    return a.question == b.question && a.answers == b.answers && a.correct == b.correct;
}

// Found by argument-dependent lookup, so QCOMPARE prints both banks when they differ.
inline char *toString(const QuestionBank &bank)
{
    QString text = QStringLiteral("%1 questions:").arg(bank.size());
    for (const Question &q : bank) {
        text += QStringLiteral("\n  {%1 | %2 | %3 | %4 | %5}")
                    .arg(q.question, q.answers[0], q.answers[1], q.answers[2])
                    .arg(q.correct);
    }
    return qstrdup(text.toUtf8().constData());
}

inline Question make_question(const QString &question, const QString &a, const QString &b,
                              const QString &c, int correct)
{
    return Question{question, {a, b, c}, correct};
}

// The bank held by tests/fixtures/sample_bank.{json,csv,b64}.
inline QuestionBank sample_bank()
{
    return {
        make_question("What does CPU stand for?", "Computer Personal Unit",
                      "Central Programming Utility", "Central Processing Unit", 2),
        make_question("What must happen before you can call a function?",
                      "The function must be defined first",
                      QString::fromUtf8("Nothing \u2014 you can call it anytime"),
                      "You must import it from a file", 0),
        make_question("What does print(\"a, b\") show?", "a, b", "\"a, b\"", "", 0),
        make_question("What does SQL stand for?", "Simple Query Logic", "Structured Query Language",
                      "System Query Language", 1),
    };
}

/// A fixture's path in the platform's style, as the loaders and the bank tool write paths in
/// their messages.
inline QString fixture_path(const char *name)
{
    return QDir::toNativeSeparators(QStringLiteral(QUORVIA_FIXTURES_DIR "/") +
                                    QLatin1StringView(name));
}

inline QByteArray read_fixture(const char *name)
{
    QFile file(fixture_path(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", name);
    return file.readAll();
}

// Runs `call` and returns the message of the BankError it throws, or a note that it threw none.
template <typename Call> QString error_of(Call call)
{
    try {
        call();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(no error)");
}

Q_DECLARE_METATYPE(QuestionBank)
