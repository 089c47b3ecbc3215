#pragma once

// The worksheet for fingers: the exercises, points and solutions of a
// worksheet, from the same choice (ArbeitsblattWaehlen), on A4 portrait pages
// for swell paper. Every text is braille with a line of small ink print of
// the same text under it for the sighted teacher; each exercise has a raised
// drawing of its own at 10 mm a unit; black on white only.
//
// Lengths are millimetres on the page, x to the right and y downward from the
// page's top-left corner. The plan is plain data; only painting needs a
// QGuiApplication, for the ink print's font.

#include "mArbeitsblatt.h"
#include "mTastzeichnung.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

inline constexpr double TastblattBreite = 210.0, TastblattHoehe = 297.0;
inline constexpr double TastblattDruckHoehe = 3.0; // the room of one line of ink print

// A text in braille, its run-over lines indented by two cells, and the same
// text in ink under it.
struct TTastblattBlock {
    QString Text;
    std::vector<TTastbildSchrift> Zeilen;
    QRectF Druck; // the ink line's room, as wide as the column
    QRectF Rahmen() const; // braille and ink together
};

struct TTastblattSeite {
    TTastbildSeite Zeichnung;          // axes, ticks, dashed ways, dots and their braille labels
    QRectF Zeichenflaeche;             // the drawing with its labels; empty on a page without one
    std::vector<TTastblattBlock> Bloecke;
    std::vector<QRectF> Schreibzeilen; // blank braille lines for the answers
    QString Punktnamen;                // the points its drawing shows, by name, in order
};

struct TTastblattPlan {
    std::vector<TTastblattSeite> Seiten;
    int Loesungsseite = -1; // index of the first page of solutions, -1 for none
};

// Lays the sheet out: a first page with the title, the number and the scale;
// each exercise whole on the next page with room for it and never beside
// another drawing, split only where a page cannot hold it; the solutions on
// pages of their own; "Seite N von M" at every page's foot. Raises
// EDateifehler when there is no braille.
TTastblattPlan TastblattPlanen(const TArbeitsblatt &blatt);

// Paints the pages at true size onto any paged device, measured from the
// paper's corner; meant for A4 portrait. Raises EDateifehler when the device
// takes no pages.
void TastblattMalen(QPagedPaintDevice &seiten, const TTastblattPlan &plan);
// The same with a painter already begun on `seiten`, as a printer gives it.
void TastblattMalen(QPainter &p, QPagedPaintDevice &seiten, const TTastblattPlan &plan);

// Writes the tactile sheet as a PDF, wholly or not at all; raises EDateifehler.
void TastblattSpeichern(const TArbeitsblatt &blatt, const QString &pfad);
