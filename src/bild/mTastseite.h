#pragma once

// A tactile page: what stands on it (lines, arrowheads, dots, braille and
// the teacher's small ink print) and how it is painted, in black and white
// for swell paper or a graphics embosser. Lengths are millimetres on the
// page, x to the right and y downward from the page's top-left corner.

#include "mBraille.h"
#include "mSchraegbild.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class QFont;
class QPaintDevice;
class QPainter;

inline constexpr double TastRand = 10.0;
inline constexpr double TastAbstand = 3.0;          // empty space kept around every label
inline constexpr double TastAchsenBreite = 1.5;
inline constexpr double TastStrichBreite = 1.0;     // vectors, connecting lines, ticks
inline constexpr double TastPunktDurchmesser = 5.0;  // from 8 mm per unit
inline constexpr double TastPolster = 12.0;         // room kept around the drawing for labels
// The dashes of a dashed line keep this clear of a line they cross or meet,
// so that a finger feels the crossing as a break, not as a tick.
inline constexpr double TastLuecke = 2.0;

struct TTastbildStrich {
    enum TArt { Achse, Teilstrich, Weg, Verbindung, Vektor, Raumfigur };
    QLineF Linie;
    double Breite = TastStrichBreite;
    bool Gestrichelt = false;
    TArt Art = Verbindung;
    std::array<int, 2> Punkte{-1, -1}; // the dots it belongs to (indices into the page's Punkte)
    bool Strichpunktiert = false;      // a Gerade's or an Ebene's (mTastraum.h)
    // Of a dashed line, the stretches left blank where it crosses or meets
    // another line, in millimetres from its start, in order.
    std::vector<std::pair<double, double>> Luecken{};
};

// The key to the line type of lines and planes, on every tactile page that
// draws one, worded alike.
inline QString TastStrichpunktiertText()
{
    return QStringLiteral("strichpunktiert: Geraden und Ebenen");
}

// The key to a Spurpunkt's shape.
inline QString TastRingText()
{
    return QStringLiteral("Ring: Spurpunkt");
}

// A ring's raised line: as wide as a connecting line, so that the hole
// inside a 5 mm ring stays 3 mm across.
inline constexpr double TastRingBreite = TastStrichBreite;

struct TTastbildSeite {
    std::vector<TTastbildStrich> Striche;    // axes, ticks, vectors, connecting lines
    std::vector<QPolygonF> Spitzen;          // filled arrowheads
    std::vector<QPointF> Punkte;             // filled dots of PunktDurchmesser
    double PunktDurchmesser = TastPunktDurchmesser;
    // Dots (indices into Punkte) raised as a ring of their size instead, a
    // Spurpunkt's: a finger feels the hole, where a point's dot is solid
    // and a tick a bar.
    std::vector<size_t> Ringe;
    std::vector<TTastbildSchrift> Marken;    // slot numbers and x, y, z beside the drawing
    std::vector<TTastbildSchrift> Legende;
    TTastbildSchrift Seitenverweis;          // on the drawing's page: where the legend is, if not beside it
    TTastbildSchrift Fortsetzung;            // on a legend's page after its first: its heading
    TTastbildSchrift Seitenzahl;             // a legend's page's number, "Seite 2 von 3", at its foot
    QStringList Druckzeilen;                 // small ink print for the teacher
    double DruckOben = 0;                    // top of the ink print
};

// The size in points of the teacher's ink print.
inline constexpr double TastDruckPunkte = 7.0;

// The teacher's ink print in a mid grey, everything raised in black: a
// printer lays the grey as a half-tone of scattered toner dots, too little
// to swell on microcapsule paper, and it still reads plainly printed in
// black and white.
inline constexpr QRgb TastDruckFarbe = qRgb(0x80, 0x80, 0x80);

// The teacher's ink print, TastDruckPunkte unhinted.
QFont TastDruckschrift();

// The resolution the tactile pages are written at, and a device of it for
// font metrics, so that planned ink lines hold on the page.
inline constexpr int TastPdfAufloesung = 1200;
const QPaintDevice &TastMetrikGeraet();

// Each axis from `von` to `bis` units, 1.5 mm thick, with a tick every unit
// and a long one every fifth (only every fifth, or none, where ticks would
// come closer than 2.5 mm), none at the origin nor at an end.
void TastAchsenZeichnen(TTastbildSeite &seite, const std::array<double, 3> &von, const std::array<double, 3> &bis,
                        const TTastAbbildung &abb);

// Paints a planned page, its corner at the painter's origin, `proMm` device
// pixels to a millimetre.
void TastseiteMalen(QPainter &p, const TTastbildSeite &seite, double proMm);
