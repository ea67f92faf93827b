// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/question_screen.h"

#include "access/accessibility.h"
#include "access/announce.h"
#include "access/keyboard_path.h"
#include "access/spoken_text.h"
#include "quote_format.h"
#include "scoring_rules.h"
#include "screens/answer_button.h"
#include "screens/card_fitter.h"
#include "screens/card_geometry.h"
#include "screens/question_label.h"
#include "screens/screen_widget.h"
#include "widgets/labels.h"
#include "widgets/progress_track.h"
#include "widgets/rounded_box.h"
#include "widgets/stack_layout.h"
#include "widgets/theme.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using namespace theme;
using namespace card_geometry;

namespace {

// One statistic of the header: a caption over its value, on a grey (or, highlighted, gold)
// rounded badge, read as one item ("Score, 35"). Badges are added from left to right, so screen
// readers list them in the order they are seen.
void add_stat_badge(QWidget *parent, Statistic statistic, const QString &label,
                    const QString &value, Color color, bool highlight = false, bool big = false)
{
    // GOLD_BG marks a highlighted badge; the value's own colour comes from the caller and does not
    // depend on the highlight.
    auto *badge = new RoundedBox(highlight ? GOLD_BG : BADGE_GREY, 10, {}, 0, parent);
    QVBoxLayout *inner = bare_stack(badge);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->addWidget(make_label(label, 9, true, TEXT_LIGHT, badge), 0, Qt::AlignHCenter);
    inner->addWidget(make_label(value, big ? 20 : 17, true, color, badge), 0, Qt::AlignHCenter);
    make_accessible_item(badge, spoken_statistic(statistic, value));
    // The cast is unchecked: `parent` must already have a QHBoxLayout when the first badge is
    // added, as build_stats_header() arranges.
    static_cast<QHBoxLayout *>(parent->layout())->addWidget(badge, 0, Qt::AlignVCenter);
}

AnswerButton *make_answer_button(int index, const QString &answer, QWidget *parent)
{
    auto *button = new AnswerButton(answer_letter(index), answer, parent);
    // Every button starts as "idle"; show_answer_outcome() later replaces this with "correct",
    // "wrong" or "muted".
    button->setProperty("outcome", QStringLiteral("idle"));
    button->setFont(theme::font(ANSWER_PIXEL_SIZE, false));
    button->setFixedHeight(ANSWER_BUTTON_HEIGHT);
    // Ignored across: the row decides the width, so a long answer cannot widen the card. The
    // answer is fitted to the button instead of the button to the answer.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus); // the screen makes it a keyboard stop
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(spoken_answer(index, answer));
    return button;
}

// A style sheet rule that depends on a property is evaluated when the widget is polished, and
// changing the property alone does not repeat that. Unpolishing and polishing again makes the new
// outcome show.
void set_outcome(QPushButton *button, const char *outcome)
{
    button->setProperty("outcome", QString::fromLatin1(outcome));
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace

// The three parts are built from top to bottom, each adding itself to the screen's stack, so the
// order of the calls is the order on screen. The session is kept by reference because
// show_answer_outcome() reads it again later; the header and the learned progress are read once
// here and are not refreshed by an outcome.
QuestionScreen::QuestionScreen(const TrainingSession &session, int bank_size,
                               const std::optional<QPixmap> &logo, bool show_correct,
                               QWidget *frame)
    : ScreenWidget(frame), m_session(session), m_show_correct(show_correct)
{
    build_stats_header(logo);
    build_progress_card(bank_size);
    build_question_card();
}

void QuestionScreen::build_stats_header(const std::optional<QPixmap> &logo)
{
    // The small logo at the left; the five badges, left to right, against the right edge.
    auto *header = new RoundedBox(CARD_COLOR, 14, CARD_BORDER, 1, this);
    header->setFixedHeight(HEADER_HEIGHT);
    auto *header_row = new QHBoxLayout(header);
    header_row->setContentsMargins(18, 10, 18, 10);
    header_row->setSpacing(0);
    if (logo) {
        header_row->addWidget(make_logo(*logo, header), 0, Qt::AlignVCenter);
        header_row->addSpacing(14);
    }
    // Takes all spare width, so the badges stay at the right edge with or without a logo.
    header_row->addStretch(1);
    auto *badges = new QWidget(header);
    auto *badge_row = new QHBoxLayout(badges);
    badge_row->setContentsMargins(5, 0, 5, 0);
    badge_row->setSpacing(10);
    header_row->addWidget(badges, 0, Qt::AlignVCenter);

    const TrainingSession &session = m_session;
    add_stat_badge(badges, Statistic::Score, QStringLiteral("SCORE"),
                   QString::number(session.score()), TEAL, false, true);
    // The streak is the one badge that can turn gold, once it reaches STREAK_HIGHLIGHT_FROM; the
    // score is the one with the larger digits.
    add_stat_badge(badges, Statistic::Streak, QStringLiteral("STREAK"),
                   QString::number(session.streak()), GOLD_DARK,
                   session.streak() >= STREAK_HIGHLIGHT_FROM);
    add_stat_badge(badges, Statistic::Correct, QStringLiteral("CORRECT"),
                   QString::number(session.total_correct()), GREEN);
    add_stat_badge(badges, Statistic::Wrong, QStringLiteral("WRONG"),
                   QString::number(session.total_wrong()), RED);
    add_stat_badge(badges, Statistic::Quote, QStringLiteral("QUOTE"),
                   quote_whole(session.success_quote()) + QLatin1Char('%'), TEXT_MEDIUM);
    add_spaced(stack(), header, {.below = HEADER_BELOW});
}

void QuestionScreen::build_progress_card(int bank_total)
{
    const int learned_count = m_session.learned_count();

    auto *progress = new RoundedBox(CARD_COLOR, 10, CARD_BORDER, 1, this);
    progress->setFixedHeight(PROGRESS_HEIGHT);
    auto *progress_row = new QHBoxLayout(progress);
    progress_row->setContentsMargins(16, 10, 16, 10);
    progress_row->setSpacing(0);
    QLabel *learned =
        make_label(QStringLiteral("LEARNED  %1 / %2").arg(learned_count).arg(bank_total), 11, true,
                   TEXT_MEDIUM, progress);
    learned->setAccessibleName(spoken_learned(learned_count, bank_total));
    progress_row->addWidget(learned, 0, Qt::AlignVCenter);
    progress_row->addSpacing(16);
    // An empty bank gives an empty track instead of a division by zero. The cast comes before the
    // division: 30 learned of 120 gives 0.25, where whole numbers would give 0.
    const double fraction = bank_total > 0 ? double(learned_count) / bank_total : 0.0;
    progress_row->addWidget(new ProgressTrack(fraction, 12, TEAL, PROGRESS_TRACK, progress), 1,
                            Qt::AlignVCenter);
    add_spaced(stack(), progress, {.below = PROGRESS_BELOW});
}

void QuestionScreen::build_question_card()
{
    const QuestionProgress &question = m_session.current_question();

    // The question card takes the rest of the height.
    auto *card = new RoundedBox(CARD_COLOR, 18, CARD_BORDER, 1, this);
    QVBoxLayout *card_stack = bare_stack(card);

    auto *banner = new RoundedBox(TEAL_BG, 12, {}, 0, card);
    auto *banner_layout = new QHBoxLayout(banner);
    banner_layout->setContentsMargins(BANNER_PADDING_X, BANNER_PADDING_Y, BANNER_PADDING_X,
                                      BANNER_PADDING_Y);
    // The session counts its questions from 0 and the banner from 1: index 4 in a round of 20
    // reads "QUESTION 5 OF 20". The spoken name below adds the same 1, so both must change
    // together.
    QLabel *round = make_label(QStringLiteral("ROUND %1   \u00b7   QUESTION %2 OF %3")
                                   .arg(m_session.round_number())
                                   .arg(m_session.current_index() + 1)
                                   .arg(m_session.current_round().size()),
                               BANNER_PIXEL_SIZE, true, TEAL, banner);
    round->setAccessibleName(spoken_round(m_session.round_number(), m_session.current_index() + 1,
                                          m_session.current_round().size()));
    banner_layout->addWidget(round);
    add_spaced(card_stack, banner, {.above = BANNER_ABOVE, .below = BANNER_BELOW},
               Qt::AlignHCenter);

    // Created empty and filled by show_slots(), which writes through m_per_q_label and therefore
    // needs the label to exist first. The same method refreshes it after a correct answer.
    m_per_q_label = make_label(QString(), SLOTS_PIXEL_SIZE, true, TEXT_LIGHT, card);
    show_slots(question.correct_count);
    add_spaced(card_stack, m_per_q_label, {.below = SLOTS_BELOW}, Qt::AlignHCenter);

    auto *text = new QuestionLabel(card);
    // Without this QLabel guesses the format, and a question holding something like "<b>" could be
    // shown as markup. It also keeps the label's normal drawing in line with its word-breaking
    // mode, which lays the text out as plain characters.
    text->setTextFormat(Qt::PlainText);
    text->setText(question.question);
    text->setFont(theme::font(QUESTION_PIXEL_SIZE, true));
    set_text_color(text, TEXT_DARK);
    text->setObjectName(QStringLiteral("questionText")); // found by the bank tool's measures
    // Wrapping makes the label's height depend on its width, which is capped below at
    // QUESTION_WRAP_WIDTH however wide the card grows.
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setMaximumWidth(QUESTION_WRAP_WIDTH);
    text->setAccessibleName(spoken_lines(question.question));
    add_spaced(card_stack, text,
               {.above = QUESTION_ABOVE,
                .below = QUESTION_BELOW,
                .left = QUESTION_SIDE,
                .right = QUESTION_SIDE});

    auto *button_row = new QWidget(card);
    auto *buttons = new QVBoxLayout(button_row);
    buttons->setContentsMargins(0, BUTTONS_PADDING, 0, BUTTONS_PADDING);
    buttons->setSpacing(BUTTON_SPACING);
    QList<QWidget *> reading_order;
    QStringList answers;
    // One index ties everything together: `i` picks the letter, the answer and the number that
    // answer_chosen() carries, and the button lands at position `i` of m_answer_buttons.
    // show_answer_outcome() relies on that when it compares positions with the outcome's choice
    // and correct answer. The question must have at least three answers.
    for (int i = 0; i < 3; ++i) {
        AnswerButton *button = make_answer_button(i, question.answers[i], button_row);
        connect(button, &QPushButton::clicked, this, [this, i] { Q_EMIT answer_chosen(i); });
        buttons->addWidget(button);
        m_answer_buttons.append(button);
        make_keyboard_stop(button, ANSWER_RADIUS);
        reading_order.append(button);
        answers.append(question.answers[i]);
    }
    // Set after the loop, since the order needs all three buttons to exist.
    set_reading_order(reading_order);
    // Arriving, a screen reader reads the question with its answers, from the group of answers.
    make_accessible_group(button_row, spoken_question_with_answers(question.question, answers));
    focus_on_arrival(button_row);
    add_spaced(card_stack, button_row,
               {.below = BUTTONS_BELOW, .left = BUTTONS_SIDE, .right = BUTTONS_SIDE});

    // Holds the hint until an answer is scored; show_answer_outcome() then writes the outcome into
    // the same label, in the same place.
    m_feedback = make_label(QStringLiteral("Click an answer or press  A   B   C"),
                            FEEDBACK_PIXEL_SIZE, false, TEXT_LIGHT, card);
    make_spoken_line(m_feedback);
    m_feedback->setAccessibleName(spoken_answer_hint());
    add_spaced(card_stack, m_feedback, {.above = FEEDBACK_ABOVE, .below = FEEDBACK_BELOW},
               Qt::AlignHCenter);
    // Height the texts do not need gathers at the bottom, which keeps the banner, question and
    // answers together at the top.
    card_stack->addStretch(1);

    // Texts too large for the card are fitted to it, now and whenever the window is resized.
    m_fitter = new CardFitter(card, text, m_answer_buttons,
                              {question.question, question.answers, question.correct});
    // The header and the progress card have fixed heights, so a change in the window's height goes
    // to this card, where the fitter watches for it.
    stack()->addWidget(card, 1);
}

void QuestionScreen::show_slots(int correct_count)
{
    // The required number is needed only for the spoken sentence; the visible slots come ready
    // made from the session.
    const int required = m_session.required_correct();
    m_per_q_label->setText(QStringLiteral("THIS QUESTION   ") +
                           m_session.slots_text(correct_count));
    // Read as a sentence instead of the row of 1s and 0s.
    m_per_q_label->setAccessibleName(spoken_slots(correct_count, required));
}

// Call this after the session has scored the answer but before it moves to another question: the
// new slot count is read from the session's current question, not from `outcome`. The feedback
// text is set first, then announced, and only then are the buttons disabled.
void QuestionScreen::show_answer_outcome(const AnswerOutcome &outcome)
{
    if (outcome.is_correct) {
        show_slots(m_session.current_question().correct_count);
        QString text = QStringLiteral("CORRECT   +%1 pts").arg(outcome.gained);
        // With gained 15 and bonus 5 the line reads "CORRECT   +15 pts   (streak bonus +5)"; with
        // bonus 0 the bracket is left out.
        if (outcome.bonus > 0)
            text += QStringLiteral("   (streak bonus +%1)").arg(outcome.bonus);
        m_feedback->setText(text);
        set_text_color(m_feedback, GREEN);
    } else {
        // The slots are left as they were after a wrong answer. When the correct answer may be
        // shown, its letter is named, so index 1 gives "WRONG   Correct answer: B".
        m_feedback->setText(m_show_correct ? QStringLiteral("WRONG   Correct answer: ") +
                                                 answer_letter(outcome.correct)
                                           : QStringLiteral("WRONG"));
        set_text_color(m_feedback, RED);
    }

    // Read out now. An answer button that holds the focus is about to be disabled, and the
    // control the focus would then pass to be read over the outcome: the outcome takes the
    // focus first.
    const bool answer_has_focus = std::find(m_answer_buttons.cbegin(), m_answer_buttons.cend(),
                                            window()->focusWidget()) != m_answer_buttons.cend();
    announce(m_feedback, spoken_outcome(outcome, m_show_correct), answer_has_focus);
    // Say A (0) was chosen and C (2) is correct. With m_show_correct, A becomes "wrong", B "muted"
    // and C "correct". Without it C is muted like B, so the colours do not give away what the
    // feedback line keeps back. After a correct answer its button is "correct" and the other two
    // are muted, whatever the setting.
    for (int i = 0; i < m_answer_buttons.size(); ++i) {
        QPushButton *button = m_answer_buttons[i];
        if (i == outcome.correct && (outcome.is_correct || m_show_correct))
            set_outcome(button, "correct");
        else if (i == outcome.choice && !outcome.is_correct)
            set_outcome(button, "wrong");
        else
            set_outcome(button, "muted");
        // A disabled button emits no clicked(), so the mouse cannot send answer_chosen() a second
        // time for this question.
        button->setEnabled(false);
    }
}
