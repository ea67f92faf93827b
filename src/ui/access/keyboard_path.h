// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard path through a screen or the popup, on Qt's own focus chain: Tab and Shift+Tab
// move the focus along the controls in reading order, and each control takes its own keys (a
// button Space and Enter, the slider its arrows, Home and End). Screens put the focus on a
// widget a screen reader reads on arrival (a heading group, the question's group, the popup),
// which stays out of the Tab chain and takes no key, so a hasty key presses nothing. A ring
// shows the focused control (widgets/focus_ring.h); only keys ever focus a control, so a mouse user
// never sees it.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

/// The ring's stroke, and the gap between it and the outline it follows.
inline constexpr int FOCUS_RING_WIDTH = 3;
inline constexpr int FOCUS_RING_GAP = 2;

/// Makes `control` a stop of the keyboard path: it takes the focus from Tab (never from a
/// click), and wears the focus ring with corners of `radius` while it has it.
void make_keyboard_stop(QWidget *control, int radius);

/// The corner radius `widget` wears the focus ring with, when it is a keyboard stop.
std::optional<int> keyboard_stop_radius(const QWidget *widget);

/// Tab visits `stops` in this order, after the widget that has the focus on arrival.
void set_reading_order(const QList<QWidget *> &stops);

/// Gives `target` the focus once the screen or window built around it is on show: where a
/// screen reader starts reading. The target is no stop of the Tab chain and takes no focus
/// from a click.
void focus_on_arrival(QWidget *target);

/// The outline, in `control`'s own coordinates, that its focus ring follows at FOCUS_RING_GAP
/// outside: a slider's knob, any other control's whole box (whose corners the ring rounds with
/// the control's radius).
QRect focus_ring_outline(const QWidget *control);
