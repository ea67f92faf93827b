// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up benchmark builds only: the moment a window's first frame is out, as the program
// itself sees it. Compiled into the benchmark variants, never into the shipped program.
#pragma once

class QWidget;

/// After `window`'s first paint has been flushed to the window system, prints
/// "first_frame_ns N" (N the CLOCK_MONOTONIC time in nanoseconds) on standard output and ends
/// the event loop with status 0.
void exit_after_first_frame(QWidget &window);
