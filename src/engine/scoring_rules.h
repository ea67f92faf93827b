// The points and cadence constants of a training session.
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
