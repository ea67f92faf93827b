// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the bank tool draws the question screen: without a display where there may be none, at
// a scale of 1 so that the window has its size in pixels, with the fonts the program's window
// gets on the same system.
#pragma once

/// Chooses the toolkit's platform for the drawing commands; call it before the application
/// object is made.
void choose_drawing_platform();
