// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The one error type of bank loading: a message that names the cause and the place.
#pragma once

#include <QString>

#include <stdexcept>

class BankError : public std::runtime_error {
  public:
    explicit BankError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// The end of the loaders' message for a NUL character in a bank's text, the same in both forms.
inline constexpr char NUL_REFUSED[] =
    "a NUL character, which a bank may not hold: the screen shows it as a box and a screen "
    "reader hears the text only up to it";
