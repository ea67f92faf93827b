// Start-up of the main window and the steps every screen shares.
#include "quorvia_app.h"

#include "bank_error.h"
#include "images.h"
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

namespace {

constexpr QSize LOGO_LARGE_SIZE{340, 105};
constexpr QSize LOGO_MEDIUM_SIZE{240, 74};
constexpr QSize LOGO_SMALL_SIZE{180, 56};

// PNG, the only format the program passes, recognised from its signature.
bool is_png(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n"));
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
    const QImage image = reader.read();
    if (image.isNull())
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
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        on_key(static_cast<const QKeyEvent &>(*event));
        return true; // no widget of the window acts on keys itself
    }
    return QMainWindow::eventFilter(watched, event);
}

void QuorviaApp::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_auto_advance.timerId() && m_auto_advance.isActive()) {
        next_question();
        return;
    }
    QMainWindow::timerEvent(event);
}
