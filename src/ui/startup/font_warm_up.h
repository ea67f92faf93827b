// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, loaded on a thread of its own while the window is built. The
// load is the very call the toolkit makes at its first text (fontconfig keeps one configuration
// per process and guards it itself), so nothing drawn changes: the toolkit finds it in place.
// The load reads the locale and the environment, which the toolkit's start writes (it sets the
// locale and drops variables it has consumed, such as a start-up notification's id): it may only
// begin once the application object exists, and must end before the window is shown, which on
// some platforms consumes another variable. No toolkit code runs on the thread.
#pragma once

#include <thread>

class FontWarmUp {
  public:
    /// Starts loading the font configuration; call it once the application object exists.
    FontWarmUp();
    /// finish().
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    /// Waits until the configuration is loaded; call it before the window is shown.
    void finish();

  private:
    std::thread m_thread;
};
