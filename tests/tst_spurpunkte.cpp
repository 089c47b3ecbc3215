// Worksheets with a plane's Spurpunkte: the plane chosen from the sheet's
// number, its equation and Spurpunkte worked out by hand for a few sheets,
// and the other exercises of a sheet left as they were.

#include "mArbeitsblatt.h"
#include "mBlattcode.h"
#include "mFiguren.h"
#include "mGeometrietext.h"
#include "mRaumgeometrie.h"
#include "mStundendatei.h"
#include "mTastblatt.h"
#include "mTastregeln.h"
#include "platform/sysutils.h"

#include <QtTest>

namespace {

TArbeitsblattOptionen nurSpurpunkte(std::uint32_t nummer, int bereich)
{
    TArbeitsblattOptionen o;
    o.Einzeichnen = o.Ablesen = o.Vektoren = false;
    o.Spurpunkte = true;
    o.Nummer = nummer;
    o.Bereich = bereich;
    return o;
}

} // namespace

class TestSpurpunkte : public QObject
{
    Q_OBJECT
private slots:
    void vonHand_data();
    void vonHand();
    void imBereich_data();
    void imBereich();
    void andereAufgabenBleiben();
    void loesungZeigtEbene();
    void befehlszeile();
    void zumTasten_data();
    void zumTasten();
};

void TestSpurpunkte::vonHand_data()
{
    QTest::addColumn<uint>("nummer");
    QTest::addColumn<int>("bereich");
    QTest::addColumn<QString>("punkte");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("spurpunkte");
    // Each point checked in the equation by hand, the Spurpunkte d/a, d/b, d/c.
    QTest::newRow("7") << 7u << 5 << "A(4|3|1) B(5|1|−2) C(4|2|0)" << "E: x − y + z = 2"
                       << "S₁(2|0|0) S₂(0|−2|0) S₃(0|0|2)";
    QTest::newRow("2026, Halbe und Drittel") << 2026u << 5 << "A(−2|0|3) B(−1|4|1) C(4|−3|0)"
                                            << "E: 2x + y + 3z = 5" << "S₁(5/2|0|0) S₂(0|5|0) S₃(0|0|5/3)";
    QTest::newRow("13, Bereich 1") << 13u << 1 << "A(−1|1|−1) B(1|1|1) C(−1|−1|1)" << "E: x − y − z = −1"
                                   << "S₁(−1|0|0) S₂(0|1|0) S₃(0|0|1)";
    QTest::newRow("500, Bereich 3") << 500u << 3 << "A(1|3|2) B(−2|−1|−1) C(3|1|−3)" << "E: 2x − 3y + 2z = −3"
                                    << "S₁(−3/2|0|0) S₂(0|1|0) S₃(0|0|−3/2)";
}

// The same number gives the same plane, and the solution's equation and
// Spurpunkte are the ones worked out by hand from its points.
void TestSpurpunkte::vonHand()
{
    QFETCH(uint, nummer);
    QFETCH(int, bereich);
    QFETCH(QString, punkte);
    QFETCH(QString, form);
    QFETCH(QString, spurpunkte);
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(nurSpurpunkte(nummer, bereich));
    QCOMPARE(blatt.Aufgaben.size(), size_t(1));
    const TAufgabe &a = blatt.Aufgaben.front();
    QCOMPARE(a.Art, TAufgabenart::Spurpunkte);
    QStringList texte;
    for (const TBlattPunkt &p : a.Punkte)
        texte << BlattPunktText(p);
    QCOMPARE(texte.join(u' '), punkte);
    const TEbene e = BlattEbene(a);
    QCOMPARE(geschriebeneKoordinatenform(QStringLiteral("E"), e.Form), form);
    QCOMPARE(geschriebeneSpurpunkte(e.Spurpunkte).join(u' '), spurpunkte);
    QCOMPARE(ArbeitsblattWaehlen(nurSpurpunkte(nummer, bereich)).Aufgaben.front().Punkte, a.Punkte);
}

void TestSpurpunkte::imBereich_data()
{
    QTest::addColumn<int>("bereich");
    for (int b = 1; b <= ArbeitsblattMaxBereich; ++b)
        QTest::addRow("Bereich %d", b) << b;
}

// Over many numbers: three points within the range, none on an axis, and a
// plane meeting each axis in halves or thirds, one unit or more from the
// origin and within the range, so the Spurdreieck fits the drawing.
void TestSpurpunkte::imBereich()
{
    QFETCH(int, bereich);
    for (std::uint32_t n = 1; n <= 60; ++n) {
        const TAufgabe a = ArbeitsblattWaehlen(nurSpurpunkte(n, bereich)).Aufgaben.front();
        QCOMPARE(a.Punkte.size(), size_t(3));
        for (const TBlattPunkt &p : a.Punkte) {
            QVERIFY(std::max({std::abs(p.X), std::abs(p.Y), std::abs(p.Z)}) <= bereich);
            QVERIFY(int(p.X == 0) + int(p.Y == 0) + int(p.Z == 0) < 2);
        }
        const TEbene e = BlattEbene(a);
        QCOMPARE(e.Art, TEbenenart::Spurdreieck);
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(e.Spurpunkte[i].Art, TSpur::TArt::Punkt);
            const TBruchpunkt &s = e.Spurpunkte[i].Punkt;
            const TBruch wert = i == 0 ? s.X : i == 1 ? s.Y : s.Z;
            const TBruch t = wert.Vorzeichen() < 0 ? -wert : wert;
            QVERIFY(t.Nenner() <= TGanz(3));
            QVERIFY(t >= TBruch(TGanz(1)));
            QVERIFY(t <= TBruch(TGanz(bereich)));
        }
    }
}

// Adding the plane leaves every other exercise's points as they were.
void TestSpurpunkte::andereAufgabenBleiben()
{
    for (const std::uint32_t n : {1u, 77u, 4711u}) {
        TArbeitsblattOptionen o;
        o.Nummer = n;
        const TArbeitsblatt ohne = ArbeitsblattWaehlen(o);
        o.Spurpunkte = true;
        const TArbeitsblatt mit = ArbeitsblattWaehlen(o);
        QCOMPARE(mit.Aufgaben.size(), ohne.Aufgaben.size() + 1);
        for (size_t i = 0; i < ohne.Aufgaben.size(); ++i) {
            QCOMPARE(mit.Aufgaben[i].Punkte, ohne.Aufgaben[i].Punkte);
            QCOMPARE(mit.Aufgaben[i].Vektoren, ohne.Aufgaben[i].Vektoren);
        }
        QCOMPARE(mit.Code, QString(ohne.Code).replace(QStringLiteral("-EAV-"), QStringLiteral("-EAVS-")));
        QCOMPARE(mit.Aufgaben.back().Punkte.front().Name, QChar(u'A' + ArbeitsblattPunktzahl(o) - 3));
    }
}

// The solution opened in the window draws the plane through the exercise's
// points, so its Spurdreieck shows; a plane whose points no longer fit the
// window's slots is left out with them.
void TestSpurpunkte::loesungZeigtEbene()
{
    const QByteArray text = ArbeitsblattAlsStunde(ArbeitsblattWaehlen(nurSpurpunkte(2026, 5)));
    QVERIFY(text.endsWith("\nPunkte zeichnen\nEbene 1 2 3\n"));
    TLektion lektion;
    lektion.Abspielen(StundeLesen(text));
    const TRaumfiguren figuren = Raumfiguren(lektion);
    QCOMPARE(figuren.Ebenen.size(), 1);
    QCOMPARE(geschriebeneKoordinatenform(figuren.Ebenen.front().Name, figuren.Ebenen.front().Ebene.Form),
             QStringLiteral("E: 2x + y + 3z = 5"));

    TArbeitsblattOptionen voll;
    voll.Spurpunkte = true;
    QVERIFY(ArbeitsblattPunktzahl(voll) > MaxPunkte);
    QVERIFY(!ArbeitsblattAlsStunde(ArbeitsblattWaehlen(voll)).contains("\nEbene "));
}

void TestSpurpunkte::befehlszeile()
{
    const TArbeitsblattOptionen o =
        ArbeitsblattOptionenLesen(QStringLiteral("ablesen, spurpunkte"), QString(), QString(), QStringLiteral("9"));
    QVERIFY(o.Spurpunkte && o.Ablesen && !o.Einzeichnen && !o.Vektoren);
    QCOMPARE(BlattCode(o), QStringLiteral("9-AS-4-5"));
    QCOMPARE(BlattCode(BlattCodeLesen(BlattCode(o))), BlattCode(o));
    try {
        ArbeitsblattOptionenLesen(QStringLiteral("spurpunkt"), QString(), QString(), QString());
        QFAIL("angenommen");
    } catch (const EDateifehler &e) {
        QCOMPARE(e.Text(), QStringLiteral("Unbekannte Aufgabe „spurpunkt“: möglich sind einzeichnen, ablesen, "
                                          "vektoren und spurpunkte"));
    }
}

void TestSpurpunkte::zumTasten_data()
{
    QTest::addColumn<uint>("nummer");
    QTest::addColumn<int>("bereich");
    QTest::addColumn<QString>("form");
    QTest::newRow("7") << 7u << 5 << "E: x − y + z = 2";
    QTest::newRow("2026") << 2026u << 5 << "E: 2x + y + 3z = 5";
    QTest::newRow("500, Bereich 3") << 500u << 3 << "E: 2x − 3y + 2z = −3";
    QTest::newRow("27, Bereich 2") << 27u << 2 << QString();
}

// For fingers: the solution gives the equation, and its drawing the
// Spurdreieck as three dash-dotted sides between three labelled dots, keeping
// the rules a finger needs; the exercise's drawing has the axes alone.
// (Within ±1 no plane keeps them: its sides pass the origin too closely.)
void TestSpurpunkte::zumTasten()
{
    QFETCH(uint, nummer);
    QFETCH(int, bereich);
    QFETCH(QString, form);
    TArbeitsblattOptionen o = nurSpurpunkte(nummer, bereich);
    o.Tastbar = true;
    const TTastblattPlan plan = TastblattPlanen(ArbeitsblattWaehlen(o));
    QVERIFY(plan.Loesungsseite > 0);
    int zeichnungen = 0;
    bool gleichung = false;
    for (size_t i = 0; i < plan.Seiten.size(); ++i) {
        const TTastblattSeite &seite = plan.Seiten[i];
        for (const TTastblattBlock &b : seite.Bloecke)
            gleichung = gleichung || (int(i) >= plan.Loesungsseite && b.Text == form) || form.isEmpty();
        if (seite.Zeichenflaeche.isEmpty())
            continue;
        ++zeichnungen;
        const bool loesung = int(i) >= plan.Loesungsseite;
        const TTastbildSeite &z = seite.Zeichnung;
        const auto strichpunktiert = std::count_if(z.Striche.begin(), z.Striche.end(),
                                                   [](const TTastbildStrich &s) { return s.Strichpunktiert; });
        QCOMPARE(strichpunktiert, loesung ? 3 : 0);
        QCOMPARE(z.Punkte.size(), size_t(loesung ? 3 : 0));
        for (const TTastVerstoss &v : TastRegelnMessen(z).Verstoesse)
            QVERIFY2(!TastGrundregel(v.Regel), qPrintable(QString::number(int(v.Regel))));
    }
    QCOMPARE(zeichnungen, 2);
    QVERIFY(gleichung);
}

QTEST_MAIN(TestSpurpunkte)
#include "tst_spurpunkte.moc"
