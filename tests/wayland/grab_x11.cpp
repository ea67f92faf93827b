// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the whole screen of the X display in DISPLAY as a PNG: how a test reads back what a
// compositor running in a window of that display shows.
//     wayland-grab-x11 FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: wayland-grab-x11 FILE.png\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG")) {
        std::fprintf(stderr, "wayland-grab-x11: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
