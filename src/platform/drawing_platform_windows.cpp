// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows always has a desktop: the tool draws on the windows platform, whose font engine and
// font fallback are the program's, where the offscreen one would see only a folder of fonts.
// The desktop's scale is not applied, so the window has its size in pixels.
#include "platform/drawing_platform.h"

#include <QByteArray>
#include <QtGlobal>

void choose_drawing_platform()
{
    qputenv("QT_QPA_PLATFORM", "windows");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}
