// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// One bank entry on the program's own question screen: drawn for the bank's authors and
// measured for what the screen cannot show. Needs a QApplication on the offscreen platform,
// where the window it shows to lay it out appears on no display.
#pragma once

#include "question.h"
#include "quorvia_app.h"

#include <QImage>
#include <QSize>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <utility>

/// What the question screen gives the entry on show room for, at the window's current size.
struct ScreenRoom {
    std::array<int, 3> answer_width{}; // each answer button's text, as the button draws it
    std::array<int, 3> button_room{};  // the width each button draws its text in
    int question_lines = 0;            // lines the question text wraps into at its width
    int question_lines_room = 0;       // the most lines the card shows with nothing cut off
};

class QuestionPreview {
  public:
    /// A window over `bank` with the built-in pictures; a wrong answer reveals the correct one
    /// when `show_correct` says so. Never fails.
    QuestionPreview(QuestionBank bank, bool show_correct);
    ~QuestionPreview();
    QuestionPreview(const QuestionPreview &) = delete;
    QuestionPreview &operator=(const QuestionPreview &) = delete;

    /// Shows bank entry `entry` (counting from 0, less than the bank's size) as a new session's
    /// first question, in a window of `size`, then answers it with `choice` (0 to 2) when
    /// given, and lays the screen out.
    void show_entry(std::size_t entry, std::optional<int> choice = std::nullopt,
                    QSize size = WINDOW_SIZE);

    /// Resizes the window and lays out the screen on show again.
    void resize(QSize size);

    /// The window as it is drawn now.
    QImage grab() const;

    /// Room for the entry on show, measured on the laid-out screen. The room for question
    /// lines is tried out on the screen once per window size (it is the same for every entry)
    /// and the screen restored.
    ScreenRoom room();

  private:
    int question_lines_room();

    std::shared_ptr<std::size_t> m_first_entry; // read by the window's round shuffle
    std::unique_ptr<QuorviaApp> m_app;
    std::map<std::pair<int, int>, int> m_lines_room; // by window width and height
};
