// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvia-bank: the question bank at build time and for its authors, read with the program's
// own loaders. The commands and their output are described in COMMANDS below.
#include "bank_csv.h"
#include "bank_error.h"
#include "bank_file.h"
#include "bank_import.h"
#include "bank_json.h"
#include "bank_lint.h"
#include "bank_loader.h"
#include "generated_file.h"
#include "nearest_name.h"
#include "platform/console.h"
#include "question_preview.h"
#include "screen_lint.h"
#include "show_correct.h"
#include "toolkit_notices.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>

#include <array>
#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// One command: how it is called, the line the short usage gives it and its own help text.
struct Command {
    const char *name;
    const char *arguments; // after the command's name, as the usage writes them
    int least;             // the arguments it needs, and the most it takes (preview's
    int most;              // letter and --size WxH are counted one by one)
    const char *summary;
    const char *details;
};

constexpr std::array COMMANDS{
    Command{"check", "FILE", 1, 1, "the number of questions and of each correct letter",
            R"(Prints one line with the number of questions and of each correct letter, or, when the
bank does not load, the loader's message and status 1: the line the program prints when it
cannot start with this bank.

example:
  quorvia-bank check data/questions.json
  300 questions: A 63, B 166, C 71
)"},
    Command{"lint", "FILE", 1, 1, "what loads but is likely a slip, and how the screen shows it",
            R"(Prints one line "FILE:LINE: warning: MESSAGE" per likely slip, each as soon as it
is found: an empty bank, a question text that occurred before, answers that are not all
different, an empty question or answer, white space at either end of a text, a line break,
control character or unpaired surrogate in a text, a character no installed font can draw; and
each text the question screen shows other than as designed, at the window's initial size
960 x 720 and its smallest 880 x 660, as the screen's own fit rule lays it out (an answer "is
shown at N px", "wraps onto two lines at N px" or "is shortened: its whole text is only in the
tooltip"; the question "is shown at N px" or "scrolls"). Then a summary line such as
"FILE: 3 warnings in 300 questions".

LINE is where the entry starts in FILE; for embedded base64 text it is the entry's number,
counting from 1. On a long bank, when standard error is a terminal, it shows there how many
entries are done. Status 1 when there is any finding, else 0.

example:
  quorvia-bank lint data/questions.json
  data/questions.json:11: warning: answer A is empty, and it is the correct answer
)"},
    Command{"preview", "FILE N OUT.png [A|B|C] [--size WxH]", 3, 6,
            "entry N drawn on the question screen, as PNG",
            R"(Draws entry N (counting from 1, as lint's entry numbers do) as the program draws
its question screen, in a window of 960 x 720 or of the size given (at least 880x660): the
entry as the first question of a session, "ROUND 1 · QUESTION 1 OF" the bank's size, with the
built-in pictures. With A, B or C that answer is given, in the colours of its outcome (this
build reveals the correct answer after a wrong one when it was configured with
QUORVIA_SHOW_CORRECT=yes). OUT is written as PNG, atomically; an N that is no entry's number
writes nothing and fails with status 1.

examples:
  quorvia-bank preview data/questions.json 17 question17.png B
  quorvia-bank preview data/questions.json 17 small.png --size 880x660
)"},
    Command{"convert", "IN OUT", 2, 2, "the bank of IN written to OUT as CSV or JSON",
            R"(Writes the bank of IN to OUT as CSV or JSON by OUT's ending, ".csv" or ".json",
every text kept exactly: JSON one entry per line as in data/questions.json, CSV with the header
question,answer_a,answer_b,answer_c,correct. OUT is replaced atomically and left alone when IN
does not load or cannot be written in that form.

examples:
  quorvia-bank convert data/questions.json questions.csv
  quorvia-bank convert questions.csv data/questions.json
)"},
    Command{"import", "IN OUT", 2, 2, "a spreadsheet's CSV export IN written to OUT as a bank",
            R"(Reads IN as a spreadsheet writes a question file and writes OUT, by its ending ".csv"
or ".json", as convert writes it, a bank the program's loaders read as it is. IN may be saved
as UTF-8, with or without a byte-order mark, or as Windows-1252 (Latin-1); with CR LF line
ends; with its columns separated by commas, semicolons or tabs; with a header whose names
differ only in letter case or white space around them, in any order, with other columns,
which are left out; with empty rows, which are left out; with white space or a small letter
as the correct value. Texts are kept as they are.

Each thing read otherwise than the program would read it is one line on standard output,
"IN:LINE: what" or "IN: what" for the whole file, then "OUT: written with N questions" and
the number of each correct letter. What cannot be read one way alone (a missing or doubled
column, a record with too few fields, a correct value that is not A, B or C, bytes in no known
encoding) is named with its line on standard error, status 1, and OUT is left alone.

example:
  quorvia-bank import exported.csv questions.csv
  exported.csv:1: the columns are separated by semicolons, and written separated by commas
  exported.csv:8: an empty row is left out
  questions.csv: written with 6 questions: A 2, B 3, C 1
)"},
    Command{"dump", "FILE", 1, 1, "the loaded bank as one compact JSON array",
            R"(Prints the loaded bank as one compact JSON array: two files hold the same bank
exactly when their dumps are equal.

example:
  quorvia-bank dump questions.csv
)"},
    Command{"embed", "FILE OUT", 2, 2, "the C++ source of the bank the build compiles in",
            R"(Writes the C++ source defining EMBEDDED_DATA, the base64 text of the bank's compact
JSON, which the build compiles into the program. OUT is rewritten only when its content
changes.

example:
  quorvia-bank embed data/questions.json build/generated/embedded_bank.cpp
)"},
};

constexpr char USAGE_HEAD[] = R"(usage: quorvia-bank COMMAND ARGUMENTS
       quorvia-bank help COMMAND | --help | --version

Reads a question bank with the program's own loaders. FILE is read by its name's ending:
".csv" as a CSV question file, ".json" as the JSON document, anything else as embedded
base64 text.

commands:
)";

constexpr char USAGE_TAIL[] = R"(
options:
  -h, --help     this text; "quorvia-bank help COMMAND" gives one command's details
  -v, --version  the version

Status 0 when done, 1 when a bank does not load or lint finds something, 2 for a wrong call.
The manual page has the whole account: man quorvia-bank
)";

const Command *command_named(QStringView name)
{
    for (const Command &command : COMMANDS) {
        if (name == QLatin1StringView(command.name))
            return &command;
    }
    return nullptr;
}

QString call_of(const Command &command)
{
    return QStringLiteral("quorvia-bank %1 %2")
        .arg(QLatin1StringView(command.name), QLatin1StringView(command.arguments));
}

// The short usage: a line per command, its arguments, and a line for each option.
QByteArray usage_text()
{
    QByteArray text = USAGE_HEAD;
    for (const Command &command : COMMANDS) {
        const QByteArray call = QByteArray(command.name) + ' ' + command.arguments;
        text += "  " + call;
        text += call.size() <= 19 ? QByteArray(20 - call.size(), ' ')
                                  : QByteArray("\n") + QByteArray(24, ' ');
        text += QByteArray(command.summary) + '\n';
    }
    return text + USAGE_TAIL;
}

QByteArray command_help(const Command &command)
{
    return ("usage: " + call_of(command) + "\n\n").toUtf8() + command.details;
}

// The largest side of a window preview draws.
constexpr int MOST_PREVIEW_SIDE = 8000;

// A call the tool cannot carry out, named with what is wrong with it.
struct ArgumentError {
    QString message;
};

// The commands that draw the question screen; only they need a QApplication.
bool draws_screen(QStringView command)
{
    return command == u"lint" || command == u"preview";
}

bool write_stdout(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

QByteArray embedded_source(const QByteArray &base64, const QString &input_name)
{
    QByteArray source;
    source += "// Generated by quorvia-bank from " + QFile::encodeName(input_name) +
              "; do not edit.\n"
              "// The question bank: base64 of its compact JSON form, " +
              QByteArray::number(base64.size()) +
              " characters.\n"
              "#include \"embedded_bank.h\"\n"
              "\n"
              "namespace {\n"
              "constexpr char EMBEDDED_TEXT[] =" +
              cpp_literal_pieces(base64) +
              ";\n"
              "} // namespace\n"
              "\n"
              "constinit const std::optional<std::string_view> EMBEDDED_DATA{\n"
              "    std::string_view(EMBEDDED_TEXT, sizeof EMBEDDED_TEXT - 1)};\n";
    return source;
}

// The file's writing, or the reason it failed as the bank tool reports it.
void write_or_fail(const std::optional<QString> &failure, const QString &path)
{
    if (failure)
        throw BankError(QStringLiteral("%1: cannot write: %2").arg(path, *failure));
}

// "300 questions: A 63, B 166, C 71", or "1 question: ..."
QString counted(const QuestionBank &bank)
{
    std::array<qsizetype, 3> per_letter{};
    for (const Question &q : bank)
        ++per_letter[static_cast<std::size_t>(q.correct)];
    return QStringLiteral("%1 %2: A %3, B %4, C %5")
        .arg(bank.size())
        .arg(bank.size() == 1 ? QLatin1StringView("question") : QLatin1StringView("questions"))
        .arg(per_letter[0])
        .arg(per_letter[1])
        .arg(per_letter[2]);
}

int check(const QString &input)
{
    return write_stdout((counted(load_bank_file(input).bank) + u'\n').toUtf8()) ? 0 : 1;
}

// A count as people write it: "44,463".
QString grouped(std::size_t count)
{
    QString digits = QString::number(count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

// "12,000 of 44,463 entries" on standard error while lint works, when that is a terminal and
// the run is long: shown after the first half second, renewed every tenth of one, and cleared
// before anything else is written to the terminal.
class LintProgress {
  public:
    explicit LintProgress(std::size_t total)
        : m_total(total), m_shown_on_terminal(is_terminal(stderr))
    {
        m_clock.start();
    }
    ~LintProgress() { clear(); }
    LintProgress(const LintProgress &) = delete;
    LintProgress &operator=(const LintProgress &) = delete;

    void update(std::size_t done)
    {
        if (!m_shown_on_terminal || done % 100 != 0 || m_clock.elapsed() < 500 ||
            m_clock.elapsed() - m_last_shown < 100)
            return;
        m_last_shown = m_clock.elapsed();
        const QByteArray text =
            QStringLiteral("\r%1 of %2 entries").arg(grouped(done), grouped(m_total)).toUtf8();
        std::fputs(text.constData(), stderr);
        std::fflush(stderr);
        m_showing = true;
    }

    void clear()
    {
        if (!m_showing)
            return;
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        m_showing = false;
    }

  private:
    std::size_t m_total;
    bool m_shown_on_terminal;
    bool m_showing = false;
    QElapsedTimer m_clock;
    qint64 m_last_shown = 0;
};

int lint(const QString &input)
{
    const LocatedBank loaded = load_bank_file(input);
    if (const QString family = QFontInfo(theme::font(16, false)).family();
        family != QLatin1StringView(theme::FONT_FAMILY)) {
        std::fprintf(stderr,
                     "%s: note: the font %s is not installed; the screen is measured in %s, "
                     "which the students' screens may not use\n",
                     qPrintable(input), theme::FONT_FAMILY, qPrintable(family));
    }
    LintProgress progress(loaded.bank.size());
    bool written = true;
    const std::size_t count = lint_entries(
        loaded.bank, loaded.entry_lines, loaded.place,
        [&](const LintFinding &finding) {
            progress.clear();
            written = write_stdout(lint_line(input, finding)) && written;
        },
        [&](std::size_t done) { progress.update(done); });
    progress.clear();
    if (!write_stdout(lint_summary(input, count, loaded.bank.size())) || !written)
        return 1;
    return count == 0 ? 0 : 1;
}

// A window size "WxH" for preview, no smaller than the window can be made.
QSize window_size(const QString &text)
{
    const QStringList sides = text.split(u'x');
    bool wide = false;
    bool high = false;
    const QSize size =
        sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
    if (!wide || !high)
        throw ArgumentError(
            QStringLiteral("preview: --size %1: not a window size such as 880x660").arg(text));
    if (size.width() < MINIMUM_WINDOW_SIZE.width() ||
        size.height() < MINIMUM_WINDOW_SIZE.height() || size.width() > MOST_PREVIEW_SIDE ||
        size.height() > MOST_PREVIEW_SIDE)
        throw ArgumentError(QStringLiteral("preview: --size %1: the window is at least %2 x %3 and "
                                           "at most %4 x %4")
                                .arg(text)
                                .arg(MINIMUM_WINDOW_SIZE.width())
                                .arg(MINIMUM_WINDOW_SIZE.height())
                                .arg(MOST_PREVIEW_SIDE));
    return size;
}

// Bank entry `number` (counting from 1) drawn on the question screen in a window of `size`,
// answered with `letter` ("A", "B" or "C") when it is not empty, written to `output` as PNG.
int preview(const QString &input, const QString &number, const QString &output,
            const QString &letter, QSize size)
{
    const QuestionBank bank = load_bank_file(input).bank;
    const QString holds = bank.size() == 1
                              ? QStringLiteral("the bank holds 1 question")
                              : QStringLiteral("the bank holds %1 questions").arg(bank.size());
    bool is_number = false;
    const qlonglong entry = number.toLongLong(&is_number);
    if (!is_number)
        throw BankError(
            QStringLiteral("%1: entry \"%2\" is not a number: %3").arg(input, number, holds));
    if (entry < 1 || static_cast<qulonglong>(entry) > bank.size())
        throw BankError(
            QStringLiteral("%1: entry %2 is out of range: %3").arg(input, number, holds));
    const std::size_t index = static_cast<std::size_t>(entry - 1);
    QuestionPreview screen(bank, SHOW_CORRECT);
    std::optional<int> choice;
    if (!letter.isEmpty())
        choice = letter.front().unicode() - u'A';
    screen.show_entry(index, choice, size);

    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !screen.grab().save(&buffer, "PNG"))
        throw BankError(QStringLiteral("%1: cannot encode the picture as PNG").arg(output));
    write_or_fail(write_atomically(output, png), output);
    return 0;
}

// The form OUT's name chooses for convert and import to write.
BankForm written_form(const char *command, const QString &output)
{
    const BankForm form = bank_form_of(output);
    if (form == BankForm::Embedded) {
        throw ArgumentError(
            QStringLiteral("%1: %2: the name must end in .csv or .json to choose the form to write")
                .arg(QLatin1StringView(command), output));
    }
    return form;
}

int import_bank(const QString &input, const QString &output)
{
    const BankForm out_form = written_form("import", output);
    const ImportedBank imported = import_spreadsheet_csv(read_bank_file(input), input);
    const QByteArray content = out_form == BankForm::Json ? bank_to_json_lines(imported.bank)
                                                          : bank_to_csv(imported.bank, input);
    write_or_fail(write_atomically(output, content), output);
    QString report;
    for (const ImportChange &change : imported.changes) {
        report += change.line > 0
                      ? QStringLiteral("%1:%2: %3\n").arg(input).arg(change.line).arg(change.text)
                      : QStringLiteral("%1: %2\n").arg(input, change.text);
    }
    report += QStringLiteral("%1: written with %2\n").arg(output, counted(imported.bank));
    return write_stdout(report.toUtf8()) ? 0 : 1;
}

int convert(const QString &input, const QString &output)
{
    const BankForm out_form = written_form("convert", output);
    const LocatedBank loaded = load_bank_file(input);
    QByteArray content;
    if (out_form == BankForm::Json) {
        content = bank_to_json_lines(loaded.bank);
    } else {
        // Named by its place in the input, where the author can mend it.
        for (std::size_t i = 0; i < loaded.bank.size(); ++i) {
            if (const QString obstacle = csv_obstacle(loaded.bank[i]); !obstacle.isEmpty()) {
                throw BankError(QStringLiteral("%1 %2 %3: cannot be written as CSV: %4")
                                    .arg(input, loaded.place,
                                         QString::number(loaded.entry_lines[i]), obstacle));
            }
        }
        content = bank_to_csv(loaded.bank, input);
    }
    write_or_fail(write_atomically(output, content), output);
    return 0;
}

// The one line of a wrong call on standard error, and its status.
int wrong_call(const QString &message)
{
    std::fprintf(stderr, "quorvia-bank: %s; see quorvia-bank --help\n", qPrintable(message));
    return 2;
}

// `text` quoted as a wrong call names it.
QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The call's arguments after the command's name, checked against what the command takes.
void check_arguments(const Command &command, const QStringList &arguments)
{
    const QString call = call_of(command);
    if (arguments.size() < command.least) {
        const QStringList wanted = QString::fromLatin1(command.arguments).split(u' ');
        throw ArgumentError(
            QStringLiteral("%1: %2 is missing (%3)")
                .arg(QLatin1StringView(command.name), wanted[arguments.size()], call));
    }
    if (arguments.size() > command.most) {
        throw ArgumentError(
            QStringLiteral("%1: unexpected argument %2 (%3)")
                .arg(QLatin1StringView(command.name), quoted(arguments[command.most]), call));
    }
}

// Preview's arguments after FILE N OUT: the letter and --size WxH, in either order.
void preview_options(const QStringList &arguments, QString &letter, QSize &size)
{
    bool sized = false;
    const QString call = call_of(*command_named(u"preview"));
    for (qsizetype at = 3; at < arguments.size(); ++at) {
        const QString &argument = arguments[at];
        if (argument == QLatin1StringView("--size") && !sized) {
            if (at + 1 == arguments.size())
                throw ArgumentError(
                    QStringLiteral("preview: --size needs a size such as 880x660 (%1)").arg(call));
            size = window_size(arguments[++at]);
            sized = true;
        } else if ((argument == u"A" || argument == u"B" || argument == u"C") && letter.isEmpty()) {
            letter = argument;
        } else {
            throw ArgumentError(
                QStringLiteral("preview: unexpected argument %1 (%2)").arg(quoted(argument), call));
        }
    }
}

int run(const Command &command, const QStringList &arguments)
{
    const QString name = QLatin1StringView(command.name);
    const QString &input = arguments[0];
    if (name == u"check")
        return check(input);
    if (name == u"dump")
        return write_stdout(bank_to_compact_json(load_bank_file(input).bank) + '\n') ? 0 : 1;
    if (name == u"lint")
        return lint(input);
    if (name == u"preview") {
        QString letter;
        QSize size = WINDOW_SIZE;
        preview_options(arguments, letter, size);
        return preview(input, arguments[1], arguments[2], letter, size);
    }
    if (name == u"convert")
        return convert(input, arguments[1]);
    if (name == u"import")
        return import_bank(input, arguments[1]);
    const QByteArray base64 = bank_to_compact_json(load_bank_file(input).bank).toBase64();
    write_or_fail(
        write_if_changed(arguments[1], embedded_source(base64, QFileInfo(input).fileName())),
        arguments[1]);
    return 0;
}

// What the call asks for: a help text, the version, or a command and its arguments, which it
// then runs; wrong calls are named in one line on standard error.
int carry_out(int argc, char **argv)
{
    QStringList words;
    for (int at = 0; at < argc; ++at)
        words << QFile::decodeName(argv[at]);
    if (words.isEmpty())
        words << QStringLiteral("quorvia-bank");

    // The options come before the command; whatever follows it is the command's own.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help_option(QStringList{"h", "help"});
    const QCommandLineOption version_option(QStringList{"v", "version"});
    parser.addOption(help_option);
    parser.addOption(version_option);
    if (!parser.parse(words)) {
        QString error = parser.errorText();
        if (error.endsWith(u'.'))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return wrong_call(error);
    }
    QStringList arguments = parser.positionalArguments();
    if (parser.isSet(version_option) && !parser.isSet(help_option) && arguments.isEmpty())
        return write_stdout("quorvia-bank " QUORVIA_VERSION "\n") ? 0 : 1;
    if (parser.isSet(version_option))
        return wrong_call(QStringLiteral("--version takes nothing else"));
    if (parser.isSet(help_option) && arguments.isEmpty())
        return write_stdout(usage_text()) ? 0 : 1;
    if (parser.isSet(help_option))
        arguments.prepend(QStringLiteral("help"));
    if (arguments.isEmpty())
        return wrong_call(QStringLiteral("no command given"));

    const QString name = arguments.takeFirst();
    const auto unknown = [](const QString &word) {
        QStringList names;
        for (const Command &command : COMMANDS)
            names << QLatin1StringView(command.name);
        names << QStringLiteral("help");
        const QString nearest = nearest_name(word, names);
        return wrong_call(nearest.isEmpty()
                              ? QStringLiteral("%1 is not a command").arg(quoted(word))
                              : QStringLiteral("%1 is not a command (did you mean %2?)")
                                    .arg(quoted(word), quoted(nearest)));
    };
    if (name == u"help") {
        if (arguments.isEmpty())
            return write_stdout(usage_text()) ? 0 : 1;
        if (arguments.size() > 1)
            return wrong_call(QStringLiteral("help: unexpected argument %1 (quorvia-bank help "
                                             "COMMAND)")
                                  .arg(quoted(arguments[1])));
        const Command *command = command_named(arguments[0]);
        return command ? (write_stdout(command_help(*command)) ? 0 : 1) : unknown(arguments[0]);
    }
    const Command *command = command_named(name);
    if (!command)
        return unknown(name);
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")))
        return write_stdout(command_help(*command)) ? 0 : 1;

    // The build runs this tool where there may be no display, so only the commands that draw
    // the question screen make an application, a widget one, and always on the offscreen
    // platform: it needs no display, and its scale of 1 draws the window at its size in pixels
    // whatever the desktop's scale. The application switches the C library to the user's
    // locale; the tool switches it back, so its output and its wording of file errors are the
    // same on every machine. Qt sees only the program name.
    int qt_argc = argc > 0 ? 1 : 0;
    std::unique_ptr<QApplication> app;
    try {
        check_arguments(*command, arguments);
        if (draws_screen(name)) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qunsetenv("QT_SCALE_FACTOR");
            qunsetenv("QT_SCREEN_SCALE_FACTORS");
            drop_toolkit_notices();
            app = std::make_unique<QApplication>(qt_argc, argv);
            std::setlocale(LC_ALL, "C");
        }
        return run(*command, arguments);
    } catch (const BankError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const ArgumentError &error) {
        return wrong_call(error.message);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return carry_out(argc, argv);
}
