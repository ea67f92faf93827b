// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include <QCoreApplication>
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

void exit_after_first_frame(QWidget &window)
{
    new FirstFrameWatch(window);
}
