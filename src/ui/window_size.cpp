// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_size.h"

QSize fitted_window_size(QSize available, QMargins frame)
{
    const QSize room = available.shrunkBy(frame);
    return room.boundedTo(WINDOW_SIZE).expandedTo(MINIMUM_WINDOW_SIZE);
}
