// The compact JSON form is written byte by byte into a buffer that grows ahead of each text,
// so that writing a large bank stays linear and allocates only a few times.
#include "bank_json.h"

#include <algorithm>
#include <cstring>

namespace {

class CompactWriter {
  public:
    explicit CompactWriter(qsizetype expected) { m_out.resize(std::max<qsizetype>(expected, 64)); }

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
    // everything else as \u escapes of its UTF-16 units.
    void string(const QString &text)
    {
        static constexpr char HEX[] = "0123456789abcdef";
        char *out = room(text.size() * 6 + 2);
        char *const start = out;
        *out++ = '"';
        for (const QChar qc : text) {
            const char16_t c = qc.unicode();
            if (c >= 0x20 && c < 0x7f) {
                if (c == '"' || c == '\\')
                    *out++ = '\\';
                *out++ = static_cast<char>(c);
                continue;
            }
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
        *out++ = '"';
        m_used += out - start;
    }

    QByteArray take()
    {
        m_out.resize(m_used);
        return std::move(m_out);
    }

  private:
    QByteArray m_out;
    qsizetype m_used = 0;
};

} // namespace

QByteArray bank_to_compact_json(const QuestionBank &bank)
{
    qsizetype expected = 2;
    for (const Question &q : bank) {
        expected += q.question.size() + q.answers[0].size() + q.answers[1].size() +
                    q.answers[2].size() + 64;
    }
    CompactWriter writer(expected);
    writer.literal("[");
    bool first = true;
    for (const Question &q : bank) {
        if (!first)
            writer.literal(", ");
        first = false;
        writer.literal("{\"question\": ");
        writer.string(q.question);
        writer.literal(", \"answers\": [");
        writer.string(q.answers[0]);
        writer.literal(", ");
        writer.string(q.answers[1]);
        writer.literal(", ");
        writer.string(q.answers[2]);
        writer.literal("], \"correct\": ");
        const QByteArray number = QByteArray::number(q.correct);
        writer.literal(number.constData(), number.size());
        writer.literal("}");
    }
    writer.literal("]");
    return writer.take();
}
