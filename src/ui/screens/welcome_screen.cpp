// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/welcome_screen.h"

#include "access/accessibility.h"
#include "access/keyboard_path.h"
#include "access/spoken_text.h"
#include "scoring_rules.h"
#include "screens/screen_widget.h"
#include "widgets/action_button.h"
#include "widgets/labels.h"
#include "widgets/link_label.h"
#include "widgets/rounded_box.h"
#include "widgets/stack_layout.h"
#include "widgets/step_slider.h"
#include "widgets/theme.h"
#include "widgets/website_link.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace theme;

namespace {

// Builds the welcome screen from top to bottom and turns its button and slider into signals. The
// constructor adds the widgets to the base class's stack in the order they are seen, and
// build_mastery_card contributes the card with the slider and its number. Pressing the button or
// moving the slider only emits a signal: no session is started here, and the level lives in the
// slider and its label alone. The number follows a move of the slider only when show_level is
// called.
QWidget *make_pill(const QString &text, QWidget *parent)
{
    auto *pill = new RoundedBox(TEAL_BG, 14, {}, 0, parent);
    auto *layout = new QHBoxLayout(pill);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->addWidget(make_label(text, 12, true, TEAL, pill));
    return pill;
}

QWidget *make_pill_row(int question_count, QWidget *parent)
{
    auto *pill_row = new QWidget(parent);
    auto *pills = new QHBoxLayout(pill_row);
    pills->setContentsMargins(5, 0, 5, 0);
    pills->setSpacing(10);
    for (const QString &text : {QString::number(question_count) + QStringLiteral(" questions"),
                                QStringLiteral("random order"), QStringLiteral("score & streaks"),
                                QStringLiteral("self-paced")})
        pills->addWidget(make_pill(text, pill_row), 0, Qt::AlignVCenter);
    return pill_row;
}

} // namespace

WelcomeScreen::WelcomeScreen(int question_count, int level, const std::optional<QPixmap> &logo,
                             QWidget *frame)
    : ScreenWidget(frame)
{
    // The local hides the member function of the same name, so `this->` is needed to reach the
    // function in its own initialiser.
    QVBoxLayout *stack = this->stack();
    QWidget *shell = this;

    // Without a logo its spacing goes too, so no empty 10 + 20 is left above the title.
    if (logo)
        add_spaced(stack, make_logo(*logo, shell), {.above = 10, .below = 20}, Qt::AlignHCenter);
    add_spaced(stack, make_label(QStringLiteral("Quorvia"), 48, true, TEAL, shell), {},
               Qt::AlignHCenter);
    add_spaced(
        stack,
        make_label(QStringLiteral("Interactive Exam Training"), 17, false, TEXT_MEDIUM, shell), {},
        Qt::AlignHCenter);
    add_spaced(stack, make_label(QStringLiteral("for free courses"), 15, false, TEXT_MEDIUM, shell),
               {.below = 4}, Qt::AlignHCenter);

    LinkLabel *link = make_website_link(shell);
    add_spaced(stack, link, {.below = 6}, Qt::AlignHCenter);

    auto *rule = new RoundedBox(GOLD, 2, {}, 0, shell);
    rule->setFixedSize(90, 3);
    add_spaced(stack, rule, {.above = 4, .below = 22}, Qt::AlignHCenter);

    add_spaced(stack, make_pill_row(question_count, shell), {.below = 22}, Qt::AlignHCenter);

    // Adds the card to the stack itself, so the place of this call puts it between the pills and
    // the button. It also sets m_slider, which the keyboard stops and the reading order below
    // need.
    build_mastery_card(level);

    QPushButton *start =
        make_button(START_TRAINING_BUTTON, QStringLiteral("START TRAINING"), shell);
    start->setAccessibleDescription(
        QStringLiteral("Starts a training session at the chosen mastery level"));
    // The signal carries no level; a receiver that needs it has to take it from level_changed or
    // slider().
    connect(start, &QPushButton::clicked, this, &WelcomeScreen::start_requested);
    add_spaced(stack, start, {}, Qt::AlignHCenter);

    QLabel *hint = make_label(QStringLiteral("Answer with mouse click or press  A  /  B  /  C"), 12,
                              false, TEXT_LIGHT, shell);
    hint->setAccessibleName(spoken_welcome_hint());
    add_spaced(stack, hint, {.above = 12}, Qt::AlignHCenter);
    // Takes up the spare height, so that the rows above stay together at the top in a tall window.
    stack->addStretch(1);

    make_keyboard_stop(link, 4);
    make_keyboard_stop(m_slider, 9);
    make_keyboard_stop(start, START_TRAINING_BUTTON.radius);
    set_reading_order({link, m_slider, start});
    // Arriving, a screen reader reads the screen's heading with the texts below it.
    make_accessible_group(shell,
                          QStringLiteral("Quorvia, Interactive Exam Training for free courses"));
    focus_on_arrival(shell);
}

void WelcomeScreen::build_mastery_card(int level)
{
    auto *card = new RoundedBox(CARD_COLOR, 14, CARD_BORDER, 1, this);
    auto *card_stack = new QVBoxLayout(card);
    card_stack->setContentsMargins(0, 0, 0, 0);
    card_stack->setSpacing(0);
    add_spaced(card_stack, make_label(QStringLiteral("MASTERY LEVEL"), 11, true, GOLD, card),
               {.above = 18, .below = 2}, Qt::AlignHCenter);
    QLabel *question =
        make_label(QStringLiteral("How many times must a question be answered correctly\n"
                                  "before it is marked as learned?"),
                   14, false, TEXT_DARK, card);
    // Centres the two lines within the label; the alignment given to the stack only centres the
    // label as a whole.
    question->setAlignment(Qt::AlignHCenter);
    add_spaced(card_stack, question, {.above = 4, .below = 14}, Qt::AlignHCenter);

    auto *slider_row = new QWidget(card);
    auto *row = new QHBoxLayout(slider_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *slider = new StepSlider(slider_row);
    slider->setObjectName(QStringLiteral("masterySlider"));
    slider->setRange(MIN_REQUIRED_CORRECT, MAX_REQUIRED_CORRECT);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setValue(level);
    slider->setAccessibleName(QStringLiteral("Mastery level"));
    slider->setAccessibleDescription(QStringLiteral(
        "How many times a question must be answered correctly before it is marked as learned"));
    auto *slider_box = new QVBoxLayout;
    slider_box->setContentsMargins(0, 10, 0, 10);
    slider_box->addWidget(slider);
    row->addLayout(slider_box, 1);
    // Works only after addLayout, because the row looks the box up among its own items.
    row->setAlignment(slider_box, Qt::AlignVCenter);
    // A 48 px row, higher than the label and the slider box need, so that the card's height
    // does not follow the label font's line height; both are centred in it.
    slider_row->setMinimumHeight(48);
    row->addSpacing(12);
    m_rep_value = make_label(QString(), 34, true, TEAL, slider_row);
    // Needs m_rep_value, set just above; text and accessible name thus start out the same way as
    // they are later updated.
    show_level(level);
    // Keeps the slider, which takes the row's spare width, from changing length when a number of
    // another width is shown.
    m_rep_value->setMinimumWidth(70);
    m_rep_value->setAlignment(Qt::AlignCenter);
    row->addWidget(m_rep_value, 0, Qt::AlignVCenter);
    // valueChanged comes only when the value differs from the last one, but also when code sets it
    // through slider(), not just for the user's moves.
    connect(slider, &QSlider::valueChanged, this, &WelcomeScreen::level_changed);
    add_spaced(card_stack, slider_row, {.below = 18, .left = 50, .right = 50});
    // The insets add up: the slider row starts 60 + 50 = 110 from the screen's side.
    add_spaced(stack(), card, {.below = 20, .left = 60, .right = 60});
    m_slider = slider;
}

void WelcomeScreen::show_level(int level)
{
    // Both are set together, since a screen reader reads the accessible name in place of the text
    // and would otherwise announce the old level.
    m_rep_value->setText(QString::number(level));
    m_rep_value->setAccessibleName(spoken_level(level));
}
