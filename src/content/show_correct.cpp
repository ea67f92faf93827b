// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "show_correct.h"

#include "show_correct_setting.h"
#include "utf8_text.h"
#include "white_space.h"

#include <QString>

bool show_correct_from(QStringView setting)
{
    // Lower-casing, not case folding: only "yes" in upper and lower case letters counts.
    return trim_white_space(setting).toString().toLower() == QLatin1StringView("yes");
}

const bool SHOW_CORRECT = show_correct_from(utf8_text(EMBEDDED_SHOW_CORRECT));
