// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The academy website: opening it, and its link as the welcome screen and the popup show it.
#pragma once

class LinkLabel;
class QWidget;

/// Opens the academy website in the default browser.
void open_website();

/// The academy website's address as a link, 13 bold in teal, that opens the website.
LinkLabel *make_website_link(QWidget *parent);
