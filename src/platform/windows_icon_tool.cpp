// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step of the Windows build: packs the icon's PNG sizes into one .ico file for the
// executable's resources.
//
//     quorvia-windows-icon OUT.ico PNG [PNG ...]
//
// Fails with status 1 and a message on standard error when a picture cannot be read or packed
// or the file cannot be written; status 2 for a malformed command line.
#include "platform/windows_icon.h"

#include "generated_file.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quorvia-windows-icon OUT.ico PNG [PNG ...]\n");
        return 2;
    }
    QList<QByteArray> pngs;
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "quorvia-windows-icon: %s: %s\n", argv[i],
                         qPrintable(file.errorString()));
            return 1;
        }
        pngs << file.readAll();
    }
    const auto ico = ico_from_pngs(pngs);
    if (const auto *error = std::get_if<QString>(&ico)) {
        std::fprintf(stderr, "quorvia-windows-icon: %s\n", qPrintable(*error));
        return 1;
    }
    if (const auto failure =
            write_if_changed(QString::fromLocal8Bit(argv[1]), std::get<QByteArray>(ico))) {
        std::fprintf(stderr, "quorvia-windows-icon: %s: %s\n", argv[1], qPrintable(*failure));
        return 1;
    }
    return 0;
}
