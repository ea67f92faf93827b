// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The points, cadence and thresholds of a training session.
#pragma once

inline constexpr int POINTS_CORRECT = 10;
inline constexpr int POINTS_STREAK_BONUS_3 = 5;   // streak 3 or 4
inline constexpr int POINTS_STREAK_BONUS_5 = 15;  // streak 5 to 9
inline constexpr int POINTS_STREAK_BONUS_10 = 30; // streak 10 or more

inline constexpr int POPUP_EVERY = 25;         // answers between two info popups
inline constexpr int FEEDBACK_PAUSE_MS = 1800; // how long an answer's outcome stays on screen
inline constexpr int DEFAULT_REQUIRED_CORRECT = 3;
inline constexpr int MIN_REQUIRED_CORRECT = 1;
inline constexpr int MAX_REQUIRED_CORRECT = 5;

// Thresholds the screens mark: a streak worth highlighting, a success rate and a best streak
// shown in colour on the results, and the rating bands of the final success quote.
inline constexpr int STREAK_HIGHLIGHT_FROM = 3;
inline constexpr double SUCCESS_RATE_GOOD_FROM = 70;
inline constexpr int BEST_STREAK_GOOD_FROM = 5;
inline constexpr double RATING_EXCELLENT_FROM = 90;
inline constexpr double RATING_GREAT_FROM = 75;
inline constexpr double RATING_WELL_DONE_FROM = 60;

/// The streak bonus earned by a correct answer that brought the streak to `streak`.
constexpr int streak_bonus(int streak)
{
    if (streak >= 10)
        return POINTS_STREAK_BONUS_10;
    if (streak >= 5)
        return POINTS_STREAK_BONUS_5;
    if (streak >= 3)
        return POINTS_STREAK_BONUS_3;
    return 0;
}

/// How a finished session is rated, from its unrounded success quote.
enum class Rating { Excellent, GreatJob, WellDone, KeepPracticing };

constexpr Rating rating_for(double quote)
{
    if (quote >= RATING_EXCELLENT_FROM)
        return Rating::Excellent;
    if (quote >= RATING_GREAT_FROM)
        return Rating::GreatJob;
    if (quote >= RATING_WELL_DONE_FROM)
        return Rating::WellDone;
    return Rating::KeepPracticing;
}
