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

class QApplication;

namespace theme {

inline const QColor TEAL{0x1e, 0x6f, 0x69};
inline const QColor TEAL_DARK{0x0f, 0x4d, 0x48};
inline const QColor TEAL_BG{0xe8, 0xf4, 0xf2};
inline const QColor GOLD{0xa6, 0x6a, 0x12};
inline const QColor GOLD_DARK{0x8a, 0x58, 0x0f};
inline const QColor GOLD_BG{0xfd, 0xf6, 0xe3};
inline const QColor GREEN{0x22, 0xa3, 0x55};
inline const QColor RED{0xe6, 0x39, 0x46};
inline const QColor BG_COLOR{0xf7, 0xf8, 0xfa};
inline const QColor CARD_COLOR{0xff, 0xff, 0xff};
inline const QColor CARD_BORDER{0xe5, 0xe7, 0xeb};
inline const QColor TEXT_DARK{0x1f, 0x29, 0x37};
inline const QColor TEXT_MEDIUM{0x4b, 0x55, 0x63};
inline const QColor TEXT_LIGHT{0x9c, 0xa3, 0xaf};

// Fixed values used where they appear, not palette entries.
inline const QColor WHITE{0xff, 0xff, 0xff};
inline const QColor BADGE_GREY{0xf3, 0xf4, 0xf6};     // idle answer buttons, plain badges
inline const QColor ANSWER_HOVER{0xe5, 0xe7, 0xeb};   // idle answer button under the pointer
inline const QColor ANSWER_MUTED{0xee, 0xf0, 0xf3};   // buttons greyed out after an answer
inline const QColor PROGRESS_TRACK{0xe9, 0xec, 0xef}; // unfilled part of the progress bar
// The keyboard's focus ring: at least 3:1 against every control it goes round (3.5:1 against
// the teal, 4.7:1 against the gold) and against the window and cards behind it.
inline const QColor FOCUS_RING{0x00, 0x00, 0x00};

/// A filled push button's whole look: the stylesheet selects it by object name, the factory
/// (make_button) gives it its font and size. Pills are fully round: their radius is half their
/// height.
struct ButtonLook {
    QLatin1StringView object_name;
    QSize size;
    int font_size; // pixels, bold
    QColor fill;
    QColor hover;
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

/// Fusion style, an explicit light palette and the application stylesheet, set once.
void apply_light_theme(QApplication &app);

/// The application stylesheet: pointer-over colours of buttons and the mastery slider.
QString application_stylesheet();

} // namespace theme
