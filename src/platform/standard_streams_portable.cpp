// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the C library has no text mode (a POSIX system), bytes pass as they are.
#include "platform/standard_streams.h"

void use_binary_standard_streams() {}
