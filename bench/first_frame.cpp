// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's probe: the moment a program's first frame is out, as the program itself
// sees it. It is linked into copies of the program (quorvia-bench-startup, from src/main.cpp as
// shipped) and of the bare window (quorvia-bench-bare) with the linker's
// --wrap=_ZN12QApplication4execEv, so neither source knows of it: the call to QApplication::exec()
// comes here first, finds the window the program has shown by then, watches it and runs the real
// event loop. When that window's first paint has been flushed to the window system, it prints
// "first_frame_ns N" (N the CLOCK_MONOTONIC time in nanoseconds) on standard output and ends the
// event loop with status 0.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// Sees the top-level widget's first paint event. The paint belongs to a repaint pass that
// paints the children and then flushes the backing store to the window; a queued call runs
// only once that pass has returned to the event loop, so its clock reading is after the flush.
class FirstFrameWatch : public QObject {
  public:
    explicit FirstFrameWatch(QWidget &window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(this, &FirstFrameWatch::report, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_frame_ns %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget &m_window;
    bool m_seen = false;
};

} // namespace

int real_exec() asm("__real__ZN12QApplication4execEv");
int wrap_exec() asm("__wrap__ZN12QApplication4execEv");
int wrap_exec()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            new FirstFrameWatch(*widget);
            return real_exec();
        }
    }
    std::fprintf(stderr, "first frame probe: no window is shown when the event loop starts\n");
    return 1;
}
