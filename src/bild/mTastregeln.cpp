#include "mTastregeln.h"

#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

double abstandPunktRechteck(QPointF p, const QRectF &r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

double abstandPunktStrecke(QPointF p, const QLineF &s)
{
    const QPointF d = s.p2() - s.p1();
    const double ll = QPointF::dotProduct(d, d);
    double t = ll > 0 ? QPointF::dotProduct(p - s.p1(), d) / ll : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = s.p1() + t * d;
    const double dx = p.x() - q.x(), dy = p.y() - q.y();
    return std::sqrt(dx * dx + dy * dy);
}

bool schneidet(const QLineF &a, const QLineF &b)
{
    return a.intersects(b, nullptr) == QLineF::BoundedIntersection;
}

double abstandStreckeRechteck(const QLineF &s, const QRectF &r)
{
    if (r.contains(s.p1()) || r.contains(s.p2()))
        return 0;
    const std::array<QPointF, 4> e = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
        const QLineF kante(e[static_cast<size_t>(i)], e[static_cast<size_t>((i + 1) % 4)]);
        if (schneidet(s, kante))
            return 0;
        best = std::min(best, abstandPunktStrecke(e[static_cast<size_t>(i)], s));
    }
    best = std::min({best, abstandPunktRechteck(s.p1(), r), abstandPunktRechteck(s.p2(), r)});
    return best;
}

double abstandRechtecke(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

// Placing and routing count a distance to within kPlatz, measuring flags
// only what misses by more than kPruefen: rounding, where a drawing is moved
// on its page, never turns a kept rule into a broken one.
constexpr double kPlatz = 1e-7, kPruefen = 1e-6;

// Two labels that share a row and stand closer than two empty cells read as one word.
bool alsWort(const QRectF &a, const QRectF &b, double toleranz)
{
    const bool eineZeile = a.top() < b.bottom() - toleranz && b.top() < a.bottom() - toleranz;
    return eineZeile && std::max(a.left() - b.right(), b.left() - a.right()) < TastWortAbstand - toleranz;
}

double abstandVieleckRechteck(const QPolygonF &v, const QRectF &r)
{
    if (v.containsPoint(r.center(), Qt::OddEvenFill))
        return 0;
    double best = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < v.size(); ++i)
        best = std::min(best, abstandStreckeRechteck(QLineF(v[i], v[(i + 1) % v.size()]), r));
    return best;
}

double abstandStrecken(const QLineF &a, const QLineF &b)
{
    if (schneidet(a, b))
        return 0;
    return std::min({abstandPunktStrecke(a.p1(), b), abstandPunktStrecke(a.p2(), b), abstandPunktStrecke(b.p1(), a),
                     abstandPunktStrecke(b.p2(), a)});
}

bool eigen(const TTastbildStrich &s, int punkt)
{
    return punkt >= 0 && (s.Punkte[0] == punkt || s.Punkte[1] == punkt);
}

// The gap between a dot and a line.
double punktLuecke(QPointF p, double durchmesser, const TTastbildStrich &s)
{
    return abstandPunktStrecke(p, s.Linie) - durchmesser / 2 - s.Breite / 2;
}

// Within TastAbstand of the axis at an angle under 30 degrees: it runs along
// it, where a crossing would leave the axis at once.
bool laeuftEntlang(const TTastbildStrich &s, const TTastbildStrich &achse, double toleranz)
{
    if (abstandStrecken(s.Linie, achse.Linie) - (s.Breite + achse.Breite) / 2 >= TastAbstand - toleranz)
        return false;
    const QPointF a = s.Linie.p2() - s.Linie.p1(), b = achse.Linie.p2() - achse.Linie.p1();
    const double la = std::hypot(a.x(), a.y()), lb = std::hypot(b.x(), b.y());
    if (la < 1e-9 || lb < 1e-9)
        return false;
    return std::abs(a.x() * b.y() - a.y() * b.x()) / (la * lb) < 0.5;
}

// Where `s` crosses an axis (not where it only begins or ends on one), the
// gap to the nearest tick on it and to the other axes; infinity where it
// crosses none.
double kreuzungsLuecke(const TTastbildStrich &s, const std::vector<TTastbildStrich> &striche)
{
    double luecke = std::numeric_limits<double>::infinity();
    for (const TTastbildStrich &achse : striche) {
        if (achse.Art != TTastbildStrich::Achse)
            continue;
        QPointF c;
        if (s.Linie.intersects(achse.Linie, &c) != QLineF::BoundedIntersection)
            continue;
        if (QLineF(c, s.Linie.p1()).length() < 0.5 || QLineF(c, s.Linie.p2()).length() < 0.5)
            continue;
        for (const TTastbildStrich &t : striche) {
            const bool strichDarauf = t.Art == TTastbildStrich::Teilstrich
                                      && abstandPunktStrecke(t.Linie.center(), achse.Linie) < 1e-6;
            const bool andereAchse = t.Art == TTastbildStrich::Achse && &t != &achse;
            if (strichDarauf || andereAchse)
                luecke = std::min(luecke, abstandPunktStrecke(c, t.Linie) - (t.Breite + s.Breite) / 2);
        }
    }
    return luecke;
}

// Whether a way's leg keeps the rules: along no axis, crossing away from the
// ticks, clear of every dot but its own.
bool wegFrei(const TTastbildSeite &seite, const TTastbildStrich &bein, size_t eigenerPunkt)
{
    for (const TTastbildStrich &s : seite.Striche)
        if (s.Art == TTastbildStrich::Achse && laeuftEntlang(bein, s, kPlatz))
            return false;
    if (kreuzungsLuecke(bein, seite.Striche) < TastAbstand - kPlatz)
        return false;
    for (size_t j = 0; j < seite.Punkte.size(); ++j)
        if (j != eigenerPunkt && punktLuecke(seite.Punkte[j], seite.PunktDurchmesser, bein) < TastAbstand - kPlatz)
            return false;
    return true;
}

} // namespace

std::optional<std::pair<double, double>> TastNaheStrecke(const QLineF &s, const QLineF &t, double r)
{
    const double l = s.length();
    if (l < 1e-12)
        return std::nullopt;
    const QPointF a = s.p1(), e = (s.p2() - s.p1()) / l;
    double von = std::numeric_limits<double>::infinity(), bis = -von;
    auto dazu = [&](double u0, double u1) {
        if (u0 < u1) {
            von = std::min(von, u0);
            bis = std::max(bis, u1);
        }
    };
    // Within r of t is a stadium, convex: the circles about t's ends and the
    // strip beside it, each met by s's line in one stretch, together in one.
    for (const QPointF &b : {t.p1(), t.p2()}) {
        const QPointF ab = b - a;
        const double ub = QPointF::dotProduct(ab, e);
        const double rest = r * r - QPointF::dotProduct(ab, ab) + ub * ub;
        if (rest > 0)
            dazu(ub - std::sqrt(rest), ub + std::sqrt(rest));
    }
    const double lt = t.length();
    if (lt > 1e-12) {
        const QPointF f = (t.p2() - t.p1()) / lt, n(-f.y(), f.x()), ba = a - t.p1();
        // The u for which unten < c0 + u c1 < oben.
        auto zwischen = [](double c0, double c1, double unten, double oben) {
            constexpr double alle = std::numeric_limits<double>::infinity();
            if (std::abs(c1) < 1e-12)
                return unten < c0 && c0 < oben ? std::pair(-alle, alle) : std::pair(alle, -alle);
            const double u0 = (unten - c0) / c1, u1 = (oben - c0) / c1;
            return std::pair(std::min(u0, u1), std::max(u0, u1));
        };
        const auto [h0, h1] = zwischen(QPointF::dotProduct(n, ba), QPointF::dotProduct(n, e), -r, r);
        const auto [p0, p1] = zwischen(QPointF::dotProduct(f, ba), QPointF::dotProduct(f, e), 0, lt);
        dazu(std::max(h0, p0), std::min(h1, p1));
    }
    von = std::max(von, 0.0);
    bis = std::min(bis, l);
    if (von >= bis)
        return std::nullopt;
    return std::pair(von, bis);
}

bool TastGemeinsamerPunkt(const TTastbildStrich &a, const TTastbildStrich &b)
{
    for (const int p : a.Punkte)
        if (p >= 0 && (b.Punkte[0] == p || b.Punkte[1] == p))
            return true;
    return false;
}

namespace {

// The stretches of a dashed line that carry dashes, its breaks left out.
std::vector<QLineF> gestrichenStuecke(const TTastbildStrich &s)
{
    std::vector<QLineF> stuecke;
    const double l = s.Linie.length();
    double von = 0;
    auto stueck = [&](double a, double b) {
        if (b > a)
            stuecke.emplace_back(s.Linie.pointAt(a / l), s.Linie.pointAt(b / l));
    };
    for (const auto &[anfang, ende] : s.Luecken) {
        stueck(von, anfang);
        von = std::max(von, ende);
    }
    stueck(von, l);
    return stuecke;
}

// The points where `s` crosses or meets the axis `achse`.
std::vector<QPointF> treffpunkte(const TTastbildStrich &s, const TTastbildStrich &achse)
{
    std::vector<QPointF> orte;
    QPointF c;
    if (s.Linie.intersects(achse.Linie, &c) == QLineF::BoundedIntersection)
        orte.push_back(c);
    for (const QPointF &ende : {s.Linie.p1(), s.Linie.p2()})
        if (abstandPunktStrecke(ende, achse.Linie) < 1e-6)
            orte.push_back(ende);
    return orte;
}

bool aufEinerLinie(const QLineF &a, const QLineF &b, double *luecke)
{
    const double la = a.length(), lb = b.length();
    if (la < 1e-9 || lb < 1e-9)
        return false;
    const QPointF ea = (a.p2() - a.p1()) / la, eb = (b.p2() - b.p1()) / lb;
    if (std::abs(ea.x() * eb.y() - ea.y() * eb.x()) > 1e-9)
        return false;
    const QPointF zu = b.p1() - a.p1();
    if (std::abs(zu.x() * ea.y() - zu.y() * ea.x()) > 1e-6)
        return false;
    const double u0 = QPointF::dotProduct(b.p1() - a.p1(), ea), u1 = QPointF::dotProduct(b.p2() - a.p1(), ea);
    *luecke = std::max(std::min(u0, u1) - la, -std::max(u0, u1));
    return true;
}

// Two ways' legs on one line, nearer than TastKammAbstand: a finger follows
// them as one.
bool eineLinie(const TTastbildStrich &s, const TTastbildStrich &t, double toleranz)
{
    double luecke = 0;
    return s.Art == TTastbildStrich::Weg && t.Art == TTastbildStrich::Weg && s.Punkte[0] != t.Punkte[0]
           && aufEinerLinie(s.Linie, t.Linie, &luecke) && luecke < TastKammAbstand - toleranz;
}

std::vector<QPointF> achsenenden(const std::vector<TTastbildStrich> &striche)
{
    std::vector<QPointF> enden;
    for (const TTastbildStrich &a : striche)
        if (a.Art == TTastbildStrich::Achse)
            enden.insert(enden.end(), {a.Linie.p1(), a.Linie.p2()});
    return enden;
}

bool amAchsenende(const TTastbildStrich &s, const std::vector<QPointF> &enden, double toleranz)
{
    for (const QPointF &e : enden)
        if (abstandPunktStrecke(e, s.Linie) - s.Breite / 2 < TastAbstand - toleranz)
            return true;
    return false;
}

// The smallest gap from `s` to a tick farther than TastKammNachbar from
// where `s` meets the tick's axis: beside those a leg runs as a second comb.
double kammLuecke(const TTastbildStrich &s, const std::vector<TTastbildStrich> &striche)
{
    double kleinste = std::numeric_limits<double>::infinity();
    for (const TTastbildStrich &t : striche) {
        if (t.Art != TTastbildStrich::Teilstrich)
            continue;
        const double g = abstandStrecken(s.Linie, t.Linie) - (s.Breite + t.Breite) / 2;
        if (g >= kleinste || g >= TastKammAbstand)
            continue;
        bool amTreffpunkt = false;
        for (const TTastbildStrich &a : striche)
            if (a.Art == TTastbildStrich::Achse && abstandPunktStrecke(t.Linie.center(), a.Linie) < 1e-6)
                for (const QPointF &c : treffpunkte(s, a))
                    amTreffpunkt = amTreffpunkt || QLineF(c, t.Linie.center()).length() <= TastKammNachbar + 1e-6;
        if (!amTreffpunkt)
            kleinste = g;
    }
    return kleinste;
}

// The barbs of the head at the end of the vector's shaft `schaft`: the
// vector's lines between the same dots that start at the shaft's tip.
std::vector<size_t> widerhaken(const std::vector<TTastbildStrich> &striche, size_t schaft)
{
    std::vector<size_t> haken;
    const TTastbildStrich &s = striche[schaft];
    for (size_t k = 0; k < striche.size(); ++k)
        if (k != schaft && striche[k].Art == TTastbildStrich::Vektor && striche[k].Punkte == s.Punkte
            && QLineF(striche[k].Linie.p1(), s.Linie.p2()).length() < 1e-6)
            haken.push_back(k);
    return haken;
}

// An arrowhead on an axis or against its ticks: one gap per head, to the
// nearest axis or tick, with that line's index.
void spitzenAnAchsen(const std::vector<TTastbildStrich> &striche, TTastMessung &m)
{
    for (size_t i = 0; i < striche.size(); ++i) {
        const TTastbildStrich &s = striche[i];
        const std::vector<size_t> haken = widerhaken(striche, i);
        if (s.Art != TTastbildStrich::Vektor || haken.empty())
            continue;
        double kleinste = std::numeric_limits<double>::infinity();
        int naechste = -1;
        for (size_t k = 0; k < striche.size(); ++k) {
            const TTastbildStrich &a = striche[k];
            if (a.Art != TTastbildStrich::Achse && a.Art != TTastbildStrich::Teilstrich)
                continue;
            for (size_t h : haken) {
                const double g = abstandStrecken(striche[h].Linie, a.Linie) - (striche[h].Breite + a.Breite) / 2;
                if (g < kleinste) {
                    kleinste = g;
                    naechste = int(k);
                }
            }
        }
        m.SpitzeAchse = std::min(m.SpitzeAchse, kleinste);
        if (kleinste < TastAbstand - kPruefen)
            m.Verstoesse.push_back({TTastVerstoss::SpitzeAnAchse, s.Punkte[1], int(i), naechste});
    }
}

// The rules the drawing keeps by its own means.
void weitereRegelnMessen(const TTastbildSeite &seite, TTastMessung &m)
{
    const double d = seite.PunktDurchmesser;
    const auto &striche = seite.Striche;
    for (size_t i = 0; i < seite.Punkte.size(); ++i)
        for (size_t j = i + 1; j < seite.Punkte.size(); ++j)
            if (QLineF(seite.Punkte[i], seite.Punkte[j]).length() - d < TastAbstand - kPruefen)
                m.Verstoesse.push_back({TTastVerstoss::PunkteNah, int(i), -1, int(j)});
    const std::vector<QPointF> enden = achsenenden(striche);
    for (size_t i = 0; i < striche.size(); ++i) {
        const TTastbildStrich &s = striche[i];
        if (s.Gestrichelt)
            for (size_t k = 0; k < striche.size(); ++k) {
                const TTastbildStrich &t = striche[k];
                // Of two dashed lines the later one is broken.
                if (k == i || TastGemeinsamerPunkt(s, t) || (t.Gestrichelt && k > i))
                    continue;
                for (const QLineF &stueck : gestrichenStuecke(s)) {
                    const double g = abstandStrecken(stueck, t.Linie) - (s.Breite + t.Breite) / 2;
                    m.KreuzungFrei = std::min(m.KreuzungFrei, g);
                    if (g < TastLuecke - kPruefen) {
                        m.Verstoesse.push_back({TTastVerstoss::WegOhneLuecke, -1, int(i), int(k)});
                        break;
                    }
                }
            }
        if (s.Art == TTastbildStrich::Vektor && s.Punkte[1] >= 0) {
            const double g = punktLuecke(seite.Punkte[size_t(s.Punkte[1])], d, s);
            m.SpitzeLuecke = std::min(m.SpitzeLuecke, g);
            if (g < TastSpitzeAbstand - kPruefen)
                m.Verstoesse.push_back({TTastVerstoss::SpitzeAmPunkt, s.Punkte[1], int(i)});
        }
        if (s.Art != TTastbildStrich::Weg)
            continue;
        for (size_t k = i + 1; k < striche.size(); ++k)
            if (eineLinie(s, striche[k], kPruefen))
                m.Verstoesse.push_back({TTastVerstoss::WegeEineLinie, s.Punkte[0], int(i), int(k)});
        if (amAchsenende(s, enden, kPruefen))
            m.Verstoesse.push_back({TTastVerstoss::WegAmAchsenende, s.Punkte[0], int(i)});
        const double kamm = kammLuecke(s, striche);
        m.WegKamm = std::min(m.WegKamm, kamm);
        if (kamm < TastKammAbstand - kPruefen)
            m.Verstoesse.push_back({TTastVerstoss::WegAmKamm, s.Punkte[0], int(i)});
    }
    spitzenAnAchsen(striche, m);
    // A filled head feels like a dot.
    for (size_t k = 0; k < seite.Spitzen.size(); ++k)
        m.Verstoesse.push_back({TTastVerstoss::SpitzeAmPunkt, -1, -1});
    for (const TTastbildSchrift &marke : seite.Marken)
        if (marke.Punkt >= 0)
            for (const QPointF &e : enden)
                if (abstandPunktRechteck(e, marke.Rahmen()) < TastAchsenendeFrei - kPruefen) {
                    m.Verstoesse.push_back({TTastVerstoss::MarkeAmAchsenende, marke.Punkt, -1});
                    break;
                }
}

} // namespace

double TastAbstandPunktRechteck(QPointF p, const QRectF &r)
{
    return abstandPunktRechteck(p, r);
}

double TastAbstandPunktStrecke(QPointF p, const QLineF &s)
{
    return abstandPunktStrecke(p, s);
}

// Distances count to within kPlatz, so that a place found stays found
// wherever the drawing is moved on its page.
bool THindernisse::frei(const QRectF &r) const
{
    if (!flaeche.contains(r))
        return false;
    const double mindest = TastAbstand - kPlatz;
    for (const TTastbildStrich &s : seite.Striche)
        if (abstandStreckeRechteck(s.Linie, r) - s.Breite / 2 < mindest)
            return false;
    for (const QPointF &p : seite.Punkte)
        if (abstandPunktRechteck(p, r) - seite.PunktDurchmesser / 2 < mindest)
            return false;
    for (const QPolygonF &v : seite.Spitzen)
        if (abstandVieleckRechteck(v, r) < mindest)
            return false;
    for (const TTastbildSchrift &m : seite.Marken)
        if (abstandRechtecke(m.Rahmen(), r) < mindest || alsWort(m.Rahmen(), r, kPlatz))
            return false;
    return true;
}

bool THindernisse::beiPunkt(const QRectF &r, int punkt) const
{
    if (punkt < 0)
        return true;
    const double eigen = abstandPunktRechteck(seite.Punkte[static_cast<size_t>(punkt)], r);
    if (eigen - seite.PunktDurchmesser / 2 > TastMarkeHoechstens + kPlatz)
        return false;
    for (size_t j = 0; j < seite.Punkte.size(); ++j)
        if (static_cast<int>(j) != punkt && abstandPunktRechteck(seite.Punkte[j], r) <= eigen + kPlatz)
            return false;
    if (fein)
        for (const QPointF &e : achsenenden(seite.Striche))
            if (abstandPunktRechteck(e, r) < TastAchsenendeFrei - kPlatz)
                return false;
    return true;
}

bool TastWegFrei(const TTastbildSeite &seite, const TTastbildStrich &bein, size_t eigenerPunkt)
{
    return wegFrei(seite, bein, eigenerPunkt);
}

bool TastWegFein(const TTastbildSeite &seite, const TTastbildStrich &bein)
{
    for (const TTastbildStrich &s : seite.Striche)
        if (eineLinie(bein, s, kPlatz))
            return false;
    return !amAchsenende(bein, achsenenden(seite.Striche), kPlatz)
           && kammLuecke(bein, seite.Striche) >= TastKammAbstand - kPlatz;
}

TTastMessung TastRegelnMessen(const TTastbildSeite &seite)
{
    TTastMessung m;
    const double d = seite.PunktDurchmesser;
    for (size_t i = 0; i < seite.Striche.size(); ++i) {
        const TTastbildStrich &s = seite.Striche[i];
        const int nr = static_cast<int>(i);
        if (s.Art == TTastbildStrich::Achse || s.Art == TTastbildStrich::Teilstrich)
            continue;
        if (s.Gestrichelt)
            for (const TTastbildStrich &a : seite.Striche)
                if (a.Art == TTastbildStrich::Achse && laeuftEntlang(s, a, kPruefen)) {
                    m.Verstoesse.push_back({TTastVerstoss::EntlangAchse, -1, nr});
                    break;
                }
        const double k = kreuzungsLuecke(s, seite.Striche);
        m.WegStrich = std::min(m.WegStrich, k);
        if (k < TastAbstand - kPruefen)
            m.Verstoesse.push_back({TTastVerstoss::KreuzungAmStrich, -1, nr});
    }
    for (size_t j = 0; j < seite.Punkte.size(); ++j)
        for (size_t i = 0; i < seite.Striche.size(); ++i)
            if (!eigen(seite.Striche[i], static_cast<int>(j))
                && punktLuecke(seite.Punkte[j], d, seite.Striche[i]) < TastAbstand - kPruefen)
                m.Verstoesse.push_back({TTastVerstoss::PunktAufLinie, static_cast<int>(j), static_cast<int>(i)});
    for (size_t k = 0; k < seite.Marken.size(); ++k) {
        const TTastbildSchrift &marke = seite.Marken[k];
        const QRectF r = marke.Rahmen();
        double luecke = std::numeric_limits<double>::infinity();
        for (const TTastbildStrich &s : seite.Striche)
            luecke = std::min(luecke, abstandStreckeRechteck(s.Linie, r) - s.Breite / 2);
        for (size_t j = 0; j < seite.Punkte.size(); ++j)
            if (static_cast<int>(j) != marke.Punkt)
                luecke = std::min(luecke, abstandPunktRechteck(seite.Punkte[j], r) - d / 2);
        for (const QPolygonF &v : seite.Spitzen)
            luecke = std::min(luecke, abstandVieleckRechteck(v, r));
        bool wort = false;
        for (size_t l = 0; l < seite.Marken.size(); ++l)
            if (l != k) {
                luecke = std::min(luecke, abstandRechtecke(seite.Marken[l].Rahmen(), r));
                wort = wort || alsWort(seite.Marken[l].Rahmen(), r, kPruefen);
            }
        m.MarkeAbstand = std::min(m.MarkeAbstand, luecke);
        double zumEigenen = std::numeric_limits<double>::infinity();
        bool fern = false;
        if (marke.Punkt >= 0) {
            const double eigen = abstandPunktRechteck(seite.Punkte[static_cast<size_t>(marke.Punkt)], r);
            zumEigenen = eigen - d / 2;
            m.MarkeEigen = std::max(m.MarkeEigen, zumEigenen);
            fern = zumEigenen > TastMarkeHoechstens + kPruefen;
            for (size_t j = 0; j < seite.Punkte.size(); ++j)
                fern = fern || (static_cast<int>(j) != marke.Punkt && abstandPunktRechteck(seite.Punkte[j], r) <= eigen);
        }
        if (luecke < TastAbstand - kPruefen || zumEigenen < TastAbstand - kPruefen)
            m.Verstoesse.push_back({TTastVerstoss::MarkeNah, marke.Punkt, -1});
        if (fern)
            m.Verstoesse.push_back({TTastVerstoss::MarkeFern, marke.Punkt, -1});
        if (wort)
            m.Verstoesse.push_back({TTastVerstoss::MarkenAlsWort, marke.Punkt, -1});
    }
    weitereRegelnMessen(seite, m);
    return m;
}

QStringList TastHinweise(const TTastbildSeite &seite, const TTastNamen &namen)
{
    enum {
        AnAchse, AufAchse, InsSchraegbild, AnLinie, Entlang, AmStrich, Nummer, AufEinander, Dicht, OhneLuecke, AmZiel,
        SpitzeAchse, EineLinie, AmKamm, AmEnde, Arten
    };
    const auto &nr = namen.Punkt;
    const auto &strecke = namen.Linie;
    std::array<QStringList, Arten> was;
    for (const TTastVerstoss &v : TastRegelnMessen(seite).Verstoesse) {
        if (v.Punkt >= static_cast<int>(namen.Eigene))
            continue; // a Spurpunkt lies on its axis and its figure's lines by nature
        switch (v.Regel) {
        case TTastVerstoss::PunktAufLinie: {
            const auto art = seite.Striche[static_cast<size_t>(v.Strich)].Art;
            const bool achse = art == TTastbildStrich::Achse || art == TTastbildStrich::Teilstrich;
            if (!achse)
                was[AnLinie] << nr(v.Punkt);
            else if (!namen.AufAchse)
                was[AnAchse] << nr(v.Punkt);
            else
                was[namen.AufAchse(v.Punkt) ? AufAchse : InsSchraegbild] << nr(v.Punkt);
            break;
        }
        case TTastVerstoss::MarkeFern:
        case TTastVerstoss::MarkeNah:
        case TTastVerstoss::MarkenAlsWort:
        case TTastVerstoss::MarkeAmAchsenende:
            if (v.Punkt >= 0)
                was[Nummer] << nr(v.Punkt);
            break;
        case TTastVerstoss::PunkteNah: {
            const bool eins = QLineF(seite.Punkte[size_t(v.Punkt)], seite.Punkte[size_t(v.Zweiter)]).length() < 1e-6;
            was[eins ? AufEinander : Dicht] << QStringLiteral("%1 und %2").arg(nr(v.Punkt), nr(v.Zweiter));
            break;
        }
        case TTastVerstoss::SpitzeAmPunkt:
            if (v.Strich >= 0)
                was[AmZiel] << strecke(v.Strich);
            break;
        // The rules of a line: the sentence each names it in. Only the
        // tactile sheet draws dashed ways.
        case TTastVerstoss::EntlangAchse:
        case TTastVerstoss::KreuzungAmStrich:
        case TTastVerstoss::WegOhneLuecke:
        case TTastVerstoss::SpitzeAnAchse:
        case TTastVerstoss::WegeEineLinie:
        case TTastVerstoss::WegAmKamm:
        case TTastVerstoss::WegAmAchsenende: {
            static const std::map<TTastVerstoss::TRegel, int> satz = {
                {TTastVerstoss::EntlangAchse, Entlang},   {TTastVerstoss::KreuzungAmStrich, AmStrich},
                {TTastVerstoss::WegOhneLuecke, OhneLuecke}, {TTastVerstoss::SpitzeAnAchse, SpitzeAchse},
                {TTastVerstoss::WegeEineLinie, EineLinie}, {TTastVerstoss::WegAmKamm, AmKamm},
                {TTastVerstoss::WegAmAchsenende, AmEnde}};
            was[size_t(satz.at(v.Regel))] << strecke(v.Strich);
            break;
        }
        }
    }
    // Each sentence for one thing named and for more.
    struct TSatz {
        const char *Eins, *Mehr;
    };
    static const std::array<TSatz, Arten> saetze = {{
        {"An einer Achse liegt der Punkt %1.", "An einer Achse liegen die Punkte %1."},
        {"Auf einer Achse, an einem Strich, liegt der Punkt %1.", "Auf einer Achse, an einem Strich, liegen die Punkte %1."},
        {"An einer Achse liegt der Punkt %1 im Schrägbild.", "An einer Achse liegen die Punkte %1 im Schrägbild."},
        {"An einer Linie oder einem Pfeil liegt der Punkt %1.", "An einer Linie oder einem Pfeil liegen die Punkte %1."},
        {"An einer Achse entlang läuft: %1.", "An einer Achse entlang laufen: %1."},
        {"Nah an einem Strich kreuzt eine Achse: %1.", "Nah an einem Strich kreuzen eine Achse: %1."},
        {"Nicht frei neben dem eigenen Punkt steht %2 %1.", "Nicht frei neben ihrem Punkt stehen die %2 %1."},
        {"Auf einer Stelle liegen die Punkte %1: das Schrägbild legt sie aufeinander.",
         "Auf einer Stelle liegen die Punkte %1: das Schrägbild legt sie aufeinander."},
        {"Weniger als 3 mm voneinander liegen die Punkte %1.", "Weniger als 3 mm voneinander liegen die Punkte %1."},
        {"Ohne Lücke an einer Kreuzung: %1.", "Ohne Lücke an einer Kreuzung: %1."},
        {"Nah an seinem Zielpunkt endet: %1.", "Nah an ihrem Zielpunkt enden: %1."},
        {"Mit der Spitze an einer Achse oder ihren Strichen: %1.", "Mit der Spitze an einer Achse oder ihren Strichen: %1."},
        {"Auf einer Linie mit einem anderen Weg läuft: %1.", "Auf einer Linie mit einem anderen Weg laufen: %1."},
        {"Nah an den Strichen einer Achse läuft: %1.", "Nah an den Strichen einer Achse laufen: %1."},
        {"Nah an einem Achsenende läuft: %1.", "Nah an einem Achsenende laufen: %1."},
    }};
    QStringList aus;
    for (size_t i = 0; i < was.size(); ++i) {
        was[i].removeDuplicates();
        if (was[i].isEmpty())
            continue;
        const bool eins = was[i].size() == 1;
        const QString satz = QString::fromUtf8(eins ? saetze[i].Eins : saetze[i].Mehr).arg(was[i].join(QStringLiteral(", ")));
        aus << (i == Nummer ? satz.arg(eins ? namen.Marke : namen.Marken) : satz);
    }
    if (!aus.isEmpty())
        aus.prepend(QStringLiteral("Nicht zu vermeiden:"));
    return aus;
}


QString TastOhneStrichSatz(const QStringList &punkte)
{
    if (punkte.size() == 1)
        return QStringLiteral("Auf einer Achse liegt der Punkt %1: er steht, wo sonst ein Strich wäre.").arg(punkte.front());
    return QStringLiteral("Auf einer Achse liegen die Punkte %1: sie stehen, wo sonst ein Strich wäre.")
        .arg(punkte.join(QStringLiteral(", ")));
}
