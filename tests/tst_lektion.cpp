// The lesson as data, without any window: what may be done when, the vector
// components, the steps and the history that undo and redo walk.

#include "mBeschreibung.h"
#include "mLektion.h"
#include "mStundendatei.h"
#include "platform/sysutils.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

// Test tables store their columns by meta type, so the type must be declared before addColumn and
// QFETCH use it.
Q_DECLARE_METATYPE(TSchritt)

namespace {

// Writes the numbers as plain decimal text. Cases about the typed text itself, such as hexadecimal
// or blanks, call PunktSchritt directly.
TSchritt punkt(int x, int y, int z)
{
    return PunktSchritt(QString::number(x), QString::number(y), QString::number(z));
}

// Both numbers are slots counted from 1 in the order in which the points were entered; slot 0 is
// refused.
TSchritt vektor(int von, int nach)
{
    return PaarSchritt(TSchritt::Vektor, von, nach);
}

// The direction is kept: linie(2, 1) is recorded as from 2 to 1.
TSchritt linie(int von, int nach)
{
    return PaarSchritt(TSchritt::Linie, von, nach);
}

// Draws the same figure as a vector step but adds no line to the vector list.
TSchritt pfeil(int von, int nach)
{
    return PaarSchritt(TSchritt::Pfeil, von, nach);
}

// Steps done one after the other on a fresh lesson.
void tun(TLektion &lektion, const TStunde &schritte)
{
    for (const TSchritt &s : schritte)
        lektion.Ausfuehren(s);
}

// The shortest history after which vectors, arrows and lines are allowed: two points entered and
// both plotted. Tests append their own steps to it, and its length of three steps enters several
// expectations.
const TStunde kZweiGezeichnet = {punkt(1, 2, 3), punkt(4, 0, -2), ZeichnenSchritt()};

} // namespace

// Each test builds its own lessons, so no state passes from one test to the next. Expected results
// are either written out or taken from a second lesson that plays the same steps.
class TestLektion : public QObject
{
    Q_OBJECT

private slots:
    void whatMayComeNext_data();
    void whatMayComeNext();
    void coordinateRuleOnce_data();
    void coordinateRuleOnce();
    void componentsAndLines_data();
    void componentsAndLines();
    void stepsAndFigures();
    void pictureInWordsPerLesson();
    void undoIsAllButTheLast();
    void undoBringsAWipedLessonBack();
    void newActionDropsRedoAndOpeningStartsAfresh();
};

void TestLektion::whatMayComeNext_data()
{
    // The steps in `vorher` are played on a fresh lesson, and `schritt` is then asked about
    // without being carried out.
    QTest::addColumn<TStunde>("vorher");
    QTest::addColumn<TSchritt>("schritt");
    QTest::addColumn<bool>("erlaubt");

    // The counter doubles as the x coordinate, so this works while MaxPunkte does not exceed the
    // coordinate limit of 18. The rows below count on a full store of 14 points.
    TStunde voll;
    for (int k = 1; k <= MaxPunkte; ++k)
        voll << punkt(k, 0, 0);

    QTest::newRow("point on an empty lesson") << TStunde() << punkt(1, 2, 3) << true;
    // The limit holds upwards only: 18 is the highest value allowed, while -99 passes.
    QTest::newRow("point up to the limit") << TStunde() << punkt(18, -99, 0) << true;
    QTest::newRow("point over the limit") << TStunde() << punkt(19, 0, 0) << false;
    QTest::newRow("point that is no number")
        << TStunde() << PunktSchritt("1", "x", "3") << false;
    QTest::newRow("fifteenth point") << voll << punkt(1, 1, 1) << false;
    QTest::newRow("plotting with nothing entered") << TStunde() << ZeichnenSchritt() << false;
    QTest::newRow("plotting after a point") << TStunde{punkt(1, 1, 1)} << ZeichnenSchritt() << true;
    // Refused because no point has been added since the last plotting.
    QTest::newRow("plotting twice") << kZweiGezeichnet << ZeichnenSchritt() << false;
    QTest::newRow("vector before plotting")
        << TStunde{punkt(1, 1, 1), punkt(2, 2, 2)} << vektor(1, 2) << false;
    // Two plotted points are required even for a pair that names one point twice; with two
    // plotted, vektor(2, 2) is allowed.
    QTest::newRow("vector with one point plotted")
        << TStunde{punkt(1, 1, 1), ZeichnenSchritt()} << vektor(1, 1) << false;
    QTest::newRow("vector after plotting two") << kZweiGezeichnet << vektor(1, 2) << true;
    QTest::newRow("vector from a point to itself") << kZweiGezeichnet << vektor(2, 2) << true;
    QTest::newRow("vector to a slot not listed") << kZweiGezeichnet << vektor(1, 3) << false;
    QTest::newRow("slot 0") << kZweiGezeichnet << linie(0, 1) << false;
    QTest::newRow("line after plotting") << kZweiGezeichnet << linie(2, 1) << true;
    QTest::newRow("arrow after plotting") << kZweiGezeichnet << pfeil(1, 2) << true;
    // A new point locks lines and vectors until it has been plotted too, even for a pair that is
    // already in the picture.
    QTest::newRow("line after a new point, not plotted")
        << (kZweiGezeichnet + TStunde{punkt(0, 0, 0)}) << linie(1, 2) << false;
    QTest::newRow("vector after vectors") << (kZweiGezeichnet + TStunde{vektor(1, 2), linie(1, 2)})
                                          << vektor(2, 1) << true;
    QTest::newRow("full store plotted, vector to the last")
        << (voll + TStunde{ZeichnenSchritt()}) << vektor(1, 14) << true;
}

// The rules asked for a whole step: the same questions the buttons and the
// lesson reader ask one by one.
void TestLektion::whatMayComeNext()
{
    QFETCH(TStunde, vorher);
    QFETCH(TSchritt, schritt);
    QFETCH(bool, erlaubt);
    TLektion lektion;
    tun(lektion, vorher);
    QCOMPARE(lektion.Erlaubt(schritt), erlaubt);
}

// Needed for the column of verdicts in the next table.
Q_DECLARE_METATYPE(TKoordinate)

void TestLektion::coordinateRuleOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TKoordinate>("urteil");

    QTest::newRow("limit") << "18" << TKoordinate::Erlaubt;
    QTest::newRow("over the limit") << "19" << TKoordinate::ZuGross;
    // The smallest 32-bit integer. There is no lower limit of the lesson's own, so it is allowed.
    QTest::newRow("lowest") << "-2147483648" << TKoordinate::Erlaubt;
    // One more than the largest 32-bit integer, 2147483647. It counts as no number at all, not as
    // a number that is too large.
    QTest::newRow("beyond 32 bits") << "2147483648" << TKoordinate::KeineZahl;
    // $12 is 1 * 16 + 2 = 18, exactly the limit; 0x13 in the next row is 19. Both prefixes are
    // accepted.
    QTest::newRow("hexadecimal 18") << "$12" << TKoordinate::Erlaubt;
    QTest::newRow("hexadecimal 19") << "0x13" << TKoordinate::ZuGross;
    // All 32 bits set read as -1 in a signed integer, which lies below the limit.
    QTest::newRow("pattern read as negative") << "$FFFFFFFF" << TKoordinate::Erlaubt;
    // A blank is tolerated before the number but not after it.
    QTest::newRow("blank before") << " 7" << TKoordinate::Erlaubt;
    QTest::newRow("blank after") << "7 " << TKoordinate::KeineZahl;
    QTest::newRow("decimal comma") << "1,5" << TKoordinate::KeineZahl;
    QTest::newRow("empty") << "" << TKoordinate::KeineZahl;
}

// The rule, the model's check of a point and the lesson reader judge a
// coordinate alike, the reader naming why it refuses.
void TestLektion::coordinateRuleOnce()
{
    QFETCH(QString, text);
    QFETCH(TKoordinate, urteil);

    QCOMPARE(KoordinateBeurteilen(text), urteil);
    // The two other coordinates are valid, so the answer depends on the text under test alone.
    QCOMPARE(TLektion().Erlaubt(PunktSchritt(text, "0", "0")), urteil == TKoordinate::Erlaubt);

    QString grund;
    // A text that the reader accepts throws nothing and leaves `grund` empty, which is what the
    // first case of the switch expects.
    try {
        StundeLesen(QStringLiteral("Tessomat-Stunde 1\nPunkt %1|0|0\n").arg(text).toUtf8());
    } catch (const EDateifehler &fehler) {
        QCOMPARE(fehler.Zeile(), 2);
        grund = fehler.Text();
    }
    switch (urteil) {
    case TKoordinate::Erlaubt:
        QVERIFY2(grund.isEmpty(), qPrintable(grund));
        break;
    case TKoordinate::ZuGross:
        // The message quotes the text as typed: 0x13 appears as "0x13" and not as 19.
        QCOMPARE(grund, QStringLiteral("„%1“ ist größer als 18").arg(text));
        break;
    case TKoordinate::KeineZahl:
        QCOMPARE(grund, QStringLiteral("„%1“ ist kein gültiger Integerwert").arg(text));
        break;
    }
}

void TestLektion::componentsAndLines_data()
{
    QTest::addColumn<QStringList>("von");
    QTest::addColumn<QStringList>("nach");
    QTest::addColumn<QString>("zeile");

    // The points keep their typed text, the blank in " 0" included, while the values are
    // subtracted end minus start: 4 - 1 = 3, 0 - 2 = -2, -2 - 3 = -5.
    QTest::newRow("as typed, values subtracted")
        << QStringList{"1", "2", "3"} << QStringList{"4", " 0", "-2"}
        << QStringLiteral("Red (1|2|3) --> Lime (4| 0|-2)=   (3|-2|-5)");
    // $A is 10 and x0F is 15, so the differences to zero are -10, 0 and -15, written in decimal.
    QTest::newRow("hexadecimal") << QStringList{"$A", "0", "x0F"} << QStringList{"0", "0", "0"}
                                 << QStringLiteral("Red ($A|0|x0F) --> Lime (0|0|0)=   (-10|0|-15)");
    // The difference leaves 32 bits and must not wrap.
    QTest::newRow("lowest against the limit")
        << QStringList{"-2147483648", "18", "0"} << QStringList{"18", "-2147483648", "0"}
        << QStringLiteral("Red (-2147483648|18|0) --> Lime (18|-2147483648|0)=   "
                          "(2147483666|-2147483666|0)");
}

void TestLektion::componentsAndLines()
{
    QFETCH(QStringList, von);
    QFETCH(QStringList, nach);
    QFETCH(QString, zeile);
    TLektion lektion;
    tun(lektion, {PunktSchritt(von[0], von[1], von[2]), PunktSchritt(nach[0], nach[1], nach[2]),
                  ZeichnenSchritt(), vektor(1, 2)});
    QCOMPARE(lektion.Vektoren().size(), 1);
    // Vectors are indexed from 0, unlike the point slots, which count from 1.
    QCOMPARE(lektion.Vektorzeile(0), zeile);
    QCOMPARE(lektion.Vektorliste(), QStringList{zeile});
    const TKomponenten k = lektion.Vektoren()[0].Komponenten;
    const TKomponenten n = lektion.Komponenten(1, 2);
    // Compared as 64-bit values: 18 - (-2147483648) = 2147483666 does not fit into 32 bits. The
    // stored components and those computed on request for the same pair must agree.
    QCOMPARE((QList<qint64>{k.X, k.Y, k.Z}), (QList<qint64>{n.X, n.Y, n.Z}));
}

// Steps, figures and the vector list follow the commands as the window does:
// a vector lists a line and draws, an arrow alone only draws, a figure drawn
// again is kept once, and "Neue Darstellung" forgets all but the file's name
// for the history.
void TestLektion::stepsAndFigures()
{
    TLektion lektion;
    // The arrow repeats the pair of the vector, the line runs the other way, and the last point
    // stays unplotted. That gives seven steps, but just four figures: two points, one arrow and
    // one line.
    const TStunde stunde = kZweiGezeichnet
        + TStunde{vektor(1, 2), pfeil(1, 2), linie(2, 1), punkt(-1, -1, -1)};
    tun(lektion, stunde);
    QCOMPARE(lektion.Schritte(), stunde);
    // Three points are entered but two are plotted, which is why plotting is possible again below
    // and vectors are locked.
    QCOMPARE(lektion.Anzahl(), 3);
    QCOMPARE(lektion.Gezeichnet(), 2);
    QCOMPARE(lektion.Vektoren().size(), 1);
    QCOMPARE(lektion.Figuren(),
             (QList<TFigur>{{TFigur::Punkt, 1, 1}, {TFigur::Punkt, 2, 2}, {TFigur::Pfeil, 1, 2},
                            {TFigur::Linie, 2, 1}}));
    QVERIFY(lektion.PunkteZeichnenMoeglich());
    QVERIFY(!lektion.VektorenMoeglich());
    // The pick is left as the last pair step set it, here linie(2, 1).
    QCOMPARE(lektion.AuswahlNr1(), 2);
    QCOMPARE(lektion.AuswahlNr2(), 1);

    // A pick without its texts draws the arrow but lists nothing; one that
    // is not whole does nothing at all.
    lektion.PunkteZeichnen();
    // Plotting the third point first unlocks the vectors. The pick 2 to 1 keeps its numbers and
    // loses its texts, so the step is recorded as an arrow and not as a vector.
    lektion.AuswahlTexteVergessen();
    QVERIFY(!lektion.VektorDarstellen());
    QCOMPARE(lektion.Schritte().constLast(), pfeil(2, 1));
    lektion.AuswahlErster(3);
    // Counted beforehand, since an attempt with an incomplete pick must not leave a step in the
    // history.
    const qsizetype schritte = lektion.Schritte().size();
    lektion.PunkteVerbinden();
    QCOMPARE(lektion.Schritte().size(), schritte);

    lektion.Neu();
    QVERIFY(lektion.Schritte().isEmpty());
    QVERIFY(lektion.Figuren().isEmpty());
    QCOMPARE(lektion.Anzahl(), 0);
    QCOMPARE(lektion.AuswahlNr1(), 0);
    QVERIFY(!lektion.AuswahlVollstaendig());
}

// After an undo the lesson is what the remaining steps make of a new one,
// pick and plotting state included; redo brings the step back.
void TestLektion::undoIsAllButTheLast()
{
    const TStunde stunde = kZweiGezeichnet + TStunde{vektor(1, 2), linie(2, 1), punkt(5, 5, 5)};
    TLektion lektion;
    tun(lektion, stunde);
    // The spies are created after the lesson has been played, so they count the signals of the
    // undo loop alone.
    QSignalSpy neu(&lektion, &TLektion::neu);
    QSignalSpy zurueck(&lektion, &TLektion::zurueckgenommen);
    // n is the number of steps that must remain. With six steps it runs from 5 down to 0, so the
    // empty lesson is compared too.
    for (qsizetype n = stunde.size() - 1; n >= 0; --n) {
        lektion.Rueckgaengig();
        // Built anew from the first n steps and used as the expected state. A new piece of lesson
        // state should be compared here as well, or undo could leave it behind unnoticed.
        TLektion soll;
        tun(soll, stunde.first(n));
        QCOMPARE(lektion.Schritte(), soll.Schritte());
        QCOMPARE(lektion.Vektorliste(), soll.Vektorliste());
        QCOMPARE(lektion.Figuren(), soll.Figuren());
        QCOMPARE(lektion.Punktliste(), soll.Punktliste());
        QCOMPARE(lektion.PunkteZeichnenMoeglich(), soll.PunkteZeichnenMoeglich());
        QCOMPARE(lektion.VektorenMoeglich(), soll.VektorenMoeglich());
        QCOMPARE((QList<int>{lektion.AuswahlNr1(), lektion.AuswahlNr2()}),
                 (QList<int>{soll.AuswahlNr1(), soll.AuswahlNr2()}));
        QCOMPARE(lektion.AuswahlVollstaendig(), soll.AuswahlVollstaendig());
    }
    // Taken back at once, each: nothing is played again from the start.
    QCOMPARE(zurueck.size(), stunde.size());
    QCOMPARE(neu.size(), 0);
    QVERIFY(!lektion.KannRueckgaengig());
    QVERIFY(lektion.KannWiederholen());
    while (lektion.KannWiederholen())
        lektion.Wiederholen();
    // Redoing until nothing is left must restore the same steps in the same order.
    QCOMPARE(lektion.Schritte(), stunde);
    QCOMPARE(lektion.LetzteHandlung(), stunde.constLast());
}

void TestLektion::undoBringsAWipedLessonBack()
{
    TLektion lektion;
    tun(lektion, kZweiGezeichnet + TStunde{vektor(2, 1)});
    lektion.DateiNennen(QStringLiteral("/tmp/a.tessomat"));
    // Wiping is an action of the history itself: it empties the lesson and its file name, and it
    // can be taken back like a step.
    lektion.Neu();
    QVERIFY(lektion.Datei().isEmpty());
    lektion.Ausfuehren(punkt(7, 7, 7));
    QCOMPARE(lektion.Anzahl(), 1);

    // The first undo removes the new point and leaves the wiped lesson, whose last action is the
    // wipe. The second takes back the wipe and restores all four steps, with the vector list and
    // the plotted state.
    lektion.Rueckgaengig();
    QCOMPARE(lektion.LetzteHandlung(), NeuSchritt());
    QCOMPARE(lektion.Anzahl(), 0);
    lektion.Rueckgaengig();
    QCOMPARE(lektion.Schritte(), kZweiGezeichnet + TStunde{vektor(2, 1)});
    QCOMPARE(lektion.Vektorliste().size(), 1);
    QVERIFY(lektion.VektorenMoeglich());
}

void TestLektion::newActionDropsRedoAndOpeningStartsAfresh()
{
    TLektion lektion;
    QSignalSpy verlauf(&lektion, &TLektion::verlaufGeaendert);
    tun(lektion, kZweiGezeichnet);
    // One signal or more for each of the three steps; the exact number is left open.
    QVERIFY(verlauf.size() >= 3);
    lektion.Rueckgaengig();
    QVERIFY(lektion.KannWiederholen());
    // Cancelling the point dialog is no step: redo stays.
    lektion.VektorenAus();
    QVERIFY(lektion.KannWiederholen());
    // The undo took back the plotting and kept both points, so this is the third point. It
    // replaces the plotting that could have been redone.
    lektion.Ausfuehren(punkt(9, 9, 9));
    QVERIFY(!lektion.KannWiederholen());
    QCOMPARE(lektion.Anzahl(), 3);

    // Replaces the lesson and starts a new history: the three steps are there, but none of them
    // can be undone.
    lektion.Abspielen(kZweiGezeichnet);
    QCOMPARE(lektion.Schritte(), kZweiGezeichnet);
    QVERIFY(!lektion.KannRueckgaengig());
    QVERIFY(!lektion.KannWiederholen());
    // Undo never goes below the opened lesson.
    lektion.Ausfuehren(linie(1, 2));
    // Takes back the line added after opening, and with that the floor is reached.
    lektion.Rueckgaengig();
    QCOMPARE(lektion.Schritte(), kZweiGezeichnet);
    QVERIFY(!lektion.KannRueckgaengig());
}

// Each lesson is worded from its own figures, also when two are worded in
// turn, and a point after "Neue Darstellung" with its new values.
void TestLektion::pictureInWordsPerLesson()
{
    // The fixed opening of each description; the figures of the lesson follow it.
    const QString achsen = QStringLiteral(
        "Koordinatensystem mit x-, y- und z-Achse: y nach rechts, z nach oben, x schräg nach "
        "links unten. Eingezeichnet: ");
    TLektion a, b;
    // In both lessons the first point is called Red, so a mix-up would show in the coordinates.
    tun(a, {punkt(1, 2, 3), ZeichnenSchritt()});
    tun(b, {punkt(4, 0, -2), ZeichnenSchritt()});
    QCOMPARE(Bildbeschreibung(a), achsen + QStringLiteral("Punkt Red: x 1, y 2, z 3."));
    // A negative coordinate is worded with "minus" and not with a sign.
    QCOMPARE(Bildbeschreibung(b), achsen + QStringLiteral("Punkt Red: x 4, y 0, z minus 2."));
    // After the wipe the new point takes the first slot and its name again, but must be worded
    // with 5, 6, 7 and not with the old 1, 2, 3.
    tun(a, {NeuSchritt(), punkt(5, 6, 7), ZeichnenSchritt()});
    QCOMPARE(Bildbeschreibung(a), achsen + QStringLiteral("Punkt Red: x 5, y 6, z 7."));
    // A vector from a point to itself has three zero components. Lesson b still answers from its
    // own point after a has changed.
    QCOMPARE(gesprochenerVektor(b, 1, 1), QStringLiteral("Vektor von Red nach Red: 0, 0, 0"));
}

// Starts a QCoreApplication without any window system, so nothing tested here may need a widget.
QTEST_GUILESS_MAIN(TestLektion)
#include "tst_lektion.moc"
