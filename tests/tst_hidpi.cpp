#include "mTessomat.h"
#include "mVektoren.h"
#include "programm.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

constexpr int kRatio = 2;

const QImage &bitmap()
{
    return TProgrammTest::Fenster()->ImKoordinatensystem->Canvas().image();
}

// The colour of device pixel (x, y).
TColor pixel(int x, int y)
{
    return fromQColor(bitmap().pixelColor(x, y));
}

// The device rows of column x, from `von` to `bis`, whose pixel has the colour.
QList<int> zeilen(int x, int von, int bis, TColor farbe)
{
    QList<int> treffer;
    for (int y = von; y <= bis; ++y)
        if (pixel(x, y) == farbe)
            treffer << y;
    return treffer;
}

QSet<TColor> farben(const QImage &bild, QRect bereich)
{
    QSet<TColor> gefunden;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            gefunden << fromQColor(bild.pixelColor(x, y));
    return gefunden;
}

} // namespace

class TestHiDpi : public TProgrammTest
{
    Q_OBJECT

private slots:
    void bitmapHasTheScreensResolution();
    void linesAreRatioTimesAsWide();
    void dotKeepsItsColoursAndPlace();
    void screenShowsTheBitmapUnblurred();
    void controlsKeepTheirLogicalGeometry();

private:
};

void TestHiDpi::bitmapHasTheScreensResolution()
{
    QCOMPARE(window->ImKoordinatensystem->devicePixelRatioF(), qreal(kRatio));
    QCOMPARE(bitmap().size(), QSize(1474, 1408));
    QCOMPARE(bitmap().devicePixelRatio(), qreal(kRatio));
    // Drawing goes on in the picture's own pixels.
    QCOMPARE(window->ImKoordinatensystem->Canvas().Width(), 737);
    QCOMPARE(window->ImKoordinatensystem->Canvas().Height(), 704);
    QCOMPARE(UrsprungX, 368);
    QCOMPARE(UrsprungY, 352);
}

void TestHiDpi::linesAreRatioTimesAsWide()
{
    // Column 5 of the picture crosses no vertical line: the grid line of row
    // 12 and the x axis of row 352 (three pixels wide) cross it.
    const int x = 5 * kRatio;
    QCOMPARE(zeilen(x, 20, 30, clGray), (QList<int>{24, 25}));
    QCOMPARE(zeilen(x, 20, 30, clWhite), (QList<int>{20, 21, 22, 23, 26, 27, 28, 29, 30}));
    QCOMPARE(zeilen(x, 690, 720, clBlack), (QList<int>{702, 703, 704, 705, 706, 707}));
    // The y axis of column 368, the same way across.
    QList<int> spalten;
    for (int sx = 725; sx <= 750; ++sx)
        if (pixel(sx, 5 * kRatio) == clBlack)
            spalten << sx;
    QCOMPARE(spalten, (QList<int>{734, 735, 736, 737, 738, 739}));
}

void TestHiDpi::dotKeepsItsColoursAndPlace()
{
    // (1|-2|-3) lies in the middle of a grid cell, at (318|422).
    Lektion().PunktEintragen(QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("-3"));
    window->BtPunkte->setEnabled(true);
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    const TPoint p = Bildpunkt(Lektion().Punkte()[0]);
    QCOMPARE(p, Point(318, 422));

    // The ring of the dot reaches three pixels from its centre pixel, as at
    // ratio 1, and is red around a white fill; nothing else is in the cell.
    const int cx = int(p.X) * kRatio, cy = int(p.Y) * kRatio;
    const QRect zelle(cx - 16, cy - 16, 34, 34);
    QCOMPARE(farben(bitmap(), zelle), (QSet<TColor>{clRed, clWhite}));
    QRect rot;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x)
            if (pixel(x, y) == clRed)
                rot |= QRect(x, y, 1, 1);
    QCOMPARE(rot, QRect(cx - 3 * kRatio, cy - 3 * kRatio, 7 * kRatio, 7 * kRatio));
    QCOMPARE(pixel(cx, cy), clWhite);
    QCOMPARE(pixel(cx + 1, cy + 1), clWhite);
    // Symmetric about the centre pixel.
    for (int y = rot.top(); y <= rot.bottom(); ++y)
        for (int x = rot.left(); x <= rot.right(); ++x)
            QCOMPARE(pixel(x, y), pixel(2 * cx + 1 - x, 2 * cy + 1 - y));
}

void TestHiDpi::screenShowsTheBitmapUnblurred()
{
    Lektion().PunktEintragen(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    Lektion().PunktEintragen(QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("-2"));
    window->BtPunkte->setEnabled(true);
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    TCanvas &canvas = window->ImKoordinatensystem->Canvas();
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clFuchsia;
    zeichnePfeil(canvas, Bildpunkt(Lektion().Punkte()[0]), Bildpunkt(Lektion().Punkte()[1]));

    // Drawn without blending: only the colours the program draws with.
    const QImage &bild = bitmap();
    QCOMPARE(farben(bild, bild.rect()),
             (QSet<TColor>{clWhite, clGray, clBlack, clRed, clLime, clFuchsia}));

    // The screen shows the bitmap pixel for pixel.
    const QPixmap gezeigt = window->ImKoordinatensystem->grab();
    QCOMPARE(gezeigt.devicePixelRatio(), qreal(kRatio));
    QCOMPARE(gezeigt.toImage().convertToFormat(bild.format()), bild);
}

void TestHiDpi::controlsKeepTheirLogicalGeometry()
{
    const QList<std::pair<QWidget *, QRect>> erwartet = {
        {window->ImKoordinatensystem, {0, 0, 737, 704}},
        {window->BtHilfe, {744, 8, 273, 49}},
        {window->LiBoPunkte, {744, 64, 273, 209}},
        {window->BtPunkte, {744, 280, 129, 49}},
        {window->BtNP, {888, 280, 129, 49}},
        {window->Panel1, {740, 336, 281, 9}},
        {window->BtVektoren, {744, 352, 273, 49}},
        {window->LiBoVektoren, {744, 408, 273, 217}},
        {window->Panel2, {740, 632, 281, 9}},
        {window->BtNeu, {744, 648, 129, 49}},
        {window->BtEnde, {888, 648, 129, 49}},
    };
    for (const auto &[widget, geometrie] : erwartet)
        QCOMPARE(widget->geometry(), geometrie);
    QCOMPARE(window->BtHilfe->font().pixelSize(), 13);
    QCOMPARE(window->BtNP->font().pixelSize(), 11);
}

int main(int argc, char *argv[])
{
    // The screens take their ratio from this when the application starts.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kRatio));
    QApplication app(argc, argv);
    TestHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
