#include "mTastblatt.h"

#include "mGeometrietext.h"
#include "mMathebraille.h"
#include "mRaumgeometrie.h"
#include "mSeiten.h"
#include "platform/sysutils.h"

#include <QDir>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

QRectF TTastblattBlock::Rahmen() const
{
    QRectF r = Druck;
    for (const TTastbildSchrift &z : Zeilen)
        r = r.united(z.Rahmen());
    return r;
}

namespace {

constexpr double kRand = TastRand;
constexpr double kSpalte = TastblattBreite - 2 * kRand;
constexpr double kZellHoehe = 2 * BraillePunktAbstand + BraillePunktDurchmesser;
// Between the pieces of an exercise, a little more than the distance every
// element keeps, so that a finger feels where one text ends.
constexpr double kLuecke = TastAbstand + 2.0;
// The foot: "Seite N von M" in braille, its ink line under it.
constexpr double kFussOben = TastblattHoehe - kRand - TastblattDruckHoehe - TastAbstand - kZellHoehe;
constexpr double kUnten = kFussOben - kLuecke;

// As many cells as the column holds.
constexpr size_t kZellen =
    static_cast<size_t>((kSpalte + BrailleZellAbstand - BraillePunktAbstand - BraillePunktDurchmesser) / BrailleZellAbstand);

// ---- Pieces ------------------------------------------------------------------------

// A text, a drawing or blank lines, laid out from the top of the room it is given.
struct TStueck {
    enum TArt { Text, Zeichnung, Leerzeilen };
    TArt Art = Text;
    QString Inhalt;
    std::vector<std::vector<TBraillezelle>> Zeilen;
    std::shared_ptr<const TAufgabe> Aufgabe; // what the drawing shows
    TTastKoordinaten Rahmen;                 // the axes' points, where not its own
    bool Punkte = false; // the drawing shows the points
    double Massstab = TastblattMassstab; // of the drawing
    int Leer = 0;
    double Hoehe = 0;
};

TStueck textStueck(const QString &inhalt, std::vector<std::vector<TBraillezelle>> zeilen)
{
    TStueck s;
    s.Inhalt = inhalt;
    s.Zeilen = std::move(zeilen);
    s.Hoehe = static_cast<double>(s.Zeilen.size() - 1) * BrailleZeilenAbstand + kZellHoehe + TastAbstand
              + TastblattDruckHoehe;
    return s;
}

TStueck textStueck(const QString &inhalt)
{
    return textStueck(inhalt, BrailleUmbrechen(Brailleschrift(inhalt), kZellen));
}

// A text whose maths begins at `matheAb`: 0 for a line of maths alone.
TStueck matheStueck(const QString &inhalt, qsizetype matheAb)
{
    return textStueck(inhalt, MatheUmbrechen(Braillezeile(inhalt, matheAb), kZellen));
}

// Points in one block, as many a line as it holds, a blank cell between
// them, each line beginning with a point, never a run-over's indent. Their
// ink line stays within the column: eight points take 120 mm of it.
TStueck listenStueck(const QStringList &eintraege)
{
    std::vector<std::vector<TBraillezelle>> zeilen;
    for (const QString &e : eintraege) {
        const TMathezeile punkt = Braillezeile(e, 0);
        const std::vector<TBraillezelle> &zellen = punkt.Zellen;
        if (!zeilen.empty() && zeilen.back().size() + 1 + zellen.size() <= kZellen) {
            zeilen.back().push_back(0);
            zeilen.back().insert(zeilen.back().end(), zellen.begin(), zellen.end());
        } else if (zellen.size() <= kZellen) {
            zeilen.push_back(zellen);
        } else {
            for (std::vector<TBraillezelle> &z : MatheUmbrechen(punkt, kZellen))
                zeilen.push_back(std::move(z));
        }
    }
    return textStueck(eintraege.join(u' '), std::move(zeilen));
}

TStueck leerzeilen(int n)
{
    TStueck s;
    s.Art = TStueck::Leerzeilen;
    s.Leer = n;
    s.Hoehe = n * BrailleZeilenAbstand - (BrailleZeilenAbstand - kZellHoehe);
    return s;
}

// The points that set the drawing's axes and room; a plane's are on its axes.
TTastKoordinaten koordinaten(const TAufgabe &a)
{
    TTastKoordinaten k;
    for (const TBlattPunkt &p : BlattAchsenpunkte(a))
        k.push_back({p.X, p.Y, p.Z});
    return k;
}

// ---- The drawing -------------------------------------------------------------------

// With `rahmen` not empty, the drawing of some of an exercise's points, on
// the axes of all of them, `rahmen`.
TTastbildSeite zeichnung(const TAufgabe &a, bool punkte, QPointF ursprung, double massstab,
                         const TTastKoordinaten &rahmen = {})
{
    if (a.Art == TAufgabenart::Spurpunkte) {
        TTastbildSeite s = TastPunktzeichnung(koordinaten(a), false, {{}, {}, {}},
                                              {Brailleschrift(QStringLiteral("x")), Brailleschrift(QStringLiteral("y")),
                                               Brailleschrift(QStringLiteral("z"))},
                                              ursprung, true, true, massstab);
        if (punkte) {
            const TTastAbbildung abb{massstab, ursprung};
            std::array<QPointF, 3> ecken;
            const std::array<TSpur, 3> spur = BlattEbene(a).Spurpunkte;
            for (size_t i = 0; i < 3; ++i)
                ecken[i] = abb(spur[i].Punkt.X.Naeherung(), spur[i].Punkt.Y.Naeherung(), spur[i].Punkt.Z.Naeherung());
            TastSpurdreieck(s, ecken, TastPunktumfang(koordinaten(a), massstab).translated(ursprung));
            // The sides as the tactile print draws a plane's: dash-dotted,
            // as thin as its lines, broken where they cross an axis.
            // Thinner than the choice of the plane measured them, so that
            // every gap it kept only grows.
            for (TTastbildStrich &l : s.Striche)
                if (l.Strichpunktiert)
                    l.Breite = TastStrichBreite;
            TastLueckenSetzen(s);
        }
        return s;
    }
    std::vector<std::vector<TBraillezelle>> namen;
    for (const TBlattPunkt &p : a.Punkte)
        namen.push_back(punkte ? Brailleschrift(QString(p.Name)) : std::vector<TBraillezelle>());
    return TastPunktzeichnung(koordinaten(a), punkte, namen,
                              {Brailleschrift(QStringLiteral("x")), Brailleschrift(QStringLiteral("y")),
                               Brailleschrift(QStringLiteral("z"))},
                              ursprung, true, true, massstab, rahmen);
}

// A drawing's scale and what its drawing of the points at that scale still
// breaks of the rules a finger needs: twice the usual where the points lie
// within ±2, their drawing at 10 mm a unit breaks a rule, at 20 mm breaks
// fewer, and still fits a page's width and half its height.
struct TWahl {
    double Massstab = TastblattMassstab;
    size_t Verstoesse = 0;
};

TWahl waehlen(const TAufgabe &a, const TTastKoordinaten &rahmen = {})
{
    const TTastKoordinaten k = rahmen.empty() ? koordinaten(a) : rahmen;
    const size_t klein = TastRegelnMessen(zeichnung(a, true, QPointF(), TastblattMassstab, rahmen)).Verstoesse.size();
    if (klein == 0)
        return {TastblattMassstab, 0};
    for (const auto &p : k)
        for (const int c : p)
            if (std::abs(c) > 2)
                return {TastblattMassstab, klein};
    const QRectF gross = TastPunktumfang(k, TastblattGrosserMassstab);
    if (gross.width() > kSpalte || gross.height() > (kUnten - kRand) / 2)
        return {TastblattMassstab, klein};
    const size_t doppelt =
        TastRegelnMessen(zeichnung(a, true, QPointF(), TastblattGrosserMassstab, rahmen)).Verstoesse.size();
    return doppelt < klein ? TWahl{TastblattGrosserMassstab, doppelt} : TWahl{TastblattMassstab, klein};
}

TAufgabe teil(const TAufgabe &a, const std::vector<size_t> &welche)
{
    TAufgabe t;
    t.Art = a.Art;
    for (const size_t i : welche)
        t.Punkte.push_back(a.Punkte[i]);
    return t;
}

// Some of an exercise's points, drawn together on their own axes or, where
// those break a rule that the exercise's axes keep, on the exercise's; a
// drawing that breaks a rule either way on its own, the smaller, so that it
// shares its page with its answer.
struct TGruppe {
    std::vector<size_t> Punkte;
    TTastKoordinaten Rahmen; // empty for their own axes
    size_t Verstoesse = 0;
};

TGruppe gruppe(const TAufgabe &a, std::vector<size_t> punkte)
{
    const TAufgabe t = teil(a, punkte);
    const size_t eigene = waehlen(t).Verstoesse;
    if (eigene == 0)
        return {std::move(punkte), {}, 0};
    if (waehlen(t, koordinaten(a)).Verstoesse == 0)
        return {std::move(punkte), koordinaten(a), 0};
    return {std::move(punkte), {}, eigene};
}

// The points of `a` in as few groups as a first fit finds whose drawings
// each keep every rule: what the choice of points cannot see (two ways on
// one line, a way beside a comb or through an axis's end, a label at an
// axis's end, two dots on one spot) is kept by drawing fewer points at a
// time, never by choosing other points. A point whose drawing alone breaks
// a rule stands in a drawing of its own. One group where all the points
// keep the rules together, as the drawing always was.
std::vector<TGruppe> gruppen(const TAufgabe &a)
{
    std::vector<size_t> alle(a.Punkte.size());
    for (size_t i = 0; i < alle.size(); ++i)
        alle[i] = i;
    if (a.Art == TAufgabenart::Spurpunkte || waehlen(a).Verstoesse == 0)
        return {{alle, {}, 0}};
    std::vector<TGruppe> g;
    for (const size_t i : alle) {
        bool dazu = false;
        for (TGruppe &vorher : g) {
            if (vorher.Verstoesse > 0)
                continue;
            std::vector<size_t> probe = vorher.Punkte;
            probe.push_back(i);
            if (TGruppe neu = gruppe(a, std::move(probe)); neu.Verstoesse == 0) {
                vorher = std::move(neu);
                dazu = true;
                break;
            }
        }
        if (!dazu)
            g.push_back(gruppe(a, {i}));
    }
    return g;
}

// "Punkt A", "Punkte A und C", "Punkte A, B und D".
QString punktnamen(const TAufgabe &a)
{
    QStringList namen;
    for (const TBlattPunkt &p : a.Punkte)
        namen << QString(p.Name);
    if (namen.size() == 1)
        return QStringLiteral("Punkt ") + namen.front();
    const QString letzter = namen.takeLast();
    return QStringLiteral("Punkte %1 und %2").arg(namen.join(QStringLiteral(", ")), letzter);
}

void zeichnen(TTastblattSeite &seite, const TAufgabe &a, bool punkte, double oben, double massstab,
              const TTastKoordinaten &rahmen)
{
    const QRectF r = TastPunktumfang(rahmen.empty() ? koordinaten(a) : rahmen, massstab);
    const QPointF ursprung(kRand + (kSpalte - r.width()) / 2 - r.left(), oben - r.top());
    seite.Zeichenflaeche = r.translated(ursprung);
    seite.Zeichnung = zeichnung(a, punkte, ursprung, massstab, rahmen);
    if (punkte && a.Art != TAufgabenart::Spurpunkte)
        for (const TBlattPunkt &p : a.Punkte)
            seite.Punktnamen += p.Name;
}

// What a drawing of points breaks of the rules that no drawing of them
// mends, said as the tactile print's legend says it, a line to each rule
// ("Nicht zu vermeiden:" before the first), so that each ink line fits the
// column; then which of its points lie on an axis, where the tick left out
// under them would be; none where it keeps every rule and has no such point.
QStringList hinweise(const TAufgabe &a, double massstab, const TTastKoordinaten &rahmen)
{
    const TTastbildSeite seite = zeichnung(a, true, QPointF(), massstab, rahmen);
    auto name = [&](int i) { return i < 0 ? QStringLiteral("?") : QString(a.Punkte[size_t(i)].Name); };
    TTastNamen namen;
    namen.Punkt = name;
    namen.Linie = [&](int k) { return QStringLiteral("der Weg zu ") + name(seite.Striche[size_t(k)].Punkte[0]); };
    namen.Eigene = a.Punkte.size();
    namen.Marken = QStringLiteral("Buchstaben");
    namen.Marke = QStringLiteral("der Buchstabe");
    namen.AufAchse = [&](int i) {
        const TBlattPunkt &p = a.Punkte[size_t(i)];
        return (p.X == 0) + (p.Y == 0) + (p.Z == 0) == 2;
    };
    // As many sentences to a line as its ink line holds, so that the note
    // takes as little of the page as it can.
    const QFontMetricsF fm(TastDruckschrift(), &TastMetrikGeraet());
    QStringList zeilen;
    for (const QString &satz : TastHinweise(seite, namen)) {
        const QString probe = zeilen.isEmpty() ? satz : zeilen.back() + u' ' + satz;
        // "Nicht zu vermeiden:" always with the first sentence.
        if (!zeilen.isEmpty()
            && (zeilen.back().endsWith(u':') || fm.horizontalAdvance(probe) * 25.4 / TastPdfAufloesung <= kSpalte))
            zeilen.back() = probe;
        else
            zeilen << satz;
    }
    // What a finger meets on an axis, said apart from what can't be helped.
    QStringList aufAchse;
    for (const TBlattPunkt &p : a.Punkte)
        if ((p.X == 0) + (p.Y == 0) + (p.Z == 0) == 2)
            aufAchse << QString(p.Name);
    if (!aufAchse.isEmpty())
        zeilen << TastOhneStrichSatz(aufAchse);
    return zeilen;
}

// The drawing of `a`, and where it is drawn larger than the sheet's scale,
// a line before it that says so; with `kopf`, a line before those that says
// which of the exercise's drawings it is, on the exercise's axes `rahmen`.
// Under a drawing of points, what it cannot help.
std::vector<TStueck> zeichnungStuecke(const TAufgabe &a, bool punkte, const QString &kopf = {},
                                      const TTastKoordinaten &rahmen = {})
{
    TStueck s;
    s.Art = TStueck::Zeichnung;
    s.Aufgabe = std::make_shared<const TAufgabe>(a);
    s.Rahmen = rahmen;
    s.Punkte = punkte;
    s.Massstab = waehlen(a, rahmen).Massstab;
    s.Hoehe = TastPunktumfang(rahmen.empty() ? koordinaten(a) : rahmen, s.Massstab).height();
    std::vector<TStueck> stuecke;
    // One line where both are said, which takes less of the page; a
    // sentence of its own, so the scale is not read as the key's last entry.
    const QString mass = QStringLiteral("1 Einheit = %1 mm, %2").arg(s.Massstab).arg(SchraegeAchseText(s.Massstab));
    if (s.Massstab == TastblattMassstab && !kopf.isEmpty())
        stuecke.push_back(textStueck(kopf));
    else if (!kopf.isEmpty())
        stuecke.push_back(textStueck(kopf + QStringLiteral(". Doppelt so groß: ") + mass));
    else if (s.Massstab != TastblattMassstab)
        stuecke.push_back(textStueck(QStringLiteral("Diese Zeichnung doppelt so groß: ") + mass));
    stuecke.push_back(s);
    if (punkte && a.Art != TAufgabenart::Spurpunkte)
        for (const QString &h : hinweise(a, s.Massstab, rahmen))
            stuecke.push_back(textStueck(h));
    return stuecke;
}

// The drawings of `a`'s points, each group's its own, headed "Zeichnung 1
// von 2: Punkte A, B und D" where there are more than one.
std::vector<std::vector<TStueck>> punktzeichnungen(const TAufgabe &a)
{
    const std::vector<TGruppe> g = gruppen(a);
    if (g.size() == 1)
        return {zeichnungStuecke(a, true)};
    std::vector<std::vector<TStueck>> z;
    for (size_t i = 0; i < g.size(); ++i) {
        const TAufgabe t = teil(a, g[i].Punkte);
        z.push_back(zeichnungStuecke(
            t, true, QStringLiteral("Zeichnung %1 von %2: %3").arg(i + 1).arg(g.size()).arg(punktnamen(t)),
            g[i].Rahmen));
    }
    return z;
}

// ---- The exercises and their solutions -----------------------------------------------

// Shortened for reading by touch; the meaning is the printed sheet's.
QString anleitung(TAufgabenart art)
{
    switch (art) {
    case TAufgabenart::Einzeichnen:
        return QStringLiteral("Stecke die Punkte mit Nadeln oder Klebepunkten ins Koordinatensystem.");
    case TAufgabenart::Ablesen:
        return QStringLiteral("Lies die Koordinaten der Punkte ab. Gestrichelt ist der Weg zum Punkt: Er "
                              "beginnt auf einer Achse und läuft parallel zu den anderen.");
    case TAufgabenart::Spurpunkte:
        return QStringLiteral("Die Ebene E geht durch die Punkte. Berechne ihre Koordinatenform und ihre "
                              "Spurpunkte mit den Achsen.");
    case TAufgabenart::Vektoren:
        break;
    }
    return QStringLiteral("Berechne die Vektoren zwischen den Punkten. Im Koordinatensystem kannst du "
                          "sie stecken.");
}

// "Vektor AB = (3|−2|−5)", or its pattern to fill in: the word, then maths.
TStueck vektorStueck(const TAufgabe &a, const std::pair<int, int> &paar, bool loesung)
{
    const TBlattPunkt &von = a.Punkte[static_cast<size_t>(paar.first)];
    const TBlattPunkt &nach = a.Punkte[static_cast<size_t>(paar.second)];
    const QString wort = QStringLiteral("Vektor ");
    const QString name = wort + QStringLiteral("%1%2 = ").arg(von.Name).arg(nach.Name);
    if (!loesung)
        return matheStueck(name + QStringLiteral("(  |  |  )"), wort.size());
    return matheStueck(name + QStringLiteral("(%1|%2|%3)").arg(BlattZahl(nach.X - von.X), BlattZahl(nach.Y - von.Y),
                                                                BlattZahl(nach.Z - von.Z)),
                       wort.size());
}

// An exercise, its solution or the sheet's title, as the pages take it: a
// head, what every answer needs (the list of points, or the drawing to read
// off), and the answers, each kept whole. Where the answers go on over a
// page, the next begins with `Fortsetzung` and what they need, again.
struct TAbschnitt {
    std::vector<TStueck> Kopf;
    std::vector<TStueck> Bezug;
    std::vector<std::vector<TStueck>> Antworten;
    QString Fortsetzung;
    bool Anschliessen = false; // begins on the page before even where a page of its own holds it whole
    bool Neu = false;          // goes on with the part before on a page of its own, after `Fortsetzung`
};

QStringList punktliste(const TAufgabe &a)
{
    QStringList liste;
    for (const TBlattPunkt &p : a.Punkte)
        liste << BlattPunktText(p);
    return liste;
}

// The exercise; points to read off drawn in more than one drawing, a part
// each, each with its answers.
std::vector<TAbschnitt> aufgabe(const TAufgabe &a, int nummer)
{
    TAbschnitt s;
    s.Fortsetzung = QStringLiteral("Aufgabe %1, Fortsetzung").arg(nummer);
    s.Kopf.push_back(textStueck(QStringLiteral("Aufgabe %1: %2").arg(nummer).arg(AufgabenTitel(a.Art))));
    s.Kopf.push_back(textStueck(anleitung(a.Art)));
    if (a.Art == TAufgabenart::Spurpunkte) {
        s.Bezug.push_back(listenStueck(punktliste(a)));
        s.Antworten.push_back({textStueck(QStringLiteral("E:")), leerzeilen(1)});
        for (const QString &luecke : {QStringLiteral("S₁(  |0|0)"), QStringLiteral("S₂(0|  |0)"),
                                      QStringLiteral("S₃(0|0|  )")})
            s.Antworten.push_back({matheStueck(luecke, 0), leerzeilen(1)});
        s.Antworten.push_back(zeichnungStuecke(a, false));
        return {s};
    }
    if (a.Art == TAufgabenart::Ablesen) {
        std::vector<TAbschnitt> teile;
        for (std::vector<TStueck> &z : punktzeichnungen(a)) {
            if (!teile.empty()) {
                teile.emplace_back();
                teile.back().Fortsetzung = s.Fortsetzung;
                teile.back().Neu = true;
            }
            TAbschnitt &t = teile.empty() ? s : teile.back();
            t.Bezug = std::move(z);
            // Each point's pattern, and a blank line under it for the braille writer.
            for (const TStueck &stueck : t.Bezug)
                if (stueck.Art == TStueck::Zeichnung)
                    for (const TBlattPunkt &p : stueck.Aufgabe->Punkte)
                        t.Antworten.push_back(
                            {matheStueck(QStringLiteral("%1(  |  |  )").arg(p.Name), 0), leerzeilen(1)});
            if (teile.empty())
                teile.push_back(s);
        }
        return teile;
    }
    // One block: the list and the drawing it is pinned into, or the answers
    // worked out from it, then share a page more often.
    s.Bezug.push_back(listenStueck(punktliste(a)));
    // The vectors are worked out from the list, so their answers follow it;
    // the drawing, for pins, comes last.
    for (const auto &paar : a.Vektoren)
        s.Antworten.push_back({vektorStueck(a, paar, false), leerzeilen(1)});
    s.Antworten.push_back(zeichnungStuecke(a, false));
    return {s};
}

TAbschnitt loesung(const TAufgabe &a, int nummer)
{
    TAbschnitt s;
    s.Fortsetzung = QStringLiteral("Lösung zu Aufgabe %1, Fortsetzung").arg(nummer);
    s.Kopf.push_back(textStueck(QStringLiteral("Aufgabe %1: %2").arg(nummer).arg(AufgabenTitel(a.Art))));
    if (a.Art == TAufgabenart::Spurpunkte) {
        const TEbene e = BlattEbene(a);
        // "E:" as a word, the equation as maths.
        s.Antworten.push_back({matheStueck(geschriebeneKoordinatenform(QStringLiteral("E"), e.Form), 3)});
        for (const QString &spur : geschriebeneSpurpunkte(e.Spurpunkte))
            s.Antworten.push_back({matheStueck(spur, 0)});
        // Its line type named as the tactile print names it.
        s.Antworten.push_back(
            zeichnungStuecke(a, true, QStringList{TastStrichpunktiertText(), TastRingText()}.join(QStringLiteral("; "))));
        return s;
    }
    // Where the pins belong can only be shown.
    if (a.Art == TAufgabenart::Einzeichnen)
        for (std::vector<TStueck> &z : punktzeichnungen(a))
            s.Antworten.push_back(std::move(z));
    // A vector, with blanks of its own, a block each.
    if (a.Art == TAufgabenart::Vektoren)
        for (const auto &paar : a.Vektoren)
            s.Antworten.push_back({vektorStueck(a, paar, true)});
    else
        s.Antworten.push_back({listenStueck(punktliste(a))});
    return s;
}

// ---- Setting the pieces onto pages -----------------------------------------------------

void textSetzen(TTastblattSeite &seite, const TStueck &s, double oben)
{
    TTastblattBlock b;
    b.Text = s.Inhalt;
    const double r = BraillePunktDurchmesser / 2;
    for (size_t i = 0; i < s.Zeilen.size(); ++i) {
        TTastbildSchrift z;
        z.Zellen = s.Zeilen[i];
        z.Ort = QPointF(kRand + r, oben + r + static_cast<double>(i) * BrailleZeilenAbstand);
        b.Zeilen.push_back(std::move(z));
    }
    b.Druck = QRectF(kRand, b.Zeilen.back().Rahmen().bottom() + TastAbstand, kSpalte, TastblattDruckHoehe);
    seite.Bloecke.push_back(std::move(b));
}

double hoehe(const std::vector<TStueck> &stuecke)
{
    double h = -kLuecke;
    for (const TStueck &s : stuecke)
        h += s.Hoehe + kLuecke;
    return h;
}

bool mitZeichnung(const std::vector<TStueck> &stuecke)
{
    return std::any_of(stuecke.begin(), stuecke.end(), [](const TStueck &s) { return s.Art == TStueck::Zeichnung; });
}

std::vector<TStueck> und(std::vector<TStueck> a, const std::vector<TStueck> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TSatz
{
public:
    TTastblattPlan plan;

    void neueSeite()
    {
        plan.Seiten.emplace_back();
        y = kRand;
    }

    // A part goes whole onto the page where it fits there, or else onto the
    // next where it fits there whole and this page holds a third of a page
    // already; its head with its first answer and what that needs likewise.
    // Else the head goes here, and each answer, with what it needs, below it
    // where they fit; where the page is full, on the next, after the part's
    // `Fortsetzung` and what they need, again. A page holds one drawing.
    // A page is left with less than a third of it filled only where the next
    // part could not begin on it.
    void setzen(const TAbschnitt &a)
    {
        if (a.Neu) {
            neueSeite();
            stueckSetzen(textStueck(a.Fortsetzung));
        }
        std::vector<TStueck> ganz = und(a.Kopf, a.Bezug);
        for (const std::vector<TStueck> &antwort : a.Antworten)
            ganz = und(ganz, antwort);
        const std::vector<TStueck> anfang =
            a.Antworten.empty() ? ganz : und(und(a.Kopf, a.Bezug), a.Antworten.front());
        // Where not even that fits a page, the head stays with what the answers need.
        const std::vector<TStueck> kopf = und(a.Kopf, a.Bezug);
        if (!a.Anschliessen && !passt(ganz) && gefuellt()
            && (aufNeuer(ganz) || (!passt(anfang) && aufNeuer(anfang))
                || (!a.Bezug.empty() && !passt(kopf) && aufNeuer(kopf))))
            neueSeite();
        // A heading stays with the text under it; a page that holds only
        // them is left short rather than ending on a heading.
        if (!passt(a.Kopf) && aufNeuer(a.Kopf))
            neueSeite();
        for (const TStueck &s : a.Kopf) {
            if (!passt({s}))
                neueSeite();
            stueckSetzen(s);
        }
        // What the answers need stands on this page.
        bool bezug = false;
        // A head that had to begin a page keeps at least the drawing or the
        // list under it, rather than standing alone.
        if (!a.Antworten.empty() && !passt(und(a.Bezug, a.Antworten.front())) && !gefuellt() && passt(a.Bezug)) {
            setzenAb(a.Bezug);
            bezug = true;
        }
        for (const std::vector<TStueck> &antwort : a.Antworten) {
            if (passt(bezug ? antwort : und(a.Bezug, antwort))) {
                setzenAb(bezug ? antwort : und(a.Bezug, antwort));
                bezug = true;
                continue;
            }
            neueSeite();
            // What does not fit a page even alone is set piece by piece; an
            // answer's pattern keeps its blank line under it.
            for (const TStueck &s : und({textStueck(a.Fortsetzung)}, a.Bezug)) {
                if (!passt({s}))
                    neueSeite();
                stueckSetzen(s);
            }
            // Where the drawing leaves no room for the answer, the answer
            // goes on the next page, which says where its drawing is.
            if (!passt(antwort)) {
                const int zeichnungsseite = int(plan.Seiten.size());
                neueSeite();
                stueckSetzen(textStueck(a.Fortsetzung));
                stueckSetzen(textStueck(QStringLiteral("Die Zeichnung dazu steht auf Seite %1.").arg(zeichnungsseite)));
            }
            setzenAb(antwort);
            bezug = true;
        }
    }

private:
    bool passt(const std::vector<TStueck> &stuecke) const
    {
        return y + hoehe(stuecke) <= kUnten && !(hatZeichnung() && mitZeichnung(stuecke));
    }
    bool aufNeuer(const std::vector<TStueck> &stuecke) const { return kRand + hoehe(stuecke) <= kUnten; }
    // A third of the page's room taken.
    bool gefuellt() const { return y - kLuecke - kRand >= (kUnten - kRand) / 3; }

    void setzenAb(const std::vector<TStueck> &stuecke)
    {
        for (const TStueck &s : stuecke)
            stueckSetzen(s);
    }

    void stueckSetzen(const TStueck &s)
    {
        TTastblattSeite &seite = plan.Seiten.back();
        if (s.Art == TStueck::Text)
            textSetzen(seite, s, y);
        else if (s.Art == TStueck::Zeichnung)
            zeichnen(seite, *s.Aufgabe, s.Punkte, y, s.Massstab, s.Rahmen);
        else
            for (int i = 0; i < s.Leer; ++i)
                seite.Schreibzeilen.emplace_back(kRand, y + i * BrailleZeilenAbstand, kSpalte, kZellHoehe);
        y += s.Hoehe + kLuecke;
    }

    double y = kRand;
    bool hatZeichnung() const { return !plan.Seiten.back().Zeichenflaeche.isEmpty(); }
};

} // namespace

TTastblattPlan TastblattPlanen(const TArbeitsblatt &blatt)
{
    TSatz satz;
    satz.neueSeite();
    TAbschnitt titel;
    titel.Kopf = {textStueck(QStringLiteral("Arbeitsblatt: Punkte und Vektoren im Raum")),
                  textStueck(QStringLiteral("Blatt Nr. %1").arg(blatt.Nummer)),
                  textStueck(QStringLiteral("Blattcode: %1").arg(blatt.Code)),
                  textStueck(QStringLiteral("Maßstab: 1 Einheit = %1 mm, ein Strich je Einheit").arg(TastblattMassstab)),
                  textStueck(SchraegeAchseText(TastblattMassstab))};
    satz.setzen(titel);
    int nummer = 0;
    for (const TAufgabe &a : blatt.Aufgaben) {
        std::vector<TAbschnitt> teile = aufgabe(a, ++nummer);
        // The title never stands alone on its page.
        teile.front().Anschliessen = nummer == 1;
        for (const TAbschnitt &s : teile)
            satz.setzen(s);
    }
    if (blatt.Loesungen) {
        satz.neueSeite();
        satz.plan.Loesungsseite = static_cast<int>(satz.plan.Seiten.size()) - 1;
        nummer = 0;
        for (const TAufgabe &a : blatt.Aufgaben) {
            TAbschnitt s = loesung(a, ++nummer);
            // The heading stays with the first solution, never alone on its page.
            if (nummer == 1)
                s.Kopf.insert(s.Kopf.begin(), textStueck(QStringLiteral("Lösungen zu Blatt Nr. %1").arg(blatt.Nummer)));
            satz.setzen(s);
        }
    }
    TTastblattPlan plan = std::move(satz.plan);
    const size_t seiten = plan.Seiten.size();
    for (size_t i = 0; i < seiten; ++i)
        textSetzen(plan.Seiten[i], textStueck(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten)), kFussOben);
    return plan;
}

// ---- Output ------------------------------------------------------------------------

namespace {

void seiteMalen(QPainter &p, const TTastblattSeite &seite, double proMm)
{
    TastseiteMalen(p, seite.Zeichnung, proMm);
    p.save();
    p.scale(proMm, proMm);
    std::vector<const TTastbildSchrift *> zeilen;
    for (const TTastblattBlock &b : seite.Bloecke)
        for (const TTastbildSchrift &z : b.Zeilen)
            zeilen.push_back(&z);
    BraillezeilenMalen(p, zeilen);
    p.restore();

    // Text at the device's own resolution, so that its size in points holds.
    p.setPen(QColor(TastDruckFarbe));
    p.setFont(TastDruckschrift());
    const QFontMetricsF fm(p.font(), p.device());
    for (const TTastblattBlock &b : seite.Bloecke)
        p.drawText(QPointF(b.Druck.left() * proMm, b.Druck.top() * proMm + fm.ascent()), b.Text);
}

} // namespace

void TastblattMalen(QPagedPaintDevice &seiten, const TTastblattPlan &plan)
{
    SeitenMalen(seiten, plan.Seiten.size(), [&](QPainter &p, std::size_t i, double proMm) {
        seiteMalen(p, plan.Seiten[i], proMm);
    }, QStringLiteral("Das tastbare Arbeitsblatt"));
}

void TastblattMalen(QPainter &p, QPagedPaintDevice &seiten, const TTastblattPlan &plan)
{
    SeitenMalen(p, seiten, plan.Seiten.size(),
                [&](QPainter &q, std::size_t i, double proMm) { seiteMalen(q, plan.Seiten[i], proMm); });
}

void TastblattSpeichern(const TArbeitsblatt &blatt, const QString &pfad)
{
    const QString kopf = QStringLiteral("Das tastbare Arbeitsblatt lässt sich nicht als „%1“ speichern.\n")
                             .arg(QDir::toNativeSeparators(pfad));
    // Planned first: without braille nothing is written, not even an empty file.
    const TTastblattPlan plan = TastblattPlanen(blatt);
    // Fine enough that the braille dots keep their standard size.
    PdfSpeichern(pfad, kopf,
                 {QPageLayout::Portrait, TastPdfAufloesung, QStringLiteral("Tastbares Arbeitsblatt Nr. %1").arg(blatt.Nummer)},
                 plan.Seiten.size(),
                 [&](QPainter &p, std::size_t i, double proMm) { seiteMalen(p, plan.Seiten[i], proMm); });
}
