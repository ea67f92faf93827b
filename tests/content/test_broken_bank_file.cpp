// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A question file that does not load gives one message whoever reads it: the program at start-up
// and the bank tool's check and lint. Standard error holds that message and nothing else, also
// outside a desktop session, where the toolkit would add a notice about its runtime directory;
// the toolkit's real warnings still get through.
#include "program_with_bank.h"
#include "toolkit_notices.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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
    void real_toolkit_warnings_still_show_data();
    void real_toolkit_warnings_still_show();
    void notices_are_recognised_data();
    void notices_are_recognised();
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
    const QString bank = QDir::toNativeSeparators(
        QDir(QFileInfo(dir.path()).canonicalFilePath()).filePath(QStringLiteral("questions.csv")));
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

void TestBrokenBankFile::real_toolkit_warnings_still_show_data()
{
    QTest::addColumn<QString>("runtime_dir"); // "<file>" for a regular file in its place
    QTest::addColumn<bool>("reported");

    QTest::newRow("not set: the notice is dropped") << QString() << false;
    QTest::newRow("a file in its place: a fault, reported") << u"<file>"_s << true;
}

void TestBrokenBankFile::real_toolkit_warnings_still_show()
{
    // The filter drops the toolkit's notice that no runtime directory is set, and only that:
    // the toolkit's own check of a runtime directory that is unusable still reaches the user.
    // The toolkit is asked in this process, whichever of its versions checks the directory at
    // start-up and whichever does not.
    QFETCH(QString, runtime_dir);
    QFETCH(bool, reported);
#ifdef Q_OS_WIN
    QSKIP("the toolkit checks XDG_RUNTIME_DIR only on Unix: Windows has no runtime directory");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (runtime_dir == u"<file>") {
        runtime_dir = dir.filePath(u"runtime"_s);
        QFile file(runtime_dir);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    if (runtime_dir.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir));

    static QStringList passed_on;
    passed_on.clear();
    const QtMessageHandler test_handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            passed_on.append(message);
        });
    drop_toolkit_notices(); // passes on to the recording handler
    QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(test_handler);
    qputenv("XDG_RUNTIME_DIR", saved);

    if (reported) {
        QCOMPARE(passed_on.size(), 1);
        QVERIFY2(passed_on[0].startsWith(u"QStandardPaths: "), qPrintable(passed_on[0]));
        QVERIFY(!is_toolkit_notice(passed_on[0]));
    } else {
        QVERIFY2(passed_on.isEmpty(), qPrintable(passed_on.join(u'\n')));
    }
}

void TestBrokenBankFile::notices_are_recognised_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("notice");

    QTest::newRow("not UTF-8, switched")
        << u"Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not "
           "UTF-8.\nQt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.\nIf "
           "this causes problems, reconfigure your locale. See the locale(1) manual for more "
           "information."_s
        << true;
    QTest::newRow("runtime directory not set")
        << u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"_s << true;
    QTest::newRow("runtime directory's permissions")
        << u"QStandardPaths: wrong permissions on runtime directory /run/x, 0750 instead of 0700"_s
        << false;
    QTest::newRow("a screen reader asks for a gone object")
        << u"Could not find accessible on path: \"/org/a11y/atspi/accessible/2147483663\""_s
        << true;
    QTest::newRow("another locale message")
        << u"Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\""_s << false;
}

void TestBrokenBankFile::notices_are_recognised()
{
    // The filter knows the notices by their words; anything else is passed on.
    QFETCH(QString, message);
    QFETCH(bool, notice);
    QCOMPARE(is_toolkit_notice(message), notice);
}

QTEST_GUILESS_MAIN(TestBrokenBankFile)
#include "test_broken_bank_file.moc"
