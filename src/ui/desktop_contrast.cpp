// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_contrast.h"

#include "platform/contrast_preference.h"
#include "widgets/theme.h"

#include <QApplication>

#include <cstdio>

// Settles the palette variant by one of two routes: a non-empty QUORVIA_CONTRAST is applied once
// and no desktop watcher is created, so later desktop changes have no effect on that run.
bool follow_desktop_contrast(QApplication &app)
{
    if (!qEnvironmentVariableIsEmpty("QUORVIA_CONTRAST")) {
        const QString name = qEnvironmentVariable("QUORVIA_CONTRAST");
        const std::optional<theme::Contrast> variant = theme::contrast_named(name);
        if (!variant) {
            std::fprintf(stderr, "quorvia: QUORVIA_CONTRAST is \"%s\": it takes high or standard\n",
                         qPrintable(name));
            return false;
        }
        theme::set_contrast(app, *variant);
        return true;
    }
    auto *desktop = new ContrastPreference(&app);
    // Connected before start(), so an answer that arrives while it runs is not lost; with the
    // application as context, the handler goes when the application does.
    QObject::connect(desktop, &ContrastPreference::changed, &app, [&app](bool high) {
        theme::set_contrast(app, high ? theme::Contrast::High : theme::Contrast::Standard);
    });
    desktop->start();
    return true;
}
