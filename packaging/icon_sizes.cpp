// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: writes the program's icon at the sizes a desktop menu and task bar ask for, each
// scaled smoothly from the one full-size picture, into a hicolor icon tree:
//
//     quorvia-icon-sizes ICON.png OUT_DIR NAME SIZE [SIZE ...]
//
// writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for every SIZE. Fails with status 1 and a message
// on standard error when the picture cannot be read, is not square, or is smaller than a size
// asked for (scaling up would only blur it); status 2 for a malformed command line.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

int fail(const char *what, const QString &detail, int status)
{
    std::fprintf(stderr, "quorvia-icon-sizes: %s: %s\n", what, qPrintable(detail));
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: quorvia-icon-sizes ICON.png OUT_DIR NAME SIZE [SIZE ...]\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QDir out_dir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);

    QImage icon(input);
    if (icon.isNull())
        return fail("cannot read the picture", input, 1);
    if (icon.width() != icon.height())
        return fail("the picture is not square", input, 1);
    // Averaging premultiplied pixels keeps the colour of transparent pixels out of the edges.
    icon = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    for (int i = 4; i < argc; ++i) {
        bool is_number = false;
        const int size = QByteArray(argv[i]).toInt(&is_number);
        if (!is_number || size <= 0)
            return fail("not a size", QString::fromLocal8Bit(argv[i]), 2);
        if (size > icon.width())
            return fail("larger than the picture", QString::number(size), 1);
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        const QString sub_dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!out_dir.mkpath(sub_dir))
            return fail("cannot create", out_dir.filePath(sub_dir), 1);
        const QString path =
            out_dir.filePath(sub_dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!scaled.save(path, "PNG"))
            return fail("cannot write", path, 1);
    }
    return 0;
}
