// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// No font configuration of the system's to load ahead: the toolkit finds its fonts itself.
#include "platform/font_setup.h"

bool has_font_configuration()
{
    return false;
}

void load_font_configuration() {}
