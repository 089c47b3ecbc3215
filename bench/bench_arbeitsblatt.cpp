// A worksheet of every kind, 8 exercises each, coordinates up to 5, with
// solutions: choosing its points, planning its pages, and writing the PDF;
// the file's size is reported beside the time. Then the tactile sheet of
// every kind, 4 each, with solutions: planned, and written.

#include "mArbeitsblatt.h"
#include "mTastblatt.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TArbeitsblattOptionen volleOptionen()
{
    TArbeitsblattOptionen o;
    o.Anzahl = ArbeitsblattMaxAnzahl;
    o.Bereich = ArbeitsblattMaxBereich;
    o.Nummer = 4711;
    return o;
}

void BM_ArbeitsblattWaehlen(benchmark::State &state)
{
    const TArbeitsblattOptionen o = volleOptionen();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArbeitsblattWaehlen(o));
}
BENCHMARK(BM_ArbeitsblattWaehlen)->Unit(benchmark::kMicrosecond);

void BM_ArbeitsblattPlanen(benchmark::State &state)
{
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(volleOptionen());
    for (auto _ : state)
        benchmark::DoNotOptimize(ArbeitsblattPlanen(blatt));
}
BENCHMARK(BM_ArbeitsblattPlanen)->Unit(benchmark::kMicrosecond);

void BM_ArbeitsblattSpeichern(benchmark::State &state)
{
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(volleOptionen());
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
    for (auto _ : state)
        ArbeitsblattSpeichern(blatt, pfad);
    state.counters["Bytes"] = static_cast<double>(QFileInfo(pfad).size());
}
BENCHMARK(BM_ArbeitsblattSpeichern)->Unit(benchmark::kMillisecond);

TArbeitsblattOptionen tastOptionen()
{
    TArbeitsblattOptionen o;
    o.Anzahl = 4;
    o.Nummer = 4711;
    o.Tastbar = true;
    return o;
}

void BM_TastblattPlanen(benchmark::State &state)
{
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(tastOptionen());
    for (auto _ : state)
        benchmark::DoNotOptimize(TastblattPlanen(blatt));
}
BENCHMARK(BM_TastblattPlanen)->Unit(benchmark::kMillisecond);

void BM_TastblattSpeichern(benchmark::State &state)
{
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(tastOptionen());
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tastblatt.pdf"));
    for (auto _ : state)
        TastblattSpeichern(blatt, pfad);
    state.counters["Bytes"] = static_cast<double>(QFileInfo(pfad).size());
}
BENCHMARK(BM_TastblattSpeichern)->Unit(benchmark::kMillisecond);

} // namespace
