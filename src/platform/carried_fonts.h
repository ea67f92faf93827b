// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's font, DejaVu Sans, where the system lacks it.
#pragma once

/// Makes DejaVu Sans available to the application where the system has no such family; call it
/// once the application object exists, before the first text is laid out.
void load_carried_fonts();
