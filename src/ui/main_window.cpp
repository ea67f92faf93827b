// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the main window and the steps every screen shares.
#include "quorvia_app.h"

#include "bank_error.h"
#include "images.h"
#include "info_popup.h"
#include "keyboard_path.h"
#include "load_questions.h"
#include "show_correct.h"
#include "theme.h"
#include "widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimerEvent>

#include <cstddef>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

constexpr QSize LOGO_LARGE_SIZE{340, 105};
constexpr QSize LOGO_MEDIUM_SIZE{240, 74};
constexpr QSize LOGO_SMALL_SIZE{180, 56};

// PNG, the only format the program passes, recognised from its signature.
bool is_png(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n"));
}

// An image of `size` and `format` to decode into, or a null image, and the reader allocates as
// usual. A new page of memory costs a page fault at its first touch, which on a virtual machine
// can cost 10 us or more: the logo's 1.7 MB of pixels were 410 of them, more than its decoding
// took. Pixels of 1 to 2 MiB are therefore placed in a region of one aligned 2 MiB page that the
// kernel is asked to back with a single transparent huge page: one fault. Where the kernel
// declines, the region is backed by small pages like any other memory.
QImage room_for_pixels(QSize size, QImage::Format format)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const qsizetype bytes_per_line =
        ((qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) >> 5) << 2;
    const qsizetype bytes = bytes_per_line * size.height();
    if (bytes < qsizetype(HUGE_PAGE / 2) || bytes > qsizetype(HUGE_PAGE))
        return {};
    // Twice the size, then the parts before and after an aligned page are given back.
    void *mapped =
        mmap(nullptr, 2 * HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    auto *start = static_cast<uchar *>(mapped);
    auto *page =
        reinterpret_cast<uchar *>((quintptr(start) + HUGE_PAGE - 1) & ~quintptr(HUGE_PAGE - 1));
    if (page > start)
        munmap(start, std::size_t(page - start));
    munmap(page + HUGE_PAGE, std::size_t(start + 2 * HUGE_PAGE - (page + HUGE_PAGE)));
    madvise(page, HUGE_PAGE, MADV_HUGEPAGE);
    return QImage(
        page, size.width(), size.height(), bytes_per_line, format,
        [](void *pixels) { munmap(pixels, HUGE_PAGE); }, page);
#else
    Q_UNUSED(size);
    Q_UNUSED(format);
    return {};
#endif
}

std::optional<QImage> decode_picture(QByteArrayView b64_data)
{
    auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromRawData(b64_data.data(), b64_data.size()),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    QBuffer buffer(&decoded.decoded);
    QImageReader reader(&buffer);
    if (is_png(decoded.decoded)) {
        // Left to recognise the format itself, the reader loads every image-format plugin
        // (and the libraries behind them) to ask each whether it reads the data, before it
        // tries its own PNG decoder: that is most of the cost of the first picture.
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    QImage image = room_for_pixels(reader.size(), reader.imageFormat());
    if (!reader.read(&image) || image.isNull()) // decodes into `image` when it has the room
        return std::nullopt;
    return image;
}

// `picture` drawn at exactly `size`, both sides forced; nothing when that fails.
std::optional<QPixmap> draw_at(const QImage &picture, QSize size)
{
    if (size.isEmpty())
        return std::nullopt;
    // Drawn from the full picture at the screen's density, so it stays crisp when scaled up.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = QPixmap::fromImage(
        picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (pixmap.isNull())
        return std::nullopt;
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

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
    if (std::optional<QImage> icon = decode_picture(inputs.icon_b64)) {
        m_icon_photo = QPixmap::fromImage(std::move(*icon)); // converted in place, not copied
        setWindowIcon(QIcon(*m_icon_photo));
    }

    m_all_questions = inputs.load_bank(); // a BankError here ends start-up

    // The logo is decoded once and drawn at its three sizes: the same pictures as three calls
    // of decode_image, for a third of the decoding.
    if (const std::optional<QImage> logo = decode_picture(inputs.logo_b64)) {
        m_logo_large = draw_at(*logo, LOGO_LARGE_SIZE);
        m_logo_medium = draw_at(*logo, LOGO_MEDIUM_SIZE);
        m_logo_small = draw_at(*logo, LOGO_SMALL_SIZE);
    }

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
