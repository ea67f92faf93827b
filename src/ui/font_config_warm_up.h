// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, loaded on a thread of its own while the toolkit connects to
// the display. The first text the window measures would otherwise load it on the main thread:
// reading the configuration files and the font caches is a fifth of a bare window's start-up.
// The configuration loaded is the one the toolkit would load itself, so nothing drawn changes.
#pragma once

#include <thread>

class FontConfigWarmUp {
  public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    /// Waits until the configuration is loaded; call it before the first text is measured, so
    /// the toolkit does not load a second one meanwhile.
    void wait();

  private:
    std::thread m_thread;
};
