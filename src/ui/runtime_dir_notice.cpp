// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime_dir_notice.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

QtMessageHandler g_next_handler = nullptr;

void filter_message(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only the notice itself: a runtime directory with the wrong owner or permissions, which
    // the toolkit also reports under "QStandardPaths:", still gets through.
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set, "
                                             "defaulting to ")))
        return;
    if (g_next_handler) {
        g_next_handler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

} // namespace

void drop_runtime_dir_notice()
{
    g_next_handler = qInstallMessageHandler(filter_message);
}
