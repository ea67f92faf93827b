// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the main window and its screen switches.
#include "quorvia_app.h"

#include "bank_error.h"
#include "images.h"
#include "info_popup.h"
#include "keyboard_path.h"
#include "load_questions.h"
#include "pictures.h"
#include "prepared_pictures.h"
#include "question_screen.h"
#include "results_screen.h"
#include "show_correct.h"
#include "theme.h"
#include "welcome_screen.h"
#include "widgets.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>
#include <cmath>

namespace {

qreal screen_ratio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// `picture` drawn at exactly `size`, both sides forced; nothing when that fails.
std::optional<QPixmap> draw_at(const QImage &picture, QSize size)
{
    if (size.isEmpty())
        return std::nullopt;
    // Drawn from the full picture at the screen's density, so it stays crisp when scaled up.
    const qreal ratio = screen_ratio();
    QPixmap pixmap = QPixmap::fromImage(scale_picture(picture, size * ratio));
    if (pixmap.isNull())
        return std::nullopt;
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The logo at its three sizes: the pixels the build prepared from this very picture where they
// fit the screen's density, else the picture decoded once and drawn at each size (decoding it
// once gives the same pictures as three calls of decode_image).
class LogoDrawing {
  public:
    explicit LogoDrawing(QByteArrayView b64_data) : m_b64_data(b64_data) {}

    std::optional<QPixmap> at(const PreparedPicture &prepared, QSize size)
    {
        const qreal ratio = screen_ratio();
        if (QSize(prepared.width, prepared.height) == size * ratio) {
            if (std::optional<QPixmap> pixmap = prepared_pixmap(prepared, m_b64_data)) {
                pixmap->setDevicePixelRatio(ratio);
                return pixmap;
            }
        }
        if (!m_decoded) {
            m_decoded = true;
            m_picture = decode_picture(m_b64_data);
        }
        return m_picture ? draw_at(*m_picture, size) : std::nullopt;
    }

  private:
    QByteArrayView m_b64_data;
    bool m_decoded = false;
    std::optional<QImage> m_picture;
};

} // namespace

StartupInputs StartupInputs::built_in()
{
    return StartupInputs{load_questions,
                         QByteArrayView(LOGO_B64.data(), qsizetype(LOGO_B64.size())),
                         QByteArrayView(FAVICON_B64.data(), qsizetype(FAVICON_B64.size())),
                         entropy_shuffle(), SHOW_CORRECT};
}

LogoPictures draw_logos(QByteArrayView b64_data)
{
    LogoDrawing logo(b64_data);
    LogoPictures logos;
    logos.large = logo.at(PREPARED_LOGO_LARGE, LOGO_LARGE_SIZE);
    logos.medium = logo.at(PREPARED_LOGO_MEDIUM, LOGO_MEDIUM_SIZE);
    logos.small = logo.at(PREPARED_LOGO_SMALL, LOGO_SMALL_SIZE);
    return logos;
}

std::optional<QPixmap> decode_image(QByteArrayView b64_data, QSize size)
{
    const std::optional<QImage> picture = decode_picture(b64_data);
    if (!picture)
        return std::nullopt;
    return draw_at(*picture, size);
}

QSize fitted_window_size(QSize available, QMargins frame)
{
    const QSize room = available.shrunkBy(frame);
    return room.boundedTo(WINDOW_SIZE).expandedTo(MINIMUM_WINDOW_SIZE);
}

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
    : m_session(inputs.shuffle), m_show_correct(inputs.show_correct)
{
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

    show_welcome();
}

QuorviaApp::~QuorviaApp()
{
    stop_pause();
}

void QuorviaApp::clear()
{
    if (m_current) {
        dispose(m_current);
        m_current = nullptr;
    }
    stop_pause();
}

QWidget *QuorviaApp::begin_screen(Screen screen)
{
    clear();
    m_screen = screen;
    return m_main_frame;
}

void QuorviaApp::show_welcome()
{
    auto *welcome =
        new WelcomeScreen(static_cast<int>(m_all_questions.size()), m_session.required_correct(),
                          m_logos.large, begin_screen(Screen::Welcome));
    connect(welcome, &WelcomeScreen::level_changed, this, &QuorviaApp::on_slider);
    connect(welcome, &WelcomeScreen::start_requested, this, &QuorviaApp::start_quiz);
    m_current = welcome;
}

void QuorviaApp::on_slider(int val)
{
    // The slider's range is the session's: the level is always taken, and the label follows it.
    m_session.set_required_correct(val);
    if (WelcomeScreen *welcome = welcome_screen())
        welcome->show_level(m_session.required_correct());
}

void QuorviaApp::show_question()
{
    auto *question = new QuestionScreen(m_session, static_cast<int>(m_all_questions.size()),
                                        m_logos.small, m_show_correct, begin_screen(Screen::Quiz));
    connect(question, &QuestionScreen::answer_chosen, this, &QuorviaApp::select_answer);
    m_current = question;
}

void QuorviaApp::show_results()
{
    auto *results = new ResultsScreen(m_session, static_cast<int>(m_all_questions.size()),
                                      m_logos.medium, begin_screen(Screen::Results));
    connect(results, &ResultsScreen::new_session_requested, this, &QuorviaApp::show_welcome);
    m_current = results;
}

QuestionScreen *QuorviaApp::question_screen() const
{
    return qobject_cast<QuestionScreen *>(m_current);
}

WelcomeScreen *QuorviaApp::welcome_screen() const
{
    return qobject_cast<WelcomeScreen *>(m_current);
}

void QuorviaApp::keyPressEvent(QKeyEvent *event)
{
    on_key(*event);
}

bool QuorviaApp::eventFilter(QObject *watched, QEvent *event)
{
    // Installed for the pause only: whatever holds the focus, no widget takes a key of this
    // window for itself (Tab, a shortcut) before the key has ended the pause.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        on_key(static_cast<const QKeyEvent &>(*event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void QuorviaApp::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_auto_advance.timerId()) {
        next_question();
        return;
    }
    QMainWindow::timerEvent(event);
}
