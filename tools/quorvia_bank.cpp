// quorvia-bank: the question bank at build time and for its authors, read with the program's
// own loaders. The commands and their output are described in USAGE below.
#include "bank_csv.h"
#include "bank_error.h"
#include "bank_file.h"
#include "bank_json.h"
#include "bank_lint.h"
#include "bank_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cstdio>
#include <numeric>

namespace {

constexpr char USAGE[] = R"(usage: quorvia-bank COMMAND FILE [OUT]

FILE is read the way the program reads a bank, chosen by its name's ending: ".csv" as the CSV
question file, ".json" as the bank's JSON document, anything else as embedded base64 text.

  check FILE       one line: the number of questions and of each correct letter
                     quorvia-bank check data/questions.json
  dump FILE        the loaded bank as one compact JSON array, for comparing banks
                     quorvia-bank dump questions.csv
  lint FILE        one line "FILE:LINE: warning: MESSAGE" per likely slip: a question text
                   that occurred before, answers that are not all different, an empty
                   question or answer, white space at either end of a text, a line break,
                   control character or unpaired surrogate in a text; then a summary line
                   such as "FILE: 3 warnings in 300 questions". LINE is where the entry starts
                   in FILE; for embedded base64 text it is the entry's number instead,
                   counting from 1. Status 1 when there is any finding, else 0.
                     quorvia-bank lint data/questions.json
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
standard output. Wrong arguments: this text on standard error and status 2.
)";

// Adjacent literals of this length stay within every compiler's limit for one literal.
constexpr qsizetype LITERAL_PIECE = 4000;

enum class BankForm { Csv, Json, Embedded };

BankForm form_of(const QString &path)
{
    if (path.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive))
        return BankForm::Csv;
    if (path.endsWith(QLatin1StringView(".json"), Qt::CaseInsensitive))
        return BankForm::Json;
    return BankForm::Embedded;
}

// A loaded bank with where each entry starts: lines of the file, or entry numbers for the
// embedded text, whose lines say nothing about the entries inside it.
struct LocatedBank {
    QuestionBank bank;
    std::vector<int> entry_lines;
    QString place; // the word for those numbers in a message: "line" or "entry"
};

LocatedBank load_bank(const QString &path)
{
    LocatedBank loaded{{}, {}, QStringLiteral("line")};
    switch (form_of(path)) {
    case BankForm::Csv:
        loaded.bank = parse_csv_bank(read_bank_file(path), path, &loaded.entry_lines);
        break;
    case BankForm::Json:
        loaded.bank = load_json_bank(read_bank_file(path), path, &loaded.entry_lines);
        break;
    case BankForm::Embedded:
        loaded.bank = load_embedded_bank(read_bank_file(path), path);
        loaded.entry_lines.resize(loaded.bank.size());
        std::iota(loaded.entry_lines.begin(), loaded.entry_lines.end(), 1);
        loaded.place = QStringLiteral("entry");
        break;
    }
    return loaded;
}

// Every source of lint findings. Each gets the bank with its entry lines and the word for
// them, returns its findings in line order, and the report merges them all in line order.
using LintSource = std::vector<LintFinding> (*)(const QuestionBank &, const std::vector<int> &,
                                                const QString &);
constexpr std::array<LintSource, 1> LINT_SOURCES{&lint_bank};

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

// Replaces `path` by `content` at once: a reader sees the old file or the new one, never part.
void write_atomically(const QString &path, const QByteArray &content)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        throw BankError(QStringLiteral("%1: cannot write: %2").arg(path, out.errorString()));
}

// Writes `content` to `path` atomically, and not at all when the file already holds it, so
// that an unchanged bank does not make the build recompile.
void write_if_changed(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    write_atomically(path, content);
}

int check(const QString &input)
{
    const QuestionBank bank = load_bank(input).bank;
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

int lint(const QString &input)
{
    const LocatedBank loaded = load_bank(input);
    std::vector<LintFinding> findings;
    for (const LintSource source : LINT_SOURCES)
        merge_findings(findings, source(loaded.bank, loaded.entry_lines, loaded.place));
    if (!write_stdout(lint_report(input, findings, loaded.bank.size())))
        return 1;
    return findings.empty() ? 0 : 1;
}

int convert(const QString &input, const QString &output)
{
    const BankForm out_form = form_of(output);
    if (out_form == BankForm::Embedded) {
        std::fprintf(stderr, "%s: the name must end in .csv or .json to choose the form to write\n",
                     qPrintable(output));
        return 2;
    }
    const LocatedBank loaded = load_bank(input);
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
    write_atomically(output, content);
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
    // Only for the system's wording of file errors, which QFile gives with an application.
    QCoreApplication app(argc, argv);
    if (argc == 2 && QByteArrayView(argv[1]) == "help")
        return write_stdout(USAGE) ? 0 : 1;
    if (argc < 3)
        return usage();
    const QByteArrayView command(argv[1]);
    const QString input = QFile::decodeName(argv[2]);
    try {
        if (command == "check" && argc == 3)
            return check(input);
        if (command == "dump" && argc == 3)
            return write_stdout(bank_to_compact_json(load_bank(input).bank) + '\n') ? 0 : 1;
        if (command == "lint" && argc == 3)
            return lint(input);
        if (command == "convert" && argc == 4)
            return convert(input, QFile::decodeName(argv[3]));
        if (command == "embed" && argc == 4) {
            const QByteArray base64 = bank_to_compact_json(load_bank(input).bank).toBase64();
            write_if_changed(QFile::decodeName(argv[3]),
                             embedded_source(base64, QFileInfo(input).fileName()));
            return 0;
        }
    } catch (const BankError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return usage();
}
