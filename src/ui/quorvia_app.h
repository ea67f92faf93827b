// The main window: owner of the question bank, the training session, the decoded pictures and
// the widgets of the screen on show. Its screen builders and handlers live in one source file
// per screen (welcome_screen.cpp, question_screen.cpp, question_flow.cpp, info_popup.cpp,
// results_screen.cpp); start-up and the shared steps in main_window.cpp.
#pragma once

#include "question.h"
#include "training_session.h"

#include <QByteArrayView>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QPushButton;
class InfoPopup;

/// What start-up takes from outside; the defaults are the program's own, tests replace them.
struct StartupInputs {
    std::function<QuestionBank()> load_bank;
    QByteArrayView logo_b64;
    QByteArrayView icon_b64;
    std::uint64_t seed;
    bool show_correct; // whether a wrong answer reveals the correct one

    /// The built-in bank loader and pictures and a seed from the system's entropy.
    static StartupInputs built_in();
};

/// Decodes base64 `b64_data` holding an image file into a picture drawn at exactly `size`
/// (both sides forced). Returns nothing when any step fails; reports nothing.
std::optional<QPixmap> decode_image(QByteArrayView b64_data, QSize size);

class QuorviaApp : public QMainWindow {
    Q_OBJECT
  public:
    /// Runs the whole start-up. Throws BankError when the bank cannot be loaded.
    explicit QuorviaApp(const StartupInputs &inputs = StartupInputs::built_in());
    ~QuorviaApp() override;

    void show_welcome();
    void show_results();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    friend class QuorviaProbe;      // read access for the tests
    friend class QuorviaBenchProbe; // the benchmarks drive the private steps

    void _clear();

    // Welcome screen
    void _on_slider(int val);

    // Session and rounds
    void _start_quiz();
    void _start_round();
    QString _slots_text(int correct_count) const;

    // Question flow
    void _on_key(const QKeyEvent &event);
    void _select_answer(int choice);
    void _next_question();
    void _advance();

    // Question screen
    void _show_question();
    void _stat_badge(QWidget *parent, const QString &label, const QString &value,
                     const QColor &color, bool highlight = false, bool big = false);
    void _show_answer_outcome(const AnswerOutcome &outcome);

    // Info popup
    void _show_info_popup(std::function<void()> on_continue);
    void _on_close(InfoPopup *popup, const std::function<void()> &on_continue);

    /// A fresh, empty screen container in the content area, with a vertical stack.
    QWidget *_new_screen_root();

    QuestionBank all_questions;
    std::optional<QPixmap> logo_large;
    std::optional<QPixmap> logo_medium;
    std::optional<QPixmap> logo_small;
    std::optional<QPixmap> _icon_photo;
    QString screen;
    int auto_advance_id = 0; // id of the pending one-shot timer; 0 when none is pending
    QList<QPushButton *> answer_buttons;
    QWidget *main_frame = nullptr;
    QLabel *_rep_value = nullptr;
    QLabel *per_q_label = nullptr;
    QLabel *_feedback = nullptr;
    TrainingSession session;

    QWidget *m_screen_root = nullptr; // the one screen in main_frame
    bool m_show_correct;
    bool m_popup_open = false;
};
