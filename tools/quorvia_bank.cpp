// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvia-bank: the question bank at build time and for its authors, read with the program's
// own loaders. The commands and their output are described in USAGE below.
#include "bank_csv.h"
#include "bank_error.h"
#include "bank_file.h"
#include "bank_json.h"
#include "bank_lint.h"
#include "bank_loader.h"
#include "generated_file.h"
#include "question_preview.h"
#include "screen_lint.h"
#include "show_correct.h"
#include "theme.h"
#include "toolkit_notices.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>

#include <array>
#include <clocale>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

constexpr char USAGE[] = R"(usage: quorvia-bank COMMAND FILE [ARGUMENTS]

FILE is read the way the program reads a bank, chosen by its name's ending: ".csv" as the CSV
question file, ".json" as the bank's JSON document, anything else as embedded base64 text.

  check FILE       one line: the number of questions and of each correct letter
                     quorvia-bank check data/questions.json
  dump FILE        the loaded bank as one compact JSON array, for comparing banks
                     quorvia-bank dump questions.csv
  lint FILE        one line "FILE:LINE: warning: MESSAGE" per likely slip, written as it is
                   found: a question text that occurred before, answers that are not all
                   different, an empty question or answer, white space at either end of a
                   text, a line break, control character or unpaired surrogate in a text, a
                   character no installed font can draw; and each text the question screen
                   shows other than as designed, at the window's initial size 960 x 720 and
                   its smallest 880 x 660, as the screen's own fit rule lays it out:
                     FILE:4: warning: answer C is shown at 13 px in the 880 x 660 window
                     FILE:5: warning: the question is shown at 18 px in both windows,
                       960 x 720 and 880 x 660
                   (an answer "is shown at N px", "wraps onto two lines at N px" or "is
                   shortened: its whole text is only in the tooltip"; the question "is shown
                   at N px" or "scrolls"), then a summary line such as "FILE: 3 warnings in
                   300 questions". LINE is where the entry starts in FILE; for embedded
                   base64 text it is the entry's number instead, counting from 1. While it
                   works on a long bank, and standard error is a terminal, it shows there how
                   many entries are done. Status 1 when there is any finding, else 0.
                     quorvia-bank lint data/questions.json
  preview FILE N OUT [A|B|C] [--size WxH]
                   draws entry N (counting from 1, as lint's entry numbers do) as the
                   program draws its question screen, in a window of 960 x 720 or of the
                   size given (at least 880x660): the entry as the first question of a
                   session, "ROUND 1 · QUESTION 1 OF" the bank's size, with the built-in
                   pictures; with A, B or C that answer given, in the colours of its outcome
                   (this build reveals the correct answer after a wrong one when it was
                   configured with QUORVIA_SHOW_CORRECT=yes). OUT is written as PNG,
                   atomically; an N that is no entry's number writes nothing and fails with
                   status 1.
                     quorvia-bank preview data/questions.json 17 question17.png B
                     quorvia-bank preview data/questions.json 17 small.png --size 880x660
  convert IN OUT   writes the bank of IN to OUT as CSV or JSON by OUT's ending, ".csv" or
                   ".json" (another ending is a wrong argument), every text kept exactly:
                   JSON one entry per line as in data/questions.json, CSV with the header
                   question,answer_a,answer_b,answer_c,correct. OUT is replaced atomically
                   and left alone when IN does not load or cannot be written in that form.
                     quorvia-bank convert data/questions.json questions.csv
                     quorvia-bank convert questions.csv data/questions.json
  embed FILE OUT   C++ source defining EMBEDDED_DATA, the base64 text of the bank's compact
                   JSON; OUT is rewritten only when its content changes
                     quorvia-bank embed data/questions.json build/generated/embedded_bank.cpp
  help             this text

A bank that does not load: the loader's message on standard error and status 1, nothing on
standard output. Wrong arguments: this text on standard error and status 2. lint and preview
lay the screen out on Qt's offscreen platform at a scale of 1, whatever QT_QPA_PLATFORM,
QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS say: they need no display, and the window is
measured and drawn at its size in pixels.
)";

// The largest side of a window preview draws.
constexpr int MOST_PREVIEW_SIDE = 8000;

// A wrong argument, named with what is wrong with it.
struct ArgumentError {
    QString message;
};

// Adjacent literals of this length stay within every compiler's limit for one literal.
constexpr qsizetype LITERAL_PIECE = 4000;

// The commands that draw the question screen; only they need a QApplication.
bool draws_screen(QByteArrayView command)
{
    return command == "lint" || command == "preview";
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
    source.reserve(base64.size() + base64.size() / LITERAL_PIECE * 8 + 512);
    source += "// Generated by quorvia-bank from " + QFile::encodeName(input_name) +
              "; do not edit.\n"
              "// The question bank: base64 of its compact JSON form, " +
              QByteArray::number(base64.size()) +
              " characters.\n"
              "#include \"embedded_bank.h\"\n"
              "\n"
              "namespace {\n"
              "constexpr char EMBEDDED_TEXT[] =";
    if (base64.isEmpty())
        source += " \"\"";
    for (qsizetype at = 0; at < base64.size(); at += LITERAL_PIECE)
        source += "\n    \"" + base64.mid(at, LITERAL_PIECE) + '"';
    source += ";\n"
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

int check(const QString &input)
{
    const QuestionBank bank = load_bank_file(input).bank;
    std::array<qsizetype, 3> per_letter{};
    for (const Question &q : bank)
        ++per_letter[static_cast<std::size_t>(q.correct)];
    const QByteArray line = QStringLiteral("%1 questions: A %2, B %3, C %4\n")
                                .arg(bank.size())
                                .arg(per_letter[0])
                                .arg(per_letter[1])
                                .arg(per_letter[2])
                                .toUtf8();
    return write_stdout(line) ? 0 : 1;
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
        : m_total(total), m_shown_on_terminal(isatty(fileno(stderr)) != 0)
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
            QStringLiteral("--size %1: not a window size such as 880x660").arg(text));
    if (size.width() < MINIMUM_WINDOW_SIZE.width() ||
        size.height() < MINIMUM_WINDOW_SIZE.height() || size.width() > MOST_PREVIEW_SIDE ||
        size.height() > MOST_PREVIEW_SIDE)
        throw ArgumentError(QStringLiteral("--size %1: the window is at least %2 x %3 and at most "
                                           "%4 x %4")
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

int convert(const QString &input, const QString &output)
{
    const BankForm out_form = bank_form_of(output);
    if (out_form == BankForm::Embedded) {
        std::fprintf(stderr, "%s: the name must end in .csv or .json to choose the form to write\n",
                     qPrintable(output));
        return 2;
    }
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

int usage()
{
    std::fputs(USAGE, stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArrayView command(argc > 1 ? argv[1] : "");
    // The build runs this tool where there may be no display, so only the commands that draw
    // the question screen make an application, a widget one, and always on the offscreen
    // platform: it needs no display, and its scale of 1 draws the window at its size in pixels
    // whatever the desktop's scale. The application switches the C library to the user's
    // locale; the tool switches it back, so its output and its wording of file errors are the
    // same on every machine. Qt sees only the program name.
    int qt_argc = argc > 0 ? 1 : 0;
    std::unique_ptr<QApplication> app;
    if (draws_screen(command)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        drop_toolkit_notices();
        app = std::make_unique<QApplication>(qt_argc, argv);
        std::setlocale(LC_ALL, "C");
    }
    if (argc == 2 && command == "help")
        return write_stdout(USAGE) ? 0 : 1;
    if (argc < 3)
        return usage();
    const QString input = QFile::decodeName(argv[2]);
    try {
        if (command == "check" && argc == 3)
            return check(input);
        if (command == "dump" && argc == 3)
            return write_stdout(bank_to_compact_json(load_bank_file(input).bank) + '\n') ? 0 : 1;
        if (command == "lint" && argc == 3)
            return lint(input);
        if (command == "preview" && argc >= 5 && argc <= 8) {
            // FILE N OUT, then the letter and --size WxH in either order.
            QString letter;
            QSize size = WINDOW_SIZE;
            bool sized = false;
            for (int at = 5; at < argc; ++at) {
                const QByteArrayView argument(argv[at]);
                if (argument == "--size" && at + 1 < argc && !sized) {
                    size = window_size(QString::fromLocal8Bit(argv[++at]));
                    sized = true;
                } else if ((argument == "A" || argument == "B" || argument == "C") &&
                           letter.isEmpty()) {
                    letter = QString::fromLatin1(argument);
                } else {
                    return usage();
                }
            }
            return preview(input, QString::fromLocal8Bit(argv[3]), QFile::decodeName(argv[4]),
                           letter, size);
        }
        if (command == "convert" && argc == 4)
            return convert(input, QFile::decodeName(argv[3]));
        if (command == "embed" && argc == 4) {
            const QByteArray base64 = bank_to_compact_json(load_bank_file(input).bank).toBase64();
            const QString output = QFile::decodeName(argv[3]);
            write_or_fail(
                write_if_changed(output, embedded_source(base64, QFileInfo(input).fileName())),
                output);
            return 0;
        }
    } catch (const BankError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const ArgumentError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message));
        return 2;
    }
    return usage();
}
