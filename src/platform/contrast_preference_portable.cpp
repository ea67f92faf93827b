// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A platform whose wish for more contrast is not read yet: nothing is reported, and the
// design's palette stays.
#include "platform/contrast_preference.h"

void ContrastPreference::start() {}
