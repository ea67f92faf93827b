// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's wish for more contrast. Each platform reads it its own way, in a source file of
// its own beside this header: contrast_preference_portal.cpp asks the desktop portal over
// D-Bus; contrast_preference_windows.cpp reads Windows' high-contrast mode;
// contrast_preference_portable.cpp, for a platform not read yet, reports nothing.
#pragma once

#include <QObject>

/// Asks the desktop whether it wants more contrast, without waiting for the answer, and
/// follows its changes. Reports nothing while the desktop says nothing, and nothing at all
/// where it cannot be asked.
class ContrastPreference : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    /// Sends the question and returns at once; `changed` carries the answer when it comes, and
    /// every change after it.
    void start();

  Q_SIGNALS:
    /// The desktop wants more contrast (`high`), or says it no longer does.
    void changed(bool high);
};
