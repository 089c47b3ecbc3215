// Compares StrToInt with a second, deliberately plain reading of the same
// rules on arbitrary texts: both must accept the same texts with the same
// value, and reject the same texts with the same message.

#include "platform/sysutils.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool isDec(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHex(char16_t c)
{
    return isDec(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Compares digit strings by length and then lexically, never by arithmetic.
bool notAbove(const std::u16string &digits, const std::u16string &limit)
{
    std::u16string d = digits;
    while (d.size() > 1 && d[0] == u'0')
        d.erase(0, 1);
    if (d.size() != limit.size())
        return d.size() < limit.size();
    return d <= limit;
}

std::optional<std::int32_t> reference(const std::u16string &text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    std::u16string rest = text.substr(i);

    std::size_t prefix = 0;
    if (rest.rfind(u"0x", 0) == 0 || rest.rfind(u"0X", 0) == 0)
        prefix = 2;
    else if (!rest.empty() && (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X'))
        prefix = 1;
    if (prefix > 0) {
        std::u16string digits = rest.substr(prefix);
        if (digits.empty())
            return std::nullopt;
        for (char16_t c : digits)
            if (!isHex(c))
                return std::nullopt;
        std::u16string upper;
        for (char16_t c : digits)
            upper += (c >= u'a' && c <= u'f') ? char16_t(c - 32) : c;
        if (!notAbove(upper, u"FFFFFFFF"))
            return std::nullopt;
        std::uint32_t v = 0;
        for (char16_t c : upper)
            v = v * 16 + std::uint32_t(isDec(c) ? c - u'0' : c - u'A' + 10);
        return std::int32_t(v);
    }

    bool negative = false;
    if (!rest.empty() && (rest[0] == u'+' || rest[0] == u'-')) {
        negative = rest[0] == u'-';
        rest.erase(0, 1);
    }
    if (rest.empty())
        return std::nullopt;
    for (char16_t c : rest)
        if (!isDec(c))
            return std::nullopt;
    if (!notAbove(rest, negative ? u"2147483648" : u"2147483647"))
        return std::nullopt;
    std::int64_t v = 0;
    for (char16_t c : rest) {
        v = v * 10 + (c - u'0');
        if (v > 2147483648LL)
            break; // cannot happen after the check above
    }
    return std::int32_t(negative ? -v : v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::u16string u16 = text.toStdU16String();
    const std::optional<std::int32_t> expected = reference(u16);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected || *expected != value)
            std::abort();
    } catch (const EConvertError &error) {
        if (expected)
            std::abort();
        if (error.Message() != QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text))
            std::abort();
    }
    return 0;
}
