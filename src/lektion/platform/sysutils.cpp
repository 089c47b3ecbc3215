/*
 * Turns text into 32-bit integers, integers back into text, and rounds long doubles to 64 bits.
 * StrToInt and TryStrToInt share one parser that answers a refused text with an empty optional;
 * StrToInt alone turns that into an EConvertError. The parser drops leading spaces, tries the
 * hexadecimal prefixes, then a sign and decimal digits, and both ways end in the same
 * limit-checked loop.
 */
#include "sysutils.h"

#include <cmath>
#include <limits>
#include <optional>

EConvertError::EConvertError(const QString &message)
    : std::runtime_error(message.toStdString()), message(message)
{
}

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Accumulates digits in 64 bits and stops as soon as the value passes the
// limit, so no text, however long, can overflow.
std::optional<std::uint64_t> digits(QStringView s, int base, std::uint64_t limit)
{
    if (s.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : s) {
        const int d = hexDigit(c);
        // hexDigit serves both bases, so "a" gives 10 and is refused here in base 10.
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * std::uint64_t(base) + std::uint64_t(d);
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> parse(QStringView s)
{
    while (s.startsWith(u' '))
        s = s.mid(1);

    for (QStringView prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (s.startsWith(prefix)) {
            const auto v = digits(s.mid(prefix.size()), 16, 0xFFFFFFFFu);
            if (!v)
                return std::nullopt;
            // "$FFFFFFFF" becomes -1.
            return std::int32_t(std::uint32_t(*v)); // the bit pattern, as stated
        }
    }

    bool negative = false;
    if (s.startsWith(u'+') || s.startsWith(u'-')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is refused.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto v = digits(s, 10, limit);
    if (!v)
        return std::nullopt;
    const std::int64_t signedValue = negative ? -std::int64_t(*v) : std::int64_t(*v);
    return std::int32_t(signedValue);
}

} // namespace

std::optional<std::int32_t> TryStrToInt(const QString &text)
{
    return parse(text);
}

std::int32_t StrToInt(const QString &text)
{
    if (const auto v = parse(text))
        return *v;
    throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
}

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

std::int64_t Round(long double value)
{
    constexpr long double lo = -9223372036854775808.0L;
    constexpr long double hi = 9223372036854775807.0L;
    // NaN compares false with both bounds and would otherwise reach llrintl, whose result is then
    // unspecified.
    if (std::isnan(value))
        return 0;
    if (value <= lo)
        return std::numeric_limits<std::int64_t>::min();
    // Where long double is no wider than double, hi rounds up to 2^63; ">=" catches that value
    // before llrintl could overflow.
    if (value >= hi)
        return std::numeric_limits<std::int64_t>::max();
    // The default rounding mode is to nearest, ties to even.
    return std::llrintl(value);
}
