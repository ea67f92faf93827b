// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows icon file (.ico) that the executable's resources carry: the hicolor tree's PNG
// pictures (packaging/icon_sizes.cpp) as they are, each one entry. Windows reads PNG entries
// at every size; the directory holds each entry's size and place.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

/// The .ico file holding `pngs` in their order, or why it cannot: a picture that is not a PNG,
/// not square, or larger than the 256 pixels an entry can describe.
std::variant<QByteArray, QString> ico_from_pngs(const QList<QByteArray> &pngs);
