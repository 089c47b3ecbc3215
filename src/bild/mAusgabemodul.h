#pragma once

// ---- What is loaded at first use ---------------------------------------------
//
// Writing SVG and printing need Qt SVG and Qt Print Support, which a start
// would otherwise pay for in loading time and memory although most sessions
// never use them. They live in a small module of their own
// (libtessomat_ausgabe.so, under the library folder beside the program's
// folder) that the program opens the first time it writes SVG or prints.

#include <QSize>

#include <functional>

class QIODevice;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QString;
class QWidget;

using TMalen = std::function<void(QPainter &)>;
using TSeitenMalen = std::function<void(QPainter &, QPagedPaintDevice &)>;

enum class TDruck { Abgebrochen, Gedruckt, DruckerFehlt };

struct TAusgabemodul {
    // Writes what `malen` draws as an SVG picture of `groesse` pixels.
    void (*SvgSchreiben)(QIODevice *ziel, QSize groesse, const QString &titel, const QString &beschreibung,
                         const TMalen &malen);
    // Lets the user choose a printer in Qt's print dialog over `eltern`, the
    // paper preset to `seite` unless that is null, then prints the pages
    // `malen` draws.
    TDruck (*Drucken)(QWidget *eltern, const QString &dokument, const QPageLayout *seite,
                      const TSeitenMalen &malen);
};

// The module's one entry point.
extern "C" const TAusgabemodul *TessomatAusgabemodul();

// The module, opened at the first call; null with a German message in
// *fehler when it cannot be loaded.
const TAusgabemodul *Ausgabemodul(QString *fehler);
