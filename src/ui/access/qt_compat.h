// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Qt versions the program is built with differ in, in one place: Qt 6.4 (Debian 12)
// and Qt 6.8 (Debian 13). Each entry says which version needs what; callers and tests ask here
// instead of testing the version themselves.
#pragma once

#include <QString>
#include <QtGlobal>

class QAccessibleEvent;
class QObject;

namespace qt_compat {

/// Qt 6.8 added accessibility announcements: a text screen readers read out without a change
/// of focus. Qt 6.4 has none, and its bridge sends nothing a screen reader would read for an
/// alert or a label's new name: there the focus has to move to what is to be read.
inline constexpr bool HAS_ANNOUNCEMENTS = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

/// With HAS_ANNOUNCEMENTS: asks screen readers to read `text` now, on behalf of `source`, as an
/// assertive announcement, and returns true. Otherwise does nothing and returns false.
bool announce(QObject *source, const QString &text);

/// The text of an announcement event; a null string for every other event.
QString announced_text(const QAccessibleEvent &event);

} // namespace qt_compat
