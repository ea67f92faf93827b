// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has no DejaVu Sans: the program carries it in fonts/ beside itself (Debian's
// fonts-dejavu-core, windows_package.cmake) and adds it to the application's fonts where the
// system lacks it, so the design and the fit of the texts are the same as on Linux. Where the
// files are missing, the toolkit falls back to a system font.
#include "platform/carried_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void load_carried_fonts()
{
    // The family the carried files hold.
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        return;
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file :
         {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf")})
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
