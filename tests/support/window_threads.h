// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt 6.4's Wayland client handles a window's frame callbacks on a thread of its own, and
// races the main thread twice: hiding a window destroys its pending frame callback, which that
// thread may be destroying at the same moment (an assertion in libwayland), and a window
// destroyed while that thread is inside one of its callbacks is used after it is freed (the
// callback's data is the window itself). On a loaded machine the thread can sit in a callback,
// preempted, for tens of milliseconds, so no fixed wait is enough. Instead each window is made
// idle first: an update request is delivered only once the last frame's callback has been
// handled, and with nothing to paint it asks for no new one.
#pragma once

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <thread>
#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

/// Whether every thread of this process but the calling one is asleep (blocked in a system
/// call), as /proc tells; true where /proc cannot tell.
inline bool other_threads_asleep()
{
#ifndef Q_OS_LINUX
    return true; // no /proc to ask (the Windows build's tests)
#else
    const QString self = QString::number(::gettid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self)
            continue;
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // the thread has ended
        // "tid (name) state ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const qsizetype end_of_name = line.lastIndexOf(')');
        if (end_of_name < 0 || end_of_name + 2 >= line.size())
            continue;
        const char state = line.at(end_of_name + 2);
        if (state == 'R')
            return false;
    }
    return true;
#endif
}

/// Waits (up to two seconds) until no other thread of this process is running, at two looks in
/// a row a few milliseconds apart (a thread between two system calls can be caught asleep once).
/// Processes no events, so nothing is painted meanwhile.
inline void wait_for_other_threads_to_sleep()
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    int asleep = 0;
    while (asleep < 2 && std::chrono::steady_clock::now() < deadline) {
        asleep = other_threads_asleep() ? asleep + 1 : 0;
        std::this_thread::sleep_for(2ms);
    }
}

/// Takes, application-wide, the update requests asked for windows, and counts paint events.
class PaintWatch : public QObject {
  public:
    QList<QObject *> requested;
    QList<QObject *> updated;
    int paints = 0;

  protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && requested.contains(receiver)) {
            // Taken here: delivered to the window, it would paint it all again.
            requested.removeOne(receiver);
            updated.append(receiver);
            return true;
        }
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

/// Hides every window of the application. On Wayland each is first made idle (its last frame's
/// callback handled, nothing left to paint) and the other threads are let fall asleep before
/// and after, so that neither hiding nor destroying the windows next meets a frame callback.
inline void hide_windows_for_destruction()
{
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland) {
        // A window is delivered an update request only once its last frame's callback has been
        // handled, and taken before it paints, the request asks for no new one. Until a round
        // of requests is delivered with no paint in it (a timer may still change a screen), or
        // one is not delivered at all (the compositor no longer draws the window).
        PaintWatch watch;
        qApp->installEventFilter(&watch);
        for (int round = 0; round < 20; ++round) {
            watch.updated.clear();
            watch.paints = 0;
            QList<QWindow *> handles;
            for (QWidget *window : std::as_const(shown)) {
                // A window that is not exposed (minimised, say) is sent no frame callbacks.
                QWindow *handle = window->windowHandle();
                if (handle && handle->isExposed()) {
                    handles.append(handle);
                    watch.requested.append(handle);
                    handle->requestUpdate();
                }
            }
            const bool delivered = QTest::qWaitFor(
                [&] {
                    return std::all_of(handles.begin(), handles.end(), [&](QWindow *handle) {
                        return watch.updated.contains(handle);
                    });
                },
                2000);
            if (!delivered || watch.paints == 0)
                break;
        }
        qApp->removeEventFilter(&watch);
        wait_for_other_threads_to_sleep();
    }
    for (QWidget *window : std::as_const(shown))
        window->hide();
    if (wayland)
        wait_for_other_threads_to_sleep();
}
