// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard output and error as bytes: what a program writes there arrives as it is written, so
// that a tool's output is the same file on every platform.
#pragma once

/// Makes standard output and error pass every byte unchanged (on Windows the C library would
/// otherwise write each line end as CR LF). Call it before the first output.
void use_binary_standard_streams();
