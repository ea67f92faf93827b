// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the main window and the steps every screen shares.
#include "quorvia_app.h"

#include "bank_error.h"
#include "images.h"
#include "info_popup.h"
#include "keyboard_path.h"
#include "load_questions.h"
#include "pictures.h"
#include "prepared_pictures.h"
#include "show_correct.h"
#include "theme.h"
#include "widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimerEvent>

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
                         shuffle_with(entropy_generator()), SHOW_CORRECT};
}

std::optional<QPixmap> decode_image(QByteArrayView b64_data, QSize size)
{
    const std::optional<QImage> picture = decode_picture(b64_data);
    if (!picture)
        return std::nullopt;
    return draw_at(*picture, size);
}

QuorviaApp::QuorviaApp(const StartupInputs &inputs)
    : m_session(inputs.shuffle), m_show_correct(inputs.show_correct)
{
    setWindowTitle(QStringLiteral("TALUVE Quorvia"));
    resize(WINDOW_SIZE);
    setMinimumSize(MINIMUM_WINDOW_SIZE);

    theme::apply_light_theme(*qApp);
    QPalette window_palette = palette();
    window_palette.setColor(QPalette::Window, theme::BG_COLOR);
    setPalette(window_palette);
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

    LogoDrawing logo(inputs.logo_b64);
    m_logo_large = logo.at(PREPARED_LOGO_LARGE, LOGO_LARGE_SIZE);
    m_logo_medium = logo.at(PREPARED_LOGO_MEDIUM, LOGO_MEDIUM_SIZE);
    m_logo_small = logo.at(PREPARED_LOGO_SMALL, LOGO_SMALL_SIZE);

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(30, 24, 30, 24);
    outer->setSpacing(0);
    m_main_frame = new QWidget(central);
    m_main_frame->setObjectName(QStringLiteral("main_frame"));
    auto *frame_layout = new QVBoxLayout(m_main_frame);
    frame_layout->setContentsMargins(0, 0, 0, 0);
    frame_layout->setSpacing(0);
    outer->addWidget(m_main_frame);
    setCentralWidget(central);
    m_focus_ring = new FocusRing(this);

    // Every key press anywhere in this window goes to on_key, whichever widget has focus.
    qApp->installEventFilter(this);

    show_welcome();
}

QuorviaApp::~QuorviaApp()
{
    qApp->removeEventFilter(this);
}

void QuorviaApp::clear()
{
    if (m_screen_root) {
        dispose(m_screen_root);
        m_screen_root = nullptr;
    }
    m_auto_advance.stop();
    m_answer_buttons = {};
    m_focus_chain = {};
    m_rep_value = nullptr;
    m_per_q_label = nullptr;
    m_feedback = nullptr;
}

QVBoxLayout *QuorviaApp::begin_screen(Screen screen)
{
    clear();
    m_screen = screen;
    m_screen_root = new QWidget(m_main_frame);
    auto *stack = new QVBoxLayout(m_screen_root);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_main_frame->layout()->addWidget(m_screen_root);
    return stack;
}

bool QuorviaApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // No widget acts on keys itself: the window's keys go to on_key, the popup's to
        // on_popup_key.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (window == this) {
            on_key(key);
            return true;
        }
        if (auto *popup = qobject_cast<InfoPopup *>(window); popup && popup->parent() == this) {
            on_popup_key(popup, key);
            return true;
        }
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
