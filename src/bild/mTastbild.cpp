#include "mTastbild.h"

#include "mMathebraille.h"
#include "mSeiten.h"
#include "platform/sysutils.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

// Round steps that the pupil can measure: whole millimetres, half ones below
// five, and below one millimetre the steps 0.5, 0.2, 0.1, 0.05 ...
double abgerundeterMassstab(double s)
{
    if (s >= TastGroessterMassstab)
        return TastGroessterMassstab;
    if (s >= 5)
        return std::floor(s);
    if (s >= 1)
        return std::floor(2 * s) / 2;
    double stufe = 1;
    while (stufe > s && stufe > 1e-12) {
        for (double f : {0.5, 0.4}) { // 1 -> 0.5 -> 0.2 -> 0.1 ...
            stufe *= f;
            if (stufe <= s)
                return stufe;
        }
        stufe *= 0.5;
    }
    return stufe;
}

QString massstabText(double s)
{
    // Written out in decimals, never as a power of ten.
    const int stellen = s >= 1 ? 1 : static_cast<int>(std::ceil(-std::log10(s))) + 1;
    QString n = QString::number(s, 'f', stellen);
    while (n.endsWith(QLatin1Char('0')))
        n.chop(1);
    if (n.endsWith(QLatin1Char('.')))
        n.chop(1);
    n.replace(QLatin1Char('.'), QLatin1Char(','));
    return QStringLiteral("1 Einheit = %1 mm").arg(n);
}

// Splits the cells of a legend entry into lines of at most `breite` cells,
// at blank cells where it can; the lines after the first are indented by two
// cells, as braille writes a run-over line.

// The height of a line of braille, from its dots' top to their bottom.
double zeilenHoehe()
{
    return 2 * BraillePunktAbstand + BraillePunktDurchmesser;
}

double zellenBreite(size_t n)
{
    return static_cast<double>(n) * BrailleZellAbstand - (BrailleZellAbstand - BraillePunktAbstand - BraillePunktDurchmesser);
}

constexpr int PdfAufloesung = TastPdfAufloesung;

const QPaintDevice &metrikGeraet()
{
    return TastMetrikGeraet();
}

// Word-wraps the entries into lines no wider than `breite` millimetres.
QStringList druckUmbrechen(const QStringList &eintraege, double breite)
{
    const QFontMetricsF fm(TastDruckschrift(), &metrikGeraet());
    const double proMm = PdfAufloesung / 25.4;
    QStringList zeilen;
    QString zeile;
    for (const QString &eintrag : eintraege) {
        const QStringList woerter = eintrag.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < woerter.size(); ++i) {
            const QString trenner = zeile.isEmpty() ? QString() : (i == 0 ? QStringLiteral(" · ") : QStringLiteral(" "));
            const QString probe = zeile + trenner + woerter[i];
            if (!zeile.isEmpty() && fm.horizontalAdvance(probe) / proMm > breite) {
                zeilen << zeile;
                zeile = woerter[i];
            } else {
                zeile = probe;
            }
        }
    }
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen;
}

double druckZeilenhoehe()
{
    return QFontMetricsF(TastDruckschrift(), &metrikGeraet()).lineSpacing() * 25.4 / PdfAufloesung;
}

} // namespace

// ---- Planning --------------------------------------------------------------------

namespace {

// What the drawing shows: plotted dots, and arrows and lines between listed
// points, each once and none of zero length.
struct TFiguren {
    std::map<int, const TTastbildPunkt *> nachNr;
    std::vector<const TTastbildPunkt *> punkte;
    std::vector<std::pair<int, int>> pfeile, linien;
    // Where slot `nr`'s dot stands among the drawn ones, -1 where it is not drawn.
    int index(int nr) const
    {
        const auto it = std::find(punkte.begin(), punkte.end(), nachNr.at(nr));
        return it == punkte.end() ? -1 : static_cast<int>(it - punkte.begin());
    }
};

TFiguren figurenWaehlen(const TTastbildInhalt &inhalt)
{
    TFiguren f;
    for (const TTastbildPunkt &p : inhalt.Punkte)
        f.nachNr[p.Nr] = &p;
    for (const TTastbildPunkt &p : inhalt.Punkte)
        if (p.Gezeichnet)
            f.punkte.push_back(&p);
    auto strecken = [&](const std::vector<std::pair<int, int>> &paare) {
        std::set<std::pair<int, int>> schon;
        std::vector<std::pair<int, int>> aus;
        for (const auto &[a, b] : paare) {
            if (!f.nachNr.count(a) || !f.nachNr.count(b) || !schon.insert({a, b}).second)
                continue;
            const TTastbildPunkt &p = *f.nachNr[a], &q = *f.nachNr[b];
            if (p.X != q.X || p.Y != q.Y || p.Z != q.Z)
                aus.emplace_back(a, b);
        }
        return aus;
    };
    f.pfeile = strecken(inhalt.Pfeile);
    f.linien = strecken(inhalt.Linien);
    return f;
}

// The legend's entries, each point's number and line and each vector, as
// texts and in braille; the widest entry, and the width of a legend column
// beside the drawing, in cells.
struct TLegende {
    QStringList eintraege;
    std::vector<TMathezeile> braille;
    size_t breitester = 0;
    size_t zellen = 0;
};

TLegende legendeUebertragen(const TTastbildInhalt &inhalt, const QStringList &hinweise)
{
    TLegende legende;
    // The maths of an entry: a point's coordinates after its name, the whole
    // of a vector's; the notes are words.
    auto eintragen = [&](const QString &eintrag, qsizetype matheAb) {
        legende.eintraege << eintrag;
        legende.braille.push_back(Braillezeile(eintrag, matheAb));
        legende.breitester = std::max(legende.breitester, legende.braille.back().Zellen.size());
    };
    for (const TTastbildPunkt &p : inhalt.Punkte) {
        const QString nr = QString::number(p.Nr) + u' ';
        const qsizetype klammer = p.Zeile.indexOf(u'(');
        eintragen(nr + WahresMinus(p.Zeile), nr.size() + (klammer < 0 ? p.Zeile.size() : klammer));
    }
    for (const TTastbildVektor &v : inhalt.Vektoren)
        eintragen(QStringLiteral("%1 → %2 %3").arg(QString::number(v.Von), QString::number(v.Nach), WahresMinus(v.Komponenten)), 0);
    // A Gerade's or an Ebene's equation after its name is maths; a line the
    // maths braille can't write (a Parameterform's product) stays text.
    for (const QString &r : inhalt.Raumzeilen) {
        const qsizetype doppelpunkt = r.indexOf(QStringLiteral(": "));
        eintragen(r, doppelpunkt < 0 ? r.size() : doppelpunkt + 2);
        // The key to the Spurpunkte's rings after the one to the lines.
        if (r == TastStrichpunktiertText() && !inhalt.Raummarken.empty())
            eintragen(TastRingText(), TastRingText().size());
    }
    for (const QString &h : hinweise)
        eintragen(h, h.size());
    // Below 10 mm a unit the scale's line grows ("1 Einheit = 0,05 mm"):
    // four cells beyond the largest scale's are kept for it; a longer line,
    // as the oblique x axis's, runs over.
    const size_t probe = Brailleschrift(massstabText(10)).size();
    legende.zellen = std::min<size_t>(std::max(legende.breitester, probe + 4), TastLegendeZellen);
    return legende;
}

// Extent in units: the axes reach one unit past everything drawn on both
// sides, and on the positive side past the long tick at five. Their ends
// carry no tick, so that an end is felt as an end. u and v span the
// projected drawing.
struct TUmfang {
    double lo[3] = {-1, -1, -1}, hi[3] = {6, 6, 6};
    double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
};

TUmfang umfangMessen(const TFiguren &f)
{
    TUmfang m;
    std::vector<QPointF> umriss;
    auto umfasse = [&](const TTastbildPunkt &p) {
        const double c[3] = {static_cast<double>(p.X), static_cast<double>(p.Y), static_cast<double>(p.Z)};
        for (int i = 0; i < 3; ++i) {
            m.lo[i] = std::min(m.lo[i], c[i] - 1);
            m.hi[i] = std::max(m.hi[i], c[i] + 1);
        }
        umriss.push_back(Schraegprojektion(c[0], c[1], c[2]));
    };
    for (const TTastbildPunkt *p : f.punkte)
        umfasse(*p);
    for (const auto *paare : {&f.pfeile, &f.linien})
        for (const auto &[a, b] : *paare) {
            umfasse(*f.nachNr.at(a));
            umfasse(*f.nachNr.at(b));
        }
    for (int i = 0; i < 3; ++i)
        for (double t : {m.lo[i], m.hi[i]})
            umriss.push_back(Schraegprojektion(i == 0 ? t : 0, i == 1 ? t : 0, i == 2 ? t : 0));
    for (const QPointF &e : umriss) {
        m.uMin = std::min(m.uMin, e.x());
        m.uMax = std::max(m.uMax, e.x());
        m.vMin = std::min(m.vMin, e.y());
        m.vMax = std::max(m.vMax, e.y());
    }
    return m;
}

// Where the drawing stands on its page and at which scale: the area left of
// `rechts` and above the foot, which holds the ink print `druck` made for the
// scale and, above it, `fuss` millimetres for something else. The scale is
// the largest round one at which the drawing fits.
struct TEinteilung {
    QRectF flaeche;
    double massstab = 0;
    QStringList druckzeilen;
    double druckOben = 0;
};

TEinteilung einteilen(const TUmfang &m, double rechts, double fuss, const std::function<QStringList(double)> &druck)
{
    TEinteilung e;
    // The scale's text changes the ink print's length; two rounds settle it.
    double vermutet = TastGroessterMassstab;
    for (int runde = 0; runde < 3; ++runde) {
        e.druckzeilen = druckUmbrechen(druck(vermutet), TastSeiteBreite - 2 * TastRand);
        e.druckOben = TastSeiteHoehe - TastRand - druckZeilenhoehe() * static_cast<double>(e.druckzeilen.size());
        e.flaeche = QRectF(QPointF(TastRand, TastRand), QPointF(rechts, e.druckOben - TastAbstand - fuss));
        const double su = (e.flaeche.width() - 2 * TastPolster) / (m.uMax - m.uMin);
        const double sv = (e.flaeche.height() - 2 * TastPolster) / (m.vMax - m.vMin);
        e.massstab = abgerundeterMassstab(std::max(0.0, std::min(su, sv)));
        if (e.massstab == vermutet)
            break;
        vermutet = e.massstab;
    }
    return e;
}

// Dots one unit apart keep TastAbstand between them: from 8 mm per unit the
// full size, below that smaller, but never so small that a finger misses one.
double punktDurchmesser(double massstab)
{
    return std::clamp(massstab - TastAbstand, TastKleinsterPunkt, TastPunktDurchmesser);
}

// The projection onto the page at the plan's scale and origin.
struct TAbbildung : TTastAbbildung {
    using TTastAbbildung::operator();
    QPointF operator()(const TTastbildPunkt &p) const
    {
        return (*this)(static_cast<double>(p.X), static_cast<double>(p.Y), static_cast<double>(p.Z));
    }
};

// Connecting lines, dashed; then the vectors: a shaft and an open head, two
// barbs, whose tip stops TastSpitzeAbstand short of the target dot, so that
// a finger tells the head from the dot; then the dots.
void figurenZeichnen(TTastbildSeite &seite, const TFiguren &f, const TAbbildung &abb)
{
    for (const auto &[a, b] : f.linien)
        seite.Striche.push_back({QLineF(abb(*f.nachNr.at(a)), abb(*f.nachNr.at(b))), TastStrichBreite, true,
                                 TTastbildStrich::Verbindung, {f.index(a), f.index(b)}});
    for (const auto &[a, b] : f.pfeile) {
        const QPointF von = abb(*f.nachNr.at(a)), nach = abb(*f.nachNr.at(b));
        const QLineF ganz(von, nach);
        if (ganz.length() < 1e-6)
            continue; // it points straight out of the page: nothing to feel
        const QPointF r = (nach - von) / ganz.length();
        // The round cap reaches half the stroke's width beyond the tip.
        const double vorZiel = TastSpitzeAbstand + TastStrichBreite / 2;
        const QPointF spitze = f.nachNr.at(b)->Gezeichnet ? nach - r * (seite.PunktDurchmesser / 2 + vorZiel) : nach;
        if (QPointF::dotProduct(spitze - von, r) <= 0)
            continue;
        const double laenge = std::min(TastSpitzeLaenge, QLineF(von, spitze).length());
        const QPointF fuss = spitze - r * laenge;
        const QPointF quer(-r.y() * TastSpitzeBreite / 2, r.x() * TastSpitzeBreite / 2);
        const std::array<int, 2> punkte{f.index(a), f.index(b)};
        seite.Striche.push_back({QLineF(von, spitze), TastStrichBreite, false, TTastbildStrich::Vektor, punkte});
        for (const QPointF &seitlich : {quer, -quer})
            seite.Striche.push_back(
                {QLineF(spitze, fuss + seitlich), TastStrichBreite, false, TTastbildStrich::Vektor, punkte});
    }
    for (const TTastbildPunkt *p : f.punkte)
        seite.Punkte.push_back(abb(*p));
}

// x, y, z beyond the axes' ends, then each dot's number, each clear of
// everything drawn.
void markenSetzen(TTastbildSeite &seite, const QRectF &flaeche, const TFiguren &f, const TUmfang &m,
                  const TAbbildung &abb)
{
    const std::array<QPointF, 3> achsEnde = {abb(m.hi[0], 0, 0), abb(0, m.hi[1], 0), abb(0, 0, m.hi[2])};
    const char *namen[3] = {"x", "y", "z"};
    const int richtungAchse[3] = {5, 0, 2}; // below left, right, above
    for (int a = 0; a < 3; ++a) {
        seite.Marken.push_back(TastMarkeSetzen(seite, flaeche, Brailleschrift(QString::fromLatin1(namen[a])),
                                               achsEnde[static_cast<size_t>(a)], TastAchsenBreite / 2,
                                               richtungAchse[a]));
    }
    for (size_t i = 0; i < f.punkte.size(); ++i)
        seite.Marken.push_back(TastMarkeSetzen(seite, flaeche, Brailleschrift(QString::number(f.punkte[i]->Nr)),
                                               abb(*f.punkte[i]), seite.PunktDurchmesser / 2, 0,
                                               static_cast<int>(i), true));
}

// Sets the legend's blocks (an entry and its run-over lines) line by line into
// columns, entries whole; only one longer than a whole column is split.
class TLegendensatz
{
public:
    explicit TLegendensatz(std::vector<std::vector<std::vector<TBraillezelle>>> bloecke) : bloecke(std::move(bloecke)) {}

    bool fertig() const { return naechster >= bloecke.size(); }

    // Fills the column at `links` from `oben` down to `unten`.
    void fuellen(TTastbildSeite &seite, double links, double unten, double oben = TastRand)
    {
        const double r = BraillePunktDurchmesser / 2;
        const size_t zeilen =
            static_cast<size_t>(std::floor((unten - oben - 2 * BraillePunktAbstand - 2 * r) / BrailleZeilenAbstand)) + 1;
        size_t i = 0;
        while (!fertig()) {
            auto &block = bloecke[naechster];
            const size_t rest = block.size() - ab;
            const size_t n = i + rest <= zeilen ? rest : i == 0 ? zeilen : 0;
            if (n == 0)
                break;
            for (size_t k = 0; k < n; ++k) {
                TTastbildSchrift zeile;
                zeile.Zellen = std::move(block[ab + k]);
                zeile.Ort = QPointF(links + r, oben + r + static_cast<double>(i++) * BrailleZeilenAbstand);
                seite.Legende.push_back(std::move(zeile));
            }
            ab += n;
            if (ab < block.size())
                break;
            ++naechster;
            ab = 0;
        }
    }

    // Fills whole pages, in as many columns as a page is wide, until the
    // legend is set, the first of them `erste` with its ink print. Each is
    // numbered at its foot, in braille with the ink line under it, so that a
    // finger knows where it is; each but the legend's first (`fortsetzung`
    // for `erste` too) begins with "Legende, Fortsetzung".
    void seitenFuellen(std::vector<TTastbildSeite> &seiten, TTastbildSeite erste, bool fortsetzung, size_t zellen)
    {
        const double spalte = zellenBreite(zellen) + 2 * BrailleZellAbstand;
        const int spalten = std::max(1, static_cast<int>((TastSeiteBreite - 2 * TastRand + 2 * BrailleZellAbstand) / spalte));
        const double r = BraillePunktDurchmesser / 2;
        const size_t erstesNummer = seiten.size();
        TTastbildSeite seite = std::move(erste);
        while (!fertig()) {
            // The number's ink line first, the rest of the ink print under it.
            seite.Druckzeilen.prepend(QString());
            seite.DruckOben =
                TastSeiteHoehe - TastRand - druckZeilenhoehe() * static_cast<double>(seite.Druckzeilen.size());
            seite.Seitenzahl.Ort = QPointF(TastRand + r, seite.DruckOben - TastAbstand - zeilenHoehe() + r);
            const double unten = seite.Seitenzahl.Rahmen().top() - TastAbstand;
            double oben = TastRand;
            if (fortsetzung) {
                seite.Fortsetzung.Zellen = Brailleschrift(QStringLiteral("Legende, Fortsetzung"));
                seite.Fortsetzung.Ort = QPointF(TastRand + r, TastRand + r);
                oben += BrailleZeilenAbstand;
            }
            for (int k = 0; k < spalten && !fertig(); ++k)
                fuellen(seite, TastRand + k * spalte, unten, oben);
            seiten.push_back(std::move(seite));
            seite = TTastbildSeite();
            fortsetzung = true;
        }
        // The pages are counted now.
        for (size_t i = erstesNummer; i < seiten.size(); ++i) {
            const QString nummer = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten.size());
            seiten[i].Seitenzahl.Zellen = Brailleschrift(nummer);
            seiten[i].Druckzeilen.front() = nummer;
        }
    }

private:
    std::vector<std::vector<std::vector<TBraillezelle>>> bloecke;
    size_t naechster = 0, ab = 0; // the next entry, and its next line
};

std::vector<std::vector<std::vector<TBraillezelle>>> legendenBloecke(const std::vector<std::vector<TBraillezelle>> &vorweg,
                                                                     const TLegende &legende, size_t zellen)
{
    std::vector<std::vector<std::vector<TBraillezelle>>> bloecke;
    for (const auto &z : vorweg)
        bloecke.push_back(BrailleUmbrechen(z, zellen));
    for (const TMathezeile &e : legende.braille)
        bloecke.push_back(MatheUmbrechen(e, zellen));
    return bloecke;
}


// What the lesson's own points and lines break of the rules a finger needs,
// which no placing of labels mends: for the legend, one line to each rule,
// naming each dot, line or arrow once.
QStringList hinweise(const TTastbildSeite &seite, const TFiguren &f)
{
    // Dots past the lesson's points are Spurpunkte, which have no number.
    auto nr = [&](int i) {
        if (i < 0)
            return QStringLiteral("?");
        if (static_cast<size_t>(i) >= f.punkte.size())
            return QStringLiteral("ein Spurpunkt");
        return QString::number(f.punkte[static_cast<size_t>(i)]->Nr);
    };
    auto strecke = [&](int i) {
        const TTastbildStrich &s = seite.Striche[static_cast<size_t>(i)];
        if (s.Art == TTastbildStrich::Raumfigur)
            return QStringLiteral("eine Gerade oder Ebene");
        return s.Art == TTastbildStrich::Vektor ? QStringLiteral("Pfeil %1 → %2").arg(nr(s.Punkte[0]), nr(s.Punkte[1]))
                                               : QStringLiteral("Linie %1 – %2").arg(nr(s.Punkte[0]), nr(s.Punkte[1]));
    };
    return TastHinweise(seite, {nr, strecke, f.punkte.size(), QStringLiteral("Nummern"), QStringLiteral("die Nummer"), {}});
}

// Plans with the notes `vermerkt` in the legend and leaves in `gefunden` the
// notes its drawing needs that the legend still lacks. `frueher`, a plan made
// before at the same scale and room, lends its drawing.
TTastbildPlan planen(const TTastbildInhalt &inhalt, const QStringList &vermerkt, QStringList *gefunden,
                     const TTastbildPlan *frueher = nullptr)
{
    TTastbildPlan plan;
    const TFiguren figuren = figurenWaehlen(inhalt);
    TLegende legende = legendeUebertragen(inhalt, vermerkt);
    const TUmfang umfang = umfangMessen(figuren);

    // The legend stands beside the drawing unless it would cost the drawing
    // its scale; then it follows on pages of its own, and the drawing's page
    // names where it begins.
    const double legendeLinks = TastSeiteBreite - TastRand - zellenBreite(legende.zellen);
    const TEinteilung daneben = einteilen(umfang, legendeLinks - 2 * TastAbstand, 0, [&](double s) {
        return QStringList{QStringLiteral("Tastbild, ") + massstabText(s), SchraegeAchseText(s)} + legende.eintraege;
    });
    std::vector<TBraillezelle> verweis = Brailleschrift(QStringLiteral("Legende auf Seite 2"));
    const double verweisHoehe = zeilenHoehe();
    const TEinteilung allein = einteilen(umfang, TastSeiteBreite - TastRand, verweisHoehe + TastAbstand, [](double s) {
        return QStringList{QStringLiteral("Tastbild, %1, %2, Legende auf Seite 2").arg(massstabText(s), SchraegeAchseText(s))};
    });
    const bool eigeneSeite = allein.massstab > daneben.massstab;
    const TEinteilung &e = eigeneSeite ? allein : daneben;

    const double s = e.massstab;
    plan.Massstab = s;
    plan.Zeichenflaeche = e.flaeche;
    plan.Ursprung = QPointF(e.flaeche.center().x() - s * (umfang.uMin + umfang.uMax) / 2,
                             e.flaeche.center().y() + s * (umfang.vMin + umfang.vMax) / 2);
    plan.Legendenzeilen = QStringList{massstabText(s), SchraegeAchseText(s)} + legende.eintraege;
    const TAbbildung abbildung{{s, plan.Ursprung}};

    TTastbildSeite zeichnung;
    if (frueher && frueher->Massstab == s && frueher->Zeichenflaeche == e.flaeche) {
        const TTastbildSeite &alt = frueher->Seiten.front();
        zeichnung.Striche = alt.Striche;
        zeichnung.Spitzen = alt.Spitzen;
        zeichnung.Punkte = alt.Punkte;
        zeichnung.PunktDurchmesser = alt.PunktDurchmesser;
        zeichnung.Marken = alt.Marken;
        zeichnung.Ringe = alt.Ringe;
    } else {
        zeichnung.PunktDurchmesser = punktDurchmesser(s);
        TastAchsenZeichnen(zeichnung, {umfang.lo[0], umfang.lo[1], umfang.lo[2]},
                           {umfang.hi[0], umfang.hi[1], umfang.hi[2]}, abbildung);
        figurenZeichnen(zeichnung, figuren, abbildung);
        for (const TTastRaumstrich &r : inhalt.Raumstriche)
            if (const auto t = TastRaumKappen(r, umfang.lo, umfang.hi))
                zeichnung.Striche.push_back({QLineF(abbildung(t->first[0], t->first[1], t->first[2]),
                                                    abbildung(t->second[0], t->second[1], t->second[2])),
                                             TastStrichBreite, false, TTastbildStrich::Raumfigur,
                                             {r.Nr[0] ? figuren.index(r.Nr[0]) : -1, r.Nr[1] ? figuren.index(r.Nr[1]) : -1},
                                             true});
        TastLueckenSetzen(zeichnung);
        markenSetzen(zeichnung, e.flaeche, figuren, umfang, abbildung);
        TastRaummarkenSetzen(zeichnung, e.flaeche, inhalt.Raummarken, umfang.lo, umfang.hi, abbildung,
                             [](const TTastbildSeite &seite, const QRectF &flaeche, std::vector<TBraillezelle> zellen,
                                QPointF anker, double radius, int richtung, int punkt) {
                                 return TastMarkeSetzen(seite, flaeche, std::move(zellen), anker, radius, richtung, punkt);
                             },
                             Brailleschrift);
        // The Spurpunkte, after the lesson's own dots, are rings.
        for (size_t i = figuren.punkte.size(); i < zeichnung.Punkte.size(); ++i)
            zeichnung.Ringe.push_back(i);
    }
    zeichnung.Druckzeilen = e.druckzeilen;
    zeichnung.DruckOben = e.druckOben;
    *gefunden = hinweise(zeichnung, figuren);

    const std::vector<TBraillezelle> massstabZellen = Brailleschrift(massstabText(s));
    const std::vector<TBraillezelle> schraegZellen = Brailleschrift(SchraegeAchseText(s));
    if (!eigeneSeite) {
        TLegendensatz satz(legendenBloecke({massstabZellen, schraegZellen}, legende, legende.zellen));
        satz.fuellen(zeichnung, legendeLinks, zeichnung.DruckOben - TastAbstand);
        plan.Seiten.push_back(std::move(zeichnung));
        satz.seitenFuellen(plan.Seiten, TTastbildSeite(), true, legende.zellen);
        return plan;
    }

    // On pages of its own the legend may grow without changing the drawing's
    // page: the notes join it here, and the plan is final.
    if (vermerkt.isEmpty() && !gefunden->isEmpty()) {
        for (const QString &h : std::as_const(*gefunden)) {
            legende.eintraege << h;
            legende.braille.push_back({Brailleschrift(h), 0, 0});
            legende.breitester = std::max(legende.breitester, legende.braille.back().Zellen.size());
        }
        plan.Legendenzeilen << *gefunden;
        gefunden->clear();
    }
    zeichnung.Seitenverweis.Zellen = std::move(verweis);
    zeichnung.Seitenverweis.Ort = QPointF(TastRand + BraillePunktDurchmesser / 2,
                                          e.druckOben - TastAbstand - verweisHoehe + BraillePunktDurchmesser / 2);
    plan.Seiten.push_back(std::move(zeichnung));
    plan.Legendenseite = 1;

    // The legend's pages: a heading, the scale again, the entries; the
    // teacher's ink print of it at the foot of the first.
    const std::vector<TBraillezelle> ueberschrift = Brailleschrift(QStringLiteral("Legende"));
    TTastbildSeite erste;
    erste.Druckzeilen = druckUmbrechen(QStringList{QStringLiteral("Legende, ") + massstabText(s), SchraegeAchseText(s)}
                                           + legende.eintraege,
                                       TastSeiteBreite - 2 * TastRand);
    // The scale is known now: the columns are as wide as the widest line
    // needs, so that as many as fit stand side by side.
    const size_t zellen = std::min<size_t>(std::max({legende.breitester, massstabZellen.size(), ueberschrift.size()}),
                                           TastLegendeZellen);
    TLegendensatz satz(legendenBloecke({ueberschrift, massstabZellen, schraegZellen}, legende, zellen));
    satz.seitenFuellen(plan.Seiten, std::move(erste), false, zellen);
    return plan;
}

} // namespace

TTastbildPlan TastbildPlanen(const TTastbildInhalt &inhalt)
{
    // The notes change the legend and with it, rarely, the scale, which may
    // change what the notes say: planned again until they hold.
    QStringList vermerkt, gefunden;
    TTastbildPlan plan = planen(inhalt, vermerkt, &gefunden);
    for (int runde = 0; runde < 3 && gefunden != vermerkt; ++runde) {
        const double massstab = plan.Massstab;
        const QRectF flaeche = plan.Zeichenflaeche;
        vermerkt = gefunden;
        plan = planen(inhalt, vermerkt, &gefunden, &plan);
        // The same scale and room draw the same drawing, which says the same.
        if (plan.Massstab == massstab && plan.Zeichenflaeche == flaeche)
            break;
    }
    return plan;
}

// ---- Repeats ---------------------------------------------------------------------

TTastbildInhalt OhneWiederholungen(const TTastbildInhalt &inhalt)
{
    TTastbildInhalt einmal;
    einmal.Punkte = inhalt.Punkte;
    einmal.Raumzeilen = inhalt.Raumzeilen;
    einmal.Raumstriche = inhalt.Raumstriche;
    einmal.Raummarken = inhalt.Raummarken;
    auto erste = [](const std::vector<std::pair<int, int>> &paare) {
        std::set<std::pair<int, int>> schon;
        std::vector<std::pair<int, int>> aus;
        for (const auto &paar : paare)
            if (schon.insert(paar).second)
                aus.push_back(paar);
        return aus;
    };
    einmal.Pfeile = erste(inhalt.Pfeile);
    einmal.Linien = erste(inhalt.Linien);
    std::set<std::tuple<int, int, QString>> schon;
    for (const TTastbildVektor &v : inhalt.Vektoren)
        if (schon.insert({v.Von, v.Nach, v.Komponenten}).second)
            einmal.Vektoren.push_back(v);
    return einmal;
}

void TastbildSchreiben(const TTastbildInhalt &inhalt, const QString &pfad)
{
    const TTastbildPlan plan = TastbildPlanen(OhneWiederholungen(inhalt));
    const QString kopf = QStringLiteral("Das Tastbild kann nicht nach „%1“ geschrieben werden.\n")
                             .arg(QDir::toNativeSeparators(pfad));
    PdfSpeichern(pfad, kopf, {QPageLayout::Landscape, PdfAufloesung, QStringLiteral("Tastbild")}, plan.Seiten.size(),
                 [&](QPainter &p, std::size_t i, double proMm) { TastseiteMalen(p, plan.Seiten[i], proMm); });
}
