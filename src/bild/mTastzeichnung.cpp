#include "mTastzeichnung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Places a label of the given cells near `anker` (a dot of radius `radius`,
// or an axis end), trying the places around it in turn, the preferred
// direction first, then ever farther out; as a last resort the free place
// nearest to it anywhere on the drawing.
TTastbildSchrift beschriften(const THindernisse &h, std::vector<TBraillezelle> zellen, QPointF anker,
                             double radius, int erste, int punkt = -1)
{
    TTastbildSchrift s;
    s.Zellen = std::move(zellen);
    s.Punkt = punkt;
    const QRectF muster = s.Rahmen();
    const double w = muster.width(), hh = muster.height();
    const QPointF zuOrt = s.Ort - muster.topLeft(); // from the frame's corner to dot 1
    // Right, above right, above, above left, left, below left, below, below right.
    static const std::array<QPointF, 8> richtungen = {
        QPointF(1, 0), QPointF(1, -1), QPointF(0, -1), QPointF(-1, -1),
        QPointF(-1, 0), QPointF(-1, 1), QPointF(0, 1), QPointF(1, 1)};
    auto rahmenBei = [&](QPointF r, double d) {
        // The frame's side or corner facing the anchor sits `d` away from it.
        const double k = (r.x() != 0 && r.y() != 0) ? d / std::sqrt(2.0) : d;
        const double x = r.x() > 0 ? anker.x() + k : r.x() < 0 ? anker.x() - k - w : anker.x() - w / 2;
        const double y = r.y() > 0 ? anker.y() + k : r.y() < 0 ? anker.y() - k - hh : anker.y() - hh / 2;
        return QRectF(x, y, w, hh);
    };
    // First within reach of its dot, in half-millimetre rings; then ever
    // farther out, where the dot's neighbours leave it no place near.
    for (const bool nah : {true, false}) {
        const double bis = nah ? radius + TastMarkeHoechstens : radius + 10 * TastAbstand;
        const double schritt = nah ? 0.5 : TastAbstand / 2;
        for (double d = radius + TastAbstand; d <= bis + 1e-9; d += schritt) {
            for (int i = 0; i < 8; ++i) {
                const QRectF r = rahmenBei(richtungen[static_cast<size_t>((erste + i) % 8)], d);
                if (h.frei(r) && (!nah || h.beiPunkt(r, punkt))) {
                    s.Ort = r.topLeft() + zuOrt;
                    return s;
                }
            }
        }
    }
    // Nothing close by: the free place nearest to it, searched millimetre by
    // millimetre over the whole drawing.
    // Tried nearest first, so the search ends at the first free place.
    std::vector<std::pair<double, QPointF>> orte;
    for (double y = h.flaeche.top(); y + hh <= h.flaeche.bottom(); y += 1.0)
        for (double x = h.flaeche.left(); x + w <= h.flaeche.right(); x += 1.0)
            orte.emplace_back(TastAbstandPunktRechteck(anker, QRectF(x, y, w, hh)), QPointF(x, y));
    std::stable_sort(orte.begin(), orte.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QRectF best = rahmenBei(richtungen[static_cast<size_t>(erste % 8)], radius + TastAbstand);
    for (const auto &[d, ecke] : orte)
        if (h.frei(QRectF(ecke, QSizeF(w, hh)))) {
            best = QRectF(ecke, QSizeF(w, hh));
            break;
        }
    s.Ort = best.topLeft() + zuOrt;
    return s;
}

} // namespace

TTastbildSchrift TastMarkeSetzen(const TTastbildSeite &seite, const QRectF &flaeche,
                                 std::vector<TBraillezelle> zellen, QPointF anker, double radius, int richtung,
                                 int punkt, bool fein)
{
    return beschriften(THindernisse{seite, flaeche, fein}, std::move(zellen), anker, radius, richtung, punkt);
}

void TastLueckenSetzen(TTastbildSeite &seite)
{
    std::vector<TTastbildStrich> &striche = seite.Striche;
    for (size_t i = 0; i < striche.size(); ++i) {
        TTastbildStrich &s = striche[i];
        if (!s.Gestrichelt && !s.Strichpunktiert)
            continue;
        std::vector<std::pair<double, double>> luecken;
        for (size_t k = 0; k < striche.size(); ++k) {
            const TTastbildStrich &t = striche[k];
            if (k == i || TastGemeinsamerPunkt(s, t) || ((t.Gestrichelt || t.Strichpunktiert) && k > i))
                continue;
            // A hair beyond the clearance, so that rounding leaves no dash inside it.
            if (const auto nah = TastNaheStrecke(s.Linie, t.Linie, (s.Breite + t.Breite) / 2 + TastLuecke + 1e-6))
                luecken.push_back(*nah);
        }
        std::sort(luecken.begin(), luecken.end());
        s.Luecken.clear();
        for (const auto &l : luecken)
            if (!s.Luecken.empty() && l.first <= s.Luecken.back().second)
                s.Luecken.back().second = std::max(s.Luecken.back().second, l.second);
            else
                s.Luecken.push_back(l);
    }
}

bool TastWegZeichnen(TTastbildSeite &seite, const TTastKoordinaten &punkte, size_t i,
                     const TTastAbbildung &abb, bool fein)
{
    static const std::array<std::array<size_t, 3>, 6> folgen = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    std::vector<TTastbildStrich> erster;
    if (fein)
        for (const auto &folge : folgen) {
            std::vector<TTastbildStrich> beine;
            const std::vector<QLineF> alle = WegBeine(punkte[i], folge, abb);
            for (size_t b = 1; b < alle.size(); ++b)
                beine.push_back({alle[b], TastStrichBreite, true, TTastbildStrich::Weg, {static_cast<int>(i), -1}});
            if (std::all_of(beine.begin(), beine.end(), [&](const TTastbildStrich &b) {
                    return TastWegFrei(seite, b, i) && TastWegFein(seite, b);
                })) {
                seite.Striche.insert(seite.Striche.end(), beine.begin(), beine.end());
                return true;
            }
        }
    for (const auto &folge : folgen) {
        std::vector<TTastbildStrich> beine;
        const std::vector<QLineF> alle = WegBeine(punkte[i], folge, abb);
        // The leg from the origin lies on its axis: the axis is the way there.
        for (size_t b = 1; b < alle.size(); ++b)
            beine.push_back({alle[b], TastStrichBreite, true, TTastbildStrich::Weg, {static_cast<int>(i), -1}});
        if (erster.empty())
            erster = beine;
        if (std::all_of(beine.begin(), beine.end(), [&](const TTastbildStrich &b) { return TastWegFrei(seite, b, i); })) {
            seite.Striche.insert(seite.Striche.end(), beine.begin(), beine.end());
            return true;
        }
    }
    // No order keeps the rules: the usual one, which the measure then names.
    seite.Striche.insert(seite.Striche.end(), erster.begin(), erster.end());
    return false;
}

namespace {

// Dots half a unit apart, or half a unit beside an axis, shrink so that
// they keep TastAbstand from one another and from the axes and ticks. With
// `vergeblich`, not for a line that even the smallest dot would not keep
// clear of (one the oblique drawing lays a point onto): shrunk, such a dot
// would only be lost in the line.
double tastblattPunkt(const TTastbildSeite &seite, bool vergeblich)
{
    const std::vector<QPointF> &orte = seite.Punkte;
    double d = std::numeric_limits<double>::max();
    for (size_t i = 0; i < orte.size(); ++i) {
        for (size_t j = i + 1; j < orte.size(); ++j)
            d = std::min(d, QLineF(orte[i], orte[j]).length() - TastAbstand);
        for (const TTastbildStrich &s : seite.Striche)
            if (s.Punkte[0] != int(i) && s.Punkte[1] != int(i)) {
                const double hier = 2 * (TastAbstandPunktStrecke(orte[i], s.Linie) - s.Breite / 2 - TastAbstand);
                if (!vergeblich || hier >= TastblattKleinsterPunkt)
                    d = std::min(d, hier);
            }
    }
    return std::clamp(d, TastblattKleinsterPunkt, TastblattPunkt);
}

} // namespace

QRectF TastPunktumfang(const TTastKoordinaten &punkte, double massstab)
{
    const TTastAbbildung abb{massstab, QPointF()};
    const std::array<int, 3> von = AchsenVon(punkte), bis = AchsenBis(punkte);
    double links = 0, oben = 0, rechts = 0, unten = 0;
    auto dazu = [&](QPointF p) {
        links = std::min(links, p.x());
        rechts = std::max(rechts, p.x());
        oben = std::min(oben, p.y());
        unten = std::max(unten, p.y());
    };
    for (size_t i = 0; i < 3; ++i)
        for (const int t : {von[i], bis[i]})
            dazu(abb(i == 0 ? t : 0, i == 1 ? t : 0, i == 2 ? t : 0));
    for (const auto &p : punkte)
        dazu(abb(p[0], p[1], p[2]));
    return QRectF(QPointF(links, oben), QPointF(rechts, unten))
        .adjusted(-TastPolster, -TastPolster, TastPolster, TastPolster);
}

namespace {

// A point on an axis, two of its coordinates 0, lies on that axis at the
// tick of its third: the tick under its dot is left out and the axis is the
// dot's own, so that the dot keeps its full size and a finger following the
// axis meets it where the tick would be, counting on.
void aufAchseOhneStrich(TTastbildSeite &z, const TTastKoordinaten &punkte)
{
    for (size_t i = 0; i < punkte.size(); ++i) {
        const auto &p = punkte[i];
        if ((p[0] == 0) + (p[1] == 0) + (p[2] == 0) != 2)
            continue;
        const QPointF ort = z.Punkte[i];
        std::erase_if(z.Striche, [&](const TTastbildStrich &s) {
            return s.Art == TTastbildStrich::Teilstrich && QLineF(s.Linie.center(), ort).length() < 1e-6;
        });
        for (TTastbildStrich &s : z.Striche)
            if (s.Art == TTastbildStrich::Achse && TastAbstandPunktStrecke(ort, s.Linie) < 1e-6) {
                if (s.Punkte[0] < 0)
                    s.Punkte[0] = int(i);
                else if (s.Punkte[1] < 0)
                    s.Punkte[1] = int(i);
            }
    }
}

TTastbildSeite zeichnen(const TTastKoordinaten &punkte, bool zeigen, const std::vector<std::vector<TBraillezelle>> &namen,
                        const std::array<std::vector<TBraillezelle>, 3> &achsnamen, QPointF ursprung, bool mitMarken,
                        bool fein, double massstab, const TTastKoordinaten &rahmen, bool ohneStrich)
{
    const TTastAbbildung abb{massstab, ursprung};
    const TTastKoordinaten &achsen = rahmen.empty() ? punkte : rahmen;
    const std::array<int, 3> von = AchsenVon(achsen), bis = AchsenBis(achsen);
    TTastbildSeite z;
    TastAchsenZeichnen(z, {double(von[0]), double(von[1]), double(von[2])},
                       {double(bis[0]), double(bis[1]), double(bis[2])}, abb);
    if (zeigen) {
        for (const auto &p : punkte)
            z.Punkte.push_back(abb(p[0], p[1], p[2]));
        if (ohneStrich)
            aufAchseOhneStrich(z, punkte);
        z.PunktDurchmesser = tastblattPunkt(z, ohneStrich);
        for (size_t i = 0; i < punkte.size(); ++i)
            TastWegZeichnen(z, punkte, i, abb, fein);
    }
    if (!mitMarken)
        return z;
    const THindernisse frei{z, TastPunktumfang(achsen, massstab).translated(ursprung), fein};
    const std::array<QPointF, 3> enden = {abb(bis[0], 0, 0), abb(0, bis[1], 0), abb(0, 0, bis[2])};
    const std::array<int, 3> richtung = {5, 0, 2}; // below left, right, above
    for (size_t a = 0; a < 3; ++a)
        z.Marken.push_back(beschriften(frei, achsnamen[a], enden[a], TastAchsenBreite / 2, richtung[a]));
    if (zeigen)
        for (size_t i = 0; i < punkte.size(); ++i)
            z.Marken.push_back(
                beschriften(frei, namen[i], z.Punkte[i], z.PunktDurchmesser / 2, 1, static_cast<int>(i)));
    return z;
}

size_t grundverstoesse(const TTastMessung &m)
{
    return size_t(std::count_if(m.Verstoesse.begin(), m.Verstoesse.end(),
                                [](const TTastVerstoss &v) { return TastGrundregel(v.Regel); }));
}

} // namespace

TTastbildSeite TastPunktzeichnung(const TTastKoordinaten &punkte, bool zeigen,
                                  const std::vector<std::vector<TBraillezelle>> &namen,
                                  const std::array<std::vector<TBraillezelle>, 3> &achsnamen, QPointF ursprung,
                                  bool mitMarken, bool fein, double massstab, const TTastKoordinaten &rahmen)
{
    // The worksheet's choice measures the plain drawing with every tick.
    if (!fein)
        return zeichnen(punkte, zeigen, namen, achsnamen, ursprung, mitMarken, false, massstab, rahmen, false);
    TTastbildSeite schlicht =
        zeichnen(punkte, zeigen, namen, achsnamen, ursprung, mitMarken, false, massstab, rahmen, true);
    TTastbildSeite feiner = zeichnen(punkte, zeigen, namen, achsnamen, ursprung, mitMarken, true, massstab, rahmen, true);
    TastLueckenSetzen(schlicht);
    TastLueckenSetzen(feiner);
    // The finer drawing never breaks a rule the choice of points made sure of.
    const TTastMessung a = TastRegelnMessen(feiner), b = TastRegelnMessen(schlicht);
    if (grundverstoesse(a) <= grundverstoesse(b) && a.Verstoesse.size() <= b.Verstoesse.size())
        return feiner;
    return schlicht;
}

void TastSpurdreieck(TTastbildSeite &seite, const std::array<QPointF, 3> &ecken, const QRectF &flaeche,
                     const std::vector<TBraillezelle> &platzhalter)
{
    const int erster = static_cast<int>(seite.Punkte.size());
    for (const QPointF &e : ecken) {
        seite.Ringe.push_back(seite.Punkte.size());
        seite.Punkte.push_back(e);
    }
    for (TTastbildStrich &s : seite.Striche)
        for (int i = 0; i < 3; ++i) {
            const QPointF p = ecken[static_cast<size_t>(i)];
            const QPointF n = s.Linie.p2() - s.Linie.p1();
            const double t = std::clamp(QPointF::dotProduct(p - s.Linie.p1(), n) / QPointF::dotProduct(n, n), 0.0, 1.0);
            const QPointF d = s.Linie.p1() + t * n - p;
            if (std::hypot(d.x(), d.y()) < TastAbstand + seite.PunktDurchmesser / 2 + s.Breite / 2
                && (s.Art == TTastbildStrich::Achse || s.Art == TTastbildStrich::Teilstrich) && s.Punkte[0] < 0)
                s.Punkte[0] = erster + i;
        }
    for (int i = 0; i < 3; ++i) {
        TTastbildStrich kante{QLineF(ecken[static_cast<size_t>(i)], ecken[static_cast<size_t>((i + 1) % 3)]),
                              TastAchsenBreite, false, TTastbildStrich::Verbindung,
                              {erster + i, erster + (i + 1) % 3}};
        kante.Strichpunktiert = true;
        seite.Striche.push_back(kante);
    }
    for (int i = 0; i < 3; ++i)
        seite.Marken.push_back(TastMarkeSetzen(seite, flaeche,
                                               platzhalter.empty() ? Brailleschrift(QStringLiteral("S%1").arg(i + 1))
                                                                   : platzhalter,
                                               ecken[static_cast<size_t>(i)], seite.PunktDurchmesser / 2, 1,
                                               erster + i, true));
}
