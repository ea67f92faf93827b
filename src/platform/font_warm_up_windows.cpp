// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has no font configuration to load ahead: the toolkit asks the system for its fonts
// when the first text is laid out.
#include "font_warm_up.h"

FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
