// The tactile print of a full lesson: planning the page alone, and writing
// the whole PDF file; the file's size is reported beside the time.

#include "mTastbild.h"
#include "platform/sysutils.h"
#include "volltastbild.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_TastbildPlanen(benchmark::State &state)
{
    const TTastbildInhalt stunde = volleStunde();
    for (auto _ : state)
        benchmark::DoNotOptimize(TastbildPlanen(stunde));
}
BENCHMARK(BM_TastbildPlanen)->Unit(benchmark::kMillisecond);

void BM_TastbildSchreiben(benchmark::State &state)
{
    const TTastbildInhalt stunde = volleStunde();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tastbild.pdf"));
    for (auto _ : state) {
        try {
            TastbildSchreiben(stunde, pfad);
        } catch (const EDateifehler &fehler) {
            state.SkipWithError(fehler.what());
            break;
        }
    }
    state.counters["Bytes"] = static_cast<double>(QFileInfo(pfad).size());
    if (qEnvironmentVariableIsSet("TASTBILD_BEHALTEN"))
        QFile::copy(pfad, qEnvironmentVariable("TASTBILD_BEHALTEN"));
}
BENCHMARK(BM_TastbildSchreiben)->Unit(benchmark::kMillisecond);

} // namespace
