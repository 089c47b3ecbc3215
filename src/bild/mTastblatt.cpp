#include "mTastblatt.h"

#include "mBildausgabe.h"
#include "platform/sysutils.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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
    const TAufgabe *Aufgabe = nullptr;
    bool Punkte = false; // the drawing shows the points
    bool Bezug = false;  // what the answers after it need: set again where they go on over a page
    int Leer = 0;
    double Hoehe = 0;
};

TStueck textStueck(const QString &inhalt)
{
    TStueck s;
    s.Inhalt = inhalt;
    s.Zeilen = BrailleUmbrechen(Brailleschrift(inhalt), kZellen);
    s.Hoehe = static_cast<double>(s.Zeilen.size() - 1) * BrailleZeilenAbstand + kZellHoehe + TastAbstand
              + TastblattDruckHoehe;
    return s;
}

TStueck leerzeilen(int n)
{
    TStueck s;
    s.Art = TStueck::Leerzeilen;
    s.Leer = n;
    s.Hoehe = n * BrailleZeilenAbstand - (BrailleZeilenAbstand - kZellHoehe);
    return s;
}

TTastKoordinaten koordinaten(const TAufgabe &a)
{
    TTastKoordinaten k;
    for (const TBlattPunkt &p : a.Punkte)
        k.push_back({p.X, p.Y, p.Z});
    return k;
}

TStueck zeichnungStueck(const TAufgabe &a, bool punkte)
{
    TStueck s;
    s.Art = TStueck::Zeichnung;
    s.Aufgabe = &a;
    s.Punkte = punkte;
    s.Hoehe = TastPunktumfang(koordinaten(a)).height();
    return s;
}

// ---- The drawing -------------------------------------------------------------------

void zeichnen(TTastblattSeite &seite, const TAufgabe &a, bool punkte, double oben)
{
    const TTastKoordinaten k = koordinaten(a);
    const QRectF r = TastPunktumfang(k);
    const QPointF ursprung(kRand + (kSpalte - r.width()) / 2 - r.left(), oben - r.top());
    seite.Zeichenflaeche = r.translated(ursprung);
    std::vector<std::vector<TBraillezelle>> namen;
    for (const TBlattPunkt &p : a.Punkte)
        namen.push_back(punkte ? Brailleschrift(QString(p.Name)) : std::vector<TBraillezelle>());
    seite.Zeichnung = TastPunktzeichnung(k, punkte, namen,
                                         {Brailleschrift(QStringLiteral("x")), Brailleschrift(QStringLiteral("y")),
                                          Brailleschrift(QStringLiteral("z"))},
                                         ursprung);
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
    case TAufgabenart::Vektoren:
        break;
    }
    return QStringLiteral("Berechne die Vektoren zwischen den Punkten. Im Koordinatensystem kannst du "
                          "sie stecken.");
}

QString zahl(int wert)
{
    // The minus sign of print, as the printed sheet writes it.
    return wert < 0 ? QStringLiteral("\u2212%1").arg(-wert) : QString::number(wert);
}

QString vektorText(const TAufgabe &a, const std::pair<int, int> &paar, bool loesung)
{
    const TBlattPunkt &von = a.Punkte[static_cast<size_t>(paar.first)];
    const TBlattPunkt &nach = a.Punkte[static_cast<size_t>(paar.second)];
    const QString name = QStringLiteral("Vektor %1%2 = ").arg(von.Name).arg(nach.Name);
    if (!loesung)
        return name + QStringLiteral("(  |  |  )");
    return name + QStringLiteral("(%1|%2|%3)").arg(zahl(nach.X - von.X), zahl(nach.Y - von.Y), zahl(nach.Z - von.Z));
}

std::vector<TStueck> aufgabe(const TAufgabe &a, int nummer)
{
    std::vector<TStueck> s;
    s.push_back(textStueck(QStringLiteral("Aufgabe %1: %2").arg(nummer).arg(AufgabenTitel(a.Art))));
    s.push_back(textStueck(anleitung(a.Art)));
    if (a.Art != TAufgabenart::Ablesen)
        for (const TBlattPunkt &p : a.Punkte) {
            s.push_back(textStueck(BlattPunktText(p)));
            s.back().Bezug = true;
        }
    // Each answer's pattern, and a blank line under it for the braille writer.
    auto antwort = [&](const QString &muster) {
        s.push_back(textStueck(muster));
        s.push_back(leerzeilen(1));
    };
    // The vectors are worked out from the list, so their answers follow it;
    // the drawing, for pins, comes last.
    for (const auto &paar : a.Vektoren)
        antwort(vektorText(a, paar, false));
    s.push_back(zeichnungStueck(a, a.Art == TAufgabenart::Ablesen));
    s.back().Bezug = a.Art == TAufgabenart::Ablesen;
    if (a.Art == TAufgabenart::Ablesen)
        for (const TBlattPunkt &p : a.Punkte)
            antwort(QStringLiteral("%1(  |  |  )").arg(p.Name));
    return s;
}

std::vector<TStueck> loesung(const TAufgabe &a, int nummer)
{
    std::vector<TStueck> s;
    s.push_back(textStueck(QStringLiteral("Aufgabe %1: %2").arg(nummer).arg(AufgabenTitel(a.Art))));
    // Where the pins belong can only be shown.
    if (a.Art == TAufgabenart::Einzeichnen)
        s.push_back(zeichnungStueck(a, true));
    if (a.Art == TAufgabenart::Vektoren)
        for (const auto &paar : a.Vektoren)
            s.push_back(textStueck(vektorText(a, paar, true)));
    else
        for (const TBlattPunkt &p : a.Punkte)
            s.push_back(textStueck(BlattPunktText(p)));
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

class TSatz
{
public:
    TTastblattPlan plan;

    void neueSeite()
    {
        plan.Seiten.emplace_back();
        y = kRand;
    }

    // An exercise goes whole onto a page with room for it and no other
    // drawing; only one that no page holds is split, between its pieces, and
    // the page it goes on to begins with `fortsetzung`, for the finger that
    // starts reading there, followed again by what the answers there need:
    // the drawing to read off, or the list of points.
    void setzen(const std::vector<TStueck> &stuecke, const QString &fortsetzung = {})
    {
        double hoehe = -kLuecke;
        bool zeichnung = false;
        for (const TStueck &s : stuecke) {
            hoehe += s.Hoehe + kLuecke;
            zeichnung = zeichnung || s.Art == TStueck::Zeichnung;
        }
        if (!leer() && (y + hoehe > kUnten || (zeichnung && hatZeichnung())))
            neueSeite();
        std::vector<const TStueck *> bezug;
        for (const TStueck &s : stuecke) {
            if (!leer() && (y + s.Hoehe > kUnten || (s.Art == TStueck::Zeichnung && hatZeichnung()))) {
                neueSeite();
                if (!fortsetzung.isEmpty())
                    stueckSetzen(textStueck(fortsetzung));
                // Only where it leaves room for the piece that needs it.
                double mitBezug = y + s.Hoehe;
                for (const TStueck *b : bezug)
                    mitBezug += b->Hoehe + kLuecke;
                if (mitBezug <= kUnten)
                    for (const TStueck *b : bezug)
                        stueckSetzen(*b);
            }
            stueckSetzen(s);
            if (s.Bezug)
                bezug.push_back(&s);
        }
    }

private:
    void stueckSetzen(const TStueck &s)
    {
        TTastblattSeite &seite = plan.Seiten.back();
        if (s.Art == TStueck::Text)
            textSetzen(seite, s, y);
        else if (s.Art == TStueck::Zeichnung)
            zeichnen(seite, *s.Aufgabe, s.Punkte, y);
        else
            for (int i = 0; i < s.Leer; ++i)
                seite.Schreibzeilen.emplace_back(kRand, y + i * BrailleZeilenAbstand, kSpalte, kZellHoehe);
        y += s.Hoehe + kLuecke;
    }

    double y = kRand;
    bool leer() const { return y <= kRand; }
    bool hatZeichnung() const { return !plan.Seiten.back().Zeichenflaeche.isEmpty(); }
};

} // namespace

TTastblattPlan TastblattPlanen(const TArbeitsblatt &blatt)
{
    TSatz satz;
    satz.neueSeite();
    satz.setzen({textStueck(QStringLiteral("Arbeitsblatt: Punkte und Vektoren im Raum")),
                 textStueck(QStringLiteral("Blatt Nr. %1").arg(blatt.Nummer)),
                 textStueck(QStringLiteral("Maßstab: 1 Einheit = %1 mm, ein Strich je Einheit")
                                .arg(TastblattMassstab)),
                 textStueck(SchraegeAchseText(TastblattMassstab))});
    int nummer = 0;
    for (const TAufgabe &a : blatt.Aufgaben) {
        ++nummer;
        satz.setzen(aufgabe(a, nummer), QStringLiteral("Aufgabe %1, Fortsetzung").arg(nummer));
    }
    if (blatt.Loesungen) {
        satz.neueSeite();
        satz.plan.Loesungsseite = static_cast<int>(satz.plan.Seiten.size()) - 1;
        nummer = 0;
        for (const TAufgabe &a : blatt.Aufgaben) {
            std::vector<TStueck> stuecke = loesung(a, ++nummer);
            // The heading stays with the first solution, never alone on its page.
            if (nummer == 1)
                stuecke.insert(stuecke.begin(), textStueck(QStringLiteral("Lösungen zu Blatt Nr. %1").arg(blatt.Nummer)));
            satz.setzen(stuecke, QStringLiteral("Lösung zu Aufgabe %1, Fortsetzung").arg(nummer));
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

QFont druckSchrift()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(TastDruckPunkte);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void seiteMalen(QPainter &p, const TTastblattSeite &seite, double proMm)
{
    TastseiteMalen(p, seite.Zeichnung, proMm);
    p.save();
    p.scale(proMm, proMm);
    // Braille as raised dots, not a font, so every printer gives the standard size.
    p.setPen(QPen(Qt::black, BraillePunktDurchmesser, Qt::SolidLine, Qt::RoundCap));
    std::vector<QPointF> punkte;
    for (const TTastblattBlock &b : seite.Bloecke)
        for (const TTastbildSchrift &z : b.Zeilen) {
            const std::vector<QPointF> zeile = Braillepunkte(z.Zellen, z.Ort);
            punkte.insert(punkte.end(), zeile.begin(), zeile.end());
        }
    p.drawPoints(punkte.data(), int(punkte.size()));
    p.restore();

    // Text at the device's own resolution, so that its size in points holds.
    p.setPen(Qt::black);
    p.setFont(druckSchrift());
    const QFontMetricsF fm(p.font(), p.device());
    for (const TTastblattBlock &b : seite.Bloecke)
        p.drawText(QPointF(b.Druck.left() * proMm, b.Druck.top() * proMm + fm.ascent()), b.Text);
}

} // namespace

void TastblattMalen(QPagedPaintDevice &seiten, const TTastblattPlan &plan)
{
    QPainter p;
    if (!p.begin(&seiten))
        throw EDateifehler(QStringLiteral("Das tastbare Arbeitsblatt lässt sich nicht ausgeben: das "
                                          "Gerät nimmt keine Seiten an"));
    TastblattMalen(p, seiten, plan);
    p.end();
}

void TastblattMalen(QPainter &p, QPagedPaintDevice &seiten, const TTastblattPlan &plan)
{
    SeitenMalen(p, seiten, plan.Seiten.size(),
                [&](std::size_t i, double proMm) { seiteMalen(p, plan.Seiten[i], proMm); });
}

void TastblattSpeichern(const TArbeitsblatt &blatt, const QString &pfad)
{
    const QString kopf = QStringLiteral("Das tastbare Arbeitsblatt lässt sich nicht als „%1“ speichern.\n")
                             .arg(QDir::toNativeSeparators(pfad));
    // Planned first: without braille nothing is written, not even an empty file.
    const TTastblattPlan plan = TastblattPlanen(blatt);
    AusgabeSpeichern(pfad, kopf, [&](QIODevice *datei) {
        QPdfWriter pdf(datei);
        // Fine enough that the braille dots keep their standard size.
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        pdf.setTitle(QStringLiteral("Tastbares Arbeitsblatt Nr. %1").arg(blatt.Nummer));
        pdf.setCreator(QStringLiteral("Tessomat"));
        TastblattMalen(pdf, plan);
        return true;
    });
}
