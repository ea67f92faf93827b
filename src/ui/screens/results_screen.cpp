// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/results_screen.h"

#include "access/accessibility.h"
#include "access/keyboard_path.h"
#include "access/spoken_text.h"
#include "quote_format.h"
#include "scoring_rules.h"
#include "screens/screen_widget.h"
#include "widgets/action_button.h"
#include "widgets/labels.h"
#include "widgets/rounded_box.h"
#include "widgets/stack_layout.h"
#include "widgets/theme.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace theme;

namespace {

// How a rating appears on the pill; the text is used again in the name a screen reader reads on
// arrival.
struct RatingLook {
    QString text;
    Color pill;
};

// KeepPracticing leaves the switch and shares the final return, so a value outside the listed
// ratings would also get a usable look. With no default case, compilers can warn when a new rating
// is not handled here.
RatingLook rating_look(Rating rating)
{
    switch (rating) {
    case Rating::Excellent:
        return {QStringLiteral("EXCELLENT"), GREEN};
    case Rating::GreatJob:
        return {QStringLiteral("GREAT JOB"), GREEN};
    case Rating::WellDone:
        return {QStringLiteral("WELL DONE"), GOLD_DARK};
    case Rating::KeepPracticing:
        break;
    }
    return {QStringLiteral("KEEP PRACTICING"), GOLD_DARK};
}

// Builds one line of the statistics card. The spoken form set on the row matters beyond the row
// itself: the constructor reads it back to put together the description of the whole screen.
QWidget *make_stat_row(Statistic statistic, const QString &label, const QString &value, Color color,
                       QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(make_label(label, 14, false, TEXT_MEDIUM, row), 0, Qt::AlignVCenter);
    // Pushes the label to the left edge and the value to the right, so the values line up in a
    // column at the right.
    layout->addStretch(1);
    QLabel *value_label = make_label(value, 15, true, color, row);
    // Label and value read as one statistic: "Success rate, 80.0 percent".
    make_accessible_item(row, spoken_statistic(statistic, value));
    layout->addWidget(value_label, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// Reads everything from the session while it is built and keeps no reference to it, so the figures
// are those of this moment and do not follow later changes to the session.
ResultsScreen::ResultsScreen(const TrainingSession &session, int bank_size,
                             const std::optional<QPixmap> &logo, QWidget *frame)
    : ScreenWidget(frame)
{
    QVBoxLayout *stack = this->stack();
    QWidget *root = this;

    if (logo)
        add_spaced(stack, make_logo(*logo, root), {.above = 10, .below = 14}, Qt::AlignHCenter);

    const double quote = session.success_quote();
    // The rating, the Success Rate text and that row's colour all start from this one quote. The
    // rating and the colour use it as the session gives it, not the one-decimal text.
    const RatingLook rating = rating_look(rating_for(quote));

    add_spaced(stack, make_label(QStringLiteral("TRAINING COMPLETE"), 36, true, TEAL, root), {},
               Qt::AlignHCenter);

    auto *pill = new RoundedBox(rating.pill, 14, {}, 0, root);
    auto *pill_layout = new QHBoxLayout(pill);
    pill_layout->setContentsMargins(18, 6, 18, 6);
    pill_layout->addWidget(make_label(rating.text, 13, true, WHITE, pill), 0, Qt::AlignCenter);
    add_spaced(stack, pill, {.above = 8, .below = 18}, Qt::AlignHCenter);

    auto *score_block = new QWidget(root);
    auto *score_stack = new QVBoxLayout(score_block);
    score_stack->setContentsMargins(0, 0, 0, 0);
    score_stack->setSpacing(0);
    score_stack->addWidget(
        make_label(QStringLiteral("FINAL SCORE"), 12, true, TEXT_LIGHT, score_block), 0,
        Qt::AlignHCenter);
    QLabel *score = make_label(QString::number(session.score()), 68, true, TEAL, score_block);
    // Must come before the statistics are gathered at the end, where this block's accessible name
    // becomes the first entry.
    make_accessible_item(score_block,
                         spoken_statistic(Statistic::FinalScore, QString::number(session.score())));
    score_stack->addWidget(score, 0, Qt::AlignHCenter);
    add_spaced(stack, score_block, {.below = 14}, Qt::AlignHCenter);

    auto *card = new RoundedBox(CARD_COLOR, 16, CARD_BORDER, 1, root);
    auto *rows = new QVBoxLayout(card);
    // 16 above and below the inner area plus 4 around every row.
    rows->setContentsMargins(24, 20, 24, 20);
    // The 4 below one row and the 4 above the next, 8 between neighbours.
    rows->setSpacing(8);
    // Rows appear in the order of the calls. `auto value` lets the counts keep their own number
    // types, and each is turned into text here.
    const auto add_row = [&](Statistic statistic, const QString &label, auto value, Color color) {
        rows->addWidget(make_stat_row(statistic, label, QString::number(value), color, card));
    };
    add_row(Statistic::TotalQuestions, QStringLiteral("Total Questions"), bank_size, TEXT_DARK);
    add_row(Statistic::TotalAnswered, QStringLiteral("Total Answered"), session.total_answered(),
            TEXT_DARK);
    add_row(Statistic::RoundsPlayed, QStringLiteral("Rounds Played"), session.round_number(),
            TEXT_DARK);
    add_row(Statistic::CorrectAnswers, QStringLiteral("Correct Answers"), session.total_correct(),
            TEXT_DARK);
    add_row(Statistic::WrongAnswers, QStringLiteral("Wrong Answers"), session.total_wrong(),
            TEXT_DARK);
    // Added without add_row, which takes a number: this value is already text, with one decimal
    // and a percent sign.
    rows->addWidget(make_stat_row(Statistic::SuccessRate, QStringLiteral("Success Rate"),
                                  quote_one_decimal(quote) + QLatin1Char('%'),
                                  quote >= SUCCESS_RATE_GOOD_FROM ? GREEN : TEXT_DARK, card));
    // Gold from BEST_STREAK_GOOD_FROM on, otherwise the same dark colour as the plain counts.
    add_row(Statistic::BestStreak, QStringLiteral("Best Streak"), session.best_streak(),
            session.best_streak() >= BEST_STREAK_GOOD_FROM ? GOLD_DARK : TEXT_DARK);
    add_spaced(stack, card, {.above = 6, .below = 18, .left = 80, .right = 80});

    QPushButton *again =
        make_button(START_NEW_SESSION_BUTTON, QStringLiteral("START NEW SESSION"), root);
    again->setAccessibleDescription(QStringLiteral("Returns to the welcome screen"));
    // The screen only passes the request on; it neither resets the session nor changes the screen
    // itself.
    connect(again, &QPushButton::clicked, this, &ResultsScreen::new_session_requested);
    add_spaced(stack, again, {}, Qt::AlignHCenter);
    stack->addStretch(1);

    make_keyboard_stop(again, START_NEW_SESSION_BUTTON.radius);
    // Arriving, a screen reader reads the heading and the rating, then the final score and the
    // statistics below them, which the group's description holds: a screen reader reads a focused
    // group's description, not the texts inside it.
    QStringList statistics{score_block->accessibleName()};
    // Direct children only: the labels inside each row are widgets too, and a full search would
    // add an entry for each of them. Children are listed in the order they were created, so the
    // rows are read from Total Questions down to Best Streak, after the final score. A row added
    // to the card without an accessible name would put an empty entry here.
    for (const QWidget *row : card->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        statistics.append(row->accessibleName());
    make_accessible_group(root, QStringLiteral("TRAINING COMPLETE, ") + rating.text,
                          spoken_sentences(statistics));
    // The focus is meant for the whole screen rather than the button, so the result is read before
    // the way to a new session.
    focus_on_arrival(root);
}
