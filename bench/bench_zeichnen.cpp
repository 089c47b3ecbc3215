// Drawing the coordinate system, beside the floor: one QPainter drawing the
// same visible lines in a single drawLines call.

#include "mTessomat.h"

#include <QApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QVector>

#include <benchmark/benchmark.h>

namespace {

TTessomat *fenster()
{
    static TTessomat *window = new TTessomat;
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

void BM_zeichnen(benchmark::State &state)
{
    TTessomat *window = fenster();
    for (auto _ : state) {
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
