// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit_notices.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

QtMessageHandler g_next_handler = nullptr;

void filter_message(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && is_toolkit_notice(message))
        return;
    if (g_next_handler) {
        g_next_handler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool is_toolkit_notice(QStringView message)
{
    return message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ") ||
           (message.startsWith(u"Detected locale \"") &&
            message.contains(u"Qt depends on a UTF-8 locale, and has switched to")) ||
           // Qt 6.8's accessibility bridge, about what a screen reader asks: an object of a
           // screen that has just been left, and an event kind the bridge does not send.
           message.startsWith(u"Could not find accessible on path: ") ||
           message.startsWith(u"Subscription string not handled: ");
}

void drop_toolkit_notices()
{
    g_next_handler = qInstallMessageHandler(filter_message);
}
