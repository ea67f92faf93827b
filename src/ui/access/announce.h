// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Saying a changed text now, as each Qt version lets a screen reader hear it.
#pragma once

#include <QString>

class QLabel;

/// Gives `label` the accessible name `words` and has screen readers say them now: as an
/// announcement where the toolkit has one, the focus staying where it is, unless
/// `focus_must_move` (the focused control is about to go); otherwise by moving the focus to it.
void announce(QLabel *label, const QString &words, bool focus_must_move = false);
