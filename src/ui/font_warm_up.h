// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The font work every start does before its first text, done on a thread of its own: the system's
// font configuration is loaded while the toolkit connects to the display, and the toolkit's font
// database is filled from it while the window is built. On the main thread the two are more than
// half of a bare window's instructions to its first frame. Both are the very steps the toolkit
// would take at its first text (the database is shared by all threads and guarded by its own lock),
// so nothing drawn changes; the first text merely finds them done, or waits for the rest.
#pragma once

#include <future>
#include <thread>

class FontWarmUp {
  public:
    /// Starts loading the font configuration.
    FontWarmUp();
    /// finish(); without toolkit_ready(), the database is left to the toolkit.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    /// The application object exists: waits for the configuration, then lets the thread fill
    /// the font database.
    void toolkit_ready();
    /// Waits until the thread is done; call it before the application object goes.
    void finish();

  private:
    std::promise<bool> m_toolkit;
    std::future<void> m_configuration_loaded; // invalid when there is no thread
    bool m_told = false;
    std::thread m_thread;
};
