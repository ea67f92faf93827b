// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A small strict JSON parser specialised for the bank: it validates the whole document and
// builds each Question as it goes, without an intermediate document tree, which keeps a
// bank of a hundred thousand entries well within start-up time. After the first misshapen
// entry it only validates the rest, so that a syntax error anywhere is still reported first.
#include "json_bank_reader.h"

#include "bank_error.h"
#include "text_writer.h"
#include "utf8_text.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Counts the levels of objects and arrays, the outermost included. The bank's own array is depth
// 0, an entry 1 and a member's value 2, so containers at depths 0 to 511 are accepted and one
// inside 512 others is refused.
constexpr int MAX_DEPTH = 512;

// True and False are separate kinds, so that a message can name the literal that was found.
enum class Kind { Object, Array, String, Number, True, False, Null };

// The words carry their own article, because callers put them straight after "it is".
QString kind_phrase(Kind kind)
{
    switch (kind) {
    case Kind::Object:
        return QStringLiteral("an object");
    case Kind::Array:
        return QStringLiteral("an array");
    case Kind::String:
        return QStringLiteral("a text");
    case Kind::Number:
        return QStringLiteral("a number");
    case Kind::True:
        return QStringLiteral("true");
    case Kind::False:
        return QStringLiteral("false");
    case Kind::Null:
        break;
    }
    return QStringLiteral("null");
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes between the quotes, still undecoded and pointing into the document. When `escaped` is
// false they are the text itself and can be compared or converted as they stand.
struct StringSpan {
    const char *begin;
    const char *end;
    bool escaped;
};

// The literal as written, sign included. It is never converted to a number, so a literal of any
// length is harmless and a message can quote it.
struct NumberSpan {
    const char *begin;
    const char *end;
    bool integer; // no fraction and no exponent
};

// What one entry's members held; a later duplicate member replaces an earlier one.
struct EntryFields {
    // The optional kinds tell a missing member from one that is null: empty means the name never
    // came up, Kind::Null that its value was null.
    std::optional<Kind> question_kind;
    QString question;

    std::optional<Kind> answers_kind;
    // Counts every element, also those past the third and those that are not texts, so it can
    // exceed the size of `answers`.
    qsizetype answer_count = 0;
    std::array<QString, 3> answers;
    qsizetype bad_answer = 0; // 1-based position of the first answer that is not a text
    Kind bad_answer_kind = Kind::Null;

    std::optional<Kind> correct_kind;
    // Set only while the latest "correct" is a number; check_entry takes the index from here and
    // not from the kind.
    std::optional<NumberSpan> correct_number;
};

// One forward pass with a single cursor, m_pos. Each reading method expects the cursor on the
// first byte of its value and leaves it just past the last one; white space around a value is the
// caller's to skip. Syntax errors throw at once through fail, while a wrongly shaped entry is only
// noted and thrown at the end of parse. The parser points into the caller's bytes, which must
// outlive it, and an object serves for one parse.
class Parser {
  public:
    Parser(QByteArrayView json, const QString &origin, std::vector<int> *entry_lines)
        : m_begin(json.data()), m_pos(json.data()), m_end(json.data() + json.size()),
          m_origin(origin), m_entry_lines(entry_lines), m_counted_to(json.data())
    {
    }

    QuestionBank parse();

  private:
    QString place_of(const char *at) const;
    [[noreturn]] void fail(const char *at, const char *reason) const;
    void check_depth(const char *at, int depth) const;
    [[noreturn]] void refuse_nul(const char *escape) const;
    void note_entry_error(qsizetype entry, const QString &problem);

    // Only the four white space characters of JSON. It may stop at the end of the text, so a
    // caller must test for that before it reads the byte there.
    void skip_ws()
    {
        while (m_pos < m_end &&
               (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
            ++m_pos;
    }
    // False at the end of the text, so a document that breaks off leads to the caller's error
    // message and not to a read past the end.
    bool at(char c) const { return m_pos < m_end && *m_pos == c; }
    int line_here();

    Kind skip_value(int depth);
    StringSpan scan_string();
    NumberSpan scan_number();
    void expect_word(const char *word);
    QString decode(const StringSpan &span);

    void read_entry(QuestionBank &bank, qsizetype entry);
    void read_answers(EntryFields &fields);
    void check_entry(QuestionBank &bank, qsizetype entry, EntryFields &fields);

    const char *m_begin;
    const char *m_pos;
    const char *m_end;
    QString m_origin;
    // The first shape error, or empty. Once it is set, parse stops building questions and only
    // validates.
    std::optional<QString> m_structure_error;
    TextWriter m_texts;

    // Entry lines are counted on from the previous entry, so the whole count stays linear.
    std::vector<int> *m_entry_lines;
    // Line ends before this point are already in m_counted_line.
    const char *m_counted_to;
    int m_counted_line = 1;
};

// Scans from the start of the document, which is affordable because it is called only to build a
// message that is then thrown. The byte offset counts from 0, line and column from 1.
QString Parser::place_of(const char *at) const
{
    // Line and column as an editor shows them: lines end at LF, columns count characters.
    int line = 1;
    const char *line_start = m_begin;
    for (const char *p = m_begin; p < at; ++p) {
        if (*p == '\n') {
            ++line;
            line_start = p + 1;
        }
    }
    // UTF-8 continuation bytes (binary 10xxxxxx) are not counted: after "é," at the start of a
    // line the next character is at column 3, although three bytes precede it.
    qsizetype column = 1;
    for (const char *p = line_start; p < at; ++p) {
        if ((static_cast<unsigned char>(*p) & 0xc0) != 0x80)
            ++column;
    }
    return QStringLiteral("byte %1 (line %2, column %3)").arg(at - m_begin).arg(line).arg(column);
}

void Parser::fail(const char *at, const char *reason) const
{
    throw BankError(QStringLiteral("%1: invalid JSON at %2: %3")
                        .arg(m_origin, place_of(at), QLatin1StringView(reason)));
}

// `depth` is the number of containers around the one that opens at `at`. The test comes before any
// recursion into it.
void Parser::check_depth(const char *at, int depth) const
{
    // Valid JSON, but each level costs the reader stack, so a limit keeps a hostile file from
    // overflowing it.
    if (depth >= MAX_DEPTH) {
        throw BankError(QStringLiteral("%1: JSON at %2: objects and arrays are nested more than %3 "
                                       "levels deep, which the reader does not accept")
                            .arg(m_origin, place_of(at))
                            .arg(MAX_DEPTH));
    }
}

void Parser::refuse_nul(const char *escape) const
{
    // Anywhere in the document, as the CSV reader refuses it anywhere in its file.
    throw BankError(QStringLiteral("%1: JSON at %2: the escape \\u0000 stands for %3")
                        .arg(m_origin, place_of(escape), QLatin1StringView(NUL_REFUSED)));
}

// Works only while the cursor moves forward between calls. With "[", an LF, a one-line entry, a
// comma, an LF and another entry, the first call counts one LF and gives 2, the second counts one
// more and gives 3.
int Parser::line_here()
{
    m_counted_line += static_cast<int>(std::count(m_counted_to, m_pos, '\n'));
    m_counted_to = m_pos;
    return m_counted_line;
}

// Later problems are dropped, so the message names the earliest faulty entry.
void Parser::note_entry_error(qsizetype entry, const QString &problem)
{
    if (!m_structure_error)
        m_structure_error = QStringLiteral("%1 entry %2: %3").arg(m_origin).arg(entry).arg(problem);
}

// Reads the whole document before it reports a shape error. On success `entry_lines` has one line
// for each question in the bank; on a throw it may hold the lines of the entries reached so far.
QuestionBank Parser::parse()
{
    if (m_entry_lines)
        m_entry_lines->clear();
    // Tested before white space is skipped, since the mark is not JSON white space and would
    // otherwise only give the vague "expected a JSON value".
    if (m_end - m_begin >= 3 && std::memcmp(m_begin, "\xEF\xBB\xBF", 3) == 0)
        fail(m_begin,
             "the text starts with a byte-order mark; save it as UTF-8 without a byte-order mark");
    skip_ws();
    // Also guards the read of *m_pos below.
    if (m_pos == m_end)
        fail(m_pos, "there is no JSON document, the text is empty or only white space");

    QuestionBank bank;
    // The shortest entry, {"question":"","answers":["","",""],"correct":0}, has 48 bytes, and a
    // comma or the closing bracket follows it, which makes the 49 used here.
    if (*m_pos == '[') {
        // An entry takes at least 49 bytes, so this never has to grow; capacity that is
        // reserved but not filled costs no memory pages.
        bank.reserve(static_cast<std::size_t>((m_end - m_pos) / 49 + 1));
        ++m_pos;
        skip_ws();
        // An empty array is valid and gives an empty bank. It needs its own test because the loop
        // below demands an element on each pass.
        if (at(']')) {
            ++m_pos;
        } else {
            for (qsizetype entry = 1;; ++entry) {
                // No line is recorded for a skipped entry; by now the call can only end in a
                // throw.
                if (m_structure_error) {
                    skip_value(1);
                } else {
                    // Taken before read_entry moves the cursor, so it is the line where the entry
                    // starts and not where it ends.
                    if (m_entry_lines)
                        m_entry_lines->push_back(line_here());
                    read_entry(bank, entry);
                }
                skip_ws();
                if (at(',')) {
                    ++m_pos;
                    skip_ws();
                    // The next pass insists on a value, so a trailing comma as in [{...},] is
                    // refused there.
                    continue;
                }
                if (at(']')) {
                    ++m_pos;
                    break;
                }
                fail(m_pos, "expected ',' or ']' after an array element");
            }
        }
    } else {
        // The document is validated to its end first, so a broken object is reported as a syntax
        // error and only a well-formed one as the wrong type.
        const Kind kind = skip_value(0);
        m_structure_error = QStringLiteral("%1: the document must be a JSON array of questions, "
                                           "it is %2")
                                .arg(m_origin, kind_phrase(kind));
    }
    skip_ws();
    // This has to come before the shape error is thrown, or stray text after the array would be
    // hidden by it.
    if (m_pos != m_end)
        fail(m_pos, "unexpected text after the document");
    if (m_structure_error)
        throw BankError(*m_structure_error);
    return bank;
}

// Validates one value of any kind and returns its kind without decoding anything. It calls itself
// for the contents of objects and arrays, with `depth` one higher each time, so check_depth bounds
// the recursion.
Kind Parser::skip_value(int depth)
{
    if (m_pos == m_end)
        fail(m_pos, "unexpected end of the document");
    switch (*m_pos) {
    case '{':
        check_depth(m_pos, depth);
        ++m_pos;
        skip_ws();
        if (at('}')) {
            ++m_pos;
            return Kind::Object;
        }
        for (;;) {
            // After a comma the loop comes back to this test, so {"a":1,} fails here for want of a
            // name.
            if (!at('"'))
                fail(m_pos, "expected a member name in double quotes");
            scan_string();
            skip_ws();
            if (!at(':'))
                fail(m_pos, "expected ':' after a member name");
            ++m_pos;
            skip_ws();
            skip_value(depth + 1);
            skip_ws();
            if (at(',')) {
                ++m_pos;
                skip_ws();
                continue;
            }
            if (at('}')) {
                ++m_pos;
                return Kind::Object;
            }
            fail(m_pos, "expected ',' or '}' after an object member");
        }
    case '[':
        check_depth(m_pos, depth);
        ++m_pos;
        skip_ws();
        if (at(']')) {
            ++m_pos;
            return Kind::Array;
        }
        for (;;) {
            // In [1,] this call meets the closing bracket and refuses it as not being a value.
            skip_value(depth + 1);
            skip_ws();
            if (at(',')) {
                ++m_pos;
                skip_ws();
                continue;
            }
            if (at(']')) {
                ++m_pos;
                return Kind::Array;
            }
            fail(m_pos, "expected ',' or ']' after an array element");
        }
    case '"':
        scan_string();
        return Kind::String;
    case 't':
        expect_word("true");
        return Kind::True;
    case 'f':
        expect_word("false");
        return Kind::False;
    case 'n':
        expect_word("null");
        return Kind::Null;
    default:
        // A number can start in no other way, so +1 and .5 are refused.
        if (*m_pos == '-' || is_digit(*m_pos)) {
            scan_number();
            return Kind::Number;
        }
        fail(m_pos, "expected a JSON value");
    }
}

// Expects the cursor on the opening quote. It checks every escape but decodes none, so strings
// that are merely skipped cost no conversion.
StringSpan Parser::scan_string()
{
    const char *quote = m_pos++;
    const char *begin = m_pos;
    bool escaped = false;
    for (;;) {
        while (m_pos < m_end) {
            // Unsigned, because the bytes of non-ASCII characters are 0x80 and up; as a signed
            // char they would be negative and pass for control characters.
            const auto c = static_cast<unsigned char>(*m_pos);
            if (c == '"' || c == '\\' || c < 0x20)
                break;
            ++m_pos;
        }
        // The error points at the opening quote, as the end of the text says nothing about which
        // string was left open.
        if (m_pos == m_end)
            fail(quote, "unterminated string");
        if (*m_pos == '"')
            break;
        if (static_cast<unsigned char>(*m_pos) < 0x20)
            fail(m_pos, "control character in a string, it must be written as an escape");
        escaped = true;
        // A backslash as the very last byte has no partner, and m_pos[1] below would lie past the
        // end.
        if (m_end - m_pos < 2)
            fail(quote, "unterminated string");
        switch (m_pos[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            m_pos += 2;
            break;
        case 'u':
            // The length is tested first, so that the four digits are read only when they are
            // there.
            if (m_end - m_pos < 6 || hex_value(m_pos[2]) < 0 || hex_value(m_pos[3]) < 0 ||
                hex_value(m_pos[4]) < 0 || hex_value(m_pos[5]) < 0)
                fail(m_pos, "invalid \\u escape, it needs four hexadecimal digits");
            // Four zeros are the only way to write the value 0 once the digits are known to be
            // hexadecimal.
            if (std::memcmp(m_pos + 2, "0000", 4) == 0)
                refuse_nul(m_pos);
            // Passes the whole escape at once, so its digits are not scanned as text.
            m_pos += 6;
            break;
        default:
            fail(m_pos, "invalid escape sequence");
        }
    }
    // The cursor is on the closing quote here: the span leaves it out, and the step after it moves
    // past it.
    const StringSpan span{begin, m_pos, escaped};
    ++m_pos;
    return span;
}

// Follows the JSON grammar for numbers: a sign, digits, then an optional fraction and exponent,
// each with at least one digit, so "1." and "1e" fail. Errors point at the start of the number.
NumberSpan Parser::scan_number()
{
    const char *begin = m_pos;
    bool integer = true;
    if (at('-'))
        ++m_pos;
    if (m_pos == m_end || !is_digit(*m_pos))
        fail(begin, "invalid number");
    // A leading zero stands alone. For 012 the scan ends after the 0, and the caller refuses the 1
    // because it expects a comma or a closing bracket.
    if (*m_pos == '0') {
        ++m_pos;
    } else {
        while (m_pos < m_end && is_digit(*m_pos))
            ++m_pos;
    }
    if (at('.')) {
        integer = false;
        ++m_pos;
        if (m_pos == m_end || !is_digit(*m_pos))
            fail(begin, "invalid number");
        while (m_pos < m_end && is_digit(*m_pos))
            ++m_pos;
    }
    if (at('e') || at('E')) {
        integer = false;
        ++m_pos;
        if (at('+') || at('-'))
            ++m_pos;
        if (m_pos == m_end || !is_digit(*m_pos))
            fail(begin, "invalid number");
        while (m_pos < m_end && is_digit(*m_pos))
            ++m_pos;
    }
    return {begin, m_pos, integer};
}

// Compares just the word's own length. In "nullx" the word is accepted and the x is then refused
// by the caller.
void Parser::expect_word(const char *word)
{
    const auto length = static_cast<qsizetype>(std::strlen(word));
    if (m_end - m_pos < length || std::memcmp(m_pos, word, static_cast<std::size_t>(length)) != 0)
        fail(m_pos, "expected a JSON value");
    m_pos += length;
}

QString Parser::decode(const StringSpan &span)
{
    const QByteArrayView bytes(span.begin, span.end - span.begin);
    if (!span.escaped)
        return m_texts.add_utf8(bytes);
    // An escape of two or six bytes stands for one code unit, so the bytes are room enough.
    char16_t *out = m_texts.start_text(bytes.size());
    const char *p = span.begin;
    while (p < span.end) {
        // Cutting at a backslash never splits a character, since no byte of a multi-byte UTF-8
        // sequence is in the ASCII range.
        const char *backslash =
            static_cast<const char *>(std::memchr(p, '\\', static_cast<std::size_t>(span.end - p)));
        const char *run_end = backslash ? backslash : span.end;
        out = write_utf16(QByteArrayView(p, run_end - p), out);
        if (!backslash)
            break;
        // The escape was validated by scan_string.
        char16_t unit;
        switch (backslash[1]) {
        case 'b':
            unit = u'\b';
            break;
        case 'f':
            unit = u'\f';
            break;
        case 'n':
            unit = u'\n';
            break;
        case 'r':
            unit = u'\r';
            break;
        case 't':
            unit = u'\t';
            break;
        case 'u':
            // Surrogate pairs arrive as two escapes and stay two UTF-16 units.
            unit =
                static_cast<char16_t>(hex_value(backslash[2]) << 12 | hex_value(backslash[3]) << 8 |
                                      hex_value(backslash[4]) << 4 | hex_value(backslash[5]));
            p = backslash + 6;
            *out++ = unit;
            continue;
        default: // '"', '\\' and '/' stand for themselves
            unit = static_cast<char16_t>(backslash[1]);
            break;
        }
        *out++ = unit;
        // Steps over both bytes of the escape, so the second backslash of an escaped backslash is
        // not taken for the start of another one.
        p = backslash + 2;
    }
    return m_texts.take_text(out);
}

// Reads the entry's members in whatever order they come, collects them in `fields` and leaves the
// judgement to check_entry. Adds one question to the bank or notes one error, never both.
void Parser::read_entry(QuestionBank &bank, qsizetype entry)
{
    // A value of another kind is still validated in full, so that parse can go on with the next
    // entry.
    if (!at('{')) {
        const Kind kind = skip_value(1);
        note_entry_error(entry, QStringLiteral("must be an object with \"question\", \"answers\" "
                                               "and \"correct\", it is %1")
                                    .arg(kind_phrase(kind)));
        return;
    }
    ++m_pos;
    skip_ws();
    EntryFields fields;
    if (at('}')) {
        ++m_pos;
    } else {
        for (;;) {
            if (!at('"'))
                fail(m_pos, "expected a member name in double quotes");
            const StringSpan key_span = scan_string();
            skip_ws();
            if (!at(':'))
                fail(m_pos, "expected ':' after a member name");
            ++m_pos;
            skip_ws();

            const QByteArrayView raw_key(key_span.begin, key_span.end - key_span.begin);
            const QString escaped_key = key_span.escaped ? decode(key_span) : QString();
            const auto key_is = [&](const char *name) {
                return key_span.escaped ? escaped_key == QLatin1StringView(name)
                                        : raw_key == QByteArrayView(name);
            };

            if (key_is("question")) {
                if (at('"')) {
                    fields.question = decode(scan_string());
                    fields.question_kind = Kind::String;
                } else {
                    // Drops the text of an earlier "question" in the same entry.
                    fields.question.clear();
                    fields.question_kind = skip_value(2);
                }
            } else if (key_is("answers")) {
                read_answers(fields);
            } else if (key_is("correct")) {
                // Numbers are scanned here and not by skip_value, which would return the kind but
                // lose the literal.
                if (at('-') || (m_pos < m_end && is_digit(*m_pos))) {
                    fields.correct_number = scan_number();
                    fields.correct_kind = Kind::Number;
                } else {
                    // Needed for a repeated member: with "correct":1 followed by "correct":"x", a
                    // number left over from the first would make check_entry accept the entry.
                    fields.correct_number.reset();
                    fields.correct_kind = skip_value(2);
                }
            } else {
                // Members with other names are validated and otherwise ignored.
                skip_value(2);
            }

            skip_ws();
            if (at(',')) {
                ++m_pos;
                skip_ws();
                continue;
            }
            if (at('}')) {
                ++m_pos;
                break;
            }
            fail(m_pos, "expected ',' or '}' after an object member");
        }
    }
    // Only now, past the closing brace, is it certain which of several duplicate members counts.
    check_entry(bank, entry, fields);
}

// Reads the value of "answers" whatever its shape, leaving the count and the first element that is
// not a text for check_entry to judge.
void Parser::read_answers(EntryFields &fields)
{
    // Starts afresh, as an earlier "answers" in the same entry may have filled these.
    fields.answer_count = 0;
    fields.bad_answer = 0;
    fields.answers = {};
    if (!at('[')) {
        fields.answers_kind = skip_value(2);
        return;
    }
    fields.answers_kind = Kind::Array;
    ++m_pos;
    skip_ws();
    if (at(']')) {
        ++m_pos;
        return;
    }
    for (;;) {
        if (at('"')) {
            const StringSpan span = scan_string();
            // Texts past the third are validated and counted but not stored, which keeps the index
            // inside the array.
            if (fields.answer_count < 3)
                fields.answers[static_cast<std::size_t>(fields.answer_count)] = decode(span);
        } else {
            const Kind kind = skip_value(3);
            // Only the first misfit is kept. In ["a", 5, "c"] the count is still 1 when the 5 is
            // met, so its position is 2, and the count goes on to 3.
            if (fields.bad_answer == 0) {
                fields.bad_answer = fields.answer_count + 1;
                fields.bad_answer_kind = kind;
            }
        }
        ++fields.answer_count;
        skip_ws();
        if (at(',')) {
            ++m_pos;
            skip_ws();
            continue;
        }
        if (at(']')) {
            ++m_pos;
            return;
        }
        fail(m_pos, "expected ',' or ']' after an array element");
    }
}

// Tests the members in a fixed order and notes the first problem only. Each kind is tested for
// presence before it is read, and the bank stays untouched unless every test passes.
void Parser::check_entry(QuestionBank &bank, qsizetype entry, EntryFields &fields)
{
    if (!fields.question_kind)
        return note_entry_error(entry, QStringLiteral("\"question\" is missing"));
    if (*fields.question_kind != Kind::String)
        return note_entry_error(entry, QStringLiteral("\"question\" must be a text, it is %1")
                                           .arg(kind_phrase(*fields.question_kind)));
    if (!fields.answers_kind)
        return note_entry_error(entry, QStringLiteral("\"answers\" is missing"));
    if (*fields.answers_kind != Kind::Array)
        return note_entry_error(
            entry, QStringLiteral("\"answers\" must be an array of three texts, it is %1")
                       .arg(kind_phrase(*fields.answers_kind)));
    // Comes before the test for a misfit, so ["a", 5] is reported as holding 2 texts and not for
    // its number.
    if (fields.answer_count != 3)
        return note_entry_error(
            entry, QStringLiteral("\"answers\" must hold exactly three texts, it holds %1")
                       .arg(fields.answer_count));
    if (fields.bad_answer != 0)
        return note_entry_error(entry,
                                QStringLiteral("answer %1 in \"answers\" must be a text, it is %2")
                                    .arg(fields.bad_answer)
                                    .arg(kind_phrase(fields.bad_answer_kind)));
    if (!fields.correct_kind)
        return note_entry_error(entry, QStringLiteral("\"correct\" is missing"));

    // Only an integer literal counts: 2.0 or 2e0 are numbers but not an index. "-0" is 0.
    int correct = -1;
    // Works on the characters, so no conversion can overflow. One digit from 0 to 2 is accepted,
    // "10" is too long, and "-1" fails because a minus sign is allowed only before 0.
    if (fields.correct_number && fields.correct_number->integer) {
        const QByteArrayView digits(fields.correct_number->begin, fields.correct_number->end);
        const bool negative = digits.startsWith('-');
        const QByteArrayView magnitude = negative ? digits.sliced(1) : digits;
        if (magnitude.size() == 1 && magnitude[0] >= '0' && magnitude[0] <= '2' &&
            (!negative || magnitude[0] == '0'))
            correct = magnitude[0] - '0';
    }
    if (correct < 0) {
        QString shown;
        if (fields.correct_number) {
            // Quotes the literal as written, so 2.0 is shown as 2.0, and cuts it at 40 characters
            // to keep the message short. Numbers are pure ASCII, which Latin-1 conversion keeps
            // unchanged.
            const NumberSpan &number = *fields.correct_number;
            shown = QString::fromLatin1(number.begin,
                                        std::min<qsizetype>(number.end - number.begin, 40));
        } else {
            shown = kind_phrase(*fields.correct_kind);
        }
        return note_entry_error(
            entry, QStringLiteral("\"correct\" must be 0, 1 or 2, it is %1").arg(shown));
    }

    // Moves the texts out of `fields`, which the caller does not use again.
    bank.push_back(Question{std::move(fields.question), std::move(fields.answers), correct});
}

} // namespace

// `json` must already be valid UTF-8: the parser does not check it, and load_json_bank does so
// before it calls this. Every call gets a new parser, so no state carries over between documents.
QuestionBank read_json_bank(QByteArrayView json, const QString &origin,
                            std::vector<int> *entry_lines)
{
    return Parser(json, origin, entry_lines).parse();
}
