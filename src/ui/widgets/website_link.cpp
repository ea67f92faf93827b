// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/website_link.h"

#include "widgets/labels.h"
#include "widgets/link_label.h"
#include "widgets/theme.h"
#include "widgets/website_url.h"

#include <QDesktopServices>
#include <QUrl>

// Shows the site's address as a link whose activated() signal, from click, key or screen reader,
// runs open_website().
void open_website()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(WEBSITE_URL)));
}

LinkLabel *make_website_link(QWidget *parent)
{
    auto *link = new LinkLabel(QString::fromUtf8(WEBSITE_URL), parent);
    link->setFont(theme::font(13, true));
    theme::set_text_color(link, theme::TEAL);
    link->setAccessibleName(QStringLiteral("Open the academy website"));
    // The explicit name above keeps LinkLabel from falling back to its text as the name, so the
    // address reaches screen readers as the description.
    link->setAccessibleDescription(QString::fromUtf8(WEBSITE_URL));
    QObject::connect(link, &LinkLabel::activated, &open_website);
    return link;
}
