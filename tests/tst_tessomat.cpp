/*
 * Drives the main window, which the TProgrammTest base provides, and checks its projection,
 * layout, coordinate picture and reset. Points go into the lesson as text and are compared with
 * their exact projected position, while the picture is judged by reading single colours from the
 * canvas image. Window and lesson are shared state: the tests expect an empty lesson and a freshly
 * drawn picture at their start. The two reset tests copy the image first, spoil it, press the
 * button and demand the same image back. Table-driven tests take their rows from the function of
 * the same name ending in _data.
 */
#include "mTessomat.h"
#include "programm.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Reads the canvas's own image instead of grabbing the widget, so the answer doesn't depend on how
// much of the picture the window shows. x must stay below 737 and y below 704, the image size
// checked in startsWithDesignedWindow.
TColor pixel(int x, int y)
{
    return fromQColor(TProgrammTest::Fenster()->ImKoordinatensystem->Canvas().image().pixelColor(x, y));
}

} // namespace

// QtTest finds the tests through the private slots, so a new test must be declared there to run. A
// slot ending in _data isn't run as a test but fills the table for its namesake, which then runs
// once per row.
class TestTessomat : public TProgrammTest
{
    Q_OBJECT

private slots:
    void storeAndProjection_data();
    void storeAndProjection();
    void startsWithDesignedWindow();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void coordinateSystemPixels_data();
    void coordinateSystemPixels();
    void gridLinesAreTwentyPixelsApart();
    void neueDarstellungBlanksAndResets();
    void neueDarstellungBlanksWholeImageInSmallWindow();
    void beendenClosesWindow();

private:
};

// The rows fix the projection sx = 368 + 20*y - 10*x and sy = 352 + 10*x - 20*z. For (1|2|3) that
// gives 368 + 40 - 10 = 398 and 352 + 10 - 60 = 302. Different points can share a pixel: for
// (2|1|1) the terms cancel, which puts it on the origin.
void TestTessomat::storeAndProjection_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<qint64>("sx");
    QTest::addColumn<qint64>("sy");
    QTest::newRow("origin") << 0 << 0 << 0 << qint64(368) << qint64(352);
    QTest::newRow("(1|2|3)") << 1 << 2 << 3 << qint64(398) << qint64(302);
    QTest::newRow("(-4|0|0)") << -4 << 0 << 0 << qint64(408) << qint64(312);
    QTest::newRow("(0|5|0)") << 0 << 5 << 0 << qint64(468) << qint64(352);
    QTest::newRow("(-1|0|0)") << -1 << 0 << 0 << qint64(378) << qint64(342);
    QTest::newRow("(2|1|1) hides behind origin") << 2 << 1 << 1 << qint64(368) << qint64(352);
    // Ten times the lowest int is -21474836480, which no longer fits in an int. These rows
    // therefore hold only if the projection calculates in 64 bits and doesn't round, and the
    // expected columns are qint64 for the same reason.
    QTest::newRow("lowest x, exact")
        << std::numeric_limits<int>::min() << 0 << 0 << qint64(368) + 21474836480LL
        << qint64(352) - 21474836480LL;
    QTest::newRow("lowest all, exact")
        << std::numeric_limits<int>::min() << std::numeric_limits<int>::min()
        << std::numeric_limits<int>::min() << qint64(368) - 21474836480LL
        << qint64(352) + 21474836480LL;
}

void TestTessomat::storeAndProjection()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(qint64, sx);
    QFETCH(qint64, sy);
    // The lesson must be empty here, because the comparison below takes Punkte()[0] for the point
    // just entered. A point left over from an earlier row would be compared instead.
    QCOMPARE(Lektion().Anzahl(), 0);
    QCOMPARE(UrsprungX, 368);
    QCOMPARE(UrsprungY, 352);
    Lektion().PunktEintragen(QString::number(x), QString::number(y), QString::number(z));
    QCOMPARE(Bildpunkt(Lektion().Punkte()[0]), Point(sx, sy));
}

void TestTessomat::startsWithDesignedWindow()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Tessomat"));
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(window->ImKoordinatensystem->geometry(), QRect(0, 0, 737, 704));
    QCOMPARE(window->ImKoordinatensystem->Canvas().image().size(), QSize(737, 704));
    QCOMPARE(window->LiBoPunkte->count(), 0);
    QCOMPARE(window->LiBoVektoren->count(), 0);
    QVERIFY(window->BtNP->isEnabled());
    QVERIFY(window->BtNeu->isEnabled());
    QVERIFY(window->BtEnde->isEnabled());
    QVERIFY(window->BtHilfe->isEnabled());
    QVERIFY(!window->BtPunkte->isEnabled());
    QVERIFY(!window->BtVektoren->isEnabled());
    // The hand-over fields are never shown: the window has no edit at all.
    QVERIFY(window->findChildren<QLineEdit *>().isEmpty());
    QVERIFY(window->EdX1Versteckt->text().isEmpty());
    QVERIFY(!window->Timer1->isActive());
    QCOMPARE(window->Timer1->interval(), 1);

    // Keyboard order of the designed layout, the picture after the lists.
    QList<QWidget *> order;
    QWidget *w = window->BtNP;
    for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
        // Widgets that take no focus or are hidden are passed over, but disabled ones count:
        // BtPunkte and BtVektoren are disabled at the start and still have their place in the
        // expected order.
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
            w = w->nextInFocusChain();
        order << w;
    }
    const QList<QWidget *> expected = {window->BtNP, window->BtPunkte, window->BtNeu,
                                       window->BtEnde, window->BtVektoren, window->LiBoPunkte,
                                       window->LiBoVektoren, window->ImKoordinatensystem,
                                       window->BtHilfe};
    QCOMPARE(order, expected);
}

void TestTessomat::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("BtHilfe") << "BtHilfe" << QRect(744, 8, 273, 49)
                             << "Anleitung für das Programm / Hilfe";
    QTest::newRow("LiBoPunkte") << "LiBoPunkte" << QRect(744, 64, 273, 209) << "";
    QTest::newRow("BtPunkte") << "BtPunkte" << QRect(744, 280, 129, 49) << "Punkte zeichnen";
    QTest::newRow("BtNP") << "BtNP" << QRect(888, 280, 129, 49) << "Neuer Punkt";
    QTest::newRow("Panel1") << "Panel1" << QRect(740, 336, 281, 9) << "";
    QTest::newRow("BtVektoren") << "BtVektoren" << QRect(744, 352, 273, 49)
                                << "Punkte verbinden; Vektoren berechnen/darstellen";
    QTest::newRow("LiBoVektoren") << "LiBoVektoren" << QRect(744, 408, 273, 217) << "";
    QTest::newRow("Panel2") << "Panel2" << QRect(740, 632, 281, 9) << "";
    QTest::newRow("BtNeu") << "BtNeu" << QRect(744, 648, 129, 49) << "Neue Darstellung";
    QTest::newRow("BtEnde") << "BtEnde" << QRect(888, 648, 129, 49) << "Beenden";
}

void TestTessomat::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    const QHash<QString, QWidget *> controls = {
        {"BtHilfe", window->BtHilfe},       {"LiBoPunkte", window->LiBoPunkte},
        {"BtPunkte", window->BtPunkte},     {"BtNP", window->BtNP},
        {"Panel1", window->Panel1},         {"BtVektoren", window->BtVektoren},
        {"LiBoVektoren", window->LiBoVektoren}, {"Panel2", window->Panel2},
        {"BtNeu", window->BtNeu},           {"BtEnde", window->BtEnde}};
    // value() returns a null pointer for a name that isn't in the table, so a misspelt row fails
    // at the next check instead of crashing.
    QWidget *control = controls.value(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    // A QListWidget is a QFrame too, so the lists must be ruled out to leave just the two panels.
    // These are 9 pixels high, and (100, 4) lies in their middle row. The text column is compared
    // for buttons only, which is why the other rows leave it empty.
    if (auto *bar = qobject_cast<QFrame *>(control); bar && !qobject_cast<QListWidget *>(control)) {
        QCOMPARE(fromQColor(bar->grab().toImage().pixelColor(100, 4)), clBlack);
    }
}

// The sample points follow from the origin (368, 352) and the spacing of 20. The slanted x axis
// runs where x + y = 720, for example 568 + 152. White samples such as (78, 42) sit in the middle
// of a cell, here between columns 68 and 88 and rows 32 and 52, so that no line touches them.
void TestTessomat::coordinateSystemPixels_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("colour");
    QTest::newRow("origin") << 368 << 352 << uint(clBlack);
    QTest::newRow("y axis far right") << 730 << 352 << uint(clBlack);
    QTest::newRow("y axis far left") << 3 << 352 << uint(clBlack);
    QTest::newRow("z axis top") << 368 << 2 << uint(clBlack);
    QTest::newRow("z axis bottom") << 368 << 702 << uint(clBlack);
    QTest::newRow("x axis lower end") << 17 << 703 << uint(clBlack);
    QTest::newRow("x axis upper end") << 719 << 1 << uint(clBlack);
    QTest::newRow("x axis midway") << 568 << 152 << uint(clBlack);
    QTest::newRow("grid line above") << 100 << 332 << uint(clGray);
    QTest::newRow("grid line topmost") << 100 << 12 << uint(clGray);
    QTest::newRow("grid line lowest") << 100 << 692 << uint(clGray);
    QTest::newRow("grid column right") << 388 << 100 << uint(clGray);
    QTest::newRow("grid column leftmost") << 8 << 100 << uint(clGray);
    QTest::newRow("grid column rightmost") << 728 << 100 << uint(clGray);
    QTest::newRow("cell inside") << 78 << 42 << uint(clWhite);
    QTest::newRow("cell inside lower right") << 718 << 682 << uint(clWhite);
    QTest::newRow("below last grid line") << 100 << 698 << uint(clWhite);
    QTest::newRow("y tick 1 above axis") << 388 << 348 << uint(clBlack);
    QTest::newRow("y tick -1 below axis") << 348 << 356 << uint(clBlack);
    QTest::newRow("z tick 1") << 372 << 332 << uint(clBlack);
    QTest::newRow("z tick -3") << 364 << 412 << uint(clBlack);
    QTest::newRow("x tick 3 right end") << 396 << 322 << uint(clBlack);
    QTest::newRow("x tick -2 left end") << 342 << 372 << uint(clBlack);
    QTest::newRow("beside y tick") << 398 << 346 << uint(clWhite);
}

void TestTessomat::coordinateSystemPixels()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, colour);
    QCOMPARE(pixel(x, y), TColor(colour));
}

void TestTessomat::gridLinesAreTwentyPixelsApart()
{
    // Gray exactly on the grid rows and columns. The diagonal axis crosses
    // every row and column somewhere, so two mirrored scan lines are joined.
    QList<int> rows, columns;
    // The scan lines run through the middle of cells: 98 lies between the grid columns 88 and 108,
    // and 102 between the rows 92 and 112. On a grid line itself nearly every pixel would be gray
    // and the spacing couldn't be seen.
    for (int y = 0; y < 704; ++y)
        if (pixel(98, y) == clGray || pixel(658, y) == clGray)
            rows << y;
    for (int x = 0; x < 737; ++x)
        if (pixel(x, 102) == clGray || pixel(x, 602) == clGray)
            columns << x;
    QList<int> expectedRows, expectedColumns;
    // The rows 12, 32 and so on reach 352 after 17 steps, and the columns from 8 reach 368 after
    // 18. There the black axes cover the gray, so both values are left out, leaving 34 rows and 36
    // columns.
    for (int y = 12; y <= 692; y += 20)
        if (y != 352)
            expectedRows << y;
    for (int x = 8; x <= 728; x += 20)
        if (x != 368)
            expectedColumns << x;
    QCOMPARE(rows, expectedRows);
    QCOMPARE(columns, expectedColumns);
}

void TestTessomat::neueDarstellungBlanksAndResets()
{
    // copy() takes a deep copy, so the drawing below can't change the picture to compare with.
    const QImage before = window->ImKoordinatensystem->Canvas().image().copy();
    TCanvas &canvas = window->ImKoordinatensystem->Canvas();
    // Pen and brush are left in unusual states on purpose: the reset has to repaint the same
    // picture whatever colour and width the last drawing used, and must leave the brush white.
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 3;
    canvas.Brush.Color = clBlack;
    canvas.Ellipse(76, 40, 80, 44);
    canvas.MoveTo(50, 50);
    canvas.LineTo(300, 600);
    for (int k = 1; k <= 4; ++k)
        Lektion().PunktEintragen(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    window->LiBoVektoren->addItem(QStringLiteral("a vector"));
    // Both buttons are disabled at the start, so they are enabled by hand here. Otherwise the
    // check that the reset disables them would pass without the reset doing anything.
    window->BtPunkte->setEnabled(true);
    window->BtVektoren->setEnabled(true);

    QTest::mouseClick(window->BtNeu, Qt::LeftButton);

    QCOMPARE(window->ImKoordinatensystem->Canvas().image(), before);
    QCOMPARE(window->LiBoPunkte->count(), 0);
    QCOMPARE(window->LiBoVektoren->count(), 0);
    QCOMPARE(Lektion().Anzahl(), 0);
    QVERIFY(!window->BtPunkte->isEnabled());
    QVERIFY(!window->BtVektoren->isEnabled());
    QVERIFY(window->BtNP->isEnabled());
    QCOMPARE(window->ImKoordinatensystem->Canvas().Brush.Color, clWhite);
}

void TestTessomat::neueDarstellungBlanksWholeImageInSmallWindow()
{
    const QImage before = window->ImKoordinatensystem->Canvas().image().copy();
    window->showNormal();
    window->resize(300, 200);
    // The line from (600, 650) to (700, 500) lies beyond the 300 by 200 asked for above. A reset
    // that cleared just the visible part would leave it in the image, and the comparison at the
    // end would fail.
    TCanvas &canvas = window->ImKoordinatensystem->Canvas();
    canvas.Pen.Color = clFuchsia;
    canvas.Pen.Width = 2;
    canvas.MoveTo(600, 650);
    canvas.LineTo(700, 500);
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    QCOMPARE(window->ImKoordinatensystem->geometry(), QRect(0, 0, 737, 704));
    QCOMPARE(window->ImKoordinatensystem->Canvas().image(), before);
}

void TestTessomat::beendenClosesWindow()
{
    // Without this check the last one would also pass for a window that had never been shown.
    QVERIFY(window->isVisible());
    QTest::mouseClick(window->BtEnde, Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestTessomat)
#include "tst_tessomat.moc"
