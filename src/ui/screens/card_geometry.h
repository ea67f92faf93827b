// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The question screen's geometry in one place: the content area's margins, the cards above the
// question card, and the question card's rows, spacings and fonts. The question screen lays
// itself out with these numbers and the fit rule (text_fit.h) predicts from them what room the
// card gives its texts, so the two cannot drift apart.
#pragma once

namespace card_geometry {

// The window's content area: its margins round the screen on show.
constexpr int CONTENT_MARGIN_X = 30;
constexpr int CONTENT_MARGIN_Y = 24;

// Above the question card: the statistics header and the learned progress card, each with a
// spacing below it.
constexpr int HEADER_HEIGHT = 82;
constexpr int HEADER_BELOW = 12;
constexpr int PROGRESS_HEIGHT = 44;
constexpr int PROGRESS_BELOW = 12;
constexpr int ABOVE_CARD = HEADER_HEIGHT + HEADER_BELOW + PROGRESS_HEIGHT + PROGRESS_BELOW;

// The question card's rows from the top. The banner: its spacing above, its text's padding
// above and below, its spacing below; its text's font.
constexpr int BANNER_ABOVE = 20;
constexpr int BANNER_PADDING_X = 16;
constexpr int BANNER_PADDING_Y = 6;
constexpr int BANNER_BELOW = 6;
constexpr int BANNER_PIXEL_SIZE = 11; // bold

// The slots label ("THIS QUESTION   1 0 0") under the banner.
constexpr int SLOTS_BELOW = 10;
constexpr int SLOTS_PIXEL_SIZE = 10; // bold

// The question's row: spacing above and below, and at each side.
constexpr int QUESTION_ABOVE = 4;
constexpr int QUESTION_BELOW = 26;
constexpr int QUESTION_SIDE = 40;
constexpr int QUESTION_PIXEL_SIZE = 22; // bold
constexpr int QUESTION_WRAP_WIDTH = 760;

// The row of the three answer buttons: padding above and below inside it, the buttons' height
// and the spacing between them, the spacing below the row and at each side.
constexpr int BUTTONS_PADDING = 5;
constexpr int BUTTON_SPACING = 10;
constexpr int BUTTONS_BELOW = 12;
constexpr int BUTTONS_SIDE = 48;
constexpr int ANSWER_BUTTON_HEIGHT = 58;
constexpr int ANSWER_PIXEL_SIZE = 16; // regular

// The feedback line at the bottom.
constexpr int FEEDBACK_ABOVE = 10;
constexpr int FEEDBACK_BELOW = 18;
constexpr int FEEDBACK_PIXEL_SIZE = 12; // regular

// Every fixed spacing in the card's height; the rows' own heights come from their fonts and
// the buttons.
constexpr int CARD_FIXED_SPACING = BANNER_ABOVE + 2 * BANNER_PADDING_Y + BANNER_BELOW +
                                   SLOTS_BELOW + QUESTION_ABOVE + QUESTION_BELOW +
                                   2 * BUTTONS_PADDING + 2 * BUTTON_SPACING + BUTTONS_BELOW +
                                   FEEDBACK_ABOVE + FEEDBACK_BELOW;

} // namespace card_geometry
