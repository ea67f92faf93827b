// Entry point: builds the one window and runs the event loop until it is closed.
#include "bank_error.h"
#include "quorvia_app.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // The program takes no options: Qt sees only the program name.
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    try {
        QuorviaApp window;
        window.show();
        return app.exec();
    } catch (const BankError &error) {
        std::fprintf(stderr, "quorvia: %s\n", error.what());
        return 1;
    }
}
