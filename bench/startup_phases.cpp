// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Where start-up time goes, read off the clock inside the program: linked into a copy of the
// program (quorvia-bench-phases) or of the bare window (quorvia-bench-bare-phases), it prints
// "phase NAME NS" on standard error (NS from CLOCK_MONOTONIC) at the steps of start-up. Nothing
// in src/ changes for it: the linker's --wrap option sends the calls that main.cpp and
// main_window.cpp make to the wrappers below, which read the clock around the real call, and an
// event filter marks the first expose, the first paint of the main window and the return of
// that first paint pass to the event loop. bench/phases.py runs both under
// quorvia-bench-first-damage and lines the readings up with the first drawing the X server saw.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {

void mark(const char *step, const char *edge)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Steps that happen more than once (two pictures read, three sizes drawn) are numbered.
    static std::map<std::string, int> seen;
    const int count = edge[0] == 'b' ? ++seen[step] : seen[step];
    std::fprintf(stderr, "phase %s#%d:%s %lld\n", step, count, edge,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

// Marks the beginning and the end of a scope.
class Span {
  public:
    explicit Span(const char *step) : m_step(step) { mark(m_step, "begin"); }
    ~Span() { mark(m_step, "end"); }
    Span(const Span &) = delete;
    Span &operator=(const Span &) = delete;

  private:
    const char *m_step;
};

class EventWatch : public QObject {
  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_exposed && watched->isWindowType()) {
            m_exposed = true;
            mark("first_expose", "begin");
        } else if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType() &&
                   static_cast<QWidget *>(watched)->isWindow()) {
            m_painted = true;
            mark("first_paint", "begin");
            // Runs once the paint pass, flush included, has returned to the event loop.
            QMetaObject::invokeMethod(
                this, [] { mark("first_paint", "end"); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    bool m_exposed = false;
    bool m_painted = false;
};

__attribute__((constructor)) void libraries_loaded()
{
    mark("libraries_loaded", "begin");
}

} // namespace

// Each wrapper has the real function's calling convention: a member function's `this` comes
// first, after the hidden address of a returned class.
#define QUORVIA_WRAP(symbol) asm("__wrap_" #symbol)
#define QUORVIA_REAL(symbol) asm("__real_" #symbol)

void real_application(QApplication *self, int &argc, char **argv, int flags)
    QUORVIA_REAL(_ZN12QApplicationC1ERiPPci);
void wrap_application(QApplication *self, int &argc, char **argv, int flags)
    QUORVIA_WRAP(_ZN12QApplicationC1ERiPPci);
void wrap_application(QApplication *self, int &argc, char **argv, int flags)
{
    {
        Span span("QApplication");
        real_application(self, argc, argv, flags);
    }
    self->installEventFilter(new EventWatch);
}

void real_show(QWidget *self) QUORVIA_REAL(_ZN7QWidget4showEv);
void wrap_show(QWidget *self) QUORVIA_WRAP(_ZN7QWidget4showEv);
void wrap_show(QWidget *self)
{
    Span span("show");
    real_show(self);
}

int real_exec() QUORVIA_REAL(_ZN12QApplication4execEv);
int wrap_exec() QUORVIA_WRAP(_ZN12QApplication4execEv);
int wrap_exec()
{
    mark("exec", "begin");
    return real_exec();
}

#ifdef QUORVIA_PHASES_PROGRAM
#include "question.h"
#include "quorvia_app.h"

void real_window(QuorviaApp *self, const StartupInputs &inputs)
    QUORVIA_REAL(_ZN10QuorviaAppC1ERK13StartupInputs);
void wrap_window(QuorviaApp *self, const StartupInputs &inputs)
    QUORVIA_WRAP(_ZN10QuorviaAppC1ERK13StartupInputs);
void wrap_window(QuorviaApp *self, const StartupInputs &inputs)
{
    Span span("QuorviaApp");
    real_window(self, inputs);
}

namespace theme {
void real_theme(QApplication &app) QUORVIA_REAL(_ZN5theme17apply_light_themeER12QApplication);
void wrap_theme(QApplication &app) QUORVIA_WRAP(_ZN5theme17apply_light_themeER12QApplication);
void wrap_theme(QApplication &app)
{
    Span span("theme");
    real_theme(app);
}
} // namespace theme

QByteArray::FromBase64Result real_base64(QByteArray &&data, QByteArray::Base64Options options)
    QUORVIA_REAL(_ZN10QByteArray18fromBase64EncodingEOS_6QFlagsINS_12Base64OptionEE);
QByteArray::FromBase64Result wrap_base64(QByteArray &&data, QByteArray::Base64Options options)
    QUORVIA_WRAP(_ZN10QByteArray18fromBase64EncodingEOS_6QFlagsINS_12Base64OptionEE);
QByteArray::FromBase64Result wrap_base64(QByteArray &&data, QByteArray::Base64Options options)
{
    Span span("base64");
    return real_base64(std::move(data), options);
}

QImage real_read(QImageReader *self) QUORVIA_REAL(_ZN12QImageReader4readEv);
QImage wrap_read(QImageReader *self) QUORVIA_WRAP(_ZN12QImageReader4readEv);
QImage wrap_read(QImageReader *self)
{
    Span span("png_read");
    return real_read(self);
}

bool real_read_into(QImageReader *self, QImage *image)
    QUORVIA_REAL(_ZN12QImageReader4readEP6QImage);
bool wrap_read_into(QImageReader *self, QImage *image)
    QUORVIA_WRAP(_ZN12QImageReader4readEP6QImage);
bool wrap_read_into(QImageReader *self, QImage *image)
{
    Span span("png_read");
    return real_read_into(self, image);
}

QPixmap real_in_place(QImage &image, Qt::ImageConversionFlags flags)
    QUORVIA_REAL(_ZN7QPixmap16fromImageInPlaceER6QImage6QFlagsIN2Qt19ImageConversionFlagEE);
QPixmap wrap_in_place(QImage &image, Qt::ImageConversionFlags flags)
    QUORVIA_WRAP(_ZN7QPixmap16fromImageInPlaceER6QImage6QFlagsIN2Qt19ImageConversionFlagEE);
QPixmap wrap_in_place(QImage &image, Qt::ImageConversionFlags flags)
{
    Span span("to_pixmap");
    return real_in_place(image, flags);
}

void real_icon(QWidget *self, const QIcon &icon) QUORVIA_REAL(_ZN7QWidget13setWindowIconERK5QIcon);
void wrap_icon(QWidget *self, const QIcon &icon) QUORVIA_WRAP(_ZN7QWidget13setWindowIconERK5QIcon);
void wrap_icon(QWidget *self, const QIcon &icon)
{
    Span span("set_icon");
    real_icon(self, icon);
}

QuestionBank real_bank() QUORVIA_REAL(_Z14load_questionsv);
QuestionBank wrap_bank() QUORVIA_WRAP(_Z14load_questionsv);
QuestionBank wrap_bank()
{
    Span span("load_questions");
    return real_bank();
}

QImage real_scaled(const QImage *self, const QSize &size, Qt::AspectRatioMode aspect,
                   Qt::TransformationMode mode)
    QUORVIA_REAL(_ZNK6QImage6scaledERK5QSizeN2Qt15AspectRatioModeENS3_18TransformationModeE);
QImage wrap_scaled(const QImage *self, const QSize &size, Qt::AspectRatioMode aspect,
                   Qt::TransformationMode mode)
    QUORVIA_WRAP(_ZNK6QImage6scaledERK5QSizeN2Qt15AspectRatioModeENS3_18TransformationModeE);
QImage wrap_scaled(const QImage *self, const QSize &size, Qt::AspectRatioMode aspect,
                   Qt::TransformationMode mode)
{
    Span span("scale");
    return real_scaled(self, size, aspect, mode);
}

void real_welcome(QuorviaApp *self) QUORVIA_REAL(_ZN10QuorviaApp12show_welcomeEv);
void wrap_welcome(QuorviaApp *self) QUORVIA_WRAP(_ZN10QuorviaApp12show_welcomeEv);
void wrap_welcome(QuorviaApp *self)
{
    Span span("show_welcome");
    real_welcome(self);
}
#endif
