// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/tooltip.h"

#include <QStringList>
#include <QTextLayout>

QString wrapped_tooltip(const QString &text, const QFont &font, int width)
{
    QString lines_text = text;
    lines_text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString shown = lines_text.mid(line.textStart(), line.textLength());
        shown.remove(QChar::LineSeparator);
        // The space a line breaks at is not shown at its end.
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        lines.append(shown.toHtmlEscaped());
    }
    layout.endLayout();
    // Rich text, so that a text that looks like markup is still shown as written; "pre" keeps
    // its spaces and the lines as broken here.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(lines.join(QStringLiteral("<br>")));
}
