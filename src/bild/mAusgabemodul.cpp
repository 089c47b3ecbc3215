#include "mAusgabemodul.h"

#include <QCoreApplication>
#include <QLibrary>

const TAusgabemodul *Ausgabemodul(QString *fehler)
{
    static const TAusgabemodul *modul = nullptr;
    if (modul)
        return modul;
    // Installed or in the build folder, the module lies in the same place
    // relative to the program (and to the tests and benchmarks beside it).
    QLibrary bibliothek(QCoreApplication::applicationDirPath()
                        + QStringLiteral("/../" TESSOMAT_MODULORDNER "/libtessomat_ausgabe.so"));
    const auto eingang = reinterpret_cast<decltype(&TessomatAusgabemodul)>(bibliothek.resolve("TessomatAusgabemodul"));
    if (!eingang) {
        *fehler = QStringLiteral("Das Modul für SVG und Druck lässt sich nicht laden: %1").arg(bibliothek.errorString());
        return nullptr;
    }
    modul = eingang();
    return modul;
}
