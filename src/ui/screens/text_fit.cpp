// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/text_fit.h"

#include "widgets/theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

using namespace card_geometry;

namespace {

// The most height a text is laid out into: more than any card has.
constexpr int UNBOUNDED = 1 << 20;

// The height of a one-line label in `font`, as the label measures itself.
int label_height(const QFont &font)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, UNBOUNDED, UNBOUNDED), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("X"))
        .height();
}

int scroll_bar_width()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The lines `text` breaks into at `width` in `font`, as lay_out_breaking_words breaks them.
QStringList wrapped_lines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    lay_out_breaking_words(layout, width, Qt::AlignLeft);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << text.mid(line.textStart(), line.textLength());
    }
    return lines;
}

// The question's bounds at `width`: as the label lays it out, or with its words broken where
// they must be.
QRect question_bounds(const QString &question, int pixel_size, int width, bool breaks_words)
{
    const QFont font = theme::font(pixel_size, true);
    if (!breaks_words)
        return QFontMetrics(font).boundingRect(QRect(0, 0, width, UNBOUNDED), question_text_flags(),
                                               question);
    QTextLayout layout(question, font);
    return QRect(0, 0, width, lay_out_breaking_words(layout, width, Qt::AlignHCenter));
}

} // namespace

QSize question_card_size(QSize window)
{
    return {window.width() - 2 * CONTENT_MARGIN_X,
            window.height() - 2 * CONTENT_MARGIN_Y - ABOVE_CARD};
}

CardRoom card_room(QSize card)
{
    const int fixed_rows = CARD_FIXED_SPACING + label_height(theme::font(BANNER_PIXEL_SIZE, true)) +
                           label_height(theme::font(SLOTS_PIXEL_SIZE, true)) +
                           3 * ANSWER_BUTTON_HEIGHT +
                           label_height(theme::font(FEEDBACK_PIXEL_SIZE, false));
    const int question_row = card.width() - 2 * QUESTION_SIDE;
    return {.button_width = card.width() - 2 * BUTTONS_SIDE,
            .question_width = qMin(QUESTION_WRAP_WIDTH, question_row),
            .question_height = card.height() - fixed_rows,
            .scroll_width = qMin(QUESTION_WRAP_WIDTH, question_row - scroll_bar_width())};
}

QString answer_prefix(const QString &letter)
{
    return QStringLiteral("   %1     ").arg(letter);
}

int answer_line_height(int pixel_size)
{
    return QFontMetrics(theme::font(pixel_size, false)).height();
}

AnswerFit fit_answer(const QString &letter, const QString &answer, int button_width)
{
    const QFontMetrics designed(theme::font(ANSWER_PIXEL_SIZE, false));
    const QString prefix = answer_prefix(letter);
    if (designed.horizontalAdvance(prefix + answer) <= button_width)
        return {};

    // The letter keeps its place; the answer has the rest of the button but for an inset at
    // its right end as wide as the one before the letter, so a fitted text never runs into
    // the button's edge.
    const QString inset = prefix.left(prefix.indexOf(letter));
    const int room =
        button_width - designed.horizontalAdvance(prefix) - designed.horizontalAdvance(inset);
    for (int size = ANSWER_PIXEL_SIZE - 1; size >= ANSWER_SMALLEST_ONE_LINE; --size) {
        if (QFontMetrics(theme::font(size, false)).horizontalAdvance(answer) <= room)
            return {AnswerShown::Smaller, size, {answer}};
    }
    for (int size = ANSWER_LARGEST_TWO_LINES; size >= ANSWER_SMALLEST; --size) {
        const QStringList lines = wrapped_lines(answer, theme::font(size, false), room);
        if (lines.size() <= 2 && 2 * answer_line_height(size) <= ANSWER_BUTTON_HEIGHT)
            return {AnswerShown::Wrapped, size, lines};
    }
    const QFont smallest = theme::font(ANSWER_SMALLEST, false);
    const QStringList lines = wrapped_lines(answer, smallest, room);
    const QString rest = answer.mid(lines.front().size());
    return {AnswerShown::Shortened,
            ANSWER_SMALLEST,
            {lines.front(), QFontMetrics(smallest).elidedText(rest, Qt::ElideRight, room)}};
}

int question_text_flags()
{
    // As the label lays out its text: from the top, wrapped at word boundaries; the centring of
    // each line changes no size.
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

int lay_out_breaking_words(QTextLayout &layout, int width, Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

QuestionFit fit_question(const QString &question, const CardRoom &room)
{
    const auto fit = [&](QuestionShown shown, int size, int width, bool breaks_words) {
        return QuestionFit{shown, size, breaks_words, width,
                           question_bounds(question, size, width, breaks_words).height()};
    };
    for (int size = QUESTION_PIXEL_SIZE; size >= QUESTION_SMALLEST; --size) {
        // A word wider than the line is broken only when no smaller size can keep it whole.
        for (bool breaks_words : {false, true}) {
            if (breaks_words && size > QUESTION_SMALLEST)
                continue;
            const QRect bounds = question_bounds(question, size, room.question_width, breaks_words);
            if (bounds.width() <= room.question_width && bounds.height() <= room.question_height)
                return fit(size == QUESTION_PIXEL_SIZE ? QuestionShown::AsDesigned
                                                       : QuestionShown::Smaller,
                           size, room.question_width, breaks_words);
        }
    }
    const bool breaks_words =
        question_bounds(question, QUESTION_SMALLEST, room.scroll_width, false).width() >
        room.scroll_width;
    return fit(QuestionShown::Scrolls, QUESTION_SMALLEST, room.scroll_width, breaks_words);
}

CardFit fit_card(const Question &question, const CardRoom &room)
{
    CardFit fit{fit_question(question.question, room), {}};
    for (std::size_t i = 0; i < 3; ++i)
        fit.answers[i] = fit_answer(answer_letter(i), question.answers[i], room.button_width);
    return fit;
}
