// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The system has the font: the Debian package depends on fonts-dejavu-core.
#include "platform/carried_fonts.h"

void load_carried_fonts() {}
