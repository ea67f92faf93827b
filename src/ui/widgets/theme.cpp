// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace theme {

namespace {

QString hex(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

QPalette light_palette()
{
    // Explicit values for every role, so a dark desktop scheme cannot leak into any widget.
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, BG_COLOR);
        palette.setColor(group, QPalette::WindowText, TEXT_DARK);
        palette.setColor(group, QPalette::Base, CARD_COLOR);
        palette.setColor(group, QPalette::AlternateBase, BADGE_GREY);
        palette.setColor(group, QPalette::ToolTipBase, CARD_COLOR);
        palette.setColor(group, QPalette::ToolTipText, TEXT_DARK);
        palette.setColor(group, QPalette::PlaceholderText, TEXT_LIGHT);
        palette.setColor(group, QPalette::Text, TEXT_DARK);
        palette.setColor(group, QPalette::Button, BADGE_GREY);
        palette.setColor(group, QPalette::ButtonText, TEXT_DARK);
        palette.setColor(group, QPalette::BrightText, WHITE);
        palette.setColor(group, QPalette::Light, WHITE);
        palette.setColor(group, QPalette::Midlight, BADGE_GREY);
        palette.setColor(group, QPalette::Mid, CARD_BORDER);
        palette.setColor(group, QPalette::Dark, TEXT_LIGHT);
        palette.setColor(group, QPalette::Shadow, TEXT_MEDIUM);
        palette.setColor(group, QPalette::Highlight, TEAL);
        palette.setColor(group, QPalette::HighlightedText, WHITE);
        palette.setColor(group, QPalette::Link, TEAL);
        palette.setColor(group, QPalette::LinkVisited, TEAL_DARK);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, TEXT_LIGHT);
    palette.setColor(QPalette::Disabled, QPalette::Text, TEXT_LIGHT);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, TEXT_LIGHT);
    return palette;
}

} // namespace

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

    const QString answer = QStringLiteral("QPushButton[outcome=\"%1\"] { background: %2; color: "
                                          "%3; border: none; border-radius: 12px;"
                                          " text-align: left; padding: 0px; outline: none; }"
                                          "QPushButton[outcome=\"%1\"]:hover { background: %4; }");
    sheet += answer.arg(QStringLiteral("idle"), hex(BADGE_GREY), hex(TEXT_DARK), hex(ANSWER_HOVER));
    sheet += answer.arg(QStringLiteral("correct"), hex(GREEN), hex(WHITE), hex(GREEN));
    sheet += answer.arg(QStringLiteral("wrong"), hex(RED), hex(WHITE), hex(RED));
    // A greyed-out button keeps the hover colour it had.
    sheet +=
        answer.arg(QStringLiteral("muted"), hex(ANSWER_MUTED), hex(TEXT_LIGHT), hex(ANSWER_HOVER));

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
            "QSlider#masterySlider::handle:horizontal { width: 24px; margin: 0px;"
            " border-radius: 9px; background: %2; }"
            "QSlider#masterySlider::handle:horizontal:hover { background: %3; }")
            .arg(hex(CARD_BORDER), hex(TEAL), hex(TEAL_DARK));
    return sheet;
}

} // namespace theme
