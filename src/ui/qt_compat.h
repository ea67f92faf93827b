// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Qt versions the program is built with differ in, in one place: Qt 6.4 (Debian 12)
// and Qt 6.8 (Debian 13). Each function says which version needs what; callers ask here instead
// of testing the version themselves.
#pragma once

class QObject;
class QString;

namespace qt_compat {

/// Qt 6.8 and later: asks screen readers to read `text` now, on behalf of `source`, without
/// moving the focus (an accessibility announcement, assertive), and returns true. Qt 6.4 has no
/// such event, and its bridge sends nothing for an alert or a label's new name that a screen
/// reader would read: returns false, and the caller moves the focus instead.
bool announce(QObject *source, const QString &text);

} // namespace qt_compat
