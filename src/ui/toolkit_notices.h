// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping the toolkit's notices about the environment off standard error, where only real
// errors belong: people and scripts read it.
#pragma once

#include <QStringView>

/// True for a toolkit message that reports an environment the toolkit has already adapted to,
/// not a fault: XDG_RUNTIME_DIR not set (it then uses a directory of its own; outside a desktop
/// session that is expected), and, from Qt 6.5 on, a locale that is not UTF-8 (it then
/// switches to a UTF-8 one); and, from Qt 6.8 on, the accessibility bridge's notes on what a
/// screen reader asks for (an object of a screen already left, an event kind it does not send).
/// A runtime directory with the wrong owner or permissions, which the toolkit reports under the
/// same "QStandardPaths:", is a fault and not such a notice.
bool is_toolkit_notice(QStringView message);

/// From now on, drops the notices above; every other message goes on to the handler installed
/// before, the toolkit's own by default. Call it before the application object is made, which
/// is where the locale is checked. Never fails.
void drop_toolkit_notices();
