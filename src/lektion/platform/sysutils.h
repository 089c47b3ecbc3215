#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

// Raised when a text is no whole number. Its message is the German text
// the user sees.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message);
    // The whole text; what() stops at the first NUL character a user typed.
    QString Message() const { return message; }

private:
    QString message;
};

// Everything that fails for a reason outside the program: a file that cannot
// be read or written, a text that is no lesson, a printer or the braille
// library that cannot be used, settings that cannot be kept, a command line
// that asks for what cannot be. The one way such a failure is reported, named
// after the file that is nearly always what failed. Its message is the German
// text the user sees; Zeile is the refused line of a text (1 for the first),
// 0 where the whole file is meant.
class EDateifehler : public std::runtime_error
{
public:
    explicit EDateifehler(const QString &text, int zeile = 0)
        : std::runtime_error(text.toStdString()), text(text), zeile(zeile)
    {
    }
    QString Text() const { return text; }
    int Zeile() const { return zeile; }

private:
    QString text;
    int zeile;
};

// Reads a whole number. Accepted: leading blanks (the space character only),
// then either an optional sign and decimal digits within the 32-bit range, or
// a hexadecimal prefix ("$", "x", "X", "0x", "0X") and up to FFFFFFFF, taken
// as a 32-bit pattern. Anything else raises EConvertError.
std::int32_t StrToInt(const QString &text);
// The same reading, with no value where StrToInt raises.
std::optional<std::int32_t> TryStrToInt(const QString &text);

// Decimal digits, a leading "-" for negative values, no padding.
QString IntToStr(std::int64_t value);

// Nearest integer, halfway cases to the even one. Values beyond the 64-bit
// range are clamped to it.
std::int64_t Round(long double value);
