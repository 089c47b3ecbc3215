#include "mArbeitsblatt.h"

#include "mSeiten.h"
#include "mStundendatei.h"
#include "mSchraegbild.h"
#include "mTastzeichnung.h"
#include "mGanzzahl.h"
#include "mGeometrietext.h"
#include "mRaumgeometrie.h"
#include "mLektion.h"
#include "platform/sysutils.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <set>

// ---- Options -------------------------------------------------------------------

namespace {

// The refusals of a number out of range, naming it as it was given.
QString anzahlFalsch(const QString &wert)
{
    return QStringLiteral("Die Anzahl geht von 1 bis %1 je Aufgabe, nicht %2").arg(ArbeitsblattMaxAnzahl).arg(wert);
}

QString bereichFalsch(const QString &wert)
{
    return QStringLiteral("Der Bereich geht von 1 bis %1, nicht %2: mit größeren "
                          "Koordinaten passt die Zeichnung in wahrer Größe nicht "
                          "auf die Seite")
        .arg(ArbeitsblattMaxBereich)
        .arg(wert);
}

QString nummerFalsch(const QString &wert)
{
    return QStringLiteral("Die Blattnummer geht von 1 bis %1, nicht %2").arg(ArbeitsblattMaxNummer).arg(wert);
}

void aufgabenPruefen(const TArbeitsblattOptionen &o)
{
    if (!o.Einzeichnen && !o.Ablesen && !o.Vektoren && !o.Spurpunkte)
        throw EDateifehler(QStringLiteral("Mindestens eine Aufgabe muss gewählt sein: "
                                          "einzeichnen, ablesen, vektoren oder spurpunkte"));
}

} // namespace

void ArbeitsblattPruefen(const TArbeitsblattOptionen &o)
{
    aufgabenPruefen(o);
    if (o.Anzahl < 1 || o.Anzahl > ArbeitsblattMaxAnzahl)
        throw EDateifehler(anzahlFalsch(QString::number(o.Anzahl)));
    if (o.Bereich < 1 || o.Bereich > ArbeitsblattMaxBereich)
        throw EDateifehler(bereichFalsch(QString::number(o.Bereich)));
    if (o.Nummer < 1 || o.Nummer > ArbeitsblattMaxNummer)
        throw EDateifehler(nummerFalsch(QString::number(o.Nummer)));
}

TArbeitsblattOptionen ArbeitsblattOptionenLesen(const QString &aufgaben, const QString &anzahl,
                                                const QString &bereich, const QString &nummer)
{
    TArbeitsblattOptionen o;
    if (!aufgaben.isNull()) {
        o.Einzeichnen = o.Ablesen = o.Vektoren = o.Spurpunkte = false;
        for (const QString &roh : aufgaben.split(u',', Qt::SkipEmptyParts)) {
            const QString art = roh.trimmed();
            if (art == QLatin1String("einzeichnen"))
                o.Einzeichnen = true;
            else if (art == QLatin1String("ablesen"))
                o.Ablesen = true;
            else if (art == QLatin1String("vektoren"))
                o.Vektoren = true;
            else if (art == QLatin1String("spurpunkte"))
                o.Spurpunkte = true;
            else
                throw EDateifehler(QStringLiteral("Unbekannte Aufgabe „%1“: möglich sind "
                                                  "einzeichnen, ablesen, vektoren und spurpunkte")
                                       .arg(art));
        }
    }
    struct TZahl
    {
        const QString *Text;
        const char *Name;
        std::int64_t Bis;
        QString (*Falsch)(const QString &);
    };
    const std::array<TZahl, 3> zahlen = {{{&anzahl, "Anzahl", ArbeitsblattMaxAnzahl, anzahlFalsch},
                                          {&bereich, "Bereich", ArbeitsblattMaxBereich, bereichFalsch},
                                          {&nummer, "Blattnummer", ArbeitsblattMaxNummer, nummerFalsch}}};
    std::array<TGanzzahl, 3> werte;
    for (size_t i = 0; i < zahlen.size(); ++i) {
        if (zahlen[i].Text->isNull())
            continue;
        werte[i] = GanzzahlLesen(*zahlen[i].Text, 1, zahlen[i].Bis);
        if (!werte[i].Zahl())
            throw EDateifehler(QStringLiteral("Für %1 steht „%2“, das ist keine ganze Zahl")
                                   .arg(QString::fromUtf8(zahlen[i].Name), *zahlen[i].Text));
    }
    aufgabenPruefen(o);
    // Refused in the order the options are listed, each for the text as given.
    for (size_t i = 0; i < zahlen.size(); ++i)
        if (!zahlen[i].Text->isNull() && werte[i].Art != TGanzzahl::TArt::Passt)
            throw EDateifehler(zahlen[i].Falsch(werte[i].Text));
    o.Anzahl = anzahl.isNull() ? ArbeitsblattStandardAnzahl : int(werte[0].Wert);
    o.Bereich = bereich.isNull() ? ArbeitsblattStandardBereich : int(werte[1].Wert);
    o.Nummer = nummer.isNull() ? NeueBlattnummer() : std::uint32_t(werte[2].Wert);
    ArbeitsblattPruefen(o);
    return o;
}

std::uint32_t NeueBlattnummer()
{
    return QRandomGenerator::global()->bounded(1u, ArbeitsblattMaxNummer + 1);
}

// ---- Chance ----------------------------------------------------------------------

std::uint64_t TZufall::Naechste()
{
    // SplitMix64 (Steele, Lea and Flood): unsigned arithmetic, which wraps.
    zustand += 0x9E3779B97F4A7C15u;
    std::uint64_t z = zustand;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int TZufall::Zahl(int von, int bis)
{
    const std::uint64_t n = std::uint64_t(std::int64_t(bis) - std::int64_t(von)) + 1;
    // Values below 2^64 mod n would make the low results a little likelier.
    const std::uint64_t verworfen = (0 - n) % n;
    std::uint64_t r = Naechste();
    while (r < verworfen)
        r = Naechste();
    return int(std::int64_t(von) + std::int64_t(r % n));
}

// ---- The choice ------------------------------------------------------------------

QPointF Schraegbild(int x, int y, int z)
{
    // A unit of y or z is two squares.
    const QPointF e = Schraegprojektion(x, y, z);
    return QPointF(2 * BlattKaestchen * e.x(), -2 * BlattKaestchen * e.y());
}

QRectF Namensfeld()
{
    // A capital letter of 10 points, bold, its baseline 1.2 mm above the dot.
    return QRectF(1.2, -3.9, 3.6, 2.7);
}

namespace {

// Dots and letters keep this much space between them.
constexpr double kLuft = 0.5;

QPointF bildort(const TBlattPunkt &p)
{
    return Schraegbild(p.X, p.Y, p.Z);
}

QRectF namensfeld(const TBlattPunkt &p)
{
    return Namensfeld().translated(bildort(p));
}

double abstand(QPointF p, const QRectF &r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

bool beruehrt(const QRectF &a, const QRectF &b)
{
    return a.adjusted(-kLuft, -kLuft, kLuft, kLuft).intersects(b);
}

bool aufFeld(QPointF punkt, const QRectF &feld)
{
    return abstand(punkt, feld) < BlattPunktRadius + kLuft;
}

// The part of each axis a drawing needs: from one unit below its points (and
// the origin) to one unit above, where its arrowhead ends.
struct TAchsen {
    std::array<int, 3> Min{-1, -1, -1}, Max{1, 1, 1};
};

TAchsen achsen(const std::vector<TBlattPunkt> &punkte)
{
    TTastKoordinaten k;
    for (const TBlattPunkt &p : punkte)
        k.push_back({p.X, p.Y, p.Z});
    return {AchsenVon(k), AchsenBis(k)};
}

QPointF achsenpunkt(size_t achse, int t)
{
    return achse == 0 ? Schraegbild(t, 0, 0) : achse == 1 ? Schraegbild(0, t, 0) : Schraegbild(0, 0, t);
}

// Where an axis's name stands (left end of its baseline), beyond its tip.
QPointF achsennameOrt(size_t achse, int ende)
{
    const QPointF spitze = achsenpunkt(achse, ende);
    const std::array<QPointF, 3> versatz = {QPointF(-4.5, 4.5), QPointF(1.8, 1.2), QPointF(1.8, 0.6)};
    return spitze + versatz[achse];
}

QRectF achsennameFeld(size_t achse, int ende)
{
    const QPointF ort = achsennameOrt(achse, ende);
    return QRectF(ort.x() - 0.2, ort.y() - 2.6, 3.0, 3.4);
}

bool vertraeglich(const TBlattPunkt &neu, const std::vector<TBlattPunkt> &alte)
{
    const int a = 2 * neu.Y - neu.X, b = 2 * neu.Z - neu.X;
    if (a == 0 && b == 0)
        return false;
    const QPointF ort = bildort(neu);
    const QRectF feld = namensfeld(neu);
    for (const TBlattPunkt &alt : alte) {
        if (2 * alt.Y - alt.X == a && 2 * alt.Z - alt.X == b)
            return false;
        if (aufFeld(ort, namensfeld(alt)) || aufFeld(bildort(alt), feld)
            || beruehrt(feld, namensfeld(alt)))
            return false;
    }
    return true;
}

bool achsennamenFrei(const std::vector<TBlattPunkt> &punkte)
{
    const TAchsen a = achsen(punkte);
    for (size_t i = 0; i < 3; ++i) {
        const QRectF name = achsennameFeld(i, a.Max[i]);
        for (const TBlattPunkt &p : punkte)
            if (aufFeld(bildort(p), name) || beruehrt(namensfeld(p), name))
                return false;
    }
    return true;
}

// Whether the drawing for fingers of these points keeps the tactile rules:
// every dot clear of the lines not its own, every way off the axes and
// crossing them away from their ticks, and with `marken` every label near
// its dot and clear of the rest. The printed sheet shows the same points, so
// that one number gives one choice on both.
bool tastbar(const std::vector<TBlattPunkt> &punkte, bool marken, int bereich)
{
    TTastKoordinaten k;
    for (const TBlattPunkt &p : punkte)
        k.push_back({p.X, p.Y, p.Z});
    // A letter is one cell of braille, x, y and z too; only their size counts here.
    const std::vector<TBraillezelle> zelle{1};
    const TTastbildSeite z = TastPunktzeichnung(k, true, std::vector<std::vector<TBraillezelle>>(k.size(), zelle),
                                                {zelle, zelle, zelle}, QPointF(), marken);
    for (const TTastVerstoss &v : TastRegelnMessen(z).Verstoesse)
        if (TastGrundregel(v.Regel))
            return false;
    // Half a unit beside an axis a dot would have to shrink to keep its
    // distance; only within ±1, where most places are such, may it.
    if (bereich < 2)
        return true;
    TTastbildSeite voll = z;
    voll.PunktDurchmesser = TastblattPunkt;
    for (const TTastVerstoss &v : TastRegelnMessen(voll).Verstoesse)
        if (v.Regel == TTastVerstoss::PunktAufLinie
            && voll.Striche[size_t(v.Strich)].Art != TTastbildStrich::Weg)
            return false;
    return true;
}

std::vector<TBlattPunkt> punkteWaehlen(TZufall &zufall, int anzahl, int bereich)
{
    constexpr int kVersucheJePunkt = 200, kNeuanfaenge = 10000;
    for (int anfang = 0; anfang < kNeuanfaenge; ++anfang) {
        std::vector<TBlattPunkt> punkte;
        while (int(punkte.size()) < anzahl) {
            bool gefunden = false;
            for (int v = 0; v < kVersucheJePunkt && !gefunden; ++v) {
                TBlattPunkt p;
                p.X = zufall.Zahl(-bereich, bereich);
                p.Y = zufall.Zahl(-bereich, bereich);
                p.Z = zufall.Zahl(-bereich, bereich);
                if (vertraeglich(p, punkte)) {
                    punkte.push_back(p);
                    gefunden = true;
                }
            }
            if (!gefunden)
                break;
        }
        if (int(punkte.size()) == anzahl && achsennamenFrei(punkte))
            return punkte;
    }
    // Never met: the tests go through every range at the largest count over many numbers.
    throw EDateifehler(QStringLiteral("Für dieses Arbeitsblatt finden sich keine Punkte, die "
                                      "einander Platz lassen"));
}

// Points that keep the tactile rules as well, each checked as it joins the
// set; none if these tries find no such set. Within ±1, six points or more
// seldom leave one, and each try builds a drawing per point, so larger sets
// get fewer tries and the sheet then keeps its plain choice.
std::optional<std::vector<TBlattPunkt>> tastbarWaehlen(TZufall &zufall, int anzahl, int bereich)
{
    constexpr int kVersucheJePunkt = 200;
    const int kNeuanfaenge = 400 / std::max(anzahl, 1);
    for (int anfang = 0; anfang < kNeuanfaenge; ++anfang) {
        std::vector<TBlattPunkt> punkte;
        while (int(punkte.size()) < anzahl) {
            bool gefunden = false;
            // Small ranges draw the same place again and again; a drawing
            // once measured to break a rule is not built a second time.
            std::set<std::array<int, 3>> verworfen;
            for (int v = 0; v < kVersucheJePunkt && !gefunden; ++v) {
                TBlattPunkt p;
                p.X = zufall.Zahl(-bereich, bereich);
                p.Y = zufall.Zahl(-bereich, bereich);
                p.Z = zufall.Zahl(-bereich, bereich);
                if (!vertraeglich(p, punkte) || verworfen.count({p.X, p.Y, p.Z}))
                    continue;
                punkte.push_back(p);
                gefunden = tastbar(punkte, false, bereich);
                if (!gefunden) {
                    punkte.pop_back();
                    verworfen.insert({p.X, p.Y, p.Z});
                }
            }
            if (!gefunden)
                break;
        }
        if (int(punkte.size()) == anzahl && achsennamenFrei(punkte) && tastbar(punkte, true, bereich))
            return punkte;
    }
    return std::nullopt;
}

// Whether the Spurdreieck with these Spurpunkte on the x-, y- and z-axis,
// drawn for fingers, keeps the tactile rules: its sides cross no axis near
// a tick. The printed sheet shows the same plane.
bool spurdreieckTastbar(const std::array<TBruch, 3> &spur)
{
    TTastKoordinaten k;
    std::array<double, 3> w;
    bool klein = true;
    for (size_t i = 0; i < 3; ++i) {
        w[i] = spur[i].Naeherung();
        std::array<int, 3> p{0, 0, 0};
        p[i] = int(w[i] < 0 ? std::floor(w[i]) : std::ceil(w[i]));
        klein = klein && std::abs(p[i]) <= 2;
        k.push_back(p);
    }
    // Within ±2 the tactile sheet may draw at twice the scale, where a side
    // passes the origin farther off.
    std::vector<double> massstaebe{TastblattMassstab};
    if (klein)
        massstaebe.push_back(TastblattGrosserMassstab);
    const std::vector<TBraillezelle> zelle{1};
    for (const double m : massstaebe) {
        const TTastAbbildung abb{m, QPointF()};
        const std::array<QPointF, 3> ecken = {abb(w[0], 0, 0), abb(0, w[1], 0), abb(0, 0, w[2])};
        TTastbildSeite z = TastPunktzeichnung(k, false, {{}, {}, {}}, {zelle, zelle, zelle}, QPointF(), true, true, m);
        // "S1" in braille is four cells: capital sign, s, number sign, a;
        // only their size counts here.
        TastSpurdreieck(z, ecken, TastPunktumfang(k, m), std::vector<TBraillezelle>(4, 1));
        const std::vector<TTastVerstoss> v = TastRegelnMessen(z).Verstoesse;
        if (std::none_of(v.begin(), v.end(), [](const TTastVerstoss &x) { return TastGrundregel(x.Regel); }))
            return true;
    }
    return false;
}

// Three points of a plane a x + b y + c z = d that meets each axis at
// d/a, d/b, d/c: whole numbers or thirds and halves, at least one unit from
// the origin and within the range, so that the Spurdreieck fits the drawing.
// The points lie within the range too, none on an axis (that would give a
// Spurpunkt away), and not on one line.
std::vector<TBlattPunkt> ebenenpunkteWaehlen(TZufall &zufall, int bereich)
{
    // Each check for fingers builds drawings, so only so many are made;
    // where none of them keeps the rules (within ±1 none does), the sheet
    // keeps the first plane found.
    constexpr int kVersuche = 10000, kTastVersuche = 300;
    std::optional<std::vector<TBlattPunkt>> erste;
    int geprueft = 0;
    for (int v = 0; v < kVersuche && geprueft < kTastVersuche; ++v) {
        std::array<int, 3> n;
        for (int &k : n)
            k = zufall.Zahl(1, 3) * (zufall.Zahl(0, 1) ? -1 : 1);
        const int klein = std::min({std::abs(n[0]), std::abs(n[1]), std::abs(n[2])});
        const int gross = std::max({std::abs(n[0]), std::abs(n[1]), std::abs(n[2])});
        if (gross > bereich * klein)
            continue;
        const int d = zufall.Zahl(gross, bereich * klein) * (zufall.Zahl(0, 1) ? -1 : 1);
        // Only a reduced equation is the one the solution prints.
        if (std::gcd(std::gcd(n[0], n[1]), std::gcd(n[2], d)) != 1)
            continue;
        std::vector<TBlattPunkt> kandidaten;
        for (int x = -bereich; x <= bereich; ++x)
            for (int y = -bereich; y <= bereich; ++y) {
                const int rest = d - n[0] * x - n[1] * y;
                if (rest % n[2] != 0 || std::abs(rest / n[2]) > bereich)
                    continue;
                const TBlattPunkt p{QChar(), x, y, rest / n[2]};
                if (int(p.X == 0) + int(p.Y == 0) + int(p.Z == 0) < 2)
                    kandidaten.push_back(p);
            }
        if (kandidaten.size() < 3)
            continue;
        for (size_t i = 0; i < 3; ++i)
            std::swap(kandidaten[i], kandidaten[i + size_t(zufall.Zahl(0, int(kandidaten.size() - 1 - i)))]);
        auto gitter = [](const TBlattPunkt &p) { return TGitterpunkt{p.X, p.Y, p.Z}; };
        if (!EbeneBeurteilen(gitter(kandidaten[0]), gitter(kandidaten[1]), gitter(kandidaten[2])).erlaubt())
            continue;
        const std::vector<TBlattPunkt> gewaehlt{kandidaten[0], kandidaten[1], kandidaten[2]};
        if (!erste)
            erste = gewaehlt;
        ++geprueft;
        if (spurdreieckTastbar({TBruch(d, n[0]), TBruch(d, n[1]), TBruch(d, n[2])}))
            return gewaehlt;
    }
    if (erste)
        return *erste;
    // Never met: x + y + z = 1 has three such points within ±1.
    throw EDateifehler(QStringLiteral("Für dieses Arbeitsblatt findet sich keine Ebene mit Spurpunkten "
                                      "im Bereich"));
}

// The fewest points that give `vektoren` different pairs.
int punkteFuerVektoren(int vektoren)
{
    int m = 2;
    while (m * (m - 1) / 2 < vektoren)
        ++m;
    return m;
}

std::vector<TAufgabenart> arten(const TArbeitsblattOptionen &o)
{
    std::vector<TAufgabenart> a;
    if (o.Einzeichnen)
        a.push_back(TAufgabenart::Einzeichnen);
    if (o.Ablesen)
        a.push_back(TAufgabenart::Ablesen);
    if (o.Vektoren)
        a.push_back(TAufgabenart::Vektoren);
    if (o.Spurpunkte)
        a.push_back(TAufgabenart::Spurpunkte);
    return a;
}

int punktzahl(TAufgabenart art, int anzahl)
{
    if (art == TAufgabenart::Spurpunkte)
        return 3;
    return art == TAufgabenart::Vektoren ? punkteFuerVektoren(anzahl) : anzahl;
}

// `anzahl` different pairs of `punkte` points, each in a direction of its own.
std::vector<std::pair<int, int>> paareWaehlen(TZufall &zufall, int punkte, int anzahl)
{
    std::vector<std::pair<int, int>> paare;
    for (int i = 0; i < punkte; ++i)
        for (int j = i + 1; j < punkte; ++j)
            paare.emplace_back(i, j);
    // Fisher-Yates, then each pair's direction by a coin.
    for (int i = int(paare.size()) - 1; i > 0; --i)
        std::swap(paare[size_t(i)], paare[size_t(zufall.Zahl(0, i))]);
    paare.resize(size_t(anzahl));
    for (auto &paar : paare)
        if (zufall.Zahl(0, 1) == 1)
            std::swap(paar.first, paar.second);
    return paare;
}

} // namespace

QString BlattCode(const TArbeitsblattOptionen &o)
{
    QString arten;
    if (o.Einzeichnen)
        arten += u'E';
    if (o.Ablesen)
        arten += u'A';
    if (o.Vektoren)
        arten += u'V';
    if (o.Spurpunkte)
        arten += u'S';
    return QStringLiteral("%1-%2-%3-%4").arg(o.Nummer).arg(arten).arg(o.Anzahl).arg(o.Bereich);
}

TArbeitsblatt ArbeitsblattWaehlen(const TArbeitsblattOptionen &o)
{
    TArbeitsblatt blatt;
    blatt.Nummer = o.Nummer;
    blatt.Code = BlattCode(o);
    blatt.Loesungen = o.Loesungen;
    TZufall zufall(o.Nummer);
    char name = 'A';
    for (const TAufgabenart art : arten(o)) {
        TAufgabe aufgabe;
        aufgabe.Art = art;
        if (art == TAufgabenart::Spurpunkte)
            aufgabe.Punkte = ebenenpunkteWaehlen(zufall, o.Bereich);
        else
            aufgabe.Punkte = punkteWaehlen(zufall, punktzahl(art, o.Anzahl), o.Bereich);
        // Only these drawings show points for fingers; the vectors' points
        // are listed. A set that breaks a tactile rule is chosen anew from a
        // sequence of this task's own, so that the sheet's sequence, and with
        // it every later task, stays as it is.
        if (art != TAufgabenart::Vektoren && art != TAufgabenart::Spurpunkte && !tastbar(aufgabe.Punkte, true, o.Bereich)) {
            TZufall eigene((std::uint64_t(blatt.Aufgaben.size() + 1) << 32) | o.Nummer);
            if (auto neu = tastbarWaehlen(eigene, int(aufgabe.Punkte.size()), o.Bereich))
                aufgabe.Punkte = std::move(*neu);
        }
        for (TBlattPunkt &p : aufgabe.Punkte)
            p.Name = QLatin1Char(name++);
        if (art == TAufgabenart::Vektoren)
            aufgabe.Vektoren = paareWaehlen(zufall, int(aufgabe.Punkte.size()), o.Anzahl);
        blatt.Aufgaben.push_back(std::move(aufgabe));
    }
    return blatt;
}

TEbene BlattEbene(const TAufgabe &a)
{
    auto gitter = [&](size_t i) { return TGitterpunkt{a.Punkte[i].X, a.Punkte[i].Y, a.Punkte[i].Z}; };
    return Ebene(gitter(0), gitter(1), gitter(2));
}

int ArbeitsblattPunktzahl(const TArbeitsblattOptionen &o)
{
    int n = 0;
    for (const TAufgabenart art : arten(o))
        n += punktzahl(art, o.Anzahl);
    return n;
}

QByteArray ArbeitsblattAlsStunde(const TArbeitsblatt &blatt)
{
    TStunde punkte, figuren;
    int slot = 0;
    for (const TAufgabe &a : blatt.Aufgaben) {
        const int erster = slot + 1;
        for (const TBlattPunkt &p : a.Punkte)
            if (++slot <= MaxPunkte)
                punkte << PunktSchritt(QString::number(p.X), QString::number(p.Y),
                                       QString::number(p.Z));
        for (const auto &[von, nach] : a.Vektoren)
            if (erster + std::max(von, nach) <= MaxPunkte)
                figuren << PaarSchritt(TSchritt::Vektor, erster + von, erster + nach);
        // The plane drawn shows its Spurdreieck, the answer to the exercise.
        if (a.Art == TAufgabenart::Spurpunkte && erster + 2 <= MaxPunkte)
            figuren << EbeneSchritt(erster, erster + 1, erster + 2);
    }
    if (slot > 0)
        punkte << ZeichnenSchritt();
    return StundeSchreiben(punkte + figuren,
                           QStringLiteral("Lösung zu Blatt Nr. %1").arg(blatt.Nummer));
}

// ---- The plan of the pages -------------------------------------------------------

namespace {

constexpr double kSpalte = BlattBreite - 2 * BlattRand;
constexpr double kUnten = BlattHoehe - BlattUntenRand;
constexpr double kAbschnittAbstand = 8.0;

} // namespace

QString BlattZahl(int wert)
{
    return wert < 0 ? QStringLiteral("\u2212%1").arg(-wert) : QString::number(wert);
}

namespace {

QString punktText(const TBlattPunkt &p)
{
    return QStringLiteral("%1(%2|%3|%4)").arg(p.Name).arg(BlattZahl(p.X), BlattZahl(p.Y), BlattZahl(p.Z));
}

QString titel(TAufgabenart art)
{
    switch (art) {
    case TAufgabenart::Einzeichnen:
        return QStringLiteral("Punkte einzeichnen");
    case TAufgabenart::Ablesen:
        return QStringLiteral("Koordinaten ablesen");
    case TAufgabenart::Spurpunkte:
        return QStringLiteral("Spurpunkte einer Ebene");
    case TAufgabenart::Vektoren:
        break;
    }
    return QStringLiteral("Vektoren berechnen");
}

// Broken by hand, so that the text is the same whatever fonts a machine has.
QStringList anleitung(TAufgabenart art)
{
    switch (art) {
    case TAufgabenart::Einzeichnen:
        return {QStringLiteral("Zeichne die Punkte in das Koordinatensystem ein und beschrifte "
                               "sie mit ihrem Buchstaben.")};
    case TAufgabenart::Ablesen:
        return {QStringLiteral("Lies die Koordinaten der eingezeichneten Punkte ab. Die "
                               "gestrichelten Linien zeigen den Weg"),
                QStringLiteral("vom Ursprung: entlang der x-Achse, dann parallel zur y-Achse, "
                               "dann parallel zur z-Achse.")};
    case TAufgabenart::Spurpunkte:
        return {QStringLiteral("Die Ebene E geht durch die Punkte. Berechne ihre Koordinatenform und "
                               "ihre Spurpunkte mit den"),
                QStringLiteral("Koordinatenachsen und zeichne das Spurdreieck in das "
                               "Koordinatensystem ein.")};
    case TAufgabenart::Vektoren:
        break;
    }
    return {QStringLiteral("Berechne die Vektoren zwischen den gegebenen Punkten und schreibe "
                           "sie als Spaltenvektoren."),
            QStringLiteral("Im Koordinatensystem kannst du die Punkte und Vektoren "
                           "einzeichnen.")};
}

// A piece of a page, laid out from its own top; placed, it moves down.
struct TStueck {
    TBlattSeite Inhalt;
    double Hoehe = 0;
};

void text(TBlattSeite &s, QPointF ort, const QString &t, double punkte, bool fett = false,
          TBlattText::TAusrichtung ausrichtung = TBlattText::Links)
{
    s.Texte.push_back({ort, t, punkte, fett, ausrichtung, false, false});
}

void linie(TBlattSeite &s, QPointF a, QPointF b, TBlattLinie::TArt art)
{
    s.Linien.push_back({QLineF(a, b), art});
}

void spitze(TBlattSeite &s, QPointF ende, QPointF richtung, double laenge, double breite)
{
    const double l = std::hypot(richtung.x(), richtung.y());
    const QPointF d = richtung / l, n(-d.y(), d.x());
    s.Spitzen.push_back(QPolygonF({ende, ende - laenge * d + breite / 2 * n,
                                   ende - laenge * d - breite / 2 * n}));
}

void anfuegen(TBlattSeite &ziel, const TBlattSeite &stueck, double dy)
{
    const QPointF d(0, dy);
    for (TBlattLinie l : stueck.Linien) {
        l.Linie.translate(d);
        ziel.Linien.push_back(l);
    }
    for (const QPolygonF &v : stueck.Spitzen)
        ziel.Spitzen.push_back(v.translated(d));
    for (const QPolygonF &v : stueck.Klammern)
        ziel.Klammern.push_back(v.translated(d));
    for (const QPointF &p : stueck.Punkte)
        ziel.Punkte.push_back(p + d);
    for (TBlattText t : stueck.Texte) {
        t.Ort += d;
        ziel.Texte.push_back(t);
    }
    for (const QRectF &r : stueck.Zeichnungen)
        ziel.Zeichnungen.push_back(r.translated(d));
    for (const QPolygonF &f : stueck.Flaechen)
        ziel.Flaechen.push_back(f.translated(d));
}

// A Spurpunkt's place in the drawing, at its exact fraction.
QPointF spurort(const TBruchpunkt &p)
{
    const QPointF e = Schraegprojektion(p.X.Naeherung(), p.Y.Naeherung(), p.Z.Naeherung());
    return QPointF(2 * BlattKaestchen * e.x(), -2 * BlattKaestchen * e.y());
}

} // namespace

std::vector<TBlattPunkt> BlattAchsenpunkte(const TAufgabe &a)
{
    if (a.Art != TAufgabenart::Spurpunkte)
        return a.Punkte;
    std::vector<TBlattPunkt> v;
    const std::array<TSpur, 3> spur = BlattEbene(a).Spurpunkte;
    for (size_t i = 0; i < 3; ++i) {
        const TBruch &t = i == 0 ? spur[i].Punkt.X : i == 1 ? spur[i].Punkt.Y : spur[i].Punkt.Z;
        const double w = t.Naeherung();
        const int ganz = int(w < 0 ? std::floor(w) : std::ceil(w));
        std::array<int, 3> k{0, 0, 0};
        k[i] = ganz;
        v.push_back({QChar(), k[0], k[1], k[2]});
    }
    return v;
}

namespace {

std::vector<TBlattPunkt> achsenpunkte(const TAufgabe &a)
{
    return BlattAchsenpunkte(a);
}

// The squared paper a drawing takes, relative to its origin: its axes,
// points and names, in whole squares from the origin. Tight, so that the
// largest drawing still fits beside its exercise below the sheet's head.
QRectF rahmen(const TAufgabe &a)
{
    const std::vector<TBlattPunkt> punkte = achsenpunkte(a);
    const TAchsen ax = achsen(punkte);
    // QRectF::united would pass over the axes' ends, which have no size.
    double links = 0, oben = 0, rechts = 0, unten = 0;
    auto dazu = [&](const QRectF &feld) {
        links = std::min(links, feld.left());
        oben = std::min(oben, feld.top());
        rechts = std::max(rechts, feld.right());
        unten = std::max(unten, feld.bottom());
    };
    for (size_t i = 0; i < 3; ++i) {
        // The arrowheads are 2 mm wide.
        for (const int t : {ax.Min[i], ax.Max[i]})
            dazu(QRectF(achsenpunkt(i, t) - QPointF(1, 1), QSizeF(2, 2)));
        dazu(achsennameFeld(i, ax.Max[i]));
    }
    for (const TBlattPunkt &p : punkte) {
        const QPointF d(BlattPunktRadius, BlattPunktRadius);
        dazu(QRectF(bildort(p) - d, bildort(p) + d));
        dazu(namensfeld(p));
    }
    const double l = std::floor((links - 1) / BlattKaestchen);
    const double o = std::floor((oben - 1) / BlattKaestchen);
    const double re = std::ceil((rechts + 1) / BlattKaestchen);
    const double u = std::ceil((unten + 1) / BlattKaestchen);
    return QRectF(l * BlattKaestchen, o * BlattKaestchen, (re - l) * BlattKaestchen, (u - o) * BlattKaestchen);
}

void weg(TBlattSeite &s, QPointF ursprung, const TBlattPunkt &p)
{
    // Along x, then parallel to y, then to z; the leg on the x axis is drawn too.
    for (const QLineF &bein : WegBeine({p.X, p.Y, p.Z}, {0, 1, 2}, Schraegbild))
        linie(s, ursprung + bein.p1(), ursprung + bein.p2(), TBlattLinie::Gestrichelt);
}

void vektorpfeil(TBlattSeite &s, QPointF von, QPointF nach)
{
    const QPointF d = nach - von;
    const QPointF einheit = d / std::hypot(d.x(), d.y());
    const QPointF spitzenOrt = nach - BlattPunktRadius * einheit;
    linie(s, von, spitzenOrt - 2.0 * einheit, TBlattLinie::Vektor);
    spitze(s, spitzenOrt, einheit, 2.5, 1.8);
}

// The triangle of the Spurpunkte, shaded, its sides drawn, its corners named.
void spurdreieck(TBlattSeite &s, const TAufgabe &a, QPointF ursprung)
{
    const std::array<TSpur, 3> spur = BlattEbene(a).Spurpunkte;
    QPolygonF dreieck;
    for (const TSpur &p : spur)
        dreieck << ursprung + spurort(p.Punkt);
    s.Flaechen.push_back(dreieck);
    for (size_t i = 0; i < 3; ++i)
        linie(s, dreieck[int(i)], dreieck[int((i + 1) % 3)], TBlattLinie::Vektor);
    const std::array<QString, 3> namen = {QStringLiteral("S\u2081"), QStringLiteral("S\u2082"),
                                          QStringLiteral("S\u2083")};
    // Outside the triangle, away from its centre, so no side crosses a name.
    const QPointF mitte = (dreieck[0] + dreieck[1] + dreieck[2]) / 3;
    for (size_t i = 0; i < 3; ++i) {
        s.Punkte.push_back(dreieck[int(i)]);
        QPointF weg = dreieck[int(i)] - mitte;
        // Across its own axis, so the name keeps off the axis's ticks and tip.
        if (i == 1)
            weg.setX(0);
        else if (i == 2)
            weg.setY(0);
        const QPointF richtung = weg / std::max(std::hypot(weg.x(), weg.y()), 1e-9);
        // The name is about 4 mm wide and 3 mm high; its centre 3.5 mm out.
        text(s, dreieck[int(i)] + 3.5 * richtung + QPointF(-2.0, 1.3), namen[i], 10, true);
        s.Texte.back().Freigestellt = true;
    }
}

// Squared paper, axes with a tick every unit and their names, and what the
// exercise or its solution shows.
void zeichnung(TBlattSeite &s, const TAufgabe &a, bool loesung, QPointF ursprung, const QRectF &r)
{
    const QRectF papier = r.translated(ursprung);
    s.Zeichnungen.push_back(papier);
    const int spalten = int(std::lround(r.width() / BlattKaestchen));
    const int zeilen = int(std::lround(r.height() / BlattKaestchen));
    for (int i = 0; i <= spalten; ++i) {
        const double x = papier.left() + i * BlattKaestchen;
        linie(s, QPointF(x, papier.top()), QPointF(x, papier.bottom()), TBlattLinie::Raster);
    }
    for (int i = 0; i <= zeilen; ++i) {
        const double y = papier.top() + i * BlattKaestchen;
        linie(s, QPointF(papier.left(), y), QPointF(papier.right(), y), TBlattLinie::Raster);
    }

    const TAchsen ax = achsen(achsenpunkte(a));
    AchsenZeichnen(
        {double(ax.Min[0]), double(ax.Min[1]), double(ax.Min[2])},
        {double(ax.Max[0]), double(ax.Max[1]), double(ax.Max[2])}, TTastAbbildung{2 * BlattKaestchen, ursprung},
        [&](size_t, const QLineF &achse) {
            linie(s, achse.p1(), achse.p2(), TBlattLinie::Achse);
            spitze(s, achse.p2(), achse.p2() - achse.p1(), 3.0, 2.0);
        },
        [&](size_t, QPointF m, QPointF quer, long long) { linie(s, m - quer, m + quer, TBlattLinie::Strich); });
    const std::array<const char *, 3> namen = {"x", "y", "z"};
    for (size_t i = 0; i < 3; ++i)
        text(s, ursprung + achsennameOrt(i, ax.Max[i]), QLatin1String(namen[i]), 11);

    if (a.Art == TAufgabenart::Spurpunkte) {
        if (loesung)
            spurdreieck(s, a, ursprung);
        return;
    }
    const bool punkteZeigen = loesung || a.Art == TAufgabenart::Ablesen;
    if (!punkteZeigen)
        return;
    if (a.Art != TAufgabenart::Vektoren)
        for (const TBlattPunkt &p : a.Punkte)
            weg(s, ursprung, p);
    for (const auto &[von, nach] : a.Vektoren)
        vektorpfeil(s, ursprung + bildort(a.Punkte[size_t(von)]),
                    ursprung + bildort(a.Punkte[size_t(nach)]));
    for (const TBlattPunkt &p : a.Punkte) {
        s.Punkte.push_back(ursprung + bildort(p));
        const QRectF feld = namensfeld(p).translated(ursprung);
        text(s, QPointF(feld.left(), feld.bottom()), QString(p.Name), 10, true);
        // An arrow or a path may pass where the letter stands.
        s.Texte.back().Freigestellt = true;
    }
}

// Points as "A(1|2|3)", five to a row; returns the height taken.
double punktliste(TBlattSeite &s, const std::vector<TBlattPunkt> &punkte, double oben)
{
    constexpr int kJeZeile = 5;
    constexpr double kBreite = kSpalte / kJeZeile, kZeile = 6.5;
    for (size_t i = 0; i < punkte.size(); ++i)
        text(s, QPointF(BlattRand + double(i % kJeZeile) * kBreite,
                        oben + 4.5 + double(i / kJeZeile) * kZeile),
             punktText(punkte[i]), 11);
    return double((punkte.size() + kJeZeile - 1) / kJeZeile) * kZeile;
}

// "A( ___ | ___ | ___ )", three to a row.
double ableseLuecken(TBlattSeite &s, const std::vector<TBlattPunkt> &punkte, double oben)
{
    constexpr int kJeZeile = 3;
    constexpr double kBreite = kSpalte / kJeZeile, kZeile = 10.0;
    for (size_t i = 0; i < punkte.size(); ++i) {
        const double x = BlattRand + double(i % kJeZeile) * kBreite;
        const double b = oben + 6.5 + double(i / kJeZeile) * kZeile;
        text(s, QPointF(x, b), QStringLiteral("%1(").arg(punkte[i].Name), 11);
        for (int k = 0; k < 3; ++k) {
            const double links = x + 6 + 13 * k;
            linie(s, QPointF(links, b + 0.8), QPointF(links + 10, b + 0.8), TBlattLinie::Strich);
            text(s, QPointF(links + 11.5, b), k < 2 ? QStringLiteral("|") : QStringLiteral(")"),
                 11, false, TBlattText::Mitte);
        }
    }
    return double((punkte.size() + kJeZeile - 1) / kJeZeile) * kZeile + 2;
}

QPolygonF klammer(double x, double oben, double unten, double richtung)
{
    // A round bracket as a polyline: its ends 1.5 mm inward from its middle.
    QPolygonF v;
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        v << QPointF(x + richtung * 1.5 * (1 - std::sin(M_PI * t)), oben + t * (unten - oben));
    }
    return v;
}

// "AB→ = (x, y, z)" as a column vector, four to a row; blanks when `loesung`
// is false.
double spaltenvektoren(TBlattSeite &s, const TAufgabe &a, bool loesung, double oben)
{
    constexpr int kJeZeile = 4;
    constexpr double kBreite = kSpalte / kJeZeile, kZeile = 21.0;
    for (size_t i = 0; i < a.Vektoren.size(); ++i) {
        const TBlattPunkt &von = a.Punkte[size_t(a.Vektoren[i].first)];
        const TBlattPunkt &nach = a.Punkte[size_t(a.Vektoren[i].second)];
        const double x = BlattRand + double(i % kJeZeile) * kBreite;
        const double y = oben + 1 + double(i / kJeZeile) * kZeile;
        const double mitte = y + 11;
        s.Texte.push_back({QPointF(x, mitte), QString(von.Name) + nach.Name, 11, false,
                           TBlattText::Links, true, false});
        text(s, QPointF(x + 9.5, mitte), QStringLiteral("="), 11, false, TBlattText::Mitte);
        s.Klammern.push_back(klammer(x + 13, y + 0.5, y + 19, 1));
        s.Klammern.push_back(klammer(x + 28, y + 0.5, y + 19, -1));
        const std::array<int, 3> wert = {nach.X - von.X, nach.Y - von.Y, nach.Z - von.Z};
        for (size_t k = 0; k < 3; ++k) {
            const double b = y + 5 + 6 * double(k);
            if (loesung)
                text(s, QPointF(x + 20.5, b), BlattZahl(wert[k]), 11, false, TBlattText::Mitte);
            else
                linie(s, QPointF(x + 16, b + 0.8), QPointF(x + 25, b + 0.8), TBlattLinie::Strich);
        }
    }
    return double((a.Vektoren.size() + kJeZeile - 1) / kJeZeile) * kZeile;
}

// "S₁( ___ |0|0)" and the others, in one row.
double spurLuecken(TBlattSeite &s, double oben)
{
    constexpr double kBreite = kSpalte / 3;
    const double b = oben + 6.5;
    const std::array<QString, 3> namen = {QStringLiteral("S\u2081("), QStringLiteral("S\u2082("),
                                          QStringLiteral("S\u2083(")};
    for (size_t i = 0; i < 3; ++i) {
        double x = BlattRand + double(i) * kBreite;
        text(s, QPointF(x, b), namen[i], 11);
        x += 6.5;
        for (size_t k = 0; k < 3; ++k) {
            const QString nach = k < 2 ? QStringLiteral("|") : QStringLiteral(")");
            if (k == i) {
                linie(s, QPointF(x, b + 0.8), QPointF(x + 10, b + 0.8), TBlattLinie::Strich);
                text(s, QPointF(x + 11.5, b), nach, 11, false, TBlattText::Mitte);
                x += 13;
            } else {
                text(s, QPointF(x + 1, b), nach == QStringLiteral(")") ? QStringLiteral("0)") : QStringLiteral("0|"), 11);
                x += 5.5;
            }
        }
    }
    return 12;
}

// The Koordinatenform and the Spurpunkte as the solution writes them.
double spurLoesung(TBlattSeite &s, const TAufgabe &a, double oben)
{
    const TEbene e = BlattEbene(a);
    text(s, QPointF(BlattRand, oben + 4.5), geschriebeneKoordinatenform(QStringLiteral("E"), e.Form), 11);
    const QStringList spur = geschriebeneSpurpunkte(e.Spurpunkte);
    for (int i = 0; i < spur.size(); ++i)
        text(s, QPointF(BlattRand + i * kSpalte / 3, oben + 11), spur[i], 11);
    return 13;
}

TStueck abschnitt(const TAufgabe &a, int nummer, bool loesung)
{
    TStueck st;
    TBlattSeite &s = st.Inhalt;
    text(s, QPointF(BlattRand, 5), QStringLiteral("Aufgabe %1: %2").arg(nummer).arg(titel(a.Art)),
         12, true);
    double y = 8;
    if (!loesung) {
        for (const QString &zeile : anleitung(a.Art)) {
            text(s, QPointF(BlattRand, y + 4), zeile, 10);
            y += 5;
        }
        y += 1;
        if (a.Art != TAufgabenart::Ablesen)
            y += punktliste(s, a.Punkte, y) + 1;
    }
    y += 2;
    const QRectF r = rahmen(a);
    const QPointF ursprung(BlattRand + (kSpalte - r.width()) / 2 - r.left(), y - r.top());
    zeichnung(s, a, loesung, ursprung, r);
    y += r.height() + 3;
    if (loesung && a.Art == TAufgabenart::Spurpunkte) {
        y += spurLoesung(s, a, y);
    } else if (loesung) {
        y += punktliste(s, a.Punkte, y);
        if (a.Art == TAufgabenart::Vektoren)
            y += spaltenvektoren(s, a, true, y);
    } else if (a.Art == TAufgabenart::Ablesen) {
        y += ableseLuecken(s, a.Punkte, y);
    } else if (a.Art == TAufgabenart::Vektoren) {
        y += spaltenvektoren(s, a, false, y);
    } else if (a.Art == TAufgabenart::Spurpunkte) {
        y += spurLuecken(s, y);
    }
    st.Hoehe = y;
    return st;
}

TBlattSeite kopf(const TArbeitsblatt &blatt, bool loesungen, double *unten)
{
    TBlattSeite s;
    const double r = BlattBreite - BlattRand;
    if (loesungen) {
        text(s, QPointF(BlattRand, 20), QStringLiteral("Lösungen zu Blatt Nr. %1").arg(blatt.Nummer),
             16, true);
        *unten = 30;
        return s;
    }
    text(s, QPointF(BlattRand, 20), QStringLiteral("Arbeitsblatt: Punkte und Vektoren im Raum"), 16,
         true);
    text(s, QPointF(r, 20), QStringLiteral("Blatt Nr. %1").arg(blatt.Nummer), 12, false,
         TBlattText::Rechts);
    // The sheet's answers are checked in the practice window by this code.
    text(s, QPointF(r, 25), QStringLiteral("Blattcode: %1").arg(blatt.Code), 9, false,
         TBlattText::Rechts);
    const struct {
        const char *Text;
        double Links, Von, Bis;
    } felder[] = {{"Name:", BlattRand, 30, 100}, {"Klasse:", 104, 121, 140}, {"Datum:", 145, 161, r}};
    for (const auto &f : felder) {
        text(s, QPointF(f.Links, 30), QString::fromUtf8(f.Text), 11);
        linie(s, QPointF(f.Von, 30.8), QPointF(f.Bis, 30.8), TBlattLinie::Strich);
    }
    text(s, QPointF(BlattRand, 37),
         QStringLiteral("Maßstab: 1 Kästchen = 5 mm. Eine Einheit: 1 cm (2 Kästchen) auf der y- "
                        "und der z-Achse,"),
         9);
    text(s, QPointF(BlattRand, 41), QStringLiteral("eine Kästchendiagonale auf der x-Achse."), 9);
    *unten = 46;
    return s;
}

} // namespace

TBlattPlan ArbeitsblattPlanen(const TArbeitsblatt &blatt)
{
    TBlattPlan plan;
    for (const bool loesung : {false, true}) {
        if (loesung && !blatt.Loesungen)
            break;
        if (loesung)
            plan.Loesungsseite = int(plan.Seiten.size());
        double y = 0;
        plan.Seiten.push_back(kopf(blatt, loesung, &y));
        int nummer = 0;
        for (const TAufgabe &a : blatt.Aufgaben) {
            const TStueck st = abschnitt(a, ++nummer, loesung);
            if (y + st.Hoehe > kUnten && nummer > 1) {
                plan.Seiten.emplace_back();
                y = BlattRand;
            }
            anfuegen(plan.Seiten.back(), st.Inhalt, y);
            y += st.Hoehe + kAbschnittAbstand;
        }
    }
    const int seiten = int(plan.Seiten.size());
    for (int i = 0; i < seiten; ++i)
        text(plan.Seiten[size_t(i)], QPointF(BlattBreite / 2, BlattHoehe - 8),
             QStringLiteral("Blatt Nr. %1 · Seite %2 von %3").arg(blatt.Nummer).arg(i + 1).arg(seiten),
             8, false, TBlattText::Mitte);
    return plan;
}

QString BlattPunktText(const TBlattPunkt &punkt)
{
    return punktText(punkt);
}

QString AufgabenTitel(TAufgabenart art)
{
    return titel(art);
}

// ---- Output ------------------------------------------------------------------------

namespace {

QFont schrift(const TBlattText &t)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(t.Punkte);
    f.setBold(t.Fett);
    // Paper needs no hinting, and measuring without it spares running the
    // font's hinting program for every glyph.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPen stift(TBlattLinie::TArt art)
{
    switch (art) {
    case TBlattLinie::Raster:
        return QPen(QColor(150, 150, 150), 0.12, Qt::SolidLine, Qt::FlatCap);
    case TBlattLinie::Achse:
        return QPen(Qt::black, 0.45, Qt::SolidLine, Qt::FlatCap);
    case TBlattLinie::Gestrichelt: {
        QPen p(Qt::black, 0.25, Qt::CustomDashLine, Qt::FlatCap);
        p.setDashPattern({1.2 / 0.25, 0.8 / 0.25});
        return p;
    }
    case TBlattLinie::Vektor:
        return QPen(Qt::black, 0.4, Qt::SolidLine, Qt::FlatCap);
    case TBlattLinie::Strich:
    case TBlattLinie::Klammer:
        break;
    }
    return QPen(Qt::black, 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void seiteMalen(QPainter &p, const TBlattSeite &seite, double proMm)
{
    p.save();
    p.scale(proMm, proMm);
    p.setBrush(Qt::NoBrush);
    // The squared paper first, so that nothing else is drawn over by it; a
    // shaded area over the paper, under every line that means something.
    for (const auto art : {TBlattLinie::Raster, TBlattLinie::Achse, TBlattLinie::Strich,
                           TBlattLinie::Gestrichelt, TBlattLinie::Vektor}) {
        if (art == TBlattLinie::Achse && !seite.Flaechen.empty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 220, 220));
            for (const QPolygonF &f : seite.Flaechen)
                p.drawPolygon(f);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(stift(art));
        for (const TBlattLinie &l : seite.Linien)
            if (l.Art == art)
                p.drawLine(l.Linie);
    }
    p.setPen(stift(TBlattLinie::Klammer));
    for (const QPolygonF &k : seite.Klammern)
        p.drawPolyline(k);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPolygonF &v : seite.Spitzen)
        p.drawPolygon(v);
    for (const QPointF &m : seite.Punkte)
        p.drawEllipse(m, BlattPunktRadius, BlattPunktRadius);
    p.restore();

    // Text at the device's own resolution, so that its size in points holds.
    p.setPen(Qt::black);
    for (const TBlattText &t : seite.Texte) {
        p.setFont(schrift(t));
        const QFontMetricsF fm(p.font(), p.device());
        const double breite = fm.horizontalAdvance(t.Text);
        QPointF ort = t.Ort * proMm;
        if (t.Ausrichtung == TBlattText::Mitte)
            ort.rx() -= breite / 2;
        else if (t.Ausrichtung == TBlattText::Rechts)
            ort.rx() -= breite;
        if (t.Freigestellt)
            p.fillRect(fm.tightBoundingRect(t.Text).translated(ort).adjusted(-0.3 * proMm, -0.3 * proMm,
                                                                             0.3 * proMm, 0.3 * proMm),
                       Qt::white);
        p.drawText(ort, t.Text);
        if (!t.Pfeil)
            continue;
        const double hoehe = ort.y() - fm.capHeight() - 0.9 * proMm;
        const QPointF a(ort.x(), hoehe), b(ort.x() + breite, hoehe);
        p.setPen(QPen(Qt::black, 0.25 * proMm, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b - QPointF(0.8 * proMm, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({b, b - QPointF(1.4, 0.55) * proMm, b - QPointF(1.4, -0.55) * proMm}));
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
    }
}

} // namespace

void ArbeitsblattMalen(QPagedPaintDevice &seiten, const TBlattPlan &plan)
{
    SeitenMalen(seiten, plan.Seiten.size(), [&](QPainter &p, std::size_t i, double proMm) {
        seiteMalen(p, plan.Seiten[i], proMm);
    }, QStringLiteral("Das Arbeitsblatt"));
}

void ArbeitsblattMalen(QPainter &p, QPagedPaintDevice &seiten, const TBlattPlan &plan)
{
    SeitenMalen(p, seiten, plan.Seiten.size(),
                [&](QPainter &q, std::size_t i, double proMm) { seiteMalen(q, plan.Seiten[i], proMm); });
}

void BlattSeiteMalen(QPainter &p, const TBlattSeite &seite, double proMm)
{
    seiteMalen(p, seite, proMm);
}

void ArbeitsblattSpeichern(const TArbeitsblatt &blatt, const QString &pfad)
{
    const TBlattPlan plan = ArbeitsblattPlanen(blatt);
    const QString kopf =
        QStringLiteral("Das Arbeitsblatt lässt sich nicht als „%1“ speichern.\n")
            .arg(QDir::toNativeSeparators(pfad));
    PdfSpeichern(pfad, kopf, {QPageLayout::Portrait, 600, QStringLiteral("Arbeitsblatt Nr. %1").arg(blatt.Nummer)},
                 plan.Seiten.size(),
                 [&](QPainter &p, std::size_t i, double proMm) { seiteMalen(p, plan.Seiten[i], proMm); });
}
