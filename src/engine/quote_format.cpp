// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quote_format.h"

#include <charconv>

namespace {

// std::to_chars in fixed notation rounds the exact binary value and breaks exact ties to even,
// which is the rounding the screens need, and unlike printf it never asks the C locale for the
// decimal point: a comma-decimal desktop still shows "80.0".
QString fixed(double value, int decimals)
{
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {}; // a quote is at most 100: 64 characters always suffice
    return QString::fromLatin1(buffer, end - buffer);
}

} // namespace

QString quote_whole(double quote)
{
    return fixed(quote, 0);
}

QString quote_one_decimal(double quote)
{
    return fixed(quote, 1);
}
