// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has no font configuration to load ahead, and no DejaVu Sans, the window's font: the
// program carries it in fonts/ beside itself and adds it to the application's fonts where the
// system lacks it, before the first text is laid out, so the design and the fit of the texts
// are the same as on Linux. Where the files are missing, the toolkit falls back to a system font.
#include "font_warm_up.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

FontWarmUp::FontWarmUp()
{
    load_carried_fonts();
}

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

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
