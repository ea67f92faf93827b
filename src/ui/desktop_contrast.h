// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Which variant of the palette the program shows: the one QUORVIA_CONTRAST names, for a test,
// else the one the desktop asks for.
#pragma once

class QApplication;

/// When QUORVIA_CONTRAST is set and not empty, puts the variant it names ("high" or "standard") in
/// force; otherwise asks the desktop without waiting for it and follows its answer and every change
/// after, keeping the design's palette while it says nothing. Returns false, with a line on
/// standard error, when QUORVIA_CONTRAST names neither.
bool follow_desktop_contrast(QApplication &app);
