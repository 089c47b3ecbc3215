#include "platform/canvas.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

namespace {

TColor pixel(TCanvas &canvas, int x, int y)
{
    return fromQColor(canvas.image().pixelColor(x, y));
}

int countPixels(TCanvas &canvas, TColor colour)
{
    const QImage &img = canvas.image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += fromQColor(img.pixelColor(x, y)) == colour;
    return n;
}

// What a view shows: the canvas painted onto a black device larger than the
// picture, at an offset, at the canvas's pixel ratio. The picture's part must
// be the bitmap, and nothing may be painted beside it.
QImage shown(TCanvas &canvas)
{
    const QImage &bitmap = canvas.image();
    const qreal ratio = bitmap.devicePixelRatio();
    const QRect picture(QPoint(7, 5), QSize(canvas.Width(), canvas.Height()));
    QImage device(QSize(canvas.Width() + 20, canvas.Height() + 20) * ratio, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::black);
    QPainter painter(&device);
    painter.translate(picture.topLeft());
    canvas.paint(painter);
    painter.end();
    const QImage shownPart = device.copy(QRect(picture.topLeft() * ratio, bitmap.size()));
    QPainter(&device).fillRect(picture, Qt::black);
    QImage black = device;
    black.fill(Qt::black);
    return device == black ? shownPart : QImage();
}

// A few shapes by letter: a slanted line, its copy in another colour, width
// and direction, a row drawn as a fill, a dot, an arrowhead, and a line in a
// system colour that may be translucent.
void drawShape(TCanvas &canvas, char shape)
{
    canvas.Pen = TPen{clRed, 2, psSolid};
    canvas.Brush.Color = clLime;
    switch (shape) {
    case 'A':
    case 'G':
    case 'W':
        canvas.Pen.Color = shape == 'G' ? clGreen : clRed;
        canvas.Pen.Width = shape == 'W' ? 3 : 2;
        canvas.MoveTo(2, 3);
        canvas.LineTo(35, 22);
        break;
    case 'V':
        canvas.MoveTo(35, 22);
        canvas.LineTo(2, 3);
        break;
    case 'R':
        canvas.Pen = TPen{clBlue, 1, psSolid};
        canvas.MoveTo(0, 12);
        canvas.LineTo(39, 12);
        break;
    case 'E':
        canvas.Pen.Color = clNavy;
        canvas.Ellipse(8, 6, 24, 22);
        break;
    case 'P':
        canvas.Pen.Color = clFuchsia;
        canvas.Brush.Color = clBlack;
        canvas.Polygon({Point(30, 20), Point(18, 14), Point(22, 26)});
        break;
    case 'S':
        canvas.Pen = TPen{clBtnFace, 3, psSolid};
        canvas.MoveTo(0, 30);
        canvas.LineTo(39, 5);
        break;
    }
}

// The letters of the shapes a canvas keeps, bottom to top.
QString keptShapes(const TCanvas &canvas)
{
    QString letters;
    for (const TShape &s : canvas.shapes()) {
        if (s.kind == TShape::Ellipse)
            letters += u'E';
        else if (s.kind == TShape::Polygon)
            letters += u'P';
        else if (s.pen.Color == clBlue)
            letters += u'R';
        else if (s.pen.Color == clBtnFace)
            letters += u'S';
        else if (s.pen.Color == clGreen)
            letters += u'G';
        else if (s.pen.Width == 3)
            letters += u'W';
        else
            letters += s.line.x1() == 2 ? u'A' : u'V';
    }
    return letters;
}

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    void startsWhiteWithDefaultPenAndBrush();
    void lineUsesPenAndKeepsPosition();
    void penAndBrushKeepTheirStateBetweenCalls();
    void rectangleFillsHalfOpenBox();
    void ellipseFillsWithBrushInsidePen();
    void polygonFilledWithBrush();
    void farAwayShapesAreClipped_data();
    void farAwayShapesAreClipped();
    void lineFromFarAwayCrossesImage();
    void changedHandlerOncePerBatch();
    void shapeDrawnAgainMovesToTheTop_data();
    void shapeDrawnAgainMovesToTheTop();
    void repeatedDrawingKeepsDistinctShapes();
    void devicePixelRatioScalesPen();
    void straightStrokesAtRatioTwoCoverTheSamePixels_data();
    void straightStrokesAtRatioTwoCoverTheSamePixels();
};

void TestCanvas::startsWhiteWithDefaultPenAndBrush()
{
    TCanvas canvas(QSize(20, 10));
    QCOMPARE(canvas.Width(), 20);
    QCOMPARE(canvas.Height(), 10);
    QCOMPARE(countPixels(canvas, clWhite), 200);
    QCOMPARE(canvas.Brush.Color, clWhite);
    QCOMPARE(canvas.Pen.Style, psSolid);
}

void TestCanvas::lineUsesPenAndKeepsPosition()
{
    TCanvas canvas(QSize(50, 50));
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 1;
    canvas.MoveTo(5, 10);
    canvas.LineTo(40, 10);
    QCOMPARE(canvas.PenPos(), Point(40, 10));
    // A one-pixel line covers both end pixels and nothing beyond.
    QCOMPARE(pixel(canvas, 5, 10), clRed);
    QCOMPARE(pixel(canvas, 40, 10), clRed);
    QCOMPARE(pixel(canvas, 4, 10), clWhite);
    QCOMPARE(pixel(canvas, 41, 10), clWhite);
    QCOMPARE(pixel(canvas, 20, 10), clRed);
    QCOMPARE(pixel(canvas, 20, 9), clWhite);
    QCOMPARE(pixel(canvas, 20, 11), clWhite);
    // LineTo continues from where the last one ended.
    canvas.LineTo(40, 30);
    QCOMPARE(pixel(canvas, 40, 20), clRed);
}

void TestCanvas::penAndBrushKeepTheirStateBetweenCalls()
{
    TCanvas canvas(QSize(60, 60));
    canvas.Pen.Color = clBlue;
    canvas.Pen.Width = 3;
    canvas.MoveTo(0, 30);
    canvas.LineTo(60, 30);
    (void)canvas.image(); // reading closes the painter; the pen must survive it
    canvas.MoveTo(30, 0);
    canvas.LineTo(30, 60);
    QCOMPARE(pixel(canvas, 30, 10), clBlue);
    QCOMPARE(pixel(canvas, 31, 10), clBlue);
    QCOMPARE(pixel(canvas, 29, 10), clBlue);
    QCOMPARE(pixel(canvas, 33, 10), clWhite);
}

void TestCanvas::rectangleFillsHalfOpenBox()
{
    TCanvas canvas(QSize(40, 40));
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clRed;
    canvas.Rectangle(10, 10, 20, 15);
    QCOMPARE(countPixels(canvas, clRed), 50);
    QCOMPARE(pixel(canvas, 10, 10), clRed);
    QCOMPARE(pixel(canvas, 19, 14), clRed);
    QCOMPARE(pixel(canvas, 20, 14), clWhite);
    QCOMPARE(pixel(canvas, 19, 15), clWhite);
}

void TestCanvas::ellipseFillsWithBrushInsidePen()
{
    TCanvas canvas(QSize(40, 40));
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 3;
    canvas.Brush.Color = clBlack;
    canvas.Ellipse(18, 18, 22, 22);
    // A 4 x 4 dot with a 3 pixel pen: coloured ring, fill at the centre.
    QCOMPARE(pixel(canvas, 20, 20), clBlack);
    QCOMPARE(pixel(canvas, 18, 20), clRed);
    QCOMPARE(pixel(canvas, 22, 20), clRed);
    QCOMPARE(pixel(canvas, 20, 18), clRed);
    QCOMPARE(pixel(canvas, 20, 22), clRed);
    QCOMPARE(pixel(canvas, 25, 20), clWhite);
    QCOMPARE(pixel(canvas, 15, 20), clWhite);
}

void TestCanvas::polygonFilledWithBrush()
{
    TCanvas canvas(QSize(40, 40));
    canvas.Pen.Color = clFuchsia;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clBlack;
    canvas.Polygon({Point(5, 5), Point(35, 5), Point(5, 35)});
    QCOMPARE(pixel(canvas, 10, 10), clBlack);
    QCOMPARE(pixel(canvas, 20, 5), clFuchsia);
    QCOMPARE(pixel(canvas, 30, 30), clWhite);
    // Drawing a polygon does not move the pen.
    QCOMPARE(canvas.PenPos(), Point(0, 0));
}

void TestCanvas::farAwayShapesAreClipped_data()
{
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::newRow("wrapped 32-bit position") << qint64(21474836848) << qint64(-21474836128);
    QTest::newRow("far left") << qint64(-4294967296) << qint64(10);
    QTest::newRow("far below") << qint64(10) << (qint64(1) << 40);
    QTest::newRow("extreme") << (qint64(1) << 62) << -(qint64(1) << 62);
}

void TestCanvas::farAwayShapesAreClipped()
{
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    TCanvas canvas(QSize(30, 30));
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 3;
    canvas.Brush.Color = clRed;
    canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    canvas.Polygon({Point(x, y), Point(x - 9, y - 4), Point(x - 9, y + 4)});
    canvas.MoveTo(x, y);
    canvas.LineTo(x + 100, y + 100);
    QCOMPARE(countPixels(canvas, clWhite), 900);
    QCOMPARE(shown(canvas), canvas.image());
}

void TestCanvas::lineFromFarAwayCrossesImage()
{
    TCanvas canvas(QSize(100, 100));
    canvas.Pen.Color = clNavy;
    canvas.Pen.Width = 1;
    // A horizontal line through row 50 from millions of pixels away.
    canvas.MoveTo(-5000000000LL, 50);
    canvas.LineTo(5000000000LL, 50);
    for (int x : {0, 50, 99})
        QCOMPARE(pixel(canvas, x, 50), clNavy);
    QCOMPARE(countPixels(canvas, clNavy), 100);
    // A diagonal through the image from far outside keeps its direction.
    canvas.Pen.Color = clRed;
    canvas.MoveTo(-1000000, -1000000);
    canvas.LineTo(20, 20);
    QCOMPARE(pixel(canvas, 10, 10), clRed);
    QCOMPARE(pixel(canvas, 0, 0), clRed);
    QCOMPARE(pixel(canvas, 30, 30), clWhite);
}

void TestCanvas::changedHandlerOncePerBatch()
{
    TCanvas canvas(QSize(10, 10));
    int calls = 0;
    canvas.setChangedHandler([&calls] { ++calls; });
    for (int i = 0; i < 10; ++i) {
        canvas.MoveTo(0, i);
        canvas.LineTo(10, i);
    }
    QCOMPARE(calls, 1);
    (void)canvas.image();
    canvas.LineTo(0, 0);
    QCOMPARE(calls, 2);
    // A view that painted the picture hears of the next batch too.
    QImage screen(10, 10, QImage::Format_RGB32);
    QPainter painter(&screen);
    canvas.paint(painter);
    canvas.LineTo(5, 5);
    canvas.LineTo(0, 9);
    QCOMPARE(calls, 3);
}

void TestCanvas::shapeDrawnAgainMovesToTheTop_data()
{
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("kept");
    QTest::newRow("line over a dot") << "AEA" << "EA";
    QTest::newRow("under two others") << "APEPA" << "EPA";
    QTest::newRow("row drawn as a fill") << "RER" << "ER";
    QTest::newRow("dot") << "EAE" << "AE";
    QTest::newRow("arrowhead") << "PAP" << "AP";
    QTest::newRow("on itself") << "AAA" << "A";
    // Not the same shape: both stay where they were drawn.
    QTest::newRow("other colour") << "AGA" << "GA";
    QTest::newRow("other width") << "AWA" << "WA";
    QTest::newRow("other direction") << "AVA" << "VA";
    // A colour of the system's palette may be translucent: each copy shows.
    QTest::newRow("translucent") << "SES" << "SES";
}

// What the canvas keeps, and the bitmap, which must be as if every shape had
// been painted in turn.
void TestCanvas::shapeDrawnAgainMovesToTheTop()
{
    QFETCH(QString, drawn);
    QFETCH(QString, kept);
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, QColor(0, 0, 255, 100));
    QGuiApplication::setPalette(palette);
    TCanvas canvas(QSize(40, 40)), eachInTurn(QSize(40, 40));
    for (QChar c : drawn) {
        drawShape(canvas, char(c.unicode()));
        drawShape(eachInTurn, char(c.unicode()));
        (void)eachInTurn.image();
    }
    QCOMPARE(keptShapes(canvas), kept);
    QCOMPARE(keptShapes(eachInTurn), kept);
    QCOMPARE(canvas.image(), eachInTurn.image());
    QCOMPARE(shown(canvas), canvas.image());
    QGuiApplication::setPalette(QPalette());
}

void TestCanvas::repeatedDrawingKeepsDistinctShapes()
{
    TCanvas canvas(QSize(40, 40));
    for (int i = 0; i < 10000; ++i)
        for (char c : {'A', 'E', 'P', 'R', 'V'})
            drawShape(canvas, c);
    QCOMPARE(keptShapes(canvas), QStringLiteral("AEPRV"));
    // A fill over the whole bitmap lets everything go.
    canvas.Rectangle(0, 0, 40, 40);
    QCOMPARE(canvas.shapes().size(), size_t(1));
}

void TestCanvas::devicePixelRatioScalesPen()
{
    TCanvas canvas(QSize(20, 20), 2.0);
    QCOMPARE(canvas.Width(), 20);
    QCOMPARE(canvas.image().size(), QSize(40, 40));
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 1;
    canvas.MoveTo(0, 10);
    canvas.LineTo(20, 10);
    const QImage &img = canvas.image();
    int rows = 0;
    for (int y = 0; y < 40; ++y)
        rows += fromQColor(img.pixelColor(20, y)) == clRed;
    QCOMPARE(rows, 2);
}

void TestCanvas::straightStrokesAtRatioTwoCoverTheSamePixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rectangle");
    QTest::addColumn<QRect>("box"); // line from top-left to bottom-right, or rectangle

    for (int width : {1, 2, 3, 4, 5}) {
        QTest::addRow("row, width %d", width) << width << false << QRect(5, 20, 30, 1);
        QTest::addRow("column, width %d", width) << width << false << QRect(20, 5, 1, 30);
    }
    // The outline and the fill meet where they meet at ratio 1.
    QTest::newRow("rectangle, width 1") << 1 << true << QRect(8, 8, 20, 15);
    QTest::newRow("rectangle, width 2") << 2 << true << QRect(8, 8, 20, 15);
}

// Every device pixel at ratio 2 has the colour of its pixel at ratio 1.
void TestCanvas::straightStrokesAtRatioTwoCoverTheSamePixels()
{
    QFETCH(int, width);
    QFETCH(bool, rectangle);
    QFETCH(QRect, box);

    auto draw = [&](TCanvas &canvas) {
        canvas.Pen.Color = clRed;
        canvas.Pen.Width = width;
        canvas.Brush.Color = clLime;
        if (rectangle) {
            canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        } else {
            canvas.MoveTo(box.left(), box.top());
            canvas.LineTo(box.right(), box.bottom());
        }
    };
    TCanvas one(QSize(40, 40)), two(QSize(40, 40), 2.0);
    draw(one);
    draw(two);
    // The round join cuts the outermost device pixel off each outer corner.
    QRect outline;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (pixel(one, x, y) != clWhite)
                outline |= QRect(x, y, 1, 1);
    auto isCorner = [&](int x, int y) {
        return rectangle && (x == outline.left() || x == outline.right())
            && (y == outline.top() || y == outline.bottom());
    };
    int differing = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (!isCorner(x / 2, y / 2))
                differing += pixel(two, x, y) != pixel(one, x / 2, y / 2);
    QCOMPARE(differing, 0);
    QCOMPARE(shown(two), two.image());
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
