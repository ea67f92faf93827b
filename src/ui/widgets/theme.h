// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's look in one place: the palette, the fixed greys, fonts by pixel size and the
// application stylesheet for the few widgets that need pointer-over colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QLatin1StringView>
#include <QSize>
#include <QString>

#include <optional>

class QApplication;
class QWidget;

namespace theme {

/// The palette's two variants: the design's colours, and the one a desktop that asks for more
/// contrast gets, in which every text reaches WCAG AA (4.5:1, 3:1 for large text) and every
/// control's edge, the slider's knob and its track 3:1 against what they stand on. Only
/// colours differ: layout, sizes and texts are the same in both.
enum class Contrast { Standard, High };

/// Every colour the program draws, by name: the design's fourteen, then its fixed values, the
/// focus ring, and the parts of controls that only the high-contrast variant tells apart (in
/// the design's variant each has the colour it stands in for, or none).
enum class Color : unsigned char {
    TEAL,
    TEAL_DARK,
    TEAL_BG,
    GOLD,
    GOLD_DARK,
    GOLD_BG,
    GREEN,
    RED,
    BG_COLOR,
    CARD_COLOR,
    CARD_BORDER,
    TEXT_DARK,
    TEXT_MEDIUM,
    TEXT_LIGHT,
    WHITE,
    BADGE_GREY,        // idle answer buttons, plain badges
    ANSWER_HOVER,      // idle answer button under the pointer
    ANSWER_MUTED,      // buttons greyed out after an answer
    PROGRESS_TRACK,    // unfilled part of the progress bar
    FOCUS_RING,        // the keyboard's focus ring (keyboard_path.h)
    ANSWER_EDGE,       // the outline of a grey answer button
    SLIDER_TRACK,      // the empty part of the mastery slider's track
    SLIDER_KNOB,       // the slider's knob
    SLIDER_KNOB_HOVER, // the knob under the pointer
    SLIDER_KNOB_EDGE,  // the knob's outline
};
using enum Color;

/// One colour in both variants, each 0xRRGGBB, or NOT_DRAWN.
struct Shades {
    unsigned standard;
    unsigned high;
};

/// A part that the variant does not draw at all.
inline constexpr unsigned NOT_DRAWN = 0x1000000;

/// The palette: every colour in both variants. The design's variant is the design's values.
/// The high-contrast one keeps the design's hues, darkening those that fall short: texts in
/// TEXT_LIGHT, GREEN, RED and GOLD, and white on GREEN, RED and GOLD, reach 4.5:1 on
/// whatever they stand on (5.2:1 and more); the grey answers get a 4.8:1 outline; the knob is
/// white with a dark outline, 5.9:1 against the filled track and 3.4:1 against the empty one,
/// which is 3.4:1 against the card. The focus ring, black, is 3.5:1 and more against every
/// control in both.
constexpr Shades shades(Color name)
{
    switch (name) {
    case TEAL:
        return {0x1e6f69, 0x1e6f69};
    case TEAL_DARK:
        return {0x0f4d48, 0x0b3f3b};
    case TEAL_BG:
        return {0xe8f4f2, 0xe8f4f2};
    case GOLD:
        return {0xa66a12, 0x8f5c10};
    case GOLD_DARK:
        return {0x8a580f, 0x6e450b};
    case GOLD_BG:
        return {0xfdf6e3, 0xfdf6e3};
    case GREEN:
        return {0x22a355, 0x177a40};
    case RED:
        return {0xe63946, 0xc81e2c};
    case BG_COLOR:
        return {0xf7f8fa, 0xf7f8fa};
    case CARD_COLOR:
        return {0xffffff, 0xffffff};
    case CARD_BORDER:
        return {0xe5e7eb, 0xe5e7eb};
    case TEXT_DARK:
        return {0x1f2937, 0x1f2937};
    case TEXT_MEDIUM:
        return {0x4b5563, 0x4b5563};
    case TEXT_LIGHT:
        return {0x9ca3af, 0x5f6775};
    case WHITE:
        return {0xffffff, 0xffffff};
    case BADGE_GREY:
        return {0xf3f4f6, 0xf3f4f6};
    case ANSWER_HOVER:
        return {0xe5e7eb, 0xe5e7eb};
    case ANSWER_MUTED:
        return {0xeef0f3, 0xeef0f3};
    case PROGRESS_TRACK:
        return {0xe9ecef, 0xe9ecef};
    case FOCUS_RING:
        return {0x000000, 0x000000};
    case ANSWER_EDGE:
        return {NOT_DRAWN, 0x6b7280};
    case SLIDER_TRACK:
        return {shades(CARD_BORDER).standard, 0x858b94};
    case SLIDER_KNOB:
        return {shades(TEAL).standard, shades(WHITE).high};
    case SLIDER_KNOB_HOVER:
        return {shades(TEAL_DARK).standard, shades(TEAL_BG).high};
    case SLIDER_KNOB_EDGE:
        return {NOT_DRAWN, shades(TEAL_DARK).high};
    }
    return {NOT_DRAWN, NOT_DRAWN};
}

/// The variant in force; the design's until set_contrast() changes it.
Contrast contrast();

/// `name` in `variant`; an invalid colour where the variant does not draw it.
QColor color(Color name, Contrast variant);

/// `name` in the variant in force.
QColor color(Color name);

/// Puts `variant` in force for the whole program: the application's palette and stylesheet,
/// and every widget coloured through this namespace (set_text_color, set_background, and the
/// painted widgets, which look their colours up as they paint). Does nothing when `variant` is
/// in force already.
void set_contrast(QApplication &app, Contrast variant);

/// The variant a name stands for: "high" or "standard"; nothing for any other text.
std::optional<Contrast> contrast_named(QStringView name);

/// Sets `widget`'s text colour (its palette's WindowText) to `name`, in this variant and the
/// next.
void set_text_color(QWidget *widget, Color name);

/// Sets `widget`'s background (its palette's Window) to `name`, in this variant and the next.
void set_background(QWidget *widget, Color name);

/// A filled push button's whole look: the stylesheet selects it by object name, the factory
/// (make_button) gives it its font and size. Pills are fully round: their radius is half their
/// height.
struct ButtonLook {
    QLatin1StringView object_name;
    QSize size;
    int font_size; // pixels, bold
    Color fill;
    Color hover;
    int radius;
};

constexpr int pill_radius(QSize size)
{
    return size.height() / 2;
}

inline const ButtonLook START_TRAINING_BUTTON{
    QLatin1StringView("startTraining"), {300, 54}, 17, GOLD, GOLD_DARK, pill_radius({300, 54})};
inline const ButtonLook START_NEW_SESSION_BUTTON{
    QLatin1StringView("startNewSession"), {300, 52}, 16, GOLD, GOLD_DARK, pill_radius({300, 52})};
inline const ButtonLook OPEN_WEBSITE_BUTTON{
    QLatin1StringView("openWebsite"), {160, 38}, 12, TEAL, TEAL_DARK, 12};
inline const ButtonLook CONTINUE_BUTTON{
    QLatin1StringView("continueButton"), {160, 38}, 12, GOLD, GOLD_DARK, 12};

/// The family of every text, named so that the bank tool lays texts out as the student's
/// screen does; scripts it lacks come from the system's fallback fonts.
inline constexpr char FONT_FAMILY[] = "DejaVu Sans";

/// A font of FONT_FAMILY at `pixel_size`, bold or normal.
QFont font(int pixel_size, bool bold);

/// The corner radius of the answer buttons, and the width of the outline the grey ones have
/// where the palette draws it (ANSWER_EDGE).
inline constexpr int ANSWER_RADIUS = 12;
inline constexpr int ANSWER_EDGE_WIDTH = 2;

/// Fusion style, an explicit light palette and the application stylesheet, in the variant in
/// force, set once.
void apply_light_theme(QApplication &app);

/// The application stylesheet in the variant in force: pointer-over colours of buttons and the
/// mastery slider.
QString application_stylesheet();

} // namespace theme
