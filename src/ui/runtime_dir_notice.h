// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping one toolkit notice off standard error, where only real errors belong: people and
// scripts read it.
#pragma once

/// From now on, drops the toolkit's notice that XDG_RUNTIME_DIR is not set (it then uses a
/// directory of its own; outside a desktop session that is expected, not a fault). Every other
/// message goes on to the handler installed before, the toolkit's own by default. Call it
/// before the application object is made. Never fails.
void drop_runtime_dir_notice();
