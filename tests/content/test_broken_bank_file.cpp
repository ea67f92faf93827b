// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A question file that does not load gives one message whoever reads it: the program at start-up
// and the bank tool's check and lint. Standard error holds that message and nothing else, also
// outside a desktop session, where the toolkit would add a notice about its runtime directory;
// the toolkit's real warnings still get through.
#include "program_with_bank.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` without XDG_RUNTIME_DIR, as outside a desktop session, or with it set to
// `runtime_dir` when that is given.
Run run(const QString &program, const QStringList &arguments, const QString &runtime_dir = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtime_dir.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_dir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("%s did not finish normally", qPrintable(program));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

const QByteArray HEADER = "question,answer_a,answer_b,answer_c,correct\n";

} // namespace

class TestBrokenBankFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void one_message_everywhere_data();
    void one_message_everywhere();
    void real_toolkit_warnings_still_show();
};

void TestBrokenBankFile::one_message_everywhere_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message"); // after the file's path

    QTest::newRow("a quote left open") << HEADER + "Q1,\"a,b,c,A\nQ2,x,b,c,B\n"
                                       << " line 2: a quoted field opened here is never closed";
    QTest::newRow("text after a closing quote")
        << HEADER + "q,\"Hey, I missed \" it\",b,c,A\n"
        << " line 2: a closing quote is followed by \" it\"\", not by a comma or the end of the "
           "line; write a quote inside a quoted field as two quotes";
    QTest::newRow("NUL character") << HEADER + "q,a\0,b,c,A\n"_ba
                                   << " line 2: the text holds a NUL character, which a bank may "
                                      "not hold: the screen shows it as a box and a screen reader "
                                      "hears the text only up to it";
}

void TestBrokenBankFile::one_message_everywhere()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = install_with_bank(QStringLiteral(QUORVIA_PROGRAM), dir, csv);
    QVERIFY(!program.isEmpty());
    // The program names the file by its own directory, which the system gives without links.
    const QString bank =
        QDir(QFileInfo(dir.path()).canonicalFilePath()).filePath(QStringLiteral("questions.csv"));
    const QString tool = QStringLiteral(QUORVIA_BANK_TOOL);

    for (const QString &command : {u"check"_s, u"lint"_s}) {
        const Run checked = run(tool, {command, bank});
        QCOMPARE(QString::fromUtf8(checked.err), bank + message + u'\n');
        QCOMPARE(checked.out, QByteArray());
        QCOMPARE(checked.status, 1);
    }
    const Run started = run(program, {});
    QCOMPARE(QString::fromUtf8(started.err), "quorvia: " + bank + message + u'\n');
    QCOMPARE(started.out, QByteArray());
    QCOMPARE(started.status, 1);
}

void TestBrokenBankFile::real_toolkit_warnings_still_show()
{
    // A runtime directory that others may read is a fault the toolkit reports; it stays.
    QTemporaryDir runtime_dir;
    QVERIFY(runtime_dir.isValid());
    QVERIFY(QFile::setPermissions(runtime_dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup));
    const Run linted = run(QStringLiteral(QUORVIA_BANK_TOOL),
                           {u"lint"_s, QStringLiteral(QUORVIA_FIXTURES_DIR "/one_question.json")},
                           runtime_dir.path());
    QCOMPARE(linted.status, 0);
    QVERIFY2(linted.err.startsWith("QStandardPaths: wrong permissions on runtime directory"),
             linted.err.constData());
}

QTEST_GUILESS_MAIN(TestBrokenBankFile)
#include "test_broken_bank_file.moc"
