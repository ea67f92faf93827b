// quorvia-bank run as the build runs it: check, dump and embed, their output and failures.
#include "bank_loader.h"
#include "bank_test_support.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run_tool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUORVIA_BANK_TOOL), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("quorvia-bank did not finish normally");
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The string literals of a generated source, in order.
QStringList literals_of(const QByteArray &source)
{
    QStringList literals;
    static const QRegularExpression literal(QStringLiteral("^    \"([^\"]*)\";?$"),
                                            QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : literal.globalMatch(QString::fromUtf8(source)))
        literals << match.captured(1);
    return literals;
}

} // namespace

class TestBankTool : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void check_counts_each_form_data();
    void check_counts_each_form();
    void dump_writes_compact_json();
    void failures_data();
    void failures();
    void embed_writes_a_loadable_source();
    void embed_splits_long_text();
    void embed_rewrites_only_on_change();
    void embed_failure_writes_nothing();
};

void TestBankTool::check_counts_each_form_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("JSON") << fixture_path("sample_bank.json");
    QTest::newRow("CSV") << fixture_path("sample_bank.csv");
    QTest::newRow("embedded base64 text") << fixture_path("sample_bank.b64");
}

void TestBankTool::check_counts_each_form()
{
    QFETCH(QString, file);
    const Run run = run_tool({"check", file});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("4 questions: A 2, B 1, C 1\n"));
}

void TestBankTool::dump_writes_compact_json()
{
    const Run run = run_tool({"dump", fixture_path("sample_bank.csv")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, read_fixture("sample_bank.compact.json"));
}

void TestBankTool::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString usage =
        QStringLiteral("usage: quorvia-bank check FILE | dump FILE | embed FILE OUT\n");
    const QString bad = fixture_path("bad_correct.csv");
    const QString missing = fixture_path("no_such_bank.json");
    QTest::newRow("bad correct value") << QStringList{"check", bad} << 1
                                       << bad + " line 4: correct value \"D\" is not A, B or C\n";
    QTest::newRow("dump of a bad bank")
        << QStringList{"dump", bad} << 1 << bad + " line 4: correct value \"D\" is not A, B or C\n";
    QTest::newRow("missing file") << QStringList{"check", missing} << 1
                                  << missing + ": cannot open: No such file or directory\n";
    // The system's reason is worded the same in every locale (the suite also runs in German).
    QTest::newRow("path through a file") << QStringList{"check", bad + "/x.csv"} << 1
                                         << bad + "/x.csv: cannot open: Not a directory\n";
    QTest::newRow("output through a file")
        << QStringList{"embed", fixture_path("sample_bank.json"), bad + "/out.cpp"} << 1
        << bad + "/out.cpp: cannot write: Not a directory\n";
    QTest::newRow("embedded text with bad fill")
        << QStringList{"check", fixture_path("bad_fill.b64")} << 1
        << fixture_path("bad_fill.b64") + ": invalid base64: incorrect padding\n";
    QTest::newRow("JSON with a byte-order mark")
        << QStringList{"dump", fixture_path("byte_order_mark.json")} << 1
        << fixture_path("byte_order_mark.json") + ": invalid JSON at byte 0 (line 1, column 1): a "
                                                  "byte-order mark may not precede the document\n";
    QTest::newRow("no arguments") << QStringList{} << 2 << usage;
    QTest::newRow("unknown command") << QStringList{"show", bad} << 2 << usage;
    QTest::newRow("embed without output") << QStringList{"embed", bad} << 2 << usage;
    QTest::newRow("check with two files") << QStringList{"check", bad, bad} << 2 << usage;
}

void TestBankTool::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const Run run = run_tool(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(QString::fromUtf8(run.err), message);
    QCOMPARE(run.out, QByteArray());
}

void TestBankTool::embed_writes_a_loadable_source()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("generated/embedded_bank.cpp");
    const Run run = run_tool({"embed", fixture_path("sample_bank.csv"), out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());

    const QByteArray source = read_file(out);
    QVERIFY(source.contains("#include \"embedded_bank.h\""));
    QVERIFY(source.contains("const std::optional<std::string_view> EMBEDDED_DATA"));
    const QStringList literals = literals_of(source);
    QCOMPARE(literals.size(), 1);
    // One line of standard base64 of the compact JSON, with '=' fill where it needs some.
    QCOMPARE(literals.first().toLatin1(),
             read_fixture("sample_bank.compact.json").chopped(1).toBase64());
    QCOMPARE(load_embedded_bank(literals.first().toLatin1(), "embedded bank"), sample_bank());
}

void TestBankTool::embed_splits_long_text()
{
    // Long texts are split into adjacent literals that the compiler joins again.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray csv = "question,answer_a,answer_b,answer_c,correct\n";
    QuestionBank bank;
    for (int i = 0; i < 300; ++i) {
        const QString question = QStringLiteral("Question number %1?").arg(i);
        csv += question.toUtf8() + ",first,second,third," + "ABC"[i % 3] + "\n";
        bank.push_back(make_question(question, "first", "second", "third", i % 3));
    }
    write_file(dir.filePath("long.csv"), csv);
    const Run run = run_tool({"embed", dir.filePath("long.csv"), dir.filePath("out.cpp")});
    QCOMPARE(run.status, 0);

    const QStringList literals = literals_of(read_file(dir.filePath("out.cpp")));
    QVERIFY2(literals.size() > 3, qPrintable(QString::number(literals.size())));
    for (qsizetype i = 0; i < literals.size(); ++i)
        QVERIFY(i + 1 == literals.size() ? literals[i].size() <= 4000 : literals[i].size() == 4000);
    QCOMPARE(load_embedded_bank(literals.join(QString()).toLatin1(), "embedded bank"), bank);
}

void TestBankTool::embed_rewrites_only_on_change()
{
    // An unchanged bank leaves the generated file alone, so the build does not recompile it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath("bank.json");
    const QString out = dir.filePath("out.cpp");
    QVERIFY(QFile::copy(fixture_path("sample_bank.json"), input));
    QCOMPARE(run_tool({"embed", input, out}).status, 0);
    const QByteArray first = read_file(out);

    const QDateTime long_ago = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
    QCOMPARE(run_tool({"embed", input, out}).status, 0);
    QCOMPARE(QFileInfo(out).lastModified().toSecsSinceEpoch(), long_ago.toSecsSinceEpoch());

    write_file(input, "[]");
    QCOMPARE(run_tool({"embed", input, out}).status, 0);
    QVERIFY(QFileInfo(out).lastModified() > long_ago.addDays(1));
    QVERIFY(read_file(out) != first);
    QCOMPARE(literals_of(read_file(out)), QStringList{"W10="});
}

void TestBankTool::embed_failure_writes_nothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("out.cpp");
    const Run run = run_tool({"embed", fixture_path("bad_correct.csv"), out});
    QCOMPARE(run.status, 1);
    QVERIFY(!QFile::exists(out));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_GUILESS_MAIN(TestBankTool)
#include "test_bank_tool.moc"
