/*
 * Checks the arrow drawing of mBild.h in two steps, geometry first and pixels second. A table of
 * start and end points is run through pfeilspitze, whose three returned points must match exactly.
 * Then zeichnePfeil draws one arrow into an off-screen canvas, and the test reads back both the
 * pen and brush state it leaves and sample pixels.
 */
#include "mBild.h"

#include <QtTest>

// QFETCH and addColumn carry values as QVariant, which needs TPoint known as a metatype.
Q_DECLARE_METATYPE(TPoint)

// Found by QCOMPARE, so a failing point shows its coordinates.
char *toString(const TPoint &p)
{
    // The text is allocated on the heap, and QCOMPARE frees it after printing.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.X).arg(p.Y));
}

class TestPfeil : public QObject
{
    Q_OBJECT

private slots:
    void headPoints_data();
    void headPoints();
    void drawsShaftAndBlackHead();
};

void TestPfeil::headPoints_data()
{
    QTest::addColumn<TPoint>("start");
    QTest::addColumn<TPoint>("end");
    QTest::addColumn<TPoint>("wingMinus");
    QTest::addColumn<TPoint>("wingPlus");
    // One row per direction of the table of angles, plus an uneven slope
    // and two coinciding points.
    QTest::newRow("right") << Point(100, 100) << Point(150, 100) << Point(141, 96) << Point(141, 104);
    QTest::newRow("right and up") << Point(100, 100) << Point(150, 50) << Point(141, 53) << Point(147, 59);
    QTest::newRow("up") << Point(100, 100) << Point(100, 50) << Point(96, 59) << Point(104, 59);
    QTest::newRow("left and up") << Point(100, 100) << Point(50, 50) << Point(53, 59) << Point(59, 53);
    QTest::newRow("left") << Point(100, 100) << Point(50, 100) << Point(59, 104) << Point(59, 96);
    QTest::newRow("left and down") << Point(100, 100) << Point(50, 150) << Point(59, 147) << Point(53, 141);
    QTest::newRow("down") << Point(100, 100) << Point(100, 150) << Point(104, 141) << Point(96, 141);
    QTest::newRow("right and down") << Point(0, 0) << Point(10, 10) << Point(7, 1) << Point(1, 7);
    QTest::newRow("slope -4/3") << Point(200, 300) << Point(260, 220) << Point(251, 225) << Point(258, 230);
    // With no direction to follow, the wings lie as for an arrow to the right: 9 back and 4 to
    // either side of (100, 100).
    QTest::newRow("start is end") << Point(100, 100) << Point(100, 100) << Point(91, 96) << Point(91, 104);
}

void TestPfeil::headPoints()
{
    QFETCH(TPoint, start);
    QFETCH(TPoint, end);
    QFETCH(TPoint, wingMinus);
    QFETCH(TPoint, wingPlus);
    // Element 0 is the tip itself; the wings follow in a fixed order, so swapping them fails the
    // test.
    const std::array<TPoint, 3> head = pfeilspitze(start, end);
    QCOMPARE(head[0], end);
    QCOMPARE(head[1], wingMinus);
    QCOMPARE(head[2], wingPlus);
}

void TestPfeil::drawsShaftAndBlackHead()
{
    TCanvas canvas(QSize(200, 200));
    canvas.Brush.Color = clWhite;
    // White brush and clear pen differ from the state expected afterwards, so the checks prove
    // that zeichnePfeil sets both itself.
    canvas.Pen.Style = psClear;
    canvas.Pen.Color = clFuchsia;
    canvas.Pen.Width = 2;

    zeichnePfeil(canvas, Point(20, 100), Point(150, 100));

    QCOMPARE(canvas.Brush.Color, clBlack);
    QCOMPARE(canvas.Pen.Style, psSolid);
    QCOMPARE(canvas.Pen.Color, clFuchsia);
    QCOMPARE(canvas.Pen.Width, 2);
    QCOMPARE(canvas.PenPos(), Point(150, 100));
    const QImage &bitmap = canvas.image();
    auto pixel = [&bitmap](int x, int y) { return fromQColor(bitmap.pixelColor(x, y)); };
    QCOMPARE(pixel(80, 100), clFuchsia);  // shaft
    QCOMPARE(pixel(144, 100), clBlack);   // inside the head, over the shaft
    QCOMPARE(pixel(141, 100), clFuchsia); // the head's back edge, in the pen
    QCOMPARE(pixel(155, 100), clWhite);   // nothing beyond the tip
    QCOMPARE(pixel(80, 96), clWhite);     // the shaft is no wider than the pen
}

QTEST_MAIN(TestPfeil)
#include "tst_pfeil.moc"
