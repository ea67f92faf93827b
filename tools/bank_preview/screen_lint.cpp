// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_lint.h"

#include "widgets/theme.h"
#include "window_size.h"

#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>

// Finds what a question bank's authors would see go wrong on screen: text that shrinks, wraps,
// scrolls or is shortened, and characters that the fonts lack. lint_entries drives the work entry
// by entry: the bank's own checks and then the screen checks append to one list, which is handed
// to the caller's report before the next entry starts. The screen checks fit each card at two
// window sizes and turn each fit into a phrase, empty when nothing changed; add_states joins the
// two phrases into one finding. The order of the sizes here matters: rooms, fits and phrases are
// all matched to them by index.
const std::array<QSize, 2> LINT_WINDOW_SIZES{WINDOW_SIZE, MINIMUM_WINDOW_SIZE};

namespace {

QString window_text(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// What happens to a text at one window size, said of it ("is shown at 13 px"), or nothing
// when it is shown as designed.
QString answer_state(const AnswerFit &fit)
{
    switch (fit.shown) {
    case AnswerShown::AsDesigned:
        return {};
    case AnswerShown::Smaller:
        return QStringLiteral("is shown at %1 px").arg(fit.pixel_size);
    case AnswerShown::Wrapped:
        return QStringLiteral("wraps onto two lines at %1 px").arg(fit.pixel_size);
    case AnswerShown::Shortened:
        return QStringLiteral("is shortened");
    }
    // Reached only by a value outside the enumerators; it then counts as shown as designed.
    return {};
}

QString question_state(const QuestionFit &fit)
{
    // The leading space belongs to this piece, so the sentences below end cleanly when no word is
    // broken.
    const QString broken =
        fit.breaks_words ? QStringLiteral(" with a word broken across lines") : QString();
    switch (fit.shown) {
    case QuestionShown::AsDesigned:
        return {};
    case QuestionShown::Smaller:
        return QStringLiteral("is shown at %1 px%2").arg(fit.pixel_size).arg(broken);
    case QuestionShown::Scrolls:
        return QStringLiteral("scrolls%1").arg(broken);
    }
    return {};
}

// One finding about `subject` from its states at the two window sizes: "answer B is shown at
// 13 px in the 880 x 660 window", "... in both windows, 960 x 720 and 880 x 660", or a state
// for each window joined by "and".
void add_states(const QString &subject, const std::array<QString, 2> &states, bool shortened,
                int line, std::vector<LintFinding> &findings)
{
    // The states must come in the order of LINT_WINDOW_SIZES, as the index alone picks the size
    // named. Two empty states are equal too, but fail the first test and leave through the empty
    // parts list, so a text shown as designed adds no finding.
    QString said;
    if (!states[0].isEmpty() && states[0] == states[1]) {
        said = QStringLiteral("%1 in both windows, %2 and %3")
                   .arg(states[0], window_text(LINT_WINDOW_SIZES[0]),
                        window_text(LINT_WINDOW_SIZES[1]));
    } else {
        QStringList parts;
        for (std::size_t s = 0; s < states.size(); ++s) {
            if (!states[s].isEmpty())
                parts << QStringLiteral("%1 in the %2 window")
                             .arg(states[s], window_text(LINT_WINDOW_SIZES[s]));
        }
        if (parts.isEmpty())
            return;
        said = parts.join(QStringLiteral(" and "));
    }
    // For example, "answer B is shortened in both windows, 960 x 720 and 880 x 660: its whole text
    // is only in the tooltip".
    if (shortened)
        said += QStringLiteral(": its whole text is only in the tooltip");
    findings.push_back({line, subject + u' ' + said});
}

// Characters that take no glyph of their own: white space, controls, format characters and
// variation selectors.
bool draws_nothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        // Variation selectors are classed as marks, not format characters, so they need their
        // ranges named: U+FE0F after an emoji would otherwise be looked up as a character to draw.
        return (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef);
    }
}

} // namespace

ScreenLint::ScreenLint()
{
    // The room depends only on the window size, so it is worked out once here and used for every
    // question.
    for (std::size_t s = 0; s < LINT_WINDOW_SIZES.size(); ++s)
        m_rooms[s] = card_room(question_card_size(LINT_WINDOW_SIZES[s]));
}

bool ScreenLint::drawable(char32_t c)
{
    // Printable ASCII is taken as drawable without a layout; 0x7f itself is a control character
    // and passes through draws_nothing.
    if (c < 0x7f || draws_nothing(c))
        return true;
    // Each character is laid out once per ScreenLint, and later questions reuse the answer.
    const auto known = m_drawable.constFind(c);
    if (known != m_drawable.cend())
        return *known;
    // Laid out as the screen lays it out, with the fallback fonts for what the family lacks:
    // glyph 0 is the empty box a font draws for a character it does not have.
    QTextLayout layout(QString::fromUcs4(&c, 1), theme::font(ANSWER_PIXEL_SIZE, false));
    // Without a line created between these two calls the layout yields no glyph runs, and every
    // character would pass.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // One glyph 0 in any run is enough to fail the character.
    bool found = true;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            found = found && glyph != 0;
    }
    m_drawable.insert(c, found);
    return found;
}

void ScreenLint::check(const Question &question, int line, std::vector<LintFinding> &findings)
{
    std::array<CardFit, 2> fits;
    for (std::size_t s = 0; s < fits.size(); ++s)
        fits[s] = fit_card(question, m_rooms[s]);

    add_states(QStringLiteral("the question"),
               {question_state(fits[0].question), question_state(fits[1].question)}, false, line,
               findings);
    for (std::size_t a = 0; a < 3; ++a) {
        const AnswerFit &first = fits[0].answers[a];
        const AnswerFit &second = fits[1].answers[a];
        add_states(QStringLiteral("answer ") + answer_letter(a),
                   {answer_state(first), answer_state(second)},
                   first.shown == AnswerShown::Shortened || second.shown == AnswerShown::Shortened,
                   line, findings);
    }

    const std::array<std::pair<QString, const QString *>, 4> texts{
        {{QStringLiteral("the question"), &question.question},
         {QStringLiteral("answer A"), &question.answers[0]},
         {QStringLiteral("answer B"), &question.answers[1]},
         {QStringLiteral("answer C"), &question.answers[2]}}};
    // Going by code points keeps a character outside the basic plane whole, where QString holds it
    // as two surrogates. Repeats within a text are named once, in order of first appearance.
    for (const auto &[field, text] : texts) {
        QStringList missing;
        for (char32_t c : text->toUcs4()) {
            if (!drawable(c)) {
                const QString named =
                    QStringLiteral("\"%1\" %2").arg(QString::fromUcs4(&c, 1), code_point(c));
                if (!missing.contains(named))
                    missing << named;
            }
        }
        if (!missing.isEmpty())
            findings.push_back(
                {line, QStringLiteral("%1 holds the character%2 %3, which no installed font can "
                                      "draw: the screen shows an empty box")
                           .arg(field, missing.size() == 1 ? QString() : QStringLiteral("s"),
                                missing.join(QStringLiteral(", ")))});
    }
}

std::size_t lint_entries(const QuestionBank &bank, const std::vector<int> &entry_lines,
                         const QString &place,
                         const std::function<void(const LintFinding &)> &report,
                         const std::function<void(std::size_t)> &progress)
{
    // An empty bank counts as one finding, and progress is not called.
    if (bank.empty()) {
        report(empty_bank_finding());
        return 1;
    }
    BankLint bank_lint(place);
    // One instance serves the whole bank, so its record of drawable characters carries over
    // between entries.
    ScreenLint screen_lint;
    std::vector<LintFinding> findings;
    std::size_t count = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        findings.clear();
        // entry_lines runs parallel to the bank and must hold a line for every entry, as the index
        // is not checked.
        bank_lint.check(bank[i], entry_lines[i], findings);
        screen_lint.check(bank[i], entry_lines[i], findings);
        for (const LintFinding &finding : findings)
            report(finding);
        count += findings.size();
        // Progress may be left empty, but report may not. It receives the number of entries
        // finished, from 1 up to the bank's size, after that entry's findings are reported.
        if (progress)
            progress(i + 1);
    }
    return count;
}
