// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A POSIX system's streams have no text mode: bytes pass as they are.
#include "standard_streams.h"

void use_binary_standard_streams() {}
