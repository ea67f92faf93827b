// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_warm_up.h"

#include "theme.h"

#include <QFontDatabase>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <system_error>

FontWarmUp::FontWarmUp()
{
    try {
        std::promise<void> loaded;
        m_configuration_loaded = loaded.get_future();
        m_thread =
            std::thread([toolkit = m_toolkit.get_future(), loaded = std::move(loaded)]() mutable {
                // Loads the default configuration once per process; the toolkit's own call then
                // finds it in place.
                FcInit();
                loaded.set_value();
                // Asking for the program's family fills the whole database, as the first text
                // would.
                if (toolkit.get())
                    QFontDatabase::hasFamily(QString::fromLatin1(theme::FONT_FAMILY));
            });
    } catch (const std::system_error &) {
        m_configuration_loaded = {};
        // No thread to be had: the toolkit does all of it at the first text, as it always can.
    }
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::finish()
{
    if (!m_told) {
        m_told = true;
        m_toolkit.set_value(false);
    }
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::toolkit_ready()
{
    if (m_told)
        return;
    // The configuration is normally loaded long before; were it not, the toolkit's first text
    // would load a second one beside it, so this waits instead (on one core, it saves work).
    if (m_configuration_loaded.valid())
        m_configuration_loaded.wait();
    m_told = true;
    m_toolkit.set_value(true);
}
