// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window: the three logo decodes, rebuilding each screen up to its first paint, starting a
// session over a large bank and answering through it. Runs offscreen unless a platform is set.
#include "generated_bank.h"
#include "load_questions.h"
#include "question_flow.h"
#include "quorvia_app.h"
#include "scoring_rules.h"
#include "screens/content_area.h"
#include "screens/info_popup.h"
#include "screens/results_screen.h"
#include "screens/welcome_screen.h"
#include "startup/images.h"
#include "startup/logo_pictures.h"
#include "widgets/dispose.h"
#include "window_size.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QTimerEvent>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

/// The window's flow, driven as the window drives it.
QuestionFlow &flow_of(QuorviaApp &window)
{
    return *window.findChild<QuestionFlow *>();
}

/// One turn through the window's flow: answers the question on screen with `choice`, ends the
/// feedback pause at once (its timer's expiry, delivered now) and, when an academy fact opens,
/// closes it; the next screen is then built.
void answer_and_move_on(QuorviaApp &window, int choice)
{
    QuestionFlow &flow = flow_of(window);
    flow.select_answer(choice);
    QTimer *pause = flow.findChild<QTimer *>();
    QTimerEvent expiry(pause->timerId());
    QCoreApplication::sendEvent(pause, &expiry);
    if (flow.session().phase() == SessionPhase::PopupOpen) {
        // The close request, as the window manager's close button sends it: continues.
        for (InfoPopup *popup : window.findChildren<InfoPopup *>()) {
            if (popup->isVisible())
                popup->close();
        }
    }
}

QByteArrayView logo_b64()
{
    return QByteArrayView(LOGO_B64.data(), qsizetype(LOGO_B64.size()));
}

/// Counts the paint events of all widgets.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++paints;
        return false;
    }
};
PaintCounter *paint_counter = nullptr;

/// The window with `bank` in place of the program's, a fixed seed, shown offscreen.
std::unique_ptr<QuorviaApp> make_window(QuestionBank bank)
{
    StartupInputs inputs = StartupInputs::built_in([bank = std::move(bank)] { return bank; });
    inputs.shuffle = shuffle_with(std::mt19937_64(20240601));
    auto window = std::make_unique<QuorviaApp>(inputs);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

/// What the event loop does between a builder's return and the frame on screen: the queued
/// shows of the new widgets, layout, the update request that paints the whole window into its
/// backing store and flushes it, and the deletion of the screen left behind. Fails when no
/// frame was painted, since the figure would then leave the painting out.
void to_first_frame(QWidget &window)
{
    const int before = paint_counter->paints;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The frame, painted and flushed now; the update request that layout posted would paint
    // the same again at the next pass of the loop, so it is dropped.
    window.repaint();
    QCoreApplication::removePostedEvents(&window, QEvent::UpdateRequest);
    if (paint_counter->paints == before)
        throw std::runtime_error("the new screen was not painted");
}

QuestionBank numbered_bank(std::size_t size)
{
    QuestionBank bank;
    bank.reserve(size);
    for (std::size_t n = 0; n < size; ++n) {
        bank.push_back({QString::fromLatin1(generated_bank::question_text(n)),
                        {QString::fromLatin1(generated_bank::answer_text(n, 0)),
                         QString::fromLatin1(generated_bank::answer_text(n, 1)),
                         QString::fromLatin1(generated_bank::answer_text(n, 2))},
                        int(n % 3)});
    }
    return bank;
}

// --- Logo ---------------------------------------------------------------------------------

void BM_DecodeLogo(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        std::optional<QPixmap> logo = decode_image(logo_b64(), size);
        if (!logo)
            throw std::runtime_error("the logo did not decode");
        benchmark::DoNotOptimize(logo);
    }
}
BENCHMARK(BM_DecodeLogo)
    ->ArgNames({"w", "h"})
    ->Args({340, 105})
    ->Args({240, 74})
    ->Args({180, 56})
    ->Unit(benchmark::kMillisecond);

// --- Screens ------------------------------------------------------------------------------

/// A screen built alone in a content area of the window's size, as the window builds it: the
/// last one disposed of, the new one built, its first frame painted.
template <typename MakeScreen> void rebuild_alone(benchmark::State &state, MakeScreen make_screen)
{
    ContentArea area;
    area.resize(WINDOW_SIZE);
    area.show();
    QCoreApplication::processEvents();
    QWidget *screen = nullptr;
    for (auto _ : state) {
        if (screen)
            dispose(screen);
        screen = make_screen(area.frame());
        to_first_frame(area);
    }
}

void BM_RebuildWelcome(benchmark::State &state)
{
    auto window = make_window(load_questions()); // the theme
    const LogoPictures logos = draw_logos(logo_b64());
    rebuild_alone(state, [&](QWidget *frame) {
        return new WelcomeScreen(300, DEFAULT_REQUIRED_CORRECT, logos.large, frame);
    });
}
BENCHMARK(BM_RebuildWelcome)->Unit(benchmark::kMillisecond);

void BM_RebuildQuestion(benchmark::State &state)
{
    const QuestionBank bank = load_questions();
    auto window = make_window(bank);
    // A new session's first question: the shuffle of 300 questions adds some 0.02 ms.
    for (auto _ : state) {
        flow_of(*window).start_quiz(bank);
        to_first_frame(*window);
    }
}
BENCHMARK(BM_RebuildQuestion)->Unit(benchmark::kMillisecond);

void BM_RebuildResults(benchmark::State &state)
{
    const QuestionBank bank = load_questions();
    auto window = make_window(bank);
    const LogoPictures logos = draw_logos(logo_b64());
    TrainingSession session(shuffle_with(std::mt19937_64(20240601)));
    session.start(bank);
    rebuild_alone(state, [&](QWidget *frame) {
        return new ResultsScreen(session, int(bank.size()), logos.medium, frame);
    });
}
BENCHMARK(BM_RebuildResults)->Unit(benchmark::kMillisecond);

// --- Sessions -----------------------------------------------------------------------------

// START TRAINING over a large bank: the session's copy of the bank, the first shuffled round
// and the first question on screen.
void BM_StartQuiz(benchmark::State &state)
{
    const QuestionBank bank = numbered_bank(std::size_t(state.range(0)));
    auto window = make_window(bank);
    for (auto _ : state) {
        flow_of(*window).start_quiz(bank);
        to_first_frame(*window);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartQuiz)->Arg(300)->Arg(100000)->Unit(benchmark::kMillisecond);

// A whole first round of the session rules alone (no screens): every question answered once,
// every third one wrongly.
void BM_SessionRound(benchmark::State &state)
{
    const QuestionBank bank = numbered_bank(std::size_t(state.range(0)));
    TrainingSession session(shuffle_with(std::mt19937_64(20240601)));
    session.set_required_correct(MAX_REQUIRED_CORRECT);
    for (auto _ : state) {
        if (session.start(bank) == SessionStep::Finished)
            throw std::runtime_error("no round to play");
        // The first round: every question once, popups taken as they fall due.
        for (std::size_t i = 0; i < bank.size(); ++i) {
            const int correct = session.current_question().correct;
            session.score_answer(i % 3 == 2 ? (correct + 1) % 3 : correct);
            session.take_due_popup();
            session.advance();
        }
        benchmark::DoNotOptimize(session.score());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SessionRound)->Arg(300)->Arg(100000)->Unit(benchmark::kMillisecond);

// One answer through the window: outcome shown, pause ended, the next question built and
// painted, an academy fact opened and closed every 25 answers. Per answer; the bank's size
// should not matter.
void BM_AnswerTurn(benchmark::State &state)
{
    const QuestionBank bank = numbered_bank(std::size_t(state.range(0)));
    auto window = make_window(bank);
    QuestionFlow &flow = flow_of(*window);
    flow.start_quiz(bank);
    to_first_frame(*window);
    for (auto _ : state) {
        if (!flow.session().is_running()) {
            state.PauseTiming();
            flow.start_quiz(bank);
            to_first_frame(*window);
            state.ResumeTiming();
        }
        answer_and_move_on(*window, flow.session().current_question().correct);
        to_first_frame(*window);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnswerTurn)->Arg(300)->Arg(100000)->Unit(benchmark::kMillisecond);

// START TRAINING and a whole round of the real 300-question bank through the window, at
// mastery level 1 with every answer right, so the round ends on the results screen.
void BM_WholeRound(benchmark::State &state)
{
    const QuestionBank bank = load_questions();
    auto window = make_window(bank);
    QuestionFlow &flow = flow_of(*window);
    const auto questions = std::int64_t(bank.size());
    for (auto _ : state) {
        flow.set_required_correct(1);
        flow.start_quiz(bank);
        to_first_frame(*window);
        while (flow.session().is_running()) {
            answer_and_move_on(*window, flow.session().current_question().correct);
            to_first_frame(*window);
        }
        if (flow.session().total_answered() != questions)
            throw std::runtime_error("the round did not go through every question");
    }
    state.SetItemsProcessed(state.iterations() * questions);
}
BENCHMARK(BM_WholeRound)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A benchmark of drawing without a display: offscreen unless the caller picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    // QApplication hands the user's locale to the C library, and the benchmark library writes
    // its figures with printf: keep them in one notation on every desktop.
    std::setlocale(LC_NUMERIC, "C");
    PaintCounter counter;
    paint_counter = &counter;
    app.installEventFilter(&counter);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
