// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/font_setup.h"

#include <fontconfig/fontconfig.h>

bool has_font_configuration()
{
    return true;
}

void load_font_configuration()
{
    FcInit();
}
