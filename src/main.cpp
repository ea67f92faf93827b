// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry point: builds the one window and runs the event loop until it is closed.
#include "bank_error.h"
#include "desktop_contrast.h"
#include "load_questions.h"
#include "platform/standard_streams.h"
#include "platform/startup_error.h"
#include "quorvia_app.h"
#include "startup/font_warm_up.h"
#include "toolkit_notices.h"

#include <QApplication>

namespace {

// The window from start-up to its close; the exit status.
int run_window(FontWarmUp &fonts)
{
    try {
        QuorviaApp window(StartupInputs::built_in(load_questions));
        fonts.finish(); // showing the window may change the environment the load reads
        window.fit_to_screen();
        window.show();
        // A frame the toolkit draws itself (on Wayland) is known once the window is shown;
        // one a window manager draws comes later, and the window fits itself to it then.
        window.fit_to_screen();
        return QApplication::exec();
    } catch (const BankError &error) {
        report_startup_error(error.message());
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The program takes no options: Qt sees only the program name.
    int qt_argc = argc > 0 ? 1 : 0;
    use_binary_standard_streams(); // a message reads the same as the bank tool's
    drop_toolkit_notices();
    QApplication app(qt_argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVIA_APP_ID)); // the Wayland app_id
    // Asked first, so that the desktop can answer while the window is built.
    if (!follow_desktop_contrast(app))
        return 2;
    // The toolkit has set the locale and taken what it consumes from the environment: the font
    // configuration can now be loaded on a second core while the window is built.
    FontWarmUp fonts;
    return run_window(fonts);
}
