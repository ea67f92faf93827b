// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/popup_title_bar.h"

#include "widgets/close_button.h"
#include "widgets/theme.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

using namespace theme;

namespace {

// Tied to the bar's height so that the button fills it from top to bottom. paintEvent() leaves the
// same width free at the right, which keeps a long title out from under the button.
constexpr int CLOSE_SIZE = PopupTitleBar::HEIGHT;
constexpr int TITLE_LEFT = 14;
constexpr int TITLE_FONT = 13;

} // namespace

PopupTitleBar::PopupTitleBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(HEIGHT);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the button to the right edge. The title has no widget in this row, since
    // paintEvent() draws it straight onto the bar.
    row->addStretch(1);
    auto *close = new CloseButton(CLOSE_SIZE, this);
    row->addWidget(close);
    connect(close, &QAbstractButton::clicked, this, &PopupTitleBar::close_clicked);
}

bool PopupTitleBar::wanted()
{
    // Compared by prefix, so a platform name such as "wayland-egl" counts too.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void PopupTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), color(TEAL));
    painter.setPen(color(WHITE));
    painter.setFont(theme::font(TITLE_FONT, true));
    // In a popup 520 wide this leaves 520 - 14 - 32 = 474 pixels, and a longer title ends in an
    // ellipsis.
    const QRect text_area = rect().adjusted(TITLE_LEFT, 0, -CLOSE_SIZE, 0);
    painter.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight,
                                                      text_area.width()));
}

void PopupTitleBar::mousePressEvent(QMouseEvent *event)
{
    // Dragging the bar moves the popup, as a window manager's title bar would.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    // Accepted whichever button was pressed, so the press does not travel on to the popup
    // underneath.
    event->accept();
}

void PopupTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click on a title bar usually maximises; the popup keeps its size.
    event->accept();
}
