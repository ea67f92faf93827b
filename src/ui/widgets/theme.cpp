// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

namespace theme {

namespace {

constexpr int SLIDER_KNOB_WIDTH = 24;
constexpr int SLIDER_KNOB_EDGE_WIDTH = 2;

Contrast g_contrast = Contrast::Standard;

// The widget properties that remember which palette colour a widget's text and background
// take, so that a change of variant can colour them anew.
constexpr char TEXT_COLOR_PROPERTY[] = "paletteTextColor";
constexpr char BACKGROUND_PROPERTY[] = "paletteBackground";

QString hex(Color name)
{
    return color(name).name(QColor::HexRgb);
}

void set_role(QWidget *widget, QPalette::ColorRole role, const QColor &value)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, value);
    widget->setPalette(palette);
}

// The palette colours a widget was given through this namespace, in the variant in force.
void recolor(QWidget *widget)
{
    const QVariant text = widget->property(TEXT_COLOR_PROPERTY);
    if (text.isValid())
        set_role(widget, QPalette::WindowText, color(Color(text.toInt())));
    const QVariant background = widget->property(BACKGROUND_PROPERTY);
    if (background.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, color(Color(background.toInt())));
        widget->setPalette(palette);
    }
}

QPalette light_palette()
{
    // Explicit values for every role, so a dark desktop scheme cannot leak into any widget.
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, color(BG_COLOR));
        palette.setColor(group, QPalette::WindowText, color(TEXT_DARK));
        palette.setColor(group, QPalette::Base, color(CARD_COLOR));
        palette.setColor(group, QPalette::AlternateBase, color(BADGE_GREY));
        palette.setColor(group, QPalette::ToolTipBase, color(CARD_COLOR));
        palette.setColor(group, QPalette::ToolTipText, color(TEXT_DARK));
        palette.setColor(group, QPalette::PlaceholderText, color(TEXT_LIGHT));
        palette.setColor(group, QPalette::Text, color(TEXT_DARK));
        palette.setColor(group, QPalette::Button, color(BADGE_GREY));
        palette.setColor(group, QPalette::ButtonText, color(TEXT_DARK));
        palette.setColor(group, QPalette::BrightText, color(WHITE));
        palette.setColor(group, QPalette::Light, color(WHITE));
        palette.setColor(group, QPalette::Midlight, color(BADGE_GREY));
        palette.setColor(group, QPalette::Mid, color(CARD_BORDER));
        palette.setColor(group, QPalette::Dark, color(TEXT_LIGHT));
        palette.setColor(group, QPalette::Shadow, color(TEXT_MEDIUM));
        palette.setColor(group, QPalette::Highlight, color(TEAL));
        palette.setColor(group, QPalette::HighlightedText, color(WHITE));
        palette.setColor(group, QPalette::Link, color(TEAL));
        palette.setColor(group, QPalette::LinkVisited, color(TEAL_DARK));
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color(TEXT_LIGHT));
    palette.setColor(QPalette::Disabled, QPalette::Text, color(TEXT_LIGHT));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, color(TEXT_LIGHT));
    return palette;
}

} // namespace

Contrast contrast()
{
    return g_contrast;
}

QColor color(Color name, Contrast variant)
{
    const Shades both = shades(name);
    const unsigned rgb = variant == Contrast::High ? both.high : both.standard;
    return rgb == NOT_DRAWN ? QColor() : QColor::fromRgb(QRgb(rgb));
}

QColor color(Color name)
{
    return color(name, g_contrast);
}

void set_contrast(QApplication &app, Contrast variant)
{
    if (variant == g_contrast)
        return;
    g_contrast = variant;
    app.setPalette(light_palette());
    app.setStyleSheet(application_stylesheet());
    for (QWidget *widget : QApplication::allWidgets()) {
        recolor(widget);
        widget->update(); // the painted widgets look their colours up as they paint
    }
}

std::optional<Contrast> contrast_named(QStringView name)
{
    if (name == u"high")
        return Contrast::High;
    if (name == u"standard")
        return Contrast::Standard;
    return std::nullopt;
}

void set_text_color(QWidget *widget, Color name)
{
    widget->setProperty(TEXT_COLOR_PROPERTY, int(name));
    set_role(widget, QPalette::WindowText, color(name));
}

void set_background(QWidget *widget, Color name)
{
    widget->setProperty(BACKGROUND_PROPERTY, int(name));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(name));
    widget->setPalette(palette);
}

QFont font(int pixel_size, bool bold)
{
    QFont result(QString::fromLatin1(FONT_FAMILY));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(pixel_size);
    result.setBold(bold);
    return result;
}

void apply_light_theme(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Texts the program does not size itself (tooltips) in the same family.
    QFont default_font = app.font();
    default_font.setFamilies({QString::fromLatin1(FONT_FAMILY)});
    app.setFont(default_font);
    app.setPalette(light_palette());
    app.setStyleSheet(application_stylesheet());
}

QString application_stylesheet()
{
    // Selectors on object names and the "outcome" property of answer buttons; colours and
    // radii only. Fonts and sizes are set on the widgets themselves. No control draws the
    // style's own focus mark ("outline: none"), a see-through box over the whole control: the
    // focus ring goes round the control instead (keyboard_path.h).
    const QString filled_button = QStringLiteral(
        "QPushButton#%1 { background: %2; color: %3; border: none; border-radius: %4px;"
        " outline: none; }"
        "QPushButton#%1:hover { background: %5; }");
    QString sheet;
    for (const ButtonLook *look : {&START_TRAINING_BUTTON, &START_NEW_SESSION_BUTTON,
                                   &OPEN_WEBSITE_BUTTON, &CONTINUE_BUTTON})
        sheet += filled_button.arg(look->object_name, hex(look->fill), hex(WHITE),
                                   QString::number(look->radius), hex(look->hover));

    // An answer's outline, where the variant draws one, is painted by the button itself
    // (AnswerButton): a stylesheet border would move its text.
    const QString answer =
        QStringLiteral("QPushButton[outcome=\"%1\"] { background: %2; color: %3; border: none;"
                       " border-radius: ") +
        QString::number(ANSWER_RADIUS) +
        QStringLiteral("px; text-align: left; padding: 0px; outline: none; }"
                       "QPushButton[outcome=\"%1\"]:hover { background: %4; }");
    sheet += answer.arg(QStringLiteral("idle"), hex(BADGE_GREY), hex(TEXT_DARK), hex(ANSWER_HOVER));
    sheet += answer.arg(QStringLiteral("correct"), hex(GREEN), hex(WHITE), hex(GREEN));
    sheet += answer.arg(QStringLiteral("wrong"), hex(RED), hex(WHITE), hex(RED));
    // A greyed-out button keeps the hover colour it had.
    sheet +=
        answer.arg(QStringLiteral("muted"), hex(ANSWER_MUTED), hex(TEXT_LIGHT), hex(ANSWER_HOVER));

    // A knob with an outline keeps its 24 px: the outline is inside that width.
    const QColor knob_edge = color(SLIDER_KNOB_EDGE);
    const QString knob = knob_edge.isValid()
                             ? QStringLiteral("width: %1px; margin: 0px; border: %2px solid %3;")
                                   .arg(SLIDER_KNOB_WIDTH - 2 * SLIDER_KNOB_EDGE_WIDTH)
                                   .arg(SLIDER_KNOB_EDGE_WIDTH)
                                   .arg(knob_edge.name(QColor::HexRgb))
                             : QStringLiteral("width: %1px; margin: 0px;").arg(SLIDER_KNOB_WIDTH);

    // The filled and the empty part of the track meet under the knob with square ends, so no
    // rounded corner of theirs shows beside the knob's round ends.
    sheet +=
        QStringLiteral(
            "QSlider#masterySlider { min-height: 18px; background: transparent; outline: none; }"
            "QSlider#masterySlider::groove:horizontal { height: 18px; border-radius: 9px;"
            " background: %1; }"
            "QSlider#masterySlider::sub-page:horizontal { border-top-left-radius: 9px;"
            " border-bottom-left-radius: 9px; background: %2; }"
            "QSlider#masterySlider::add-page:horizontal { border-top-right-radius: 9px;"
            " border-bottom-right-radius: 9px; background: %1; }"
            "QSlider#masterySlider::handle:horizontal { %5"
            " border-radius: 9px; background: %3; }"
            "QSlider#masterySlider::handle:horizontal:hover { background: %4; }")
            .arg(hex(SLIDER_TRACK), hex(TEAL), hex(SLIDER_KNOB), hex(SLIDER_KNOB_HOVER), knob);
    return sheet;
}

} // namespace theme
