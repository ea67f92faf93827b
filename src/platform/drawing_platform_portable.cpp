// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The offscreen platform: it needs no display (the build runs the tool where there may be none)
// and asks the system's font configuration for its fonts, as the program's window does.
#include "platform/drawing_platform.h"

#include <QByteArray>
#include <QtGlobal>

void choose_drawing_platform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}
