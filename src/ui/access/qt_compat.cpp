// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/qt_compat.h"

#include <QAccessible>

namespace qt_compat {

// Settles at compile time how a text is announced, and reads that text back from an event. The
// result of announce() tells its caller whether the words went out or the focus has to move
// instead.
bool announce(QObject *source, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
    return true;
#else
    Q_UNUSED(source);
    Q_UNUSED(text);
    return false;
#endif
}

QString announced_text(const QAccessibleEvent &event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The type is tested first because the cast itself checks nothing.
    if (event.type() == QAccessible::Announcement)
        return static_cast<const QAccessibleAnnouncementEvent &>(event).message();
#else
    Q_UNUSED(event);
#endif
    return {};
}

} // namespace qt_compat
