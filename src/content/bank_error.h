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
