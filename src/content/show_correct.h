// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a wrong answer reveals the correct one, derived from the build setting.
#pragma once

#include <QStringView>

/// True exactly when `setting`, trimmed and lower-cased, equals "yes".
bool show_correct_from(QStringView setting);

/// The program-wide flag, derived once from EMBEDDED_SHOW_CORRECT.
extern const bool SHOW_CORRECT;
