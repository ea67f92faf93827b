// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvia-bank run as the build and the bank's authors run it: check, dump, lint, preview,
// convert and embed, their output and failures.
#include "bank_loader.h"
#include "bank_test_support.h"

#include <QDateTime>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Starts the built command-line tool as a child process and judges it by its exit status, its two
// output streams and the files it leaves. run_tool gathers status and streams into this struct,
// which the tests compare with complete texts. The cases share one convention: 0 is success, 1 a
// bank or file that fails or has lint findings, 2 a wrong call. Output is often fed back in to
// prove it: embedded text through the loader, converted files through dump, imported ones through
// check. Files are written only in temporary directories, while fixtures and the shipped bank are
// just read.
struct Run {
    // Not a status that any test expects, so a Run that was never filled cannot pass for a
    // success.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Arguments go to the process as a list, without a shell, so spaces and quotes in paths need no
// escaping. A tool that cannot start, crashes or runs past 60 seconds stops the whole test
// program, since none of its output could be judged.
Run run_tool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUORVIA_BANK_TOOL), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("quorvia-bank did not finish normally");
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A file that cannot be opened gives an empty array, the same as an empty file; where the
// difference matters, ask for the file's existence separately.
QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held before. A check that fails here returns from this helper alone: the
// test is marked as failed, but the caller's next lines still run.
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
    // Takes only lines that consist of four spaces and one quoted text, with a semicolon after the
    // last. The multiline option lets ^ and $ match at each line, and the #include line is passed
    // over because it is not indented.
    static const QRegularExpression literal(QStringLiteral("^    \"([^\"]*)\";?$"),
                                            QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : literal.globalMatch(QString::fromUtf8(source)))
        literals << match.captured(1);
    return literals;
}

// The line a wrong call prints: what is wrong, and where the usage is.
QString wrong_call(const QString &what)
{
    // The complete standard error of a call that ends with status 2, its line feed included.
    // `what` is the part that differs.
    return "quorvia-bank: " + what + "; see quorvia-bank --help\n";
}

// In the platform's style, so the path can be compared with the one the tool prints.
QString shipped_bank_path()
{
    return QDir::toNativeSeparators(QStringLiteral(QUORVIA_DATA_DIR "/questions.json"));
}

} // namespace

// The slots share no fields: a test that writes files makes its own temporary directory, which is
// removed when the test ends, so the tests do not depend on their order.
class TestBankTool : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void check_counts_each_form_data();
    void check_counts_each_form();
    void check_counts_one_question();
    void dump_writes_compact_json();
    void failures_data();
    void failures();
    void embed_writes_a_loadable_source();
    void embed_splits_long_text();
    void embed_rewrites_only_on_change();
    void embed_failure_writes_nothing();
    void help_describes_every_command_data();
    void help_describes_every_command();
    void help_of_one_command_data();
    void help_of_one_command();
    void version_is_the_project_version();
    void lint_reports_each_kind_of_finding();
    void lint_names_lines_in_each_form_data();
    void lint_names_lines_in_each_form();
    void lint_of_a_clean_bank_succeeds();
    void lint_warns_of_an_empty_bank_data();
    void lint_warns_of_an_empty_bank();
    void lint_of_the_shipped_bank_finds_its_known_slips();
    void lint_tells_how_the_screen_shows_each_entry();
    void preview_writes_the_window_as_png_data();
    void preview_writes_the_window_as_png();
    void preview_failures_write_nothing_data();
    void preview_failures_write_nothing();
    void convert_round_trips_data();
    void convert_round_trips();
    void convert_failures_write_nothing_data();
    void convert_failures_write_nothing();
    void import_writes_a_bank_the_loaders_read_data();
    void import_writes_a_bank_the_loaders_read();
    void sample_question_file_is_as_the_readme_shows();
};

// The three fixtures hold the same bank in different forms, so a single expected count serves them
// all.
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
    // The sample bank's correct indexes are 2, 0, 0 and 1: two for A, one for B and one for C.
    QCOMPARE(run.out, QByteArray("4 questions: A 2, B 1, C 1\n"));
}

// A count of one takes the singular "question", and letters that no entry uses are still listed
// with 0.
void TestBankTool::check_counts_one_question()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    write_file(dir.filePath("one.csv"), "question,answer_a,answer_b,answer_c,correct\nq,a,b,c,C\n");
    const Run run = run_tool({"check", dir.filePath("one.csv")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("1 question: A 0, B 0, C 1\n"));
}

// Dumping the CSV form and comparing with stored JSON checks the CSV reader and the JSON writer in
// one step.
void TestBankTool::dump_writes_compact_json()
{
    const Run run = run_tool({"dump", fixture_path("sample_bank.csv")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, read_fixture("sample_bank.compact.json"));
}

// Each row is a complete call with its status and its whole standard error. Those with status 1
// got as far as a file; those with status 2 were rejected for their arguments.
void TestBankTool::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString bad = fixture_path("bad_correct.csv");
    const QString missing = fixture_path("no_such_bank.json");
    QTest::newRow("bad correct value") << QStringList{"check", bad} << 1
                                       << bad + " line 4: correct value \"D\" is not A, B or C\n";
    QTest::newRow("dump of a bad bank")
        << QStringList{"dump", bad} << 1 << bad + " line 4: correct value \"D\" is not A, B or C\n";
    QTest::newRow("missing file") << QStringList{"check", missing} << 1
                                  << missing + ": cannot open: No such file or directory\n";
    // The system's reason is worded the same in every locale (the suite also runs in German).
    QTest::newRow("path through a file")
        << QStringList{"check", bad + "/x.csv"} << 1
        << QDir::toNativeSeparators(bad + "/x.csv") + ": cannot open: Not a directory\n";
    // The input loads, so the failure comes from writing: the output path runs through a regular
    // file, and the message names the output and not the input.
    QTest::newRow("output through a file")
        << QStringList{"embed", fixture_path("sample_bank.json"), bad + "/out.cpp"} << 1
        << QDir::toNativeSeparators(bad + "/out.cpp") + ": cannot write: Not a directory\n";
    QTest::newRow("embedded text with bad fill")
        << QStringList{"check", fixture_path("bad_fill.b64")} << 1
        << fixture_path("bad_fill.b64") + ": invalid base64: incorrect padding\n";
    QTest::newRow("JSON with a byte-order mark")
        << QStringList{"dump", fixture_path("byte_order_mark.json")} << 1
        << fixture_path("byte_order_mark.json") +
               ": invalid JSON at byte 0 (line 1, column 1): the text starts with a byte-order "
               "mark; save it as UTF-8 without a byte-order mark\n";
    // This message offers the import command as a way out, because import drops the mark where the
    // loader refuses it.
    QTest::newRow("CSV with a byte-order mark")
        << QStringList{"check", fixture_path("byte_order_mark.csv")} << 1
        << fixture_path("byte_order_mark.csv") + " line 1: the file starts with a byte-order mark; "
                                                 "save it as UTF-8 without a byte-order mark, or "
                                                 "run quorvia-bank import\n";
    QTest::newRow("lint of a bad bank")
        << QStringList{"lint", bad} << 1 << bad + " line 4: correct value \"D\" is not A, B or C\n";
    QTest::newRow("no arguments") << QStringList{} << 2 << wrong_call("no command given");
    // "show" resembles no command closely enough for a suggestion, while "chek" in the next row
    // gets one.
    QTest::newRow("unknown command")
        << QStringList{"show", bad} << 2 << wrong_call("\"show\" is not a command");
    QTest::newRow("misspelt command")
        << QStringList{"chek", bad} << 2
        << wrong_call("\"chek\" is not a command (did you mean \"check\"?)");
    QTest::newRow("embed without output")
        << QStringList{"embed", bad} << 2
        << wrong_call("embed: OUT is missing (quorvia-bank embed FILE OUT)");
    QTest::newRow("check without a file")
        << QStringList{"check"} << 2
        << wrong_call("check: FILE is missing (quorvia-bank check FILE)");
    QTest::newRow("check with two files")
        << QStringList{"check", bad, "second.csv"} << 2
        << wrong_call("check: unexpected argument \"second.csv\" (quorvia-bank check FILE)");
    QTest::newRow("lint with two files")
        << QStringList{"lint", bad, bad} << 2
        << wrong_call("lint: unexpected argument \"" + bad + "\" (quorvia-bank lint FILE)");
    QTest::newRow("convert without output")
        << QStringList{"convert", bad} << 2
        << wrong_call("convert: OUT is missing (quorvia-bank convert IN OUT)");
    // This message gives the option without its dashes and in single quotes, unlike the others,
    // which use double quotes.
    QTest::newRow("unknown option")
        << QStringList{"--verbose", "check", bad} << 2 << wrong_call("unknown option 'verbose'");
    QTest::newRow("help for no such command")
        << QStringList{"help", "chek"} << 2
        << wrong_call("\"chek\" is not a command (did you mean \"check\"?)");
    QTest::newRow("help for two commands")
        << QStringList{"help", "check", "lint"} << 2
        << wrong_call("help: unexpected argument \"lint\" (quorvia-bank help COMMAND)");
    QTest::newRow("version and a command") << QStringList{"--version", "check", bad} << 2
                                           << wrong_call("--version takes nothing else");
}

// A failed call must leave standard output empty, so output redirected into a file or another
// program holds no partial result.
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
    // The directory "generated" does not exist yet, so the tool has to create it on the way to its
    // output.
    const QString out = dir.filePath("generated/embedded_bank.cpp");
    const Run run = run_tool({"embed", fixture_path("sample_bank.csv"), out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());

    const QByteArray source = read_file(out);
    QVERIFY(source.contains("#include \"embedded_bank.h\""));
    QVERIFY(source.contains("const std::optional<std::string_view> EMBEDDED_DATA"));
    const QStringList literals = literals_of(source);
    // The sample bank is short enough for a single literal. The comparison below leaves off the
    // last byte of the dump fixture, so what is embedded is the compact JSON without that final
    // byte.
    QCOMPARE(literals.size(), 1);
    // One line of standard base64 of the compact JSON, with '=' fill where it needs some.
    QCOMPARE(literals.first().toLatin1(),
             read_fixture("sample_bank.compact.json").chopped(1).toBase64());
    // Undoes both layers, base64 and then JSON, through the loader and compares the result with
    // the bank the CSV fixture stands for.
    QCOMPARE(load_embedded_bank(literals.first().toLatin1(), "embedded bank"), sample_bank());
}

void TestBankTool::embed_splits_long_text()
{
    // Long texts are split into adjacent literals that the compiler joins again.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray csv = "question,answer_a,answer_b,answer_c,correct\n";
    QuestionBank bank;
    // Three hundred different questions make a text long enough to need several literals, and the
    // correct answers run through A, B and C in turn.
    for (int i = 0; i < 300; ++i) {
        const QString question = QStringLiteral("Question number %1?").arg(i);
        // The letter and the index both come from i % 3, so the file and the expected bank agree:
        // i = 4 gives "B" in the CSV and 1 in the bank.
        csv += question.toUtf8() + ",first,second,third," + "ABC"[i % 3] + "\n";
        bank.push_back(make_question(question, "first", "second", "third", i % 3));
    }
    write_file(dir.filePath("long.csv"), csv);
    const Run run = run_tool({"embed", dir.filePath("long.csv"), dir.filePath("out.cpp")});
    QCOMPARE(run.status, 0);

    const QStringList literals = literals_of(read_file(dir.filePath("out.cpp")));
    // More than three literals means more than 12,000 characters, so the rule on length below is
    // tested on several full pieces and not just on the last one.
    QVERIFY2(literals.size() > 3, qPrintable(QString::number(literals.size())));
    // Each literal but the last has exactly 4000 characters, which is 1000 whole base64 groups;
    // the last holds what is left.
    for (qsizetype i = 0; i < literals.size(); ++i)
        QVERIFY(i + 1 == literals.size() ? literals[i].size() <= 4000 : literals[i].size() == 4000);
    // Joined with nothing between them, the pieces must decode to the same bank, so no character
    // is lost or doubled where the text was cut.
    QCOMPARE(load_embedded_bank(literals.join(QString()).toLatin1(), "embedded bank"), bank);
}

void TestBankTool::embed_rewrites_only_on_change()
{
    // An unchanged bank leaves the generated file alone, so the build does not recompile it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The input is a copy because a later step overwrites it; the fixture itself must stay as it
    // is.
    const QString input = dir.filePath("bank.json");
    const QString out = dir.filePath("out.cpp");
    QVERIFY(QFile::copy(fixture_path("sample_bank.json"), input));
    QCOMPARE(run_tool({"embed", input, out}).status, 0);
    const QByteArray first = read_file(out);

    // Sets the file's time far enough back that a rewrite shows at once, without waiting for the
    // clock to move on.
    const QDateTime long_ago = QDateTime::currentDateTime().addDays(-3);
    {
        // Opened for reading and writing because write-only would empty the file, and the next run
        // would then see a change. The block closes the file before the tool runs again.
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
    QCOMPARE(run_tool({"embed", input, out}).status, 0);
    // Compared in whole seconds, since some file systems store times less finely than QDateTime
    // holds them.
    QCOMPARE(QFileInfo(out).lastModified().toSecsSinceEpoch(), long_ago.toSecsSinceEpoch());

    // An empty array is a valid bank that differs from the first, so this run must write the file.
    write_file(input, "[]");
    QCOMPARE(run_tool({"embed", input, out}).status, 0);
    // A rewritten file is dated about three days after long_ago; one day is a limit that an
    // untouched file cannot reach.
    QVERIFY(QFileInfo(out).lastModified() > long_ago.addDays(1));
    QVERIFY(read_file(out) != first);
    // The two bytes "[]" are 5B 5D, which base64 turns into "W10" and one "=" as fill.
    QCOMPARE(literals_of(read_file(out)), QStringList{"W10="});
}

// Nothing at all may be listed in the directory afterwards, so a partly written file under another
// name would fail the test as well.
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

void TestBankTool::help_describes_every_command_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("help") << QStringList{"help"};
}

void TestBankTool::help_describes_every_command()
{
    // The short usage: on standard output, a line per command, and it fits a terminal.
    QFETCH(QStringList, arguments);
    const Run run = run_tool(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(run.out.startsWith("usage: quorvia-bank COMMAND ARGUMENTS\n"));
    // The output ends with a line feed, so splitting gives an empty last piece, which counts
    // towards the limit of 30.
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY2(lines.size() <= 30, run.out.constData());
    for (const QByteArray &line : lines)
        QVERIFY2(line.size() <= 100, line.constData());
    // The line feed and indent before the name and the space after it make sure that the command
    // has a line of its own and is not merely mentioned in another's description.
    for (const char *command : {"check", "dump", "lint", "preview", "convert", "import", "embed"})
        QVERIFY2(run.out.contains(QByteArray("\n  ") + command + ' '), command);
}

// Seven commands in two spellings each, and two further calls, make sixteen rows.
void TestBankTool::help_of_one_command_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("command");
    for (const char *command : {"check", "dump", "lint", "preview", "convert", "import", "embed"}) {
        QTest::addRow("help %s", command) << QStringList{"help", command} << QByteArray(command);
        QTest::addRow("%s --help", command)
            << QStringList{command, "--help"} << QByteArray(command);
    }
    QTest::newRow("--help preview") << QStringList{"--help", "preview"} << QByteArray("preview");
    // No file named bank.csv is made for this row: a request for help wins over the other
    // arguments, and the file is not looked for.
    QTest::newRow("lint -h after a file")
        << QStringList{"lint", "bank.csv", "-h"} << QByteArray("lint");
}

void TestBankTool::help_of_one_command()
{
    // One command's details: its call, what it does, and an example call.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, command);
    const Run run = run_tool(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.startsWith("usage: quorvia-bank " + command + ' '), run.out.constData());
    // The two-space indent sets the example call apart from the usage line, which starts the
    // output.
    QVERIFY2(run.out.contains("\n  quorvia-bank " + command + ' '), run.out.constData());
    // Whatever the spelling, the text must equal that of "help COMMAND", so the ways of asking
    // cannot drift apart.
    QCOMPARE(run.out, run_tool({"help", QString::fromLatin1(command)}).out);
}

// Checks the shape, a name and three numbers joined by dots, and not the numbers themselves, so a
// new version needs no change here.
void TestBankTool::version_is_the_project_version()
{
    const Run run = run_tool({"--version"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(QRegularExpression("^quorvia-bank \\d+\\.\\d+\\.\\d+\n$")
                 .match(QString::fromUtf8(run.out))
                 .hasMatch(),
             run.out.constData());
    QCOMPARE(run_tool({"-v"}).out, run.out);
}

// Findings are results and not errors: they go to standard output and standard error stays empty,
// yet the status is 1, so a script can tell them from a clean bank.
void TestBankTool::lint_reports_each_kind_of_finding()
{
    const QString file = fixture_path("lint_findings.csv");
    const Run run = run_tool({"lint", file});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1);
    const QStringList expected{
        "3: warning: answers B and C are the same",
        "4: warning: the question is empty",
        "5: warning: answer B is empty, and it is the correct answer",
        "7: warning: the question holds a line break",
        "7: warning: answer B has white space at its end",
        "7: warning: answer B holds a line break",
        "10: warning: the question has white space at its start",
        "10: warning: answer B has white space at its end",
        "10: warning: answer C has white space at its start",
        "11: warning: answer A holds the control character U+0009",
        "11: warning: answer B holds the control character U+001B",
        "12: warning: question text repeats line 2",
        "12: warning: answers A, B and C are the same",
        "13: warning: answer A is empty",
    };
    QString report;
    for (const QString &line : expected)
        report += file + ':' + line + '\n';
    report += file + ": 14 warnings in 9 questions\n";
    QCOMPARE(QString::fromUtf8(run.out), report);
}

void TestBankTool::lint_names_lines_in_each_form_data()
{
    // The sample bank's third entry has an empty answer C.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::newRow("JSON, one entry per line") << fixture_path("sample_bank.json") << 4;
    QTest::newRow("CSV, after its header") << fixture_path("sample_bank.csv") << 4;
    QTest::newRow("embedded base64 text, by entry number") << fixture_path("sample_bank.b64") << 3;
}

void TestBankTool::lint_names_lines_in_each_form()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    const Run run = run_tool({"lint", file});
    QCOMPARE(run.status, 1);
    // Both values are filled in by one call of arg(), so a percent sign in the path is not taken
    // for the second marker.
    QCOMPARE(QString::fromUtf8(run.out),
             QStringLiteral("%1:%2: warning: answer C is empty\n%1: 1 warning in 4 questions\n")
                 .arg(file, QString::number(line)));
}

void TestBankTool::lint_of_a_clean_bank_succeeds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The tool prints paths in the platform's style, so the expected text is built from such a
    // path too.
    const QString file = QDir::toNativeSeparators(dir.filePath("clean.json"));
    write_file(file, "[{\"question\": \"q\", \"answers\": [\"a\", \"b\", \"c\"], \"correct\": 1}]");
    const Run run = run_tool({"lint", file});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out), file + ": no findings in 1 question\n");
}

// For the loader a file of no bytes is an empty CSV bank, while import refuses the same file for
// lack of a header. The second row also shows that a header ending in CR LF is accepted.
void TestBankTool::lint_warns_of_an_empty_bank_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << "bank.csv" << QByteArray();
    QTest::newRow("header without records")
        << "bank.csv" << QByteArray("question,answer_a,answer_b,answer_c,correct\r\n");
    QTest::newRow("empty JSON array") << "bank.json" << QByteArray("[]\n");
}

void TestBankTool::lint_warns_of_an_empty_bank()
{
    // An empty bank loads, and check counts it as it is; lint says what it means.
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = QDir::toNativeSeparators(dir.filePath(name));
    write_file(file, content);
    // The same file gives status 0 here and 1 from lint below: having no questions is no fault of
    // form, only something to warn of.
    const Run checked = run_tool({"check", file});
    QCOMPARE(checked.status, 0);
    QCOMPARE(checked.out, QByteArray("0 questions: A 0, B 0, C 0\n"));
    const Run run = run_tool({"lint", file});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.out),
             file +
                 ":1: warning: the bank holds no questions: the program starts with 0 "
                 "questions and a session ends at once\n" +
                 file + ": 1 warning in 0 questions\n");
}

void TestBankTool::lint_of_the_shipped_bank_finds_its_known_slips()
{
    // The shipped bank repeats 27 question texts (26 twice, one three times) and has seven
    // entries with one empty answer, two of them the correct one; lint reports exactly these,
    // each at the line of its entry (one entry per line, after the "[" line).
    const QString file = shipped_bank_path();
    // Loaded here as well, so that each finding can be checked against the entry it names and not
    // only against a stored list.
    const QuestionBank bank = load_json_bank(read_file(file), file);
    const Run run = run_tool({"lint", file});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1);
    // Splitting leaves an empty piece after the last line feed. It is taken off first and the
    // summary next, which leaves only findings in the list.
    QStringList lines = QString::fromUtf8(run.out).split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), file + ": 35 warnings in 300 questions");

    // Captures the line, then either the line of the first occurrence or the answer's letter, and
    // last the words on the correct answer if they are there. The path is escaped because its dots
    // would otherwise match any character.
    static const QRegularExpression finding(
        "^" + QRegularExpression::escape(file) +
        R"(:(\d+): warning: (?:question text repeats line (\d+)|answer ([ABC]) is empty(, and it is the correct answer)?)$)");
    const auto entry_at = [&](const QString &line) -> const Question & {
        return bank.at(static_cast<std::size_t>(line.toInt() - 2));
    };
    // Counts later repeats under the line of the first occurrence: a question used twice counts 1,
    // and one used three times counts 2.
    QHash<QString, int> repeats_of_first;
    int empty = 0;
    int empty_correct = 0;
    int previous_line = 0;
    for (const QString &line : std::as_const(lines)) {
        const QRegularExpressionMatch match = finding.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY2(match.captured(1).toInt() >= previous_line, "findings in line order");
        previous_line = match.captured(1).toInt();
        const Question &entry = entry_at(match.captured(1));
        if (match.hasCaptured(2)) {
            const Question &first = entry_at(match.captured(2));
            // The occurrence referred to must come earlier in the file and, by the next check,
            // have exactly the same text.
            QVERIFY(match.captured(2).toInt() < match.captured(1).toInt());
            QCOMPARE(entry.question, first.question);
            ++repeats_of_first[match.captured(2)];
        } else {
            // Turns the letter into an index, so "C" becomes 2.
            const int letter = match.captured(3).front().unicode() - u'A';
            QVERIFY(entry.answers[static_cast<std::size_t>(letter)].isEmpty());
            // Holds in both directions: the added words must be there when the empty answer is the
            // correct one and missing when it is not.
            QCOMPARE(match.hasCaptured(4), entry.correct == letter);
            ++empty;
            empty_correct += match.hasCaptured(4) ? 1 : 0;
        }
    }
    // The counts add up to the summary: 26 questions repeated once and one repeated twice give 28
    // findings, and 7 empty answers make 35.
    QCOMPARE(repeats_of_first.size(), 27);
    // Going through a QHash yields its values and not its keys, so this counts the questions that
    // have exactly one repeat.
    QCOMPARE(std::count(repeats_of_first.cbegin(), repeats_of_first.cend(), 1), 26);
    QCOMPARE(std::count(repeats_of_first.cbegin(), repeats_of_first.cend(), 2), 1);
    QCOMPARE(empty, 7);
    QCOMPARE(empty_correct, 2);
}

void TestBankTool::lint_tells_how_the_screen_shows_each_entry()
{
    // Each step of the fit at the window's two sizes, said as what the student sees: an answer
    // shown smaller, wrapped or shortened, a question shown smaller or scrolling, a word broken,
    // and characters no installed font draws. Sizes in px follow from the fonts; which step
    // each entry reaches does not.
    const QString file = fixture_path("text_fit.json");
    const Run run = run_tool({"lint", file});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1);
    QStringList lines = QString::fromUtf8(run.out).split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), file + ": 10 warnings in 10 questions");
    const QString both = R"(in both windows, 960 x 720 and 880 x 660)";
    // Accepts 11 to 16 px and captures the number. The exact size depends on the installed fonts,
    // so only the range is fixed.
    const QString px = R"(at (1[1-6]) px)";
    // These are regular expressions, one for each expected line and in the same order, so a plus
    // sign meant as text, as in U+0E20, has to be escaped.
    const QStringList patterns{
        "3: warning: answer B is shown " + px + " in the 960 x 720 window and is shown " + px +
            " in the 880 x 660 window",
        "4: warning: answer A wraps onto two lines " + px + " " + both,
        "5: warning: answer C is shortened " + both + ": its whole text is only in the tooltip",
        "6: warning: the question is shown at (\\d+) px in the 960 x 720 window and is shown "
        "at (\\d+) px in the 880 x 660 window",
        "7: warning: the question scrolls " + both,
        "8: warning: the question is shown at 14 px with a word broken across lines " + both,
        "8: warning: answer A is shown " + px +
            " in the 960 x 720 window and wraps onto two lines " + px + " in the 880 x 660 window",
        "9: warning: answer A is shown " + px + " in the 960 x 720 window and is shown " + px +
            " in the 880 x 660 window",
        "10: warning: answer A wraps onto two lines " + px + " " + both,
        "11: warning: the question holds the characters \"\u0e20\" U\\+0E20, \"\u0e32\" "
        "U\\+0E32, \"\u0e29\" U\\+0E29, \"\u0e44\" U\\+0E44, \"\u0e17\" U\\+0E17, \"\u0e22\" "
        "U\\+0E22, which no installed font can draw: the screen shows an empty box",
    };
    QCOMPARE(lines.size(), patterns.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only the path is escaped; the pattern joined to it must keep its meaning. The anchors
        // make it cover the whole line.
        const QRegularExpression pattern('^' + QRegularExpression::escape(file + ':') +
                                         patterns[i] + '$');
        // Two captured numbers are the sizes in the larger and then the smaller window. A text
        // that changes from one line to two between them is left out of the comparison below.
        const QRegularExpressionMatch match = pattern.match(lines[i]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
        // The smaller window never shows a text larger than the larger one does.
        if (match.lastCapturedIndex() == 2 && !lines[i].contains("wraps"))
            QVERIFY2(match.captured(1).toInt() >= match.captured(2).toInt(), qPrintable(lines[i]));
    }
}

void TestBankTool::preview_writes_the_window_as_png_data()
{
    QTest::addColumn<QStringList>("choice"); // the optional answer argument
    QTest::newRow("waiting for an answer") << QStringList{};
    QTest::newRow("answered B") << QStringList{"B"};
    QTest::newRow("smallest window") << QStringList{"--size", "880x660"};
    // The option stands before the letter here, so the answer is not tied to the place right after
    // the output's name.
    QTest::newRow("answered C, larger window") << QStringList{"--size", "1200x900", "C"};
}

void TestBankTool::preview_writes_the_window_as_png()
{
    // Whether it shows the entry as the program does is for the window's tests; here, that a
    // picture of the window's size is written and nothing else is.
    QFETCH(QStringList, choice);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("entry.png");
    // Draws the second entry of the bank, as entries are counted from 1 on the command line.
    const Run run =
        run_tool(QStringList{"preview", fixture_path("screen_lint.json"), "2", out} + choice);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    // A PNG file: its signature, then the header chunk with the width and height.
    const QByteArray png = read_file(out);
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"));
    // Without the option, the picture must have the size the window opens at, 960 x 720; otherwise
    // the argument after "--size" is split at the "x".
    const qsizetype sized = choice.indexOf("--size");
    const QStringList size =
        sized < 0 ? QStringList{"960", "720"} : choice[sized + 1].split(QLatin1Char('x'));
    // The signature takes 8 bytes, and the chunk's length and type take 4 each, so the width
    // starts at byte 16 and the height at byte 20. PNG stores both with the highest byte first.
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 16), size[0].toUInt());
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 20), size[1].toUInt());
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"entry.png"});
}

// Bad entry numbers and banks that do not load end with status 1, as they depend on the file;
// arguments that could not be right for any bank end with status 2.
void TestBankTool::preview_failures_write_nothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments"); // after the bank; OUT stands for the picture
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // {FILE} stands for the bank's path

    const QString bank = fixture_path("screen_lint.json");
    const QString size = ": the bank holds 5 questions\n";
    // The smallest entry number is 1, so 0 is already outside the range.
    QTest::newRow("entry 0") << bank << QStringList{"0", "OUT"} << 1
                             << "{FILE}: entry 0 is out of range" + size;
    // The leading minus must not make this an unknown option: it is read as a number and then
    // found to be out of range.
    QTest::newRow("negative entry")
        << bank << QStringList{"-1", "OUT", "A"} << 1 << "{FILE}: entry -1 is out of range" + size;
    QTest::newRow("entry past the end")
        << bank << QStringList{"6", "OUT"} << 1 << "{FILE}: entry 6 is out of range" + size;
    // Digits followed by letters are refused as a whole and not read as entry 2.
    QTest::newRow("no number") << bank << QStringList{"2nd", "OUT"} << 1
                               << "{FILE}: entry \"2nd\" is not a number" + size;
    QTest::newRow("one-question bank")
        << fixture_path("one_question.json") << QStringList{"2", "OUT"} << 1
        << "{FILE}: entry 2 is out of range: the bank holds 1 question\n";
    QTest::newRow("bank that does not load")
        << fixture_path("bad_correct.csv") << QStringList{"1", "OUT"} << 1
        << "{FILE} line 4: correct value \"D\" is not A, B or C\n";
    // The call as the usage texts show it, added to the messages about a missing or surplus
    // argument.
    const QString call = " (quorvia-bank preview FILE N OUT.png [A|B|C] [--size WxH])";
    QTest::newRow("no such answer") << bank << QStringList{"1", "OUT", "D"} << 2
                                    << wrong_call("preview: unexpected argument \"D\"" + call);
    QTest::newRow("two answers") << bank << QStringList{"1", "OUT", "A", "B"} << 2
                                 << wrong_call("preview: unexpected argument \"B\"" + call);
    QTest::newRow("no output") << bank << QStringList{"1"} << 2
                               << wrong_call("preview: OUT.png is missing" + call);
    // The lower limit is the main window's own minimum, MINIMUM_WINDOW_SIZE, so no picture can be
    // smaller than the program's window. These messages on size do not repeat the call.
    QTest::newRow("window smaller than the smallest")
        << bank << QStringList{"1", "OUT", "--size", "800x600"} << 2
        << wrong_call(
               "preview: --size 800x600: the window is at least 880 x 660 and at most 8000 x 8000");
    QTest::newRow("size that is no size")
        << bank << QStringList{"1", "OUT", "--size", "big"} << 2
        << wrong_call("preview: --size big: not a window size such as 880x660");
    QTest::newRow("size missing") << bank << QStringList{"1", "OUT", "A", "--size"} << 2
                                  << wrong_call("preview: --size needs a size such as 880x660" +
                                                call);
}

void TestBankTool::preview_failures_write_nothing()
{
    // A preview that fails leaves an existing picture as it was and writes no other file.
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("entry.png");
    // Text that is plainly not a picture, so the check at the end can tell an untouched file from
    // one that was emptied or replaced.
    write_file(out, "earlier picture\n");
    // Anchored to match only an argument that is exactly OUT. QFETCH made a copy for this run, so
    // editing the list does not touch the table.
    arguments.replaceInStrings(QRegularExpression("^OUT$"), out);

    const Run run = run_tool(QStringList{"preview", file} + arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(QString::fromUtf8(run.err), QString(message).replace("{FILE}", file));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(read_file(out), QByteArray("earlier picture\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"entry.png"});
}

// The second column is the ending of the form in the middle of the round trip; the test derives
// the form it returns to from it.
void TestBankTool::convert_round_trips_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("other_form");
    QTest::newRow("shipped bank, JSON -> CSV -> JSON") << shipped_bank_path() << ".csv";
    QTest::newRow("tricky texts, JSON -> CSV -> JSON")
        << fixture_path("tricky_texts.json") << ".csv";
    QTest::newRow("tricky texts, CSV -> JSON -> CSV")
        << fixture_path("tricky_texts.csv") << ".json";
    QTest::newRow("sample bank, CSV -> JSON -> CSV") << fixture_path("sample_bank.csv") << ".json";
    QTest::newRow("embedded text -> CSV -> JSON") << fixture_path("sample_bank.b64") << ".csv";
}

void TestBankTool::convert_round_trips()
{
    // Every text comes back exactly, so every step dumps the same bank; what the tool writes is
    // a fixed point, and the JSON it writes is the form data/questions.json is kept in.
    QFETCH(QString, input);
    QFETCH(QString, other_form);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString back_form =
        other_form == ".csv" ? QStringLiteral(".json") : QStringLiteral(".csv");
    const QString there = dir.filePath("there" + other_form);
    const QString back = dir.filePath("back" + back_form);
    const QString there_again = dir.filePath("there_again" + other_form);

    // The dump of the original is the reference for each later step: it shows the bank's content
    // without the layout of the file it came from.
    const Run dumped = run_tool({"dump", input});
    QCOMPARE(dumped.status, 0);
    // Three conversions in a chain, each reading what the one before wrote: input to there, there
    // to back, back to there_again. The dump is compared after each, so a text that got lost is
    // noticed at the step that lost it.
    for (const auto &[from, to] : {std::pair{input, there}, {there, back}, {back, there_again}}) {
        const Run run = run_tool({"convert", from, to});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run_tool({"dump", to}).out, dumped.out);
    }
    // The first converted file is compared with the third, as both were written by the tool in the
    // same form; the input may be laid out differently.
    QCOMPARE(read_file(there_again), read_file(there));
    // For JSON input the way back ends in JSON too, and the bytes must match. A JSON input of this
    // table therefore has to be kept exactly as the tool lays it out.
    if (input.endsWith(".json"))
        QCOMPARE(read_file(back), read_file(input));
    if (input == fixture_path("tricky_texts.csv")) // the two fixtures hold the same bank
        QCOMPARE(dumped.out, run_tool({"dump", fixture_path("tricky_texts.json")}).out);
}

// Rows for convert and import, which share their checks. Each gives the input's content and both
// file names, because the ending of the output's name decides what is written.
void TestBankTool::convert_failures_write_nothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("input_text"); // written to the input file unless empty
    QTest::addColumn<QString>("input_name");
    QTest::addColumn<QString>("output_name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // IN and OUT stand for the two paths

    const QByteArray good = read_fixture("sample_bank.json");
    // The input is good, so the ending alone causes the refusal. It counts as a wrong call, with
    // status 2.
    QTest::newRow("unknown output ending")
        << "convert" << good << "bank.json"
        << "bank.txt" << 2
        << wrong_call("convert: OUT: the name must end in .csv or .json to choose the form to "
                      "write");
    QTest::newRow("input that does not load")
        << "convert" << read_fixture("bad_correct.csv") << "bank.csv"
        << "bank.json" << 1 << "IN line 4: correct value \"D\" is not A, B or C\n";
    // The empty content means that no input file is made, so the tool has to report it as missing.
    QTest::newRow("missing input")
        << "convert" << QByteArray() << "missing.csv"
        << "bank.json" << 1 << "IN: cannot open: No such file or directory\n";
    QTest::newRow("a carriage return CSV cannot keep")
        << "convert"
        << QByteArray(
               "[\n  {\"question\": \"q\", \"answers\": [\"a\", \"b\", \"c\"], \"correct\": 0},"
               "\n  {\"question\": \"q\", \"answers\": [\"a\", \"b\\r\\n\", \"c\"], \"correct\": "
               "0}\n]\n")
        << "bank.json"
        << "bank.csv" << 1
        << "IN line 3: cannot be written as CSV: answer B holds a carriage return, which CSV "
           "reading turns into a line feed\n";
    // The escape is valid JSON made of ASCII characters, so the text loads and the problem shows
    // only when it has to be written. Base64 input has no lines to name, so the message counts
    // entries.
    QTest::newRow("an unpaired surrogate in embedded text")
        << "convert"
        << QByteArray(R"([{"question": "\ud800", "answers": ["a", "b", "c"], "correct": 0}])")
               .toBase64()
        << "bank.b64"
        << "bank.csv" << 1
        << "IN entry 1: cannot be written as CSV: the question holds the unpaired surrogate "
           "U+D800, which UTF-8 cannot hold\n";
    QTest::newRow("import to an unknown output ending")
        << "import" << read_fixture("sample_bank.csv") << "bank.csv"
        << "bank.txt" << 2
        << wrong_call("import: OUT: the name must end in .csv or .json to choose the form to "
                      "write");
    // A missing column cannot be made good by reading the file differently, so import stops here,
    // where it would only note a changed separator.
    QTest::newRow("import of what it cannot read one way alone")
        << "import" << QByteArray("question;answer_a;answer_b;correct\nq;a;b;A\n") << "in.csv"
        << "bank.csv" << 1
        << "IN line 1: the header has no column \"answer_c\"; the header's columns are "
           "\"question\", \"answer_a\", \"answer_b\", \"correct\"\n";
    QTest::newRow("import of a missing input")
        << "import" << QByteArray() << "missing.csv"
        << "bank.json" << 1 << "IN: cannot open: No such file or directory\n";
}

void TestBankTool::convert_failures_write_nothing()
{
    // A failed conversion or import leaves an existing output file as it was and leaves nothing
    // behind.
    QFETCH(QString, command);
    QFETCH(QByteArray, input_text);
    QFETCH(QString, input_name);
    QFETCH(QString, output_name);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(input_name);
    const QString output = dir.filePath(output_name);
    if (!input_text.isEmpty())
        write_file(input, input_text);
    write_file(output, "earlier content\n");
    // Listed after the files are set up, so it includes the input if there is one; the same list
    // must come out after the run.
    const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    const Run run = run_tool({command, input, output});
    QCOMPARE(run.status, status);
    // The marks are replaced wherever they stand, in capitals only, so a message in the table must
    // not use IN or OUT for anything else. QString(message) makes a copy for replace() to edit.
    QCOMPARE(QString::fromUtf8(run.err), QString(message)
                                             .replace("IN", QDir::toNativeSeparators(input))
                                             .replace("OUT", QDir::toNativeSeparators(output)));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(read_file(output), QByteArray("earlier content\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void TestBankTool::import_writes_a_bank_the_loaders_read_data()
{
    // Calc's own exports (tests/fixtures/spreadsheet/make-exports.sh): what import says on
    // standard output, IN and OUT standing for the two paths, and what check then says of OUT.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("output_name");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QByteArray>("checked");
    // The notes on the sheet's header and records, each with its line after the path. Notes on a
    // whole file have the path alone.
    const QString columns = "IN:1: column \"Question\" is read as \"question\"\n"
                            "IN:1: column \"Answer_A\" is read as \"answer_a\"\n"
                            "IN:1: column \"Answer_B\" is read as \"answer_b\"\n"
                            "IN:1: column \"Answer_C\" is read as \"answer_c\"\n"
                            "IN:1: column \"Correct\" is read as \"correct\"\n"
                            "IN:3: the correct value \" b \" is written as \"B\"\n"
                            "IN:5: the correct value \"a\" is written as \"A\"\n"
                            "IN:6: the correct value \"C \" is written as \"C\"\n"
                            "IN:8: an empty row is left out\n";
    QTest::newRow("Windows-1252, written as CSV")
        << "calc-comma-windows1252.csv"
        << "questions.csv"
        << "IN: read as Windows-1252, as it is not UTF-8 (line 5: byte AB is \"\u00ab\"), and "
           "written as UTF-8\n" +
               columns + "OUT: written with 5 questions: A 2, B 2, C 1\n"
        << QByteArray("5 questions: A 2, B 2, C 1\n");
    // "Notes" is dropped and so is missing from the order that the note lists, though it keeps its
    // place, 3, in the count of columns.
    QTest::newRow("another order and one more column, written as JSON")
        << "calc-reordered-sheet.csv"
        << "questions.json"
        << "IN:1: column \"CORRECT\" is read as \"correct\"\n"
           "IN:1: column 3, \"Notes\", is left out: it is none of the bank's columns\n"
           "IN:1: the columns stand in the order correct, answer_c, question, answer_b, "
           "answer_a, and are written in the order question, answer_a, answer_b, answer_c, "
           "correct\n"
           "IN:2: the correct value \"b\" is written as \"B\"\n"
           "IN:3: the correct value \" A\" is written as \"A\"\n"
           "OUT: written with 2 questions: A 1, B 1, C 0\n"
        << QByteArray("2 questions: A 1, B 1, C 0\n");
}

void TestBankTool::import_writes_a_bank_the_loaders_read()
{
    QFETCH(QString, fixture);
    QFETCH(QString, output_name);
    QFETCH(QString, said);
    QFETCH(QByteArray, checked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = fixture_path("spreadsheet/") + fixture;
    const QString output = dir.filePath(output_name);
    const Run run = run_tool({"import", input, output});
    // The notes are part of a successful import: they appear on standard output, with status 0 and
    // nothing on standard error.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out), QString(said)
                                             .replace("IN", QDir::toNativeSeparators(input))
                                             .replace("OUT", QDir::toNativeSeparators(output)));
    // Reads the output with the strict loader behind check, which would refuse leftovers such as a
    // byte-order mark.
    const Run check = run_tool({"check", output});
    QCOMPARE(check.err, QByteArray());
    QCOMPARE(check.out, checked);
    // Import reads spreadsheet CSV, so the row that writes JSON ends here.
    if (!output.endsWith(u".csv"))
        return;
    // Imported again, a bank the loader reads needs no change.
    const Run again = run_tool({"import", output, dir.filePath("again.json")});
    QCOMPARE(again.status, 0);
    // Only the closing line may appear; a note before it would mean that import had found
    // something to change in its own output.
    QCOMPARE(QString::fromUtf8(again.out), QDir::toNativeSeparators(dir.filePath("again.json")) +
                                               ": written with " + QString::fromUtf8(checked));
}

void TestBankTool::sample_question_file_is_as_the_readme_shows()
{
    // docs/examples/questions.csv, installed for authors to start from: it loads, lint names its
    // one line break (shown there on purpose), and import would write it unchanged.
    const QString sample =
        QDir::toNativeSeparators(QStringLiteral(QUORVIA_EXAMPLES_DIR "/questions.csv"));
    const Run check = run_tool({"check", sample});
    QCOMPARE(check.err, QByteArray());
    QCOMPARE(check.out, QByteArray("5 questions: A 2, B 2, C 1\n"));
    const Run lint = run_tool({"lint", sample});
    // The one warning is enough for status 1, though the line break is meant to be there.
    QCOMPARE(lint.status, 1);
    QCOMPARE(QString::fromUtf8(lint.out), sample +
                                              ":4: warning: the question holds a line break\n" +
                                              sample + ": 1 warning in 5 questions\n");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath("questions.csv");
    const Run imported = run_tool({"import", sample, output});
    QCOMPARE(QString::fromUtf8(imported.out),
             QDir::toNativeSeparators(output) + ": written with 5 questions: A 2, B 2, C 1\n");
    // Compared byte for byte, so the sample must be kept in the exact form import writes, down to
    // its quotes and line ends.
    QCOMPARE(read_file(output), read_file(sample));
    // Each thing the sample is there to show.
    const QuestionBank bank = load_csv_file(sample);
    // The second, third and fourth entries stand for quotes with a comma, a line break within a
    // field, and text beyond ASCII. Reordering the sample's rows means changing these indexes.
    QVERIFY(bank[1].question.contains(u"\"a, b\""));
    QVERIFY(bank[2].question.contains(u'\n'));
    QVERIFY(bank[3].answers[0] == QStringLiteral("ευχαριστώ"));
}

// The test program itself needs no display, because windows are drawn only in the tool's own
// process.
QTEST_GUILESS_MAIN(TestBankTool)
#include "test_bank_tool.moc"
