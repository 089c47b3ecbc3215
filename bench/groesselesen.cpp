// What reading the kept presentation size costs the start: the first read in
// a fresh process, before the application exists, as main() does it. Prints
// the time in nanoseconds and the size read. "qsettings" reads the same value
// through QSettings instead, for comparison; "nichts" reads nothing and shows
// what the clock itself costs.

#include "mGroesse.h"

#include <QSettings>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const char *art = argc > 1 ? argv[1] : "schnell";
    const auto anfang = std::chrono::steady_clock::now();
    int groesse = 0;
    if (std::strcmp(art, "qsettings") == 0) {
        QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope,
                                QStringLiteral("Tessomat"), QStringLiteral("Tessomat"));
        groesse = einstellungen.value(QStringLiteral("Groesse"), 100).toInt();
    } else if (std::strcmp(art, "schnell") == 0) {
        groesse = GespeicherteGroesse();
    }
    const auto ende = std::chrono::steady_clock::now();
    std::printf("%lld %d\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(ende - anfang).count()),
                groesse);
    return 0;
}
