// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's sizes: the one it opens at, the least it can be made, and the fit to a
// screen smaller than that.
#pragma once

#include <QMargins>
#include <QSize>

/// The window's size when it opens, and the smallest it can be made.
constexpr QSize WINDOW_SIZE{960, 720};
constexpr QSize MINIMUM_WINDOW_SIZE{880, 660};

/// The size the window opens at on a screen whose free area (less panels) is `available`,
/// where the window manager's frame takes `frame` around it: WINDOW_SIZE where that fits, else
/// the largest that fits, in each direction, never below MINIMUM_WINDOW_SIZE.
QSize fitted_window_size(QSize available, QMargins frame);
