// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// How the success quote is written on screen: rounded correctly from the double as computed,
// an exact half going to the even neighbour (12.5 gives "12", 6.25 gives "6.2").
#pragma once

#include <QString>

/// The quote with no decimals, e.g. "38".
QString quote_whole(double quote);

/// The quote with exactly one decimal, e.g. "28.7".
QString quote_one_decimal(double quote);
