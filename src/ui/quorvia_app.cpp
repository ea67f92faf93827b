// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the main window, its screen switches and the popup.
#include "quorvia_app.h"

#include "popup_messages.h"
#include "question_flow.h"

#include "access/accessibility.h"
#include "access/keyboard_path.h"
#include "screens/content_area.h"
#include "screens/info_popup.h"
#include "screens/question_screen.h"
#include "screens/results_screen.h"
#include "screens/welcome_screen.h"
#include "startup/pictures.h"
#include "startup/prepared_pictures.h"
#include "widgets/dispose.h"
#include "widgets/focus_ring.h"
#include "widgets/theme.h"
#include "window_size.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

void QuorviaApp::fit_to_screen()
{
    // Before the window is first shown its frame is unknown: it counts as none, and the
    // window is fitted again once the window manager has framed it (moveEvent).
    const QWindow *handle = windowHandle();
    QMargins frame = handle ? handle->frameMargins() : QMargins();
    m_fit_to_frame = frame.isNull();
    // At a scale that is not whole, each side's figure is rounded to whole logical pixels:
    // one more on each side keeps the rounding from taking the frame's last device pixels.
    const qreal ratio = devicePixelRatioF();
    if (!m_fit_to_frame && ratio != std::floor(ratio))
        frame += QMargins(1, 1, 1, 1);
    resize(
        fitted_window_size(QWidget::screen()->availableGeometry().size(), frame).boundedTo(size()));
}

void QuorviaApp::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // A window manager frames the window as it maps it, which moves the window inside the
    // frame. A size the user has chosen since then is left alone.
    if (m_fit_to_frame && isVisible() && !windowHandle()->frameMargins().isNull())
        fit_to_screen();
}

QuorviaApp::QuorviaApp(const StartupInputs &inputs)
    : m_flow(new QuestionFlow(inputs.shuffle, this)), m_show_correct(inputs.show_correct)
{
    install_accessibility(); // before the first widget that assistive technology reads
    setWindowTitle(QStringLiteral("TALUVE Quorvia"));
    resize(WINDOW_SIZE);
    setMinimumSize(MINIMUM_WINDOW_SIZE);

    theme::apply_light_theme(*qApp);
    theme::set_background(this, theme::BG_COLOR);
    setAutoFillBackground(true);

    // The icon of this window only; a picture that does not decode leaves the default icon.
    m_icon_photo = prepared_pixmap(PREPARED_ICON, inputs.icon_b64);
    if (!m_icon_photo) {
        if (std::optional<QImage> icon = decode_picture(inputs.icon_b64))
            m_icon_photo = QPixmap::fromImage(std::move(*icon)); // converted in place, not copied
    }
    if (m_icon_photo)
        setWindowIcon(QIcon(*m_icon_photo));

    m_all_questions = inputs.load_bank(); // a BankError here ends start-up

    m_logos = draw_logos(inputs.logo_b64);

    auto *content = new ContentArea(this);
    m_main_frame = content->frame();
    setCentralWidget(content);
    m_focus_ring = new FocusRing(this);

    connect(m_flow, &QuestionFlow::question_asked, this, &QuorviaApp::show_question);
    connect(m_flow, &QuestionFlow::answer_scored, this, &QuorviaApp::show_answer_outcome);
    connect(m_flow, &QuestionFlow::popup_due, this, &QuorviaApp::show_info_popup);
    connect(m_flow, &QuestionFlow::finished, this, &QuorviaApp::show_results);
    // For the pause alone the window sees every key of its own before any widget does.
    connect(m_flow, &QuestionFlow::pause_started, this, [this] { qApp->installEventFilter(this); });
    connect(m_flow, &QuestionFlow::pause_ended, this, [this] { qApp->removeEventFilter(this); });

    show_welcome();
}

QuorviaApp::~QuorviaApp()
{
    qApp->removeEventFilter(this);
}

void QuorviaApp::clear()
{
    if (m_current) {
        dispose(m_current);
        m_current = nullptr;
    }
}

QWidget *QuorviaApp::begin_screen()
{
    clear();
    return m_main_frame;
}

void QuorviaApp::show_welcome()
{
    auto *welcome =
        new WelcomeScreen(static_cast<int>(m_all_questions.size()),
                          m_flow->session().required_correct(), m_logos.large, begin_screen());
    connect(welcome, &WelcomeScreen::level_changed, this, &QuorviaApp::on_slider);
    connect(welcome, &WelcomeScreen::start_requested, m_flow,
            [this] { m_flow->start_quiz(m_all_questions); });
    m_current = welcome;
}

void QuorviaApp::on_slider(int val)
{
    // The slider's range is the session's: the level is always taken, and the label follows it.
    m_flow->set_required_correct(val);
    if (auto *welcome = qobject_cast<WelcomeScreen *>(m_current))
        welcome->show_level(m_flow->session().required_correct());
}

void QuorviaApp::show_question()
{
    auto *question = new QuestionScreen(m_flow->session(), static_cast<int>(m_all_questions.size()),
                                        m_logos.small, m_show_correct, begin_screen());
    connect(question, &QuestionScreen::answer_chosen, m_flow, &QuestionFlow::select_answer);
    m_current = question;
}

void QuorviaApp::show_answer_outcome(const AnswerOutcome &outcome)
{
    if (auto *question = qobject_cast<QuestionScreen *>(m_current))
        question->show_answer_outcome(outcome);
}

void QuorviaApp::show_results()
{
    auto *results = new ResultsScreen(m_flow->session(), static_cast<int>(m_all_questions.size()),
                                      m_logos.medium, begin_screen());
    connect(results, &ResultsScreen::new_session_requested, this, &QuorviaApp::show_welcome);
    m_current = results;
}

void QuorviaApp::show_info_popup(int popup_number)
{
    auto *popup = new InfoPopup(this, POPUP_MESSAGES[popup_number % POPUP_MESSAGES.size()]);
    connect(popup, &QDialog::finished, this, [this, popup] { on_close(popup); });
    // The popup itself takes the focus, not a button: a key pressed as it opens presses nothing.
    focus_on_arrival(popup);
    popup->show();
}

void QuorviaApp::on_close(InfoPopup *popup)
{
    // Only the first close request counts: a later one finds the popup already closed.
    if (m_flow->session().phase() != SessionPhase::PopupOpen)
        return;
    // Hidden already; deleted once control is back in the event loop, not inside the handler
    // of the click or key that closed it, nor while the window system may still be delivering
    // something for its window.
    popup->deleteLater();
    // The focus comes back to this window, where the next screen puts it; left alone, a screen
    // reader would stay on the destroyed popup.
    activateWindow();
    m_flow->popup_closed();
}

void QuorviaApp::keyPressEvent(QKeyEvent *event)
{
    m_flow->on_key(event->key(), event->modifiers());
}

bool QuorviaApp::eventFilter(QObject *watched, QEvent *event)
{
    // Installed for the pause only: whatever holds the focus, no widget takes a key of this
    // window for itself (Tab, a shortcut) before the key has ended the pause.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        m_flow->on_key(key->key(), key->modifiers());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
