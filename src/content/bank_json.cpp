// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Both JSON forms are written byte by byte into a buffer that grows ahead of each text, so that
// writing a large bank stays linear and allocates only a few times.
#include "bank_json.h"

#include <algorithm>
#include <cstring>

namespace {

// How a JSON string holds the characters beyond printable ASCII.
enum class TextForm {
    Ascii,   // every one as a \u escape: the embedded form, safe in any source file
    Readable // as UTF-8, escaping only what an editor would not show as it is
};

// Characters the readable form still escapes: they are invisible, or break or end lines in an
// editor, so a text holding one would not read as what it is.
bool escape_when_readable(char16_t c)
{
    return (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || c == 0xfeff;
}

class JsonWriter {
  public:
    explicit JsonWriter(qsizetype expected) { m_out.resize(std::max<qsizetype>(expected, 64)); }

    // Room for at least `count` more bytes; returns where to write them.
    char *room(qsizetype count)
    {
        if (m_out.size() - m_used < count)
            m_out.resize(std::max(m_out.size() * 2, m_used + count));
        return m_out.data() + m_used;
    }

    void literal(const char *text, qsizetype length)
    {
        std::memcpy(room(length), text, static_cast<std::size_t>(length));
        m_used += length;
    }

    template <qsizetype N> void literal(const char (&text)[N]) { literal(text, N - 1); }

    // One JSON string: ASCII printables as they are, the short escapes where JSON has them,
    // the rest as `form` says: as \u escapes of its UTF-16 units, or as UTF-8. An unpaired
    // surrogate has no UTF-8 form and always stays an escape, so that nothing is lost.
    void string(const QString &text, TextForm form)
    {
        char *out = room(text.size() * 6 + 2);
        char *const start = out;
        *out++ = '"';
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = text[i].unicode();
            if (c >= 0x20 && c < 0x7f) {
                if (c == '"' || c == '\\')
                    *out++ = '\\';
                *out++ = static_cast<char>(c);
                continue;
            }
            if (form == TextForm::Readable && c >= 0x80 && !escape_when_readable(c)) {
                if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
                    const char32_t u = QChar::surrogateToUcs4(c, text[i + 1].unicode());
                    ++i;
                    *out++ = static_cast<char>(0xf0 | (u >> 18));
                    *out++ = static_cast<char>(0x80 | ((u >> 12) & 0x3f));
                    *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3f));
                    *out++ = static_cast<char>(0x80 | (u & 0x3f));
                    continue;
                }
                if (!QChar::isSurrogate(c)) {
                    if (c < 0x800) {
                        *out++ = static_cast<char>(0xc0 | (c >> 6));
                    } else {
                        *out++ = static_cast<char>(0xe0 | (c >> 12));
                        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
                    }
                    *out++ = static_cast<char>(0x80 | (c & 0x3f));
                    continue;
                }
            }
            escape(out, c);
        }
        *out++ = '"';
        m_used += out - start;
    }

    // One question object, members in the order question, answers, correct.
    void entry(const Question &q, TextForm form)
    {
        literal("{\"question\": ");
        string(q.question, form);
        literal(", \"answers\": [");
        string(q.answers[0], form);
        literal(", ");
        string(q.answers[1], form);
        literal(", ");
        string(q.answers[2], form);
        literal("], \"correct\": ");
        const QByteArray number = QByteArray::number(q.correct);
        literal(number.constData(), number.size());
        literal("}");
    }

    QByteArray take()
    {
        m_out.resize(m_used);
        return std::move(m_out);
    }

  private:
    // The escape of `c`: the short one where JSON has it, else \u with lower-case hex.
    static void escape(char *&out, char16_t c)
    {
        static constexpr char HEX[] = "0123456789abcdef";
        *out++ = '\\';
        switch (c) {
        case u'\b':
            *out++ = 'b';
            break;
        case u'\f':
            *out++ = 'f';
            break;
        case u'\n':
            *out++ = 'n';
            break;
        case u'\r':
            *out++ = 'r';
            break;
        case u'\t':
            *out++ = 't';
            break;
        default:
            *out++ = 'u';
            *out++ = HEX[c >> 12];
            *out++ = HEX[(c >> 8) & 0xf];
            *out++ = HEX[(c >> 4) & 0xf];
            *out++ = HEX[c & 0xf];
            break;
        }
    }

    QByteArray m_out;
    qsizetype m_used = 0;
};

qsizetype expected_size(const QuestionBank &bank)
{
    qsizetype expected = 4;
    for (const Question &q : bank) {
        expected += q.question.size() + q.answers[0].size() + q.answers[1].size() +
                    q.answers[2].size() + 64;
    }
    return expected;
}

} // namespace

QByteArray bank_to_compact_json(const QuestionBank &bank)
{
    JsonWriter writer(expected_size(bank));
    writer.literal("[");
    bool first = true;
    for (const Question &q : bank) {
        if (!first)
            writer.literal(", ");
        first = false;
        writer.entry(q, TextForm::Ascii);
    }
    writer.literal("]");
    return writer.take();
}

QByteArray bank_to_json_lines(const QuestionBank &bank)
{
    JsonWriter writer(expected_size(bank));
    writer.literal("[\n");
    for (std::size_t i = 0; i < bank.size(); ++i) {
        writer.literal("  ");
        writer.entry(bank[i], TextForm::Readable);
        if (i + 1 < bank.size())
            writer.literal(",\n");
        else
            writer.literal("\n");
    }
    writer.literal("]\n");
    return writer.take();
}
