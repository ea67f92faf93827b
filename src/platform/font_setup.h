// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, where it has one to load before the toolkit's first text.
#pragma once

/// Whether load_font_configuration() does anything here: only then is it worth a thread.
bool has_font_configuration();

/// Loads the system's font configuration, the very load the toolkit makes at its first text
/// (kept once per process and guarded by the library itself), so nothing drawn changes. Reads
/// the locale and the environment; runs no toolkit code. Does nothing where there is none.
void load_font_configuration();
