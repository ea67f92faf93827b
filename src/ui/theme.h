// The program's look in one place: the palette, the fixed greys, fonts by pixel size and the
// application stylesheet for the few widgets that need pointer-over colours.
#pragma once

#include <QColor>
#include <QFont>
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

/// A font of the default family at `pixel_size`, bold or normal.
QFont font(int pixel_size, bool bold);

/// Fusion style, an explicit light palette and the application stylesheet, set once.
void apply_light_theme(QApplication &app);

/// The application stylesheet: pointer-over colours of buttons and the mastery slider.
QString application_stylesheet();

} // namespace theme
