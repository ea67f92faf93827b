// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A control that assistive technology can activate by its press action, whatever its class.
#pragma once

class Activatable {
  public:
    virtual ~Activatable() = default;
    /// Does what a click on the control does.
    virtual void activate() = 0;

  protected:
    Activatable() = default;
    Activatable(const Activatable &) = default;
    Activatable &operator=(const Activatable &) = default;
};
