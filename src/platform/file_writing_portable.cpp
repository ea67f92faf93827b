// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit words the reason as the system does (strerror on Linux).
#include "platform/file_writing.h"

QString write_failure_reason(const QString &, const QString &toolkit_reason)
{
    return toolkit_reason;
}
