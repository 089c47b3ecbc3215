/*
 * Checks StrToInt, IntToStr and Round from a table of inputs and expected results, without an
 * application object. Each _data method fills the rows for the test method of the same name, which
 * QtTest runs once per row. Accepted and rejected texts have separate tables because a rejection
 * is tested by the EConvertError it raises and by that error's message.
 */
#include "platform/sysutils.h"

#include <QtTest>

#include <limits>

class TestSysUtils : public QObject
{
    Q_OBJECT

private slots:
    void strToIntAccepts_data();
    void strToIntAccepts();
    void strToIntRejects_data();
    void strToIntRejects();
    void intToStr();
    void roundTiesToEven_data();
    void roundTiesToEven();
};

void TestSysUtils::strToIntAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "18" << 18;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-1000" << -1000;
    QTest::newRow("leading blank") << " 7" << 7;
    QTest::newRow("many blanks") << "    -3" << -3;
    QTest::newRow("leading zeros") << "012" << 12;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("max") << "2147483647" << std::numeric_limits<int>::max();
    QTest::newRow("min") << "-2147483648" << std::numeric_limits<int>::min();
    // Twenty-five digits, yet the value is only 42: overflow has to be judged by value, not by the
    // length of the text.
    QTest::newRow("many zeros") << "0000000000000000000000042" << 42;
    // The digits after a hex prefix count in base 16: 1 * 16 + 2 = 18.
    QTest::newRow("dollar") << "$12" << 18;
    QTest::newRow("dollar lower") << "$a" << 10;
    QTest::newRow("dollar upper") << "$A" << 10;
    QTest::newRow("0x") << "0x12" << 18;
    QTest::newRow("0X") << "0X1f" << 31;
    QTest::newRow("x") << "x13" << 19;
    QTest::newRow("X") << "XfF" << 255;
    QTest::newRow("hex blank") << "  $10" << 16;
    QTest::newRow("hex pattern max") << "$7FFFFFFF" << std::numeric_limits<int>::max();
    // Eight hex digits are taken as the 32-bit pattern of an int, so those from $80000000 up give
    // negative numbers instead of an overflow error.
    QTest::newRow("hex pattern negative") << "$80000000" << std::numeric_limits<int>::min();
    QTest::newRow("hex all ones") << "$FFFFFFFF" << -1;
    QTest::newRow("hex leading zeros") << "$000000000FF" << 255;
}

void TestSysUtils::strToIntAccepts()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

void TestSysUtils::strToIntRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing blank") << "7 ";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("comma") << "1,5";
    QTest::newRow("blank after sign") << "- 5";
    QTest::newRow("sign only") << "-";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("above max") << "2147483648";
    QTest::newRow("below min") << "-2147483649";
    QTest::newRow("huge") << QString(10000, u'9');
    // One above $FFFFFFFF and so more than 32 bits, unlike "$000000000FF", which is longer but has
    // only leading zeros.
    QTest::newRow("hex too big") << "$100000000";
    QTest::newRow("hex prefix only") << "$";
    QTest::newRow("0x only") << "0x";
    QTest::newRow("sign before hex") << "-$5";
    QTest::newRow("plus before hex") << "+0x5";
    QTest::newRow("hex bad digit") << "$G";
    QTest::newRow("hex sign inside") << "$-5";
    QTest::newRow("tab") << "\t5";
    QTest::newRow("NUL inside") << QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    // The escape takes exactly four hex digits, so this is a no-break space followed by 5. Only
    // the ordinary blank may lead a number, and only ASCII digits count.
    QTest::newRow("no-break space") << QString::fromUtf16(u"\u00A05");
    QTest::newRow("arabic digit") << QString::fromUtf16(u"\u0665");
    QTest::newRow("fullwidth digit") << QString::fromUtf16(u"\uFF15");
}

void TestSysUtils::strToIntRejects()
{
    QFETCH(QString, text);
    try {
        StrToInt(text);
        // Reached only when StrToInt returns normally; QFAIL then records the failure and leaves
        // the test.
        QFAIL("no error raised");
    } catch (const EConvertError &error) {
        // The message must quote the whole input unchanged, including blanks, the NUL and all
        // 10000 nines.
        QCOMPARE(error.Message(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    }
}

void TestSysUtils::intToStr()
{
    QCOMPARE(IntToStr(0), QStringLiteral("0"));
    QCOMPARE(IntToStr(-5), QStringLiteral("-5"));
    QCOMPARE(IntToStr(2147483666), QStringLiteral("2147483666"));
    // The smallest value has no positive counterpart in 64 bits, so a conversion that simply
    // negates first would overflow here.
    QCOMPARE(IntToStr(std::numeric_limits<std::int64_t>::min()),
             QStringLiteral("-9223372036854775808"));
}

void TestSysUtils::roundTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    // Halves are exact in binary, so these rows are real ties: 1.5 and 2.5 both go to the even 2,
    // while 0.5 goes to 0.
    QTest::newRow("0.5") << 0.5 << qint64(0);
    QTest::newRow("1.5") << 1.5 << qint64(2);
    QTest::newRow("2.5") << 2.5 << qint64(2);
    QTest::newRow("-0.5") << -0.5 << qint64(0);
    QTest::newRow("-1.5") << -1.5 << qint64(-2);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("below half") << 2.4999 << qint64(2);
    QTest::newRow("above half") << 2.5001 << qint64(3);
    // Values beyond the 64-bit range end at the nearest limit.
    QTest::newRow("huge") << 1e30 << std::numeric_limits<qint64>::max();
    QTest::newRow("tiny") << -1e30 << std::numeric_limits<qint64>::min();
}

void TestSysUtils::roundTiesToEven()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(Round(static_cast<long double>(value)), rounded);
}

QTEST_APPLESS_MAIN(TestSysUtils)
#include "tst_sysutils.moc"
