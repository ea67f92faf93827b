// The question screen: statistics header, learned progress, the question and its answers, and
// the outcome of an answer shown in place.
#include "quorvia_app.h"

#include "accessible_item.h"
#include "quote_format.h"
#include "theme.h"
#include "widgets.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>

using namespace theme;

namespace {

// Indexed by answer position, 0 to 2, for the button texts, their accessible names and the
// revealed answer. Nothing checks the index, so a question may have at most three answers.
const QString LETTERS[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// Passing `parent` to the constructor installs the layout on it, so `parent` must not have a
// layout yet. The zeros replace the style's default margins and spacing: all gaps come from what
// the caller adds.
QVBoxLayout *bare_stack(QWidget *parent)
{
    auto *stack = new QVBoxLayout(parent);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    return stack;
}

// What a screen reader reads for the mastery slots label instead of the row of 1s and 0s.
QString slots_accessible_name(int correct_count, int required_correct)
{
    // The count is capped, so a question answered correctly 4 times with 3 required reads "3 of
    // 3", not "4 of 3".
    return QStringLiteral("This question: %1 of %2 correct answers")
        .arg(qMin(correct_count, required_correct))
        .arg(required_correct);
}

// Qt does not re-evaluate style rules that depend on a dynamic property when the property changes.
// Unpolishing and polishing makes the style look at the button again; without it the old look
// could stay.
void set_outcome(QPushButton *button, const char *outcome)
{
    button->setProperty("outcome", QString::fromLatin1(outcome));
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace

// Builds the screen anew from the session's present state, top to bottom: header, progress,
// question card. The labels and buttons that an answer changes are kept in per_q_label, _feedback
// and answer_buttons, through which _show_answer_outcome updates them in place.
void QuorviaApp::_show_question()
{
    _clear();
    screen = QStringLiteral("quiz");

    const QuestionProgress &question = session.current_question();
    const int bank_total = static_cast<int>(all_questions.size());
    const double quote = session.success_quote();

    QWidget *root = _new_screen_root();
    // The cast is unchecked: the root must come with a QVBoxLayout already installed.
    auto *stack = static_cast<QVBoxLayout *>(root->layout());

    // Header card: small logo at the left, five badges from the right edge.
    auto *header = new RoundedBox(CARD_COLOR, 14, CARD_BORDER, 1, root);
    header->setFixedHeight(82);
    auto *header_row = new QHBoxLayout(header);
    header_row->setContentsMargins(18, 10, 18, 10);
    header_row->setSpacing(0);
    if (logo_small) {
        header_row->addWidget(make_logo(*logo_small, header), 0, Qt::AlignVCenter);
        header_row->addSpacing(14);
    }
    // Takes up the free width, so the badges stay at the right with or without a logo.
    header_row->addStretch(1);
    auto *badges = new QWidget(header);
    // Must exist before the first _stat_badge call, which finds this row again through the
    // parent's layout.
    auto *badge_row = new QHBoxLayout(badges);
    badge_row->setContentsMargins(5, 0, 5, 0);
    badge_row->setSpacing(10);
    header_row->addWidget(badges, 0, Qt::AlignVCenter);
    // The calls run from right to left: QUOTE is made first and ends rightmost, SCORE last and
    // leftmost. Reordering them reorders the header.
    _stat_badge(badges, QStringLiteral("QUOTE"), quote_whole(quote) + QLatin1Char('%'),
                TEXT_MEDIUM);
    _stat_badge(badges, QStringLiteral("WRONG"), QString::number(session.total_wrong), RED);
    _stat_badge(badges, QStringLiteral("CORRECT"), QString::number(session.total_correct), GREEN);
    // The badge is highlighted from a streak of 3 on: 2 is still grey, 3 is gold.
    _stat_badge(badges, QStringLiteral("STREAK"), QString::number(session.streak), GOLD_DARK,
                session.streak >= 3);
    _stat_badge(badges, QStringLiteral("SCORE"), QString::number(session.score), TEAL, false, true);
    add_stretched(stack, header, {.below = 12});

    // Progress card.
    auto *progress = new RoundedBox(CARD_COLOR, 10, CARD_BORDER, 1, root);
    progress->setFixedHeight(44);
    auto *progress_row = new QHBoxLayout(progress);
    progress_row->setContentsMargins(16, 10, 16, 10);
    progress_row->setSpacing(0);
    QLabel *learned =
        make_label(QStringLiteral("LEARNED  %1 / %2").arg(session.learned_count).arg(bank_total),
                   11, true, TEXT_MEDIUM, progress);
    // Replaces the spaced capitals and the slash with a phrase that can be read aloud.
    learned->setAccessibleName(
        QStringLiteral("Learned: %1 of %2 questions").arg(session.learned_count).arg(bank_total));
    progress_row->addWidget(learned, 0, Qt::AlignVCenter);
    progress_row->addSpacing(16);
    // An empty bank gives an empty track instead of a division by zero. The cast keeps the
    // fraction: 3 of 12 is 0.25, where integer division would give 0.
    const double fraction = bank_total > 0 ? double(session.learned_count) / bank_total : 0.0;
    progress_row->addWidget(new ProgressTrack(fraction, 12, TEAL, PROGRESS_TRACK, progress), 1,
                            Qt::AlignVCenter);
    add_stretched(stack, progress, {.below = 12});

    // Question card, taking the rest of the height.
    auto *card = new RoundedBox(CARD_COLOR, 18, CARD_BORDER, 1, root);
    QVBoxLayout *card_stack = bare_stack(card);

    auto *banner = new RoundedBox(TEAL_BG, 12, {}, 0, card);
    auto *banner_layout = new QHBoxLayout(banner);
    banner_layout->setContentsMargins(16, 6, 16, 6);
    // current_index counts from 0, so the first question of a round of 12 reads "QUESTION 1 OF
    // 12".
    banner_layout->addWidget(make_label(QStringLiteral("ROUND %1   \u00b7   QUESTION %2 OF %3")
                                            .arg(session.round_number)
                                            .arg(session.current_index + 1)
                                            .arg(session.current_round.size()),
                                        11, true, TEAL, banner));
    add_centred(card_stack, banner, {.above = 20, .below = 6});

    // Kept in a member because a correct answer changes both its text and its accessible name.
    per_q_label =
        make_label(QStringLiteral("THIS QUESTION   ") + _slots_text(question.correct_count), 10,
                   true, TEXT_LIGHT, card);
    per_q_label->setAccessibleName(
        slots_accessible_name(question.correct_count, session.required_correct));
    add_centred(card_stack, per_q_label, {.below = 10});

    QLabel *text = make_label(question.question, 22, true, TEXT_DARK, card);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setMaximumWidth(760);
    text->setAccessibleName(question.question);
    add_stretched(card_stack, text, {.above = 4, .below = 26, .left = 40, .right = 40});

    auto *button_row = new QWidget(card);
    auto *buttons = new QVBoxLayout(button_row);
    buttons->setContentsMargins(0, 5, 0, 5);
    buttons->setSpacing(10);
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
        auto *button = new QPushButton(
            literal_button_text(
                QStringLiteral("   %1     %2").arg(LETTERS[i], question.answers[i])),
            button_row);
        // Set right after creation, before the button is first styled, so it needs no set_outcome.
        button->setProperty("outcome", QStringLiteral("idle"));
        button->setFont(theme::font(16, false));
        button->setFixedHeight(58);
        // Ignoring the width hint lets the layout alone set the width: a long answer cannot force
        // the card or the window wider.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Neither a click nor Tab gives a button the focus, so Space has no answer to press by
        // accident.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        // An empty answer is named by its letter alone, without a dangling colon.
        button->setAccessibleName(
            question.answers[i].isEmpty()
                ? QStringLiteral("Answer %1").arg(LETTERS[i])
                : QStringLiteral("Answer %1: %2").arg(LETTERS[i], question.answers[i]));
        // The lambda copies this value; the loop variable no longer exists when a click arrives.
        const int choice = static_cast<int>(i);
        connect(button, &QPushButton::clicked, this, [this, choice] { _select_answer(choice); });
        buttons->addWidget(button);
        // Appended in answer order: _show_answer_outcome treats the list index as the answer
        // index, which holds only if the list is empty before this loop.
        answer_buttons.append(button);
    }
    add_stretched(card_stack, button_row, {.below = 12, .left = 48, .right = 48});

    // Starts as a hint; the same label later shows the outcome.
    _feedback = make_label(QStringLiteral("Click an answer or press  A   B   C"), 12, false,
                           TEXT_LIGHT, card);
    _feedback->setAccessibleName(_feedback->text());
    add_centred(card_stack, _feedback, {.above = 10, .below = 18});
    // Collects spare height below the feedback line, keeping the rows above together.
    card_stack->addStretch(1);

    // The header and progress cards have fixed heights, so this stretch hands extra window height
    // to the question card.
    stack->addWidget(card, 1);
}

// `parent` must already have a QHBoxLayout, as the cast below is unchecked. `highlight` changes
// only the background, `big` only the size of the value.
void QuorviaApp::_stat_badge(QWidget *parent, const QString &label, const QString &value,
                             const QColor &color, bool highlight, bool big)
{
    auto *badge = new RoundedBox(highlight ? GOLD_BG : BADGE_GREY, 10, {}, 0, parent);
    QVBoxLayout *inner = bare_stack(badge);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->addWidget(make_label(label, 9, true, TEXT_LIGHT, badge), 0, Qt::AlignHCenter);
    QLabel *value_label = make_label(value, big ? 20 : 17, true, color, badge);
    // "SCORE" and "35" read as one statistic: "Score: 35".
    make_accessible_item(badge,
                         label.left(1) + label.mid(1).toLower() + QStringLiteral(": ") + value);
    inner->addWidget(value_label, 0, Qt::AlignHCenter);
    // Each badge goes against the right edge of the free space: left of those made before it.
    static_cast<QHBoxLayout *>(parent->layout())->insertWidget(0, badge, 0, Qt::AlignVCenter);
    // Screen readers list children in their stacking order: lowest first reads left to right.
    badge->lower();
}

// Expects the answer to be scored already and its question to be still the current one. The
// outcome's `choice` and `correct` are positions in answer_buttons.
void QuorviaApp::_show_answer_outcome(const AnswerOutcome &outcome)
{
    if (outcome.is_correct) {
        if (per_q_label) {
            // Read again from the session, since the count drawn with the screen predates this
            // answer. A wrong answer leaves the label as it was.
            const int correct_count = session.current_question().correct_count;
            per_q_label->setText(QStringLiteral("THIS QUESTION   ") + _slots_text(correct_count));
            per_q_label->setAccessibleName(
                slots_accessible_name(correct_count, session.required_correct));
        }
        QString text = QStringLiteral("CORRECT   +%1 pts").arg(outcome.gained);
        // With 15 gained and a bonus of 5 the line reads "CORRECT   +15 pts   (streak bonus +5)";
        // without a bonus the bracket is left out.
        if (outcome.bonus > 0)
            text += QStringLiteral("   (streak bonus +%1)").arg(outcome.bonus);
        _feedback->setText(text);
        set_text_color(_feedback, GREEN);
    } else {
        // The right letter appears only when revealing is on; the button loop below follows the
        // same rule.
        _feedback->setText(m_show_correct ? QStringLiteral("WRONG   Correct answer: ") +
                                                LETTERS[outcome.correct]
                                          : QStringLiteral("WRONG"));
        set_text_color(_feedback, RED);
    }

    // Say A (0) was chosen and C (2) is right. With revealing on, A becomes "wrong", B "muted" and
    // C "correct". With it off, C is "muted" like B, so its look does not give the answer away.
    // After a right answer the chosen button takes the first branch.
    for (int i = 0; i < answer_buttons.size(); ++i) {
        QPushButton *button = answer_buttons[i];
        if (i == outcome.correct && (outcome.is_correct || m_show_correct))
            set_outcome(button, "correct");
        else if (i == outcome.choice && !outcome.is_correct)
            set_outcome(button, "wrong");
        else
            set_outcome(button, "muted");
        // Stops further clicks on every button, the chosen one included.
        button->setEnabled(false);
    }
    // Read out once the whole outcome is in place.
    announce(_feedback);
}

QString QuorviaApp::_slots_text(int correct_count) const
{
    // slots_text takes the required number first. Both arguments are integers, so swapping them
    // would still compile.
    return slots_text(session.required_correct, correct_count);
}
