// The welcome screen: introduction, the mastery level and the start of a session.
#include "quorvia_app.h"

#include "scoring_rules.h"
#include "theme.h"
#include "widgets.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace theme;

namespace {

// The layout's margins give the pill its size: 14 px beside the text on each side, 6 px above and
// below it.
QWidget *make_pill(const QString &text, QWidget *parent)
{
    auto *pill = new RoundedBox(TEAL_BG, 14, {}, 0, parent);
    auto *layout = new QHBoxLayout(pill);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->addWidget(make_label(text, 12, true, TEAL, pill));
    return pill;
}

} // namespace

// Builds the screen anew on each call, with the slider and its number taken from
// session.required_correct, so a level chosen earlier is shown again.
void QuorviaApp::show_welcome()
{
    _clear();
    screen = QStringLiteral("welcome");

    QWidget *shell = _new_screen_root();
    // The cast is not checked at run time: the root's layout has to be a QVBoxLayout.
    auto *stack = static_cast<QVBoxLayout *>(shell->layout());

    // Without a large logo neither the picture nor the spacing around it is added.
    if (logo_large) {
        add_centred(stack, make_logo(*logo_large, shell), {.above = 10, .below = 20});
    }
    add_centred(stack, make_label(QStringLiteral("Quorvia"), 48, true, TEAL, shell), {});
    add_centred(
        stack,
        make_label(QStringLiteral("Interactive Exam Training"), 17, false, TEXT_MEDIUM, shell), {});
    add_centred(stack,
                make_label(QStringLiteral("for free courses"), 15, false, TEXT_MEDIUM, shell),
                {.below = 4});

    add_centred(stack, make_website_link(shell), {.below = 6});

    auto *rule = new RoundedBox(GOLD, 2, {}, 0, shell);
    rule->setFixedSize(90, 3);
    add_centred(stack, rule, {.above = 4, .below = 22});

    auto *pill_row = new QWidget(shell);
    auto *pills = new QHBoxLayout(pill_row);
    pills->setContentsMargins(5, 0, 5, 0);
    pills->setSpacing(10);
    // Counts the whole of all_questions, whatever the state of the session.
    const QString count = QString::number(all_questions.size());
    for (const QString &text :
         {count + QStringLiteral(" questions"), QStringLiteral("random order"),
          QStringLiteral("score & streaks"), QStringLiteral("self-paced")})
        pills->addWidget(make_pill(text, pill_row), 0, Qt::AlignVCenter);
    add_centred(stack, pill_row, {.below = 22});

    auto *card = new RoundedBox(CARD_COLOR, 14, CARD_BORDER, 1, shell);
    auto *card_stack = new QVBoxLayout(card);
    card_stack->setContentsMargins(0, 0, 0, 0);
    card_stack->setSpacing(0);
    add_centred(card_stack, make_label(QStringLiteral("MASTERY LEVEL"), 11, true, GOLD, card),
                {.above = 18, .below = 2});
    QLabel *question =
        make_label(QStringLiteral("How many times must a question be answered correctly\n"
                                  "before it is marked as learned?"),
                   14, false, TEXT_DARK, card);
    // Centres the two lines within the label, while add_centred places the label itself.
    question->setAlignment(Qt::AlignHCenter);
    add_centred(card_stack, question, {.above = 4, .below = 14});

    auto *slider_row = new QWidget(card);
    auto *row = new QHBoxLayout(slider_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *slider = new StepSlider(slider_row);
    // The name ties the slider to its rules in the application stylesheet, which selects
    // QSlider#masterySlider.
    slider->setObjectName(QStringLiteral("masterySlider"));
    // Set before the value, which would otherwise be clamped to the slider's default range of 0 to
    // 99.
    slider->setRange(MIN_REQUIRED_CORRECT, MAX_REQUIRED_CORRECT);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    // The slider takes no keyboard focus, neither by a click nor by Tab, so key presses are not
    // used up by it; the start button below is set the same way.
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setValue(session.required_correct);
    slider->setAccessibleName(QStringLiteral("Mastery level"));
    slider->setAccessibleDescription(QStringLiteral(
        "How many times a question must be answered correctly before it is marked as learned"));
    auto *slider_box = new QVBoxLayout;
    slider_box->setContentsMargins(0, 10, 0, 10);
    slider_box->addWidget(slider);
    // The stretch factor of 1 gives the slider all the width that the gap and the number leave.
    row->addLayout(slider_box, 1);
    row->setAlignment(slider_box, Qt::AlignVCenter);
    // A 48 px row, higher than the label and the slider box need, so that the card's height
    // does not follow the label font's line height; both are centred in it.
    slider_row->setMinimumHeight(48);
    row->addSpacing(12);
    _rep_value = make_label(QString::number(session.required_correct), 34, true, TEAL, slider_row);
    // Keeps the slider from changing its length with the width of the number, up to 70 px.
    _rep_value->setMinimumWidth(70);
    _rep_value->setAlignment(Qt::AlignCenter);
    _rep_value->setAccessibleName(
        QStringLiteral("Mastery level: %1").arg(session.required_correct));
    row->addWidget(_rep_value, 0, Qt::AlignVCenter);
    // Connected only once the slider is set up. Earlier, setRange could move the slider from its
    // initial 0 to a higher minimum, and _on_slider would store that in the session before
    // setValue had read the level from it.
    connect(slider, &QSlider::valueChanged, this, &QuorviaApp::_on_slider);
    // Stretched rather than centred, so the slider row follows the card's width less 50 px on each
    // side; the card does the same in the screen with 60 px.
    add_stretched(card_stack, slider_row, {.below = 18, .left = 50, .right = 50});
    add_stretched(stack, card, {.below = 20, .left = 60, .right = 60});

    auto *start = new QPushButton(QStringLiteral("START TRAINING"), shell);
    // Filled buttons get their colours and hover colour from the stylesheet by object name; font
    // and size are set here on the widget.
    start->setObjectName(QStringLiteral("startTraining"));
    start->setFont(theme::font(17, true));
    start->setFixedSize(300, 54);
    start->setFocusPolicy(Qt::NoFocus);
    start->setCursor(Qt::PointingHandCursor);
    start->setAccessibleName(start->text());
    start->setAccessibleDescription(
        QStringLiteral("Starts a training session at the chosen mastery level"));
    connect(start, &QPushButton::clicked, this, &QuorviaApp::_start_quiz);
    add_centred(stack, start, {});

    add_centred(stack,
                make_label(QStringLiteral("Answer with mouse click or press  A  /  B  /  C"), 12,
                           false, TEXT_LIGHT, shell),
                {.above = 12});
    // Leftover height gathers below the hint, so the rows above keep their designed spacing.
    stack->addStretch(1);
}

// Writes each step of the slider straight into the session, so the chosen level is in place before
// the start button is pressed and needs no reading back from the slider.
void QuorviaApp::_on_slider(int val)
{
    session.required_correct = val;
    // The level is stored even when there is no label to update. With one, text and spoken name
    // change together, so a screen reader does not read an old level.
    if (_rep_value) {
        _rep_value->setText(QString::number(val));
        _rep_value->setAccessibleName(QStringLiteral("Mastery level: %1").arg(val));
    }
}
