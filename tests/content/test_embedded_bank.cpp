// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own bank load, as this build was configured.
#include "bank_loader.h"
#include "bank_test_support.h"
#include "embedded_bank.h"
#include "load_questions.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Checks load_questions() in both kinds of build. With EMBEDDED_DATA set, the bank must equal the
// JSON data file and stay the same when a questions.csv lies in the working directory; without it,
// the bank must come from that file, or the error must name the places searched. Each test skips
// itself in the build it does not fit.
const QByteArray OTHER_CSV =
    "question,answer_a,answer_b,answer_c,correct\nFrom the file?,a,b,c,B\n";

// Runs the test's body with `dir` as the working directory, and restores the old one.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const QString &dir) : m_old(QDir::currentPath())
    {
        QDir::setCurrent(dir);
    }
    // Runs even when a failed check returns early, so the next test starts in the old directory.
    ~WorkingDirectory() { QDir::setCurrent(m_old); }

  private:
    QString m_old;
};

// A failed check in here leaves only this function; the calling test goes on, marked as failed.
// The file is flushed and closed on return, before a loader reads it.
void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestEmbeddedBank : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void embedded_bank_is_the_data_file();
    void embedded_bank_ignores_questions_csv();
    void without_embedded_bank_reads_questions_csv();
};

void TestEmbeddedBank::embedded_bank_is_the_data_file()
{
    if (!EMBEDDED_DATA)
        QSKIP("built without an embedded bank (QUORVIA_EMBED_BANK=OFF)");
    const QuestionBank bank = load_questions();
    QCOMPARE(bank, load_json_bank(read_fixture("../../data/questions.json"), "questions.json"));

    const auto cpu = std::find_if(bank.begin(), bank.end(), [](const Question &q) {
        return q.question == QLatin1StringView("What does CPU stand for?");
    });
    QVERIFY(cpu != bank.end());
    // The index counts from 0: 2 is the third answer.
    QCOMPARE(cpu->correct, 2);
}

void TestEmbeddedBank::embedded_bank_ignores_questions_csv()
{
    // While a bank is embedded, a questions.csv in reach is never read.
    if (!EMBEDDED_DATA)
        QSKIP("built without an embedded bank (QUORVIA_EMBED_BANK=OFF)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    write_file(dir.filePath("questions.csv"), "not, a bank\n\xFF");
    // Declared after `dir`, so destroyed first: the process leaves the directory before it is
    // removed.
    WorkingDirectory working(dir.path());
    QCOMPARE(load_questions(), load_embedded_bank(*EMBEDDED_DATA, "embedded bank"));
}

void TestEmbeddedBank::without_embedded_bank_reads_questions_csv()
{
    if (EMBEDDED_DATA)
        QSKIP("built with an embedded bank");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WorkingDirectory working(dir.path());
    const QString program_dir = QCoreApplication::applicationDirPath();
    // Must come before write_file: the error needs a directory without the file.
    QCOMPARE(error_of([] { load_questions(); }),
             QStringLiteral("%1: cannot open (looked in %2 and %3): No such file or directory")
                 .arg(QDir::toNativeSeparators(dir.filePath("questions.csv")),
                      QDir::toNativeSeparators(program_dir), QDir::toNativeSeparators(dir.path())));
    write_file(dir.filePath("questions.csv"), OTHER_CSV);
    QCOMPARE(load_questions(), QuestionBank{make_question("From the file?", "a", "b", "c", 1)});
}

QTEST_GUILESS_MAIN(TestEmbeddedBank)
#include "test_embedded_bank.moc"
