// Drawing the coordinate system, beside the floor: one QPainter drawing the
// same visible lines in a single drawLines call. Then, per call, plotting a
// full store, one arrow and one full repaint of the coordinate image; opening
// a full lesson from its file, undoing its last step, and the SVG of its picture.

#include "mTessomat.h"
#include "mVektoren.h"
#include "vierzehnpunkte.h"
#include "vollestunde.h"
#include "mBildausgabe.h"
#include "mStunde.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shown, so that repainting goes the whole way to the window's backing store;
// the store is full, so that plotting draws fourteen dots.
TTessomat *fenster()
{
    static TTessomat *window = [] {
        auto *w = new TTessomat;
        vierzehnPunkte();
        w->show();
        QCoreApplication::processEvents();
        return w;
    }();
    return window;
}

// Every stroke of the coordinate system that shows on a 737 x 704 image.
QVector<QLine> sichtbareStriche()
{
    const int W = 737, H = 704, UX = W / 2, UY = H / 2;
    QVector<QLine> lines;
    for (int i = 1; UY + 20 * i < H; ++i)
        lines << QLine(0, UY + 20 * i, W, UY + 20 * i);
    for (int i = 1; UY - 20 * i >= 0; ++i)
        lines << QLine(0, UY - 20 * i, W, UY - 20 * i);
    for (int i = 1; UX + 20 * i < W; ++i)
        lines << QLine(UX + 20 * i, 0, UX + 20 * i, H);
    for (int i = 1; UX - 20 * i >= 0; ++i)
        lines << QLine(UX - 20 * i, 0, UX - 20 * i, H);
    lines << QLine(0, UY, W, UY) << QLine(UX, 0, UX, H);
    const int d = (W - H) / 2;
    lines << QLine(d, H, d + H, 0);
    for (int i = 1; UX + 20 * i < W; ++i)
        lines << QLine(UX + 20 * i, UY - 5, UX + 20 * i, UY + 5)
              << QLine(UX - 20 * i, UY - 5, UX - 20 * i, UY + 5);
    for (int i = 1; UY - 20 * i >= 0; ++i)
        lines << QLine(UX - 5, UY - 20 * i, UX + 5, UY - 20 * i)
              << QLine(UX - 5, UY + 20 * i, UX + 5, UY + 20 * i);
    for (int i = 1; UY - 10 * i >= 0; ++i)
        lines << QLine(UX + 10 * i - 10, UY - 10 * i, UX + 10 * i + 10, UY - 10 * i)
              << QLine(UX - 10 * i - 10, UY + 10 * i, UX - 10 * i + 10, UY + 10 * i);
    return lines;
}

// The program draws the coordinate system only on a blank image, which also
// lets the canvas forget the shapes it keeps for the vector picture.
void BM_zeichnen(benchmark::State &state)
{
    TTessomat *window = fenster();
    TCanvas &canvas = window->ImKoordinatensystem->Canvas();
    for (auto _ : state) {
        state.PauseTiming();
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = clWhite;
        canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
        // The blank fill goes onto the bitmap now, outside the time taken.
        benchmark::DoNotOptimize(canvas.image().constBits());
        state.ResumeTiming();
        window->zeichnen();
        benchmark::DoNotOptimize(window->ImKoordinatensystem->Canvas().image().constBits());
    }
}
BENCHMARK(BM_zeichnen)->Unit(benchmark::kMicrosecond);

void BM_boden_drawLines(benchmark::State &state)
{
    QImage image(737, 704, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QVector<QLine> lines = sichtbareStriche();
    state.counters["lines"] = double(lines.size());
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 2));
        p.drawLines(lines);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_boden_drawLines)->Unit(benchmark::kMicrosecond);

void BM_punkteZeichnen(benchmark::State &state)
{
    TTessomat *window = fenster();
    for (auto _ : state) {
        state.PauseTiming();
        window->BtPunkte->setEnabled(true); // as an accepted point leaves it
        state.ResumeTiming();
        window->BtPunkteClick();
        benchmark::DoNotOptimize(window->ImKoordinatensystem->Canvas().image().constBits());
    }
    state.counters["points"] = double(Lektion().Anzahl());
}
BENCHMARK(BM_punkteZeichnen)->Unit(benchmark::kMicrosecond);

// Floor: the same fourteen dots straight from a QPainter opened for them.
void BM_boden_punkte(benchmark::State &state)
{
    QImage image(737, 704, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter p(&image);
        p.setBrush(Qt::white);
        for (int k = 1; k <= MaxPunkte; ++k) {
            p.setPen(QPen(toQColor(Farbtabelle[k].Farbe), 3, Qt::SolidLine, Qt::SquareCap,
                          Qt::RoundJoin));
            p.drawEllipse(QRectF(300.5 + 10 * k, 300.5, 4, 4));
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_boden_punkte)->Unit(benchmark::kMicrosecond);

// One vector arrow as "Vektoren darstellen/berechnen" draws it, from the first
// listed point to the second.
void BM_zeichnePfeil(benchmark::State &state)
{
    TTessomat *window = fenster();
    TImage *image = window->ImKoordinatensystem;
    const TPoint start = Bildpunkt(Lektion().Punkte()[0]), end = Bildpunkt(Lektion().Punkte()[1]);
    for (auto _ : state) {
        TCanvas &canvas = image->Canvas();
        canvas.Pen.Width = 2;
        canvas.Pen.Color = clFuchsia;
        zeichnePfeil(canvas, start, end);
        benchmark::DoNotOptimize(image->Canvas().image().constBits());
    }
}
BENCHMARK(BM_zeichnePfeil)->Unit(benchmark::kMicrosecond);

// Floor: shaft and filled head straight from a QPainter opened for them.
void BM_boden_pfeil(benchmark::State &state)
{
    QImage image(737, 704, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPolygon spitze({QPoint(328, 432), QPoint(329, 422), QPoint(323, 423)});
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(toQColor(clFuchsia), 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawLine(398, 302, 328, 432);
        p.drawPolygon(spitze);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_boden_pfeil)->Unit(benchmark::kMicrosecond);

// The coordinate image painted anew in full, as when the window is uncovered.
void BM_bildNeuMalen(benchmark::State &state)
{
    TTessomat *window = fenster();
    window->zeichnen(); // a drawing, then the first paint closes its painter
    window->ImKoordinatensystem->repaint();
    for (auto _ : state)
        window->ImKoordinatensystem->repaint();
}
BENCHMARK(BM_bildNeuMalen)->Unit(benchmark::kMicrosecond);

// Floor for that repaint: the same bitmap drawn into a widget of its own.
void BM_boden_bildMalen(benchmark::State &state)
{
    class Bild : public QWidget
    {
    public:
        QImage image{737, 704, QImage::Format_RGB32};
        void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, image); }
    };
    static Bild *bild = [] {
        auto *b = new Bild;
        b->setAttribute(Qt::WA_OpaquePaintEvent);
        b->image.fill(Qt::white);
        b->resize(737, 704);
        b->show();
        QCoreApplication::processEvents();
        return b;
    }();
    for (auto _ : state)
        bild->repaint();
}
BENCHMARK(BM_boden_bildMalen)->Unit(benchmark::kMicrosecond);

// Opening: reading the file, checking every line, and playing the lesson on
// the shown window, from "Neue Darstellung" on.
void BM_stundeOeffnen(benchmark::State &state)
{
    fenster();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("voll.tessomat"));
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write(StundeSchreiben(volleStunde()));
    datei.close();
    for (auto _ : state)
        StundeOeffnen(pfad);
}
BENCHMARK(BM_stundeOeffnen)->Unit(benchmark::kMicrosecond);

// One undo in a full lesson with some connecting lines: "Neue Darstellung"
// and every step but the last played back on the shown window. The redo
// that follows each undo is timed apart.
void BM_rueckgaengig(benchmark::State &state)
{
    fenster();
    TStunde stunde = volleStunde();
    for (int k = 1; k <= 6; ++k)
        stunde << PaarSchritt(TSchritt::Linie, k, k + 7);
    StundeAbspielen({});
    for (const TSchritt &s : stunde)
        Lektion().Ausfuehren(s);
    for (auto _ : state) {
        StundeRueckgaengig();
        state.PauseTiming();
        StundeWiederholen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_rueckgaengig)->Unit(benchmark::kMillisecond);

// The lesson of just under 1 MiB that bench/wiederholte-stunde writes:
// fourteen points, plotted, then vectors, lines and arrows over six pairs.
TStunde wiederholteStunde()
{
    TStunde stunde;
    for (int k = 1; k <= MaxPunkte; ++k)
        stunde << PunktSchritt(QString::number(k % 5 - 2), QString::number(k - 7),
                               QString::number(k % 7 - 3));
    stunde << ZeichnenSchritt();
    const int paare[6][2] = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {14, 9}, {6, 12}};
    const TSchritt::TArt arten[3] = {TSchritt::Vektor, TSchritt::Linie, TSchritt::Pfeil};
    qsizetype groesse = 0;
    for (int i = 0;; ++i) {
        const TSchritt s = PaarSchritt(arten[i % 3], paare[(i / 3) % 6][0], paare[(i / 3) % 6][1]);
        groesse += StundeSchreiben({s}).size() - qsizetype(sizeof("Tessomat-Stunde 1"));
        if (groesse > 999000)
            break;
        stunde << s;
    }
    return stunde;
}

// Undo and redo of twenty steps done by hand after opening that lesson:
// twenty back, twenty forward, and again, each timed on its own. The time
// is the mean of both; the counters give the median and the largest of each.
void BM_rueckgaengigGrosseStunde(benchmark::State &state)
{
    fenster();
    StundeAbspielen(wiederholteStunde());
    for (int i = 0; i < 20; ++i)
        Lektion().Ausfuehren(PaarSchritt(i % 2 ? TSchritt::Vektor : TSchritt::Linie, i % 14 + 1,
                                         (i * 5 + 3) % 14 + 1));
    std::vector<double> rueck, wieder;
    int schritt = 0;
    for (auto _ : state) {
        const bool zurueck = (schritt++ / 20) % 2 == 0;
        QElapsedTimer uhr;
        uhr.start();
        if (zurueck)
            StundeRueckgaengig();
        else
            StundeWiederholen();
        const double sekunden = double(uhr.nsecsElapsed()) / 1e9;
        state.SetIterationTime(sekunden);
        (zurueck ? rueck : wieder).push_back(sekunden * 1e3);
    }
    for (auto [name, zeiten] : {std::pair{"undo", &rueck}, std::pair{"redo", &wieder}}) {
        std::sort(zeiten->begin(), zeiten->end());
        state.counters[std::string(name) + "_median_ms"] = zeiten->at(zeiten->size() / 2);
        state.counters[std::string(name) + "_max_ms"] = zeiten->back();
    }
}
BENCHMARK(BM_rueckgaengigGrosseStunde)->UseManualTime()->Iterations(80)->Unit(benchmark::kMillisecond);

void BM_svgDerVollenStunde(benchmark::State &state)
{
    fenster();
    StundeAbspielen(volleStunde());
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = BildAlsSvg().size();
    state.counters["Bytes"] = double(bytes);
}
BENCHMARK(BM_svgDerVollenStunde)->Unit(benchmark::kMicrosecond);

} // namespace
