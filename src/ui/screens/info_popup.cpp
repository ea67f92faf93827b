// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The info popup: every 25 answers a modal window with one academy fact and the website link.
#include "screens/info_popup.h"

#include "access/accessibility.h"
#include "access/keyboard_path.h"
#include "access/spoken_text.h"
#include "screens/popup_title_bar.h"
#include "widgets/action_button.h"
#include "widgets/focus_ring.h"
#include "widgets/labels.h"
#include "widgets/link_label.h"
#include "widgets/rounded_box.h"
#include "widgets/stack_layout.h"
#include "widgets/theme.h"
#include "widgets/website_link.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>

using namespace theme;

namespace {

constexpr int POPUP_WIDTH = 520;
constexpr int POPUP_HEIGHT = 280;

// Integer division rounding towards minus infinity, also for a negative difference.
int floor_half(int value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace

InfoPopup::InfoPopup(QWidget *owner, const QString &message) : QDialog(owner, window_flags())
{
    // Read by its title as it takes the focus, then the texts inside it, the message among them.
    make_accessible_dialog(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (PopupTitleBar::wanted()) {
        m_title_bar = new PopupTitleBar(this);
        connect(m_title_bar, &PopupTitleBar::close_clicked, this, &QDialog::reject);
    }

    setWindowTitle(QStringLiteral("TALUVE online Academy"));
    // A screen reader announcing the window reads the fact with it, from the message's label.
    setAccessibleName(windowTitle());
    set_background(this, BG_COLOR);
    setAutoFillBackground(true);
    // The popup's own title bar, where it has one, sits above the message.
    const int height = POPUP_HEIGHT + (m_title_bar ? PopupTitleBar::HEIGHT : 0);
    setFixedSize(POPUP_WIDTH, height);

    // Centred over the main window where it stands now.
    const QRect over = owner->geometry();
    setGeometry(over.x() + floor_half(over.width() - POPUP_WIDTH),
                over.y() + floor_half(over.height() - height), POPUP_WIDTH, height);
    // Modal to the whole program, shown without a nested event loop.
    setWindowModality(Qt::ApplicationModal);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    if (m_title_bar)
        stack->addWidget(m_title_bar);
    add_spaced(stack, make_label(QStringLiteral("TALUVE online Academy"), 20, true, TEAL, this),
               {.above = 22, .below = 6}, Qt::AlignHCenter);
    auto *rule = new RoundedBox(GOLD, 2, {}, 0, this);
    rule->setFixedSize(80, 2);
    add_spaced(stack, rule, {.below = 14}, Qt::AlignHCenter);
    QLabel *text = make_label(message, 14, false, TEXT_DARK, this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setMaximumWidth(460);
    text->setAccessibleName(spoken_fact(message));
    add_spaced(stack, text, {.below = 8, .left = 24, .right = 24});

    add_spaced(stack, make_website_link(this), {.below = 16}, Qt::AlignHCenter);

    auto *button_row = new QWidget(this);
    auto *buttons = new QHBoxLayout(button_row);
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->setSpacing(16);
    QPushButton *open =
        make_button(OPEN_WEBSITE_BUTTON, QStringLiteral("OPEN WEBSITE"), button_row);
    QPushButton *resume = make_button(CONTINUE_BUTTON, QStringLiteral("CONTINUE"), button_row);
    open->setAccessibleDescription(
        QStringLiteral("Opens the academy website and goes on with the training"));
    resume->setAccessibleDescription(
        QStringLiteral("Closes this message and goes on with the training"));
    buttons->addWidget(open);
    buttons->addWidget(resume);
    make_keyboard_stop(open, OPEN_WEBSITE_BUTTON.radius);
    make_keyboard_stop(resume, CONTINUE_BUTTON.radius);
    set_reading_order({open, resume});
    new FocusRing(this);
    add_spaced(stack, button_row, {.below = 18}, Qt::AlignHCenter);
    stack->addStretch(1);

    // Neither button presses on Enter from elsewhere in the popup: the popup takes the focus as
    // it opens, and a key pressed just then presses nothing.
    for (QPushButton *button : {open, resume}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(open, &QPushButton::clicked, this, [this] {
        open_website();
        accept();
    });
    connect(resume, &QPushButton::clicked, this, &QDialog::accept);
}

Qt::WindowFlags InfoPopup::window_flags()
{
    // A dialog with a title and a close button only. Where the popup draws its own title bar,
    // the window system draws none.
    if (PopupTitleBar::wanted())
        return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void InfoPopup::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Some window managers offer to minimise a dialog whatever its hints say, and minimise its
    // main window with it (openbox); a modal popup out of sight leaves nothing to press. Both
    // are shown again at once, the main window first, so the popup stays above it.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QWidget *owner = parentWidget()) {
                    if (owner->isMinimized())
                        owner->showNormal();
                }
                showNormal();
                activateWindow();
            },
            Qt::QueuedConnection);
    }
}
