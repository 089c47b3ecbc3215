#pragma once

// The rules a finger needs on a tactile drawing, measured on a planned page:
// what a finger can misread, and the tests by which labels and ways are
// placed so that they keep the rules.

#include "mTastseite.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// What a finger can misread on a drawing, each with the dot or line it
// concerns (indices into the page's Punkte and Striche, -1 for none).
struct TTastVerstoss {
    enum TRegel {
        EntlangAchse,   // a dashed line runs along an axis, within 3 mm of it
        KreuzungAmStrich, // a line crosses an axis within 3 mm of a tick or another axis
        PunktAufLinie,  // a dot within 3 mm of a line not its own
        MarkeFern,      // a label more than 8 mm from its dot, or nearer another dot
        MarkeNah,       // a label within 3 mm of another element
        MarkenAlsWort,  // two labels in one row with fewer than two empty cells between
        // What a finger misreads beyond these, which the drawing keeps by its
        // own means, never by another choice of points:
        PunkteNah,      // two dots within 3 mm of each other, or on one spot (Zweiter: the other)
        WegOhneLuecke,  // a dashed line's dash within 2 mm of a line it crosses or meets (Zweiter: that line)
        WegeEineLinie,  // two ways' legs on one line, less than 5 mm apart (Zweiter: the other leg)
        WegAmKamm,      // a dashed leg within 5 mm of a tick farther than a unit from where it meets the tick's axis
        WegAmAchsenende, // a way within 3 mm of an axis's end
        MarkeAmAchsenende, // a point's label within 6 mm of an axis's end, where it reads as the axis's name
        SpitzeAmPunkt,  // an arrowhead filled, or within 2 mm of its target dot
        SpitzeAnAchse,  // an arrowhead within 3 mm of an axis or its ticks, where it reads as a tick (Zweiter: that line)
    };
    TRegel Regel;
    int Punkt = -1, Strich = -1;
    int Zweiter = -1;
};

// The rules the choice of a worksheet's points keeps, so that one number
// gives the same points as ever; the others the drawing keeps itself.
inline bool TastGrundregel(TTastVerstoss::TRegel regel)
{
    return regel <= TTastVerstoss::MarkenAlsWort;
}

struct TTastMessung {
    double MarkeAbstand = std::numeric_limits<double>::infinity(); // smallest gap from a label to anything not its own
    double MarkeEigen = 0;    // the largest gap from a label to its own dot
    double WegStrich = std::numeric_limits<double>::infinity(); // smallest gap from a crossing to a tick
    double KreuzungFrei = std::numeric_limits<double>::infinity(); // smallest gap from a dash to a line it crosses
    double WegKamm = std::numeric_limits<double>::infinity(); // smallest gap from a leg to a tick beyond its crossing
    double SpitzeLuecke = std::numeric_limits<double>::infinity(); // smallest gap from a head to its target dot
    double SpitzeAchse = std::numeric_limits<double>::infinity(); // smallest gap from a head to an axis or tick
    std::vector<TTastVerstoss> Verstoesse;
};

inline constexpr double TastMarkeHoechstens = 8.0; // from a label to its own dot
inline constexpr double TastKammAbstand = 5.0;     // from a dashed leg to another axis's ticks
// Ticks this near where a leg meets their axis it passes of necessity.
inline constexpr double TastKammNachbar = 10.0;
inline constexpr double TastAchsenendeFrei = 6.0;  // from a point's label to an axis's end
inline constexpr double TastSpitzeAbstand = 2.0;   // from an arrowhead to its target dot
// Two empty cells between two labels in one row, so that they read as two words.
inline constexpr double TastWortAbstand =
    3 * BrailleZellAbstand - BraillePunktAbstand - BraillePunktDurchmesser;

// Measures a planned drawing against the rules a finger needs.
TTastMessung TastRegelnMessen(const TTastbildSeite &seite);

// How a page names, for TastHinweise, what breaks a rule.
struct TTastNamen {
    std::function<QString(int)> Punkt; // a dot, by its index into the page's Punkte
    std::function<QString(int)> Linie; // a line, arrow or way, by its index into Striche
    // The page's own dots come first: those after them, a plane's
    // Spurpunkte, lie on their axes and lines by nature.
    size_t Eigene = 0;
    QString Marken;                    // what labels the dots: "Nummern", "Buchstaben"
    QString Marke;                     // one of them: "die Nummer", "der Buchstabe"
    // Whether a dot's point lies on an axis in space, two of its coordinates
    // 0; where not given, a dot at an axis is only said to lie there.
    std::function<bool(int)> AufAchse;
};

// What the drawing `seite` breaks of the rules a finger needs that no
// placing of labels or ways mends, in words, for a legend or the line
// under a drawing: "Nicht zu vermeiden:", then one sentence to each rule,
// naming each dot, line or arrow once, and why where the rule is not plain;
// empty where it breaks none. The one place for these texts, so that the
// tactile print and the tactile sheet say it alike.
QStringList TastHinweise(const TTastbildSeite &seite, const TTastNamen &namen);

// For the dots `punkte` that lie on an axis where its tick would be, which
// is left out under them: what a finger meets there.
QString TastOhneStrichSatz(const QStringList &punkte);

// Everything on the drawing `seite` that a label within `flaeche` must keep
// clear of. Distances count to within a ten-millionth of a millimetre, so
// that a place found stays found wherever the drawing is moved on its page.
struct THindernisse {
    const TTastbildSeite &seite;
    QRectF flaeche;
    bool fein = false; // a point's label kept TastAchsenendeFrei from the axes' ends too

    // TastAbstand clear of every line, dot, head and label, and two empty
    // cells from a label in its row.
    bool frei(const QRectF &r) const;
    // Near its own dot `punkt`, and nearer to it than to any other.
    bool beiPunkt(const QRectF &r, int punkt) const;
};

// Whether a way's leg keeps the rules: along no axis, crossing away from the
// ticks, clear of every dot but `eigenerPunkt`'s.
bool TastWegFrei(const TTastbildSeite &seite, const TTastbildStrich &bein, size_t eigenerPunkt);

// Whether a way's leg keeps the rules the drawing keeps by its own means:
// on one line with no other way's leg, clear of the axes' ends, and
// TastKammAbstand from the ticks beyond where it meets their axis.
bool TastWegFein(const TTastbildSeite &seite, const TTastbildStrich &bein);

// The stretch of `s`, in millimetres from its start, whose points lie
// within `r` of the segment `t`; none where no point does.
std::optional<std::pair<double, double>> TastNaheStrecke(const QLineF &s, const QLineF &t, double r);

// Whether two lines share a dot, as a way's legs, or a line and the arrow
// between the same dots do: they meet there by design.
bool TastGemeinsamerPunkt(const TTastbildStrich &a, const TTastbildStrich &b);

// The distances the rules are measured in.
double TastAbstandPunktRechteck(QPointF p, const QRectF &r);
double TastAbstandPunktStrecke(QPointF p, const QLineF &s);
