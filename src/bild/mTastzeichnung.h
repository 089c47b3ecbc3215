#pragma once

// A drawing for fingers on a tactile page: the axes, each point's dot and
// its dashed way, and braille labels set where they keep the finger rules.

#include "mTastregeln.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <cstddef>
#include <vector>

// The dashed way of `punkte[i]`, drawn on `seite` (which holds the axes, the
// ticks and every dot of `punkte`, in that order): from the axis it leaves,
// parallel to the other two axes in turn; the part that lies on an axis is
// the axis itself, counted by its ticks. Of the six orders the first whose
// way keeps the tactile rules is taken, x, y, z first; where none does, the
// way in that first order is drawn all the same, and false returned. With
// `fein`, an order that also keeps the rules the drawing keeps by its own
// means (TastWegFein) against the ways drawn before is taken first.
bool TastWegZeichnen(TTastbildSeite &seite, const TTastKoordinaten &punkte, size_t i,
                     const TTastAbbildung &abb, bool fein = false);

// Breaks every dashed line of `seite` where it crosses or meets another
// line, TastLuecke clear of it on both sides; where two dashed lines cross,
// the later one is broken.
void TastLueckenSetzen(TTastbildSeite &seite);

// A worksheet's drawing for fingers: whole-number points at 10 mm a unit,
// each axis from one unit below the points (and the origin) to one above.
inline constexpr double TastblattMassstab = 10.0;
// A point's dot, where its neighbours leave room for it; next to a point
// half a unit away it shrinks so that the two keep TastAbstand, but never
// below TastblattKleinsterPunkt, still larger than a braille dot.
inline constexpr double TastblattPunkt = 5.0, TastblattKleinsterPunkt = 2.0;

// Where 10 mm a unit leaves the rules a finger needs broken, points within
// ±2 are drawn at twice the scale, which the sheet then says.
inline constexpr double TastblattGrosserMassstab = 20.0;

// The room of such a drawing relative to its origin: axes and dots, and
// TastPolster around them for the labels.
QRectF TastPunktumfang(const TTastKoordinaten &punkte, double massstab = TastblattMassstab);

// The drawing with its origin at `ursprung`: the axes with their ticks and
// names `achsnamen`, and where `zeigen`, each point's dot, its way and its
// label `namen[i]`; without `beschriften`, no labels at all. That drawing
// is the one a worksheet's choice of points measures. With `fein`, the
// drawing a finger gets: its ways and labels also keep, where they can, the
// rules the drawing keeps by its own means, and its dashed ways are broken
// at crossings; where that would break a rule the plain drawing keeps, the
// plain drawing, broken at its crossings. In both a point on an axis (two
// coordinates 0) has no tick under its dot, and the axis is its own. With `rahmen` not empty, the axes
// and the room are those of the points `rahmen` (which hold `punkte`), so
// that each of the drawings of some of an exercise's points has the axes of
// all of them.
TTastbildSeite TastPunktzeichnung(const TTastKoordinaten &punkte, bool zeigen,
                                  const std::vector<std::vector<TBraillezelle>> &namen,
                                  const std::array<std::vector<TBraillezelle>, 3> &achsnamen, QPointF ursprung,
                                  bool beschriften = true, bool fein = false,
                                  double massstab = TastblattMassstab, const TTastKoordinaten &rahmen = {});

// A label of `zellen` near `anker` (a dot of radius `radius`, or a line's
// end), within `flaeche` and TastAbstand clear of every line, dot, head and
// label already on `seite`, two empty cells from a label in its row.
// `richtung` is the side tried first: 0 right, then counter-clockwise in
// eighths (2 above, 4 left, 6 below). A label of dot `punkt` (an index into
// the page's Punkte) stands at most TastMarkeHoechstens from it and nearer to
// it than to any other dot where such a place is free; only where none is,
// farther. With `fein` such a place also keeps TastAchsenendeFrei from the
// axes' ends.
// A plane's Spurdreieck on a drawing of the axes: its corners `ecken` (on
// the x-, y- and z-axis) as rings, its sides dash-dotted as a plane's, and with
// each corner labelled S1, S2, S3 within `flaeche` (in braille; with
// `platzhalter` not empty, cells of its size instead, for measuring without
// braille). A corner on its axis may cover a tick: that axis and tick count
// as the dot's own.
void TastSpurdreieck(TTastbildSeite &seite, const std::array<QPointF, 3> &ecken, const QRectF &flaeche,
                     const std::vector<TBraillezelle> &platzhalter = {});

TTastbildSchrift TastMarkeSetzen(const TTastbildSeite &seite, const QRectF &flaeche,
                                 std::vector<TBraillezelle> zellen, QPointF anker, double radius, int richtung,
                                 int punkt = -1, bool fein = false);
