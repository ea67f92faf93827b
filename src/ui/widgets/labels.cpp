// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/labels.h"

#include "widgets/theme.h"

// Builds labels whose text is taken literally and whose colour goes through the theme, which
// remembers the palette name and can recolour them when the contrast changes.
QLabel *make_label(const QString &text, int pixel_size, bool bold, theme::Color color,
                   QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(theme::font(pixel_size, bold));
    theme::set_text_color(label, color);
    return label;
}

QLabel *make_logo(const QPixmap &picture, QWidget *parent)
{
    auto *logo = new QLabel(parent);
    logo->setPixmap(picture);
    logo->setAccessibleName(QStringLiteral("TALUVE online Academy logo"));
    return logo;
}

QString literal_button_text(const QString &text)
{
    QString escaped = text;
    // "Q & A" becomes "Q && A"; escaping a text twice would show an extra ampersand.
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}
