#include "quote_format.h"

#include <cstdio>

namespace {

// printf's fixed notation rounds the exact binary value and breaks exact ties to even
// (glibc, default rounding mode), which is the rounding the screens need.
QString fixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return QString::fromLatin1(buffer);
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
