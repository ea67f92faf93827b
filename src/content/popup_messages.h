// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The academy facts the info popup shows: build-time content, like the bank.
#pragma once

#include <QStringList>

/// The five academy facts shown in turn, one per popup.
extern const QStringList POPUP_MESSAGES;
