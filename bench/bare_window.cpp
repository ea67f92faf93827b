// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up benchmark: the least a Qt Widgets program can show, a main window
// of the program's size holding one label. Built twice, as the program is: with the same
// first-frame probe linked in (quorvia-bench-bare) and without it (quorvia-bench-bare-plain, for
// the measure taken from outside).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(960, 720);
    window.setCentralWidget(new QLabel(QStringLiteral("Bare window"), &window));
    window.show();
    return app.exec();
}
