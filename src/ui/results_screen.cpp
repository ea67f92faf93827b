// The results screen: rating, final score and the statistics of the finished session.
#include "quorvia_app.h"

#include "accessible_item.h"
#include "quote_format.h"
#include "theme.h"
#include "widgets.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace theme;

namespace {

// One verdict on the session: the words in the pill and the fill behind them. The screen draws the
// words in white, so a new fill has to contrast with white.
struct Rating {
    QString text;
    QColor pill;
};

Rating rating_for(double quote)
{
    if (quote >= 90)
        return {QStringLiteral("EXCELLENT"), GREEN};
    if (quote >= 75)
        return {QStringLiteral("GREAT JOB"), GREEN};
    if (quote >= 60)
        return {QStringLiteral("WELL DONE"), GOLD_DARK};
    return {QStringLiteral("KEEP PRACTICING"), GOLD_DARK};
}

// Builds one line of the statistics card, with the label at the left edge and the value at the
// right. The row belongs to `parent`, but the caller still has to add it to a layout.
QWidget *make_stat_row(const QString &label, const QString &value, const QColor &color,
                       QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(make_label(label, 14, false, TEXT_MEDIUM, row), 0, Qt::AlignVCenter);
    // Takes all spare width, so values of different lengths line up at the right edge of the card.
    layout->addStretch(1);
    QLabel *value_label = make_label(value, 15, true, color, row);
    // Label and value read as one statistic: "Success Rate: 80.0%".
    make_accessible_item(row, label + QStringLiteral(": ") + value);
    layout->addWidget(value_label, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// Replaces the current screen with the results. The old screen is cleared before the new root is
// made, then the widgets are added from top to bottom, so the order of the calls is the order on
// screen.
void QuorviaApp::show_results()
{
    _clear();
    screen = QStringLiteral("results");

    QWidget *root = _new_screen_root();
    // The cast is unchecked: it relies on the root from _new_screen_root() carrying a QVBoxLayout.
    auto *stack = static_cast<QVBoxLayout *>(root->layout());

    // Without a logo its spacing is left out as well, and the headline moves up.
    if (logo_medium) {
        add_centred(stack, make_logo(*logo_medium, root), {.above = 10, .below = 14});
    }

    // Computed once and used for both the pill and the Success Rate row, so the two can't
    // disagree.
    const double quote = session.success_quote();
    const Rating rating = rating_for(quote);

    add_centred(stack, make_label(QStringLiteral("TRAINING COMPLETE"), 36, true, TEAL, root), {});

    auto *pill = new RoundedBox(rating.pill, 14, {}, 0, root);
    auto *pill_layout = new QHBoxLayout(pill);
    pill_layout->setContentsMargins(18, 6, 18, 6);
    pill_layout->addWidget(make_label(rating.text, 13, true, WHITE, pill), 0, Qt::AlignCenter);
    add_centred(stack, pill, {.above = 8, .below = 18});

    auto *score_block = new QWidget(root);
    auto *score_stack = new QVBoxLayout(score_block);
    score_stack->setContentsMargins(0, 0, 0, 0);
    score_stack->setSpacing(0);
    score_stack->addWidget(
        make_label(QStringLiteral("FINAL SCORE"), 12, true, TEXT_LIGHT, score_block), 0,
        Qt::AlignHCenter);
    QLabel *score = make_label(QString::number(session.score), 68, true, TEAL, score_block);
    // Caption and number are two labels; the block gives a screen reader one text for both, such
    // as "Final score: 42".
    make_accessible_item(score_block, QStringLiteral("Final score: %1").arg(session.score));
    score_stack->addWidget(score, 0, Qt::AlignHCenter);
    add_centred(stack, score_block, {.below = 14});

    auto *card = new RoundedBox(CARD_COLOR, 16, CARD_BORDER, 1, root);
    auto *rows = new QVBoxLayout(card);
    // 16 above and below the inner area plus 4 around every row.
    rows->setContentsMargins(24, 20, 24, 20);
    rows->setSpacing(8);
    // A generic lambda, so that each count keeps its own type, the container's size included, and
    // QString::number picks the matching overload.
    const auto count = [](auto value) { return QString::number(value); };
    rows->addWidget(make_stat_row(QStringLiteral("Total Questions"), count(all_questions.size()),
                                  TEXT_DARK, card));
    rows->addWidget(make_stat_row(QStringLiteral("Total Answered"), count(session.total_answered),
                                  TEXT_DARK, card));
    rows->addWidget(make_stat_row(QStringLiteral("Rounds Played"), count(session.round_number),
                                  TEXT_DARK, card));
    rows->addWidget(make_stat_row(QStringLiteral("Correct Answers"), count(session.total_correct),
                                  TEXT_DARK, card));
    rows->addWidget(make_stat_row(QStringLiteral("Wrong Answers"), count(session.total_wrong),
                                  TEXT_DARK, card));
    // The green limit of 70 is separate from the rating cut-offs: at 72 this value is green while
    // the pill says WELL DONE in GOLD_DARK.
    rows->addWidget(make_stat_row(QStringLiteral("Success Rate"),
                                  quote_one_decimal(quote) + QLatin1Char('%'),
                                  quote >= 70 ? GREEN : TEXT_DARK, card));
    // A best streak of 5 or more is set in gold; 4 stays in the plain text colour.
    rows->addWidget(make_stat_row(QStringLiteral("Best Streak"), count(session.best_streak),
                                  session.best_streak >= 5 ? GOLD_DARK : TEXT_DARK, card));
    add_stretched(stack, card, {.above = 6, .below = 18, .left = 80, .right = 80});

    auto *again = new QPushButton(QStringLiteral("START NEW SESSION"), root);
    again->setObjectName(QStringLiteral("startNewSession"));
    again->setFont(theme::font(16, true));
    again->setFixedSize(300, 52);
    // Neither Tab nor a click gives the button the keyboard focus, so key presses don't go to it.
    again->setFocusPolicy(Qt::NoFocus);
    again->setCursor(Qt::PointingHandCursor);
    again->setAccessibleName(again->text());
    again->setAccessibleDescription(QStringLiteral("Returns to the welcome screen"));
    connect(again, &QPushButton::clicked, this, &QuorviaApp::show_welcome);
    add_centred(stack, again, {});
    stack->addStretch(1);
}
