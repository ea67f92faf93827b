// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/font_warm_up.h"

#include "platform/font_setup.h"

#include <system_error>

FontWarmUp::FontWarmUp()
{
    if (!has_font_configuration())
        return;
    try {
        m_thread = std::thread(load_font_configuration);
    } catch (const std::system_error &) {
        // No thread to be had: the toolkit loads the configuration at its first text, as always.
    }
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
