// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets.h"

#include "accessible_item.h"
#include "build_settings.h"
#include "qt_compat.h"
#include "theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextLayout>
#include <QUrl>

RoundedBox::RoundedBox(theme::Color fill, int radius, std::optional<theme::Color> border,
                       int border_width, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_border(border), m_radius(radius),
      m_border_width(border_width)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void RoundedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect());
    const QColor fill = this->fill();
    const QColor border = this->border();
    if (m_border_width > 0 && border.isValid()) {
        // Border as the ring between the outline and the inset fill, so it stays crisp.
        painter.setPen(Qt::NoPen);
        painter.setBrush(border);
        painter.drawRoundedRect(outer, m_radius, m_radius);
        const qreal inset = m_border_width;
        const qreal inner_radius = qMax<qreal>(0, m_radius - inset);
        painter.setBrush(fill);
        painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), inner_radius,
                                inner_radius);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(outer, m_radius, m_radius);
    }
}

ProgressTrack::ProgressTrack(double fraction, int height, theme::Color fill, theme::Color track,
                             QWidget *parent)
    : QWidget(parent), m_fraction(qBound(0.0, fraction, 1.0)), m_fill(fill), m_track(track)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressTrack::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF bar = QRectF(rect());
    const qreal radius = bar.height() / 2;
    QPainterPath track;
    track.addRoundedRect(bar, radius, radius);
    painter.fillPath(track, theme::color(m_track));
    if (m_fraction > 0) {
        painter.setClipPath(track);
        QPainterPath filled;
        filled.addRoundedRect(QRectF(0, 0, bar.width() * m_fraction, bar.height()), radius, radius);
        painter.fillPath(filled, theme::color(m_fill));
    }
}

namespace {

// A LinkLabel as assistive technology sees it: a focusable link with a press action, which a
// screen reader can follow by the keyboard path or by its own action.
class LinkLabelAccessible : public QAccessibleWidget {
  public:
    explicit LinkLabelAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    // Focusable whatever its focus policy: the popup's link is no stop of the Tab chain, yet a
    // screen reader may move to it and follow it by its press action.
    QAccessible::State state() const override
    {
        return with_focus(QAccessibleWidget::state(), widget());
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return static_cast<const LinkLabel *>(object())->text();
        return text;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Q_EMIT static_cast<LinkLabel *>(object())->activated();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *link_label_accessible(const QString &class_name, QObject *object)
{
    auto *label = qobject_cast<LinkLabel *>(object);
    if (label && class_name == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkLabelAccessible(label);
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    [[maybe_unused]] static const bool factory_installed = [] {
        QAccessible::installFactory(link_label_accessible);
        return true;
    }();
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT activated();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        Q_EMIT activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

bool LinkLabel::event(QEvent *event)
{
    // A label that can take the focus makes itself a rich-text document as it is polished: a
    // few million instructions before the first frame, for a text this one draws plainly.
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void LinkLabel::paintEvent(QPaintEvent *)
{
    // A label that takes the focus lays its text out in a rich-text document, which sets it a
    // pixel higher than a plain label draws it; drawn here as a plain label draws its text.
    QPainter painter(this);
    const int direction =
        layoutDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())) | direction,
                          palette(), isEnabled(), text(), foregroundRole());
}

void ActionButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // What QPushButton does for a dialog's buttons; outside a dialog it would pass Enter on.
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A plain button would move the focus to its neighbour in the Tab chain.
        event->ignore();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

StepSlider::StepSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void StepSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->position().toPoint())) {
            const QRect groove =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
            const int span = groove.width() - handle.width();
            const int x = event->position().toPoint().x() - groove.x() - handle.width() / 2;
            setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), x, qMax(1, span)));
        }
    }
    // The base class then starts a drag when the knob is under the pointer.
    QSlider::mousePressEvent(event);
}

ActionButton *make_button(const theme::ButtonLook &look, const QString &text, QWidget *parent)
{
    auto *button = new ActionButton(text, parent);
    button->setObjectName(look.object_name);
    button->setFont(theme::font(look.font_size, true));
    button->setFixedSize(look.size);
    button->setFocusPolicy(Qt::NoFocus); // a screen makes it a keyboard stop
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(text);
    return button;
}

QLabel *make_label(const QString &text, int pixel_size, bool bold, theme::Color color,
                   QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(theme::font(pixel_size, bold));
    set_text_color(label, color);
    return label;
}

QLabel *make_logo(const QPixmap &picture, QWidget *parent)
{
    auto *logo = new QLabel(parent);
    logo->setPixmap(picture);
    logo->setAccessibleName(QStringLiteral("TALUVE online Academy logo"));
    return logo;
}

void open_website()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(WEBSITE_URL)));
}

LinkLabel *make_website_link(QWidget *parent)
{
    auto *link = new LinkLabel(QString::fromUtf8(WEBSITE_URL), parent);
    link->setFont(theme::font(13, true));
    set_text_color(link, theme::TEAL);
    link->setAccessibleName(QStringLiteral("Open the academy website"));
    link->setAccessibleDescription(QString::fromUtf8(WEBSITE_URL));
    QObject::connect(link, &LinkLabel::activated, &open_website);
    return link;
}

void announce(QLabel *label, const QString &words, bool focus_must_move)
{
    label->setAccessibleName(words);
    if (!focus_must_move && qt_compat::announce(label, words))
        return;
    // Screen readers read what takes the focus; an alert or a label's new name they pass over.
    // Tab focus only, so no click focuses the label.
    label->setFocusPolicy(Qt::TabFocus);
    label->setFocus(Qt::OtherFocusReason);
}

QString literal_button_text(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

void add_spaced(QBoxLayout *stack, QWidget *widget, Spacing spacing, Qt::Alignment alignment)
{
    if (spacing.above > 0)
        stack->addSpacing(spacing.above);
    if (spacing.left > 0 || spacing.right > 0) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(spacing.left, 0, spacing.right, 0);
        row->setSpacing(0);
        row->addWidget(widget, 0, alignment);
        stack->addLayout(row);
    } else {
        stack->addWidget(widget, 0, alignment);
    }
    if (spacing.below > 0)
        stack->addSpacing(spacing.below);
}

void dispose(QWidget *widget)
{
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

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
