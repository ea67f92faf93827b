// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// One bank entry on the program's own question screen, drawn for the bank's authors: the
// screen alone in a window of the program's content area, for a session started over the bank
// with the entry asked first. Needs a QApplication on the offscreen platform, where the window
// it shows to lay the screen out appears on no display.
#pragma once

#include "question.h"
#include "startup/logo_pictures.h"
#include "training_session.h"
#include "window_size.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <memory>
#include <optional>

class ContentArea;
class QuestionScreen;

class QuestionPreview {
  public:
    /// A preview of `bank`'s entries with the built-in pictures; a wrong answer reveals the
    /// correct one when `show_correct` says so. Never fails.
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

    /// The window, to look into what it shows.
    const QWidget &window() const;

  private:
    QuestionBank m_bank;
    bool m_show_correct;
    std::shared_ptr<std::size_t> m_first_entry; // read by the session's round shuffle
    TrainingSession m_session;
    LogoPictures m_logos;
    std::unique_ptr<ContentArea> m_window;
    QuestionScreen *m_screen = nullptr;
};
