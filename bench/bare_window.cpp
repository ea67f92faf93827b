// The floor for the start-up benchmark: the least a Qt Widgets program can show, a main window
// of the program's size holding one label, with the same first-frame report.
#include "first_frame.h"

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
    exit_after_first_frame(window);
    return app.exec();
}
