// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a file could not be written, in the same words on every platform.
#pragma once

#include <QString>

/// Why a file could not be written at `path`, given the toolkit's reason: the cause named as on
/// Linux where the platform words it otherwise (Windows says "Path not found" for a path
/// through a file or into a missing folder, "Access is denied" for a directory).
QString write_failure_reason(const QString &path, const QString &toolkit_reason);
