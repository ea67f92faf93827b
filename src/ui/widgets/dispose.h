// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Ending a screen's or the popup's life safely from inside one of its own handlers.
#pragma once

class QWidget;

/// Takes a finished screen or popup out of the widget tree at once and deletes it once control
/// is back in the event loop: the click or key that led here may still be inside its widgets.
void dispose(QWidget *widget);
