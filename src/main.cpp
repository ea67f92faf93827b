// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry point: builds the one window and runs the event loop until it is closed.
#include "bank_error.h"
#include "font_warm_up.h"
#include "quorvia_app.h"
#include "toolkit_notices.h"

#include <QApplication>

#include <cstdio>

#ifdef QUORVIA_BENCH_FIRST_FRAME
#include "first_frame.h" // start-up benchmark builds only
#endif

namespace {

// The window from start-up to its close; the exit status.
int run_window()
{
    try {
        QuorviaApp window;
        window.show();
#ifdef QUORVIA_BENCH_FIRST_FRAME
        exit_after_first_frame(window);
#endif
        return QApplication::exec();
    } catch (const BankError &error) {
        std::fprintf(stderr, "quorvia: %s\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The program takes no options: Qt sees only the program name.
    int qt_argc = argc > 0 ? 1 : 0;
    drop_toolkit_notices();
    FontWarmUp fonts; // on a second core, while the toolkit starts and the window is built
    QApplication app(qt_argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVIA_APP_ID)); // the Wayland app_id
    fonts.toolkit_ready();
    const int status = run_window();
    fonts.finish(); // its thread uses the toolkit, which ends with `app`
    return status;
}
