// Geraden and Ebenen in the lesson: the lesson file, refusals, undo and
// redo, the list, the words and the picture. Qt Gui, no widget.

#include "mBeschreibung.h"
#include "mBild.h"
#include "mBildausgabe.h"
#include "mTastbild.h"
#include "mFiguren.h"
#include "mLektion.h"
#include "mRaumbild.h"
#include "mStundendatei.h"
#include "platform/sysutils.h"

#include <QtTest>

namespace {

TStunde punkte(std::initializer_list<const char *> texte)
{
    TStunde s;
    for (const char *t : texte) {
        const QStringList xyz = QString::fromLatin1(t).split(u'|');
        s << PunktSchritt(xyz[0], xyz[1], xyz[2]);
    }
    return s << ZeichnenSchritt();
}

// Red, Lime and Yellow on the axes at 6, 4 and 2 (E: 2x + 3y + 6z = 12),
// Blue the origin, Fuchsia (2|2|2).
TStunde achsenpunkte()
{
    return punkte({"6|0|0", "0|4|0", "0|0|2", "0|0|0", "2|2|2"});
}

QByteArray datei(const char *schritte)
{
    return QByteArray("Tessomat-Stunde 1\n"
                      "Punkt 6|0|0\nPunkt 0|4|0\nPunkt 0|0|2\nPunkt 0|0|0\nPunkt 3|0|0\n"
                      "Punkte zeichnen\n")
        + schritte;
}

TColor pixel(TBild &bild, QPointF p)
{
    return fromQColor(bild.Canvas().image().pixelColor(qRound(p.x()), qRound(p.y())));
}

} // namespace

class TestRaumfiguren : public QObject
{
    Q_OBJECT

private slots:
    void fileRoundTrip();
    void refusedLines_data();
    void refusedLines();
    void refusalChangesNothing();
    void undoAndRedo();
    void namesSkipTheBooksOtherLetters();
    void listAndLagen();
    void words();
    void planeIsShadedAndLineCrossesTheImage();
    void svgShadesThePlaneAndTactileLegendNamesIt();
    void tactileLegendNamesASpurpunktBesideAPoint();
};

void TestRaumfiguren::fileRoundTrip()
{
    const QByteArray text = datei("Gerade 1 2\nEbene 1 2 3\nVektor 4 1\nGerade 4 5\nEbene 4 1 2\n");
    const TStunde stunde = StundeLesen(text);
    QCOMPARE(stunde.constLast(), EbeneSchritt(4, 1, 2));
    QCOMPARE(stunde[stunde.size() - 5], GeradeSchritt(1, 2));
    QCOMPARE(StundeSchreiben(stunde), text);
}

void TestRaumfiguren::refusedLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("grund");
    QTest::newRow("identical points") << datei("Gerade 4 4\n") << 8
                                      << QStringLiteral("Keine Gerade: Blue ist zweimal gewählt.");
    QTest::newRow("same values") << (datei("") + "Punkt 6|0|0\nPunkte zeichnen\nGerade 1 6\n") << 10
                                 << QStringLiteral("Keine Gerade: Red und Aqua sind derselbe Punkt.");
    QTest::newRow("three on one line")
        << datei("Ebene 4 1 5\n") << 8
        << QStringLiteral("Keine Ebene: Blue, Red und Fuchsia liegen auf einer Geraden.");
    QTest::newRow("plane given twice")
        << datei("Ebene 1 2 3\nEbene 3 1 2\n") << 9
        << QStringLiteral("Die Ebene E durch Red, Lime und Yellow ist schon eingezeichnet.");
    QTest::newRow("not plotted") << datei("Punkt 1|1|1\nGerade 1 6\n") << 9
                                 << QStringLiteral("Keine Gerade: Aqua ist noch nicht gezeichnet.");
    QTest::newRow("two numbers for a plane")
        << datei("Ebene 1 2\n") << 8
        << QStringLiteral("„Ebene“ braucht drei Punktnummern, durch Leerzeichen getrennt");
    QTest::newRow("no such point") << datei("Gerade 1 9\n") << 8
                                   << QStringLiteral("Einen Punkt 9 gibt es nicht: aufgelistet sind 5 Punkte");
}

void TestRaumfiguren::refusedLines()
{
    QFETCH(QByteArray, text);
    QFETCH(int, zeile);
    QFETCH(QString, grund);
    try {
        StundeLesen(text);
        QFAIL("read");
    } catch (const EDateifehler &f) {
        QCOMPARE(f.Text(), grund);
        QCOMPARE(f.Zeile(), zeile);
    }
}

void TestRaumfiguren::refusalChangesNothing()
{
    TLektion lektion;
    TBild bild(lektion);
    lektion.Abspielen(achsenpunkte() << GeradeSchritt(1, 2));
    const QImage vorher = bild.Canvas().image().copy();
    const QList<TFigur> figuren = lektion.Figuren();
    const TStunde schritte = lektion.Schritte();
    for (const TSchritt &s : {EbeneSchritt(4, 1, 1), EbeneSchritt(4, 5, 5), GeradeSchritt(2, 1),
                              GeradeSchritt(1, 6)}) {
        QVERIFY(!lektion.FigurEintragen(s).isEmpty());
        QVERIFY(!lektion.Erlaubt(s));
    }
    QCOMPARE(lektion.Figuren(), figuren);
    QCOMPARE(lektion.Schritte(), schritte);
    QVERIFY(!lektion.KannRueckgaengig());
    QCOMPARE(bild.Canvas().image(), vorher);
}

void TestRaumfiguren::undoAndRedo()
{
    TLektion lektion;
    TBild bild(lektion);
    lektion.Abspielen(achsenpunkte());
    const QImage leer = bild.Canvas().image().copy();
    QVERIFY(lektion.FigurEintragen(GeradeSchritt(4, 5)).isEmpty());
    const QImage mitGerade = bild.Canvas().image().copy();
    QVERIFY(lektion.FigurEintragen(EbeneSchritt(1, 2, 3)).isEmpty());
    const QImage beide = bild.Canvas().image().copy();
    QVERIFY(mitGerade != leer && beide != mitGerade);
    QCOMPARE(gesprochenerSchritt(lektion, lektion.LetzteHandlung()),
             QStringLiteral("Ebene E durch Red, Lime und Yellow"));

    lektion.Rueckgaengig();
    QCOMPARE(bild.Canvas().image(), mitGerade);
    QCOMPARE(Raumfiguren(lektion).Ebenen.size(), 0);
    lektion.Rueckgaengig();
    QCOMPARE(bild.Canvas().image(), leer);
    QVERIFY(lektion.Figuren().size() == 5);
    lektion.Wiederholen();
    lektion.Wiederholen();
    QCOMPARE(bild.Canvas().image(), beide);
    QCOMPARE(lektion.Schritte().constLast(), EbeneSchritt(1, 2, 3));
    // Drawn again from the steps, as a rebuilt window draws it.
    bild.Nachzeichnen(1.0);
    QCOMPARE(bild.Canvas().image(), beide);
}

void TestRaumfiguren::namesSkipTheBooksOtherLetters()
{
    QStringList geraden, ebenen;
    for (int i = 0; i < 12; ++i) {
        geraden << Geradenname(i);
        ebenen << Ebenenname(i);
    }
    QCOMPARE(geraden.join(u' '), QStringLiteral("g h k l m n p q u v w g2"));
    QCOMPARE(ebenen.join(u' '), QStringLiteral("E F G H K L M N P Q R E2"));
}

void TestRaumfiguren::listAndLagen()
{
    TLektion lektion;
    QVERIFY(Raumliste(lektion).isEmpty());
    lektion.Abspielen(achsenpunkte() << GeradeSchritt(4, 5) << GeradeSchritt(1, 2)
                                     << EbeneSchritt(1, 2, 3));
    const QStringList erwartet = {
        QStringLiteral("g: x⃗ = (0|0|0) + t · (2|2|2)"),
        QStringLiteral("   Spurpunkte: Syz(0|0|0), Sxz(0|0|0), Sxy(0|0|0)"),
        QStringLiteral("h: x⃗ = (6|0|0) + t · (−6|4|0)"),
        QStringLiteral("   Spurpunkte: Syz(0|4|0), Sxz(6|0|0), liegt in der xy-Ebene"),
        QStringLiteral("E: x⃗ = (6|0|0) + r · (−6|4|0) + s · (−6|0|2)"),
        QStringLiteral("   E: 2x + 3y + 6z = 12"),
        QStringLiteral("   Spurpunkte: S₁(6|0|0), S₂(0|4|0), S₃(0|0|2)"),
        QStringLiteral("g und h sind windschief"),
        QStringLiteral("g durchstößt E in D(12/11|12/11|12/11)"),
        QStringLiteral("h liegt in E"),
    };
    QCOMPARE(Raumliste(lektion), erwartet);
}

void TestRaumfiguren::words()
{
    TLektion lektion;
    lektion.Abspielen(achsenpunkte() << GeradeSchritt(4, 5) << EbeneSchritt(1, 2, 3));
    const QStringList figuren = Bildfiguren(lektion);
    QCOMPARE(figuren.constLast(),
             QStringLiteral("Ebene E durch Red, Lime und Yellow: 2 x plus 3 y plus 6 z gleich 12; "
                            "Spurpunkte auf der x-Achse bei 6, auf der y-Achse bei 4, auf der "
                            "z-Achse bei 2; g durchstößt E im Punkt x 12 durch 11, y 12 durch 11, "
                            "z 12 durch 11"));
    QVERIFY2(figuren[figuren.size() - 2].startsWith(
                 QStringLiteral("Gerade g durch Blue und Fuchsia: Vektor x gleich 0, 0, 0 plus t mal 2, 2, 2")),
             qPrintable(figuren[figuren.size() - 2]));
}

void TestRaumfiguren::planeIsShadedAndLineCrossesTheImage()
{
    TLektion lektion;
    TBild bild(lektion);
    lektion.Abspielen(achsenpunkte());
    // Inside the Spurdreieck, off every grid line: white before, the shade after.
    const QPointF innen = Bildort({TBruch(2), TBruch(TGanz(4), TGanz(3)), TBruch(TGanz(2), TGanz(3))});
    QCOMPARE(pixel(bild, innen), clWhite);
    lektion.FigurEintragen(EbeneSchritt(1, 2, 3));
    const QColor schatten = toQColor(kEbenenschatten);
    const QColor weiss(Qt::white);
    auto gemischt = [&](int farbe, int grund) {
        return grund + (farbe - grund) * schatten.alpha() / 255;
    };
    const QColor erwartet(gemischt(schatten.red(), weiss.red()), gemischt(schatten.green(), weiss.green()),
                          gemischt(schatten.blue(), weiss.blue()));
    const QColor ist = toQColor(pixel(bild, innen));
    QVERIFY2(std::abs(ist.red() - erwartet.red()) <= 2 && std::abs(ist.green() - erwartet.green()) <= 2
                 && std::abs(ist.blue() - erwartet.blue()) <= 2,
             qPrintable(ist.name() + u' ' + erwartet.name()));

    // The line through Blue (the origin) and Red runs along the x-axis's
    // screen direction to both edges of the image, far past its points.
    lektion.FigurEintragen(GeradeSchritt(4, 1));
    const auto teil = Bildausschnitt(QPointF(UrsprungX, UrsprungY), QPointF(-10, 10),
                                     QSizeF(kBildGroesse));
    QVERIFY(teil);
    QCOMPARE(teil->first.y(), 0.0);
    QCOMPARE(teil->second.y(), double(kBildGroesse.height()));
    const QPointF nahAmRand = teil->second + QPointF(2, -2);
    QCOMPARE(pixel(bild, nahAmRand), kGeradenfarbe);
}

void TestRaumfiguren::svgShadesThePlaneAndTactileLegendNamesIt()
{
    Bild().Anfangen();
    Bild().zeichnen();
    Lektion().Abspielen(achsenpunkte());
    QVERIFY(!BildAlsSvg().contains("fill-opacity"));
    Lektion().Abspielen(achsenpunkte() << EbeneSchritt(1, 2, 3));
    const QByteArray svg = BildAlsSvg();
    QVERIFY(svg.contains("fill-opacity=\"0.18"));
    QVERIFY(svg.contains(toQColor(kEbenenfarbe).name().toLatin1()));
    const TTastbildInhalt tast = TastbildInhalt();
    QCOMPARE(tast.Raumzeilen.value(0), QStringLiteral("strichpunktiert: Geraden und Ebenen"));
    QCOMPARE(tast.Raumzeilen.value(1), QStringLiteral("E: x = (6|0|0) + r · (−6|4|0) + s · (−6|0|2)"));
    QCOMPARE(tast.Raumzeilen.value(2), QStringLiteral("E: 2x + 3y + 6z = 12"));
    // The tactile drawing: the Spurdreieck's three sides in their own line
    // type, and nothing of the kind in a lesson without lines and planes.
    auto raumstriche = [](const TTastbildInhalt &inhalt) {
        const TTastbildPlan plan = TastbildPlanen(inhalt);
        std::vector<QLineF> striche;
        for (const TTastbildStrich &s : plan.Seiten.front().Striche)
            if (s.Art == TTastbildStrich::Raumfigur && s.Strichpunktiert && !s.Gestrichelt)
                striche.push_back(s.Linie);
        return striche;
    };
    const std::vector<QLineF> seiten = raumstriche(tast);
    QCOMPARE(seiten.size(), std::size_t(3));
    for (const QLineF &l : seiten)
        QVERIFY(l.length() > 10);
    Lektion().Abspielen(achsenpunkte());
    QVERIFY(raumstriche(TastbildInhalt()).empty());
    const std::size_t punkte = TastbildPlanen(TastbildInhalt()).Seiten.front().Punkte.size();
    // The line through Fuchsia and Red meets x = 0 in Syz(0|3|3), a raised
    // dot of its own with its name; its other two Spurpunkte are both Red,
    // whose dot stays the only one there.
    Lektion().Abspielen(achsenpunkte() << GeradeSchritt(5, 1));
    const TTastbildInhalt mitGerade = TastbildInhalt();
    QCOMPARE(mitGerade.Raummarken.size(), std::size_t(3));
    QCOMPARE(mitGerade.Raummarken[0].Name, QStringLiteral("Syz"));
    const TTastbildSeite seite = TastbildPlanen(mitGerade).Seiten.front();
    QCOMPARE(seite.Punkte.size(), punkte + 1);
    QVERIFY(std::any_of(seite.Marken.begin(), seite.Marken.end(),
                        [&](const TTastbildSchrift &m) { return m.Punkt == int(punkte); }));
    // That dot is a ring, and the legend names the shape after the line type.
    QCOMPARE(seite.Ringe, std::vector<std::size_t>{punkte});
    const QStringList legende = TastbildPlanen(mitGerade).Legendenzeilen;
    QCOMPARE(legende.value(legende.indexOf(QStringLiteral("strichpunktiert: Geraden und Ebenen")) + 1),
             QStringLiteral("Ring: Spurpunkt"));
    Lektion().Zuruecksetzen();
}

// The plane through (3|−2|4), (−1|3|1) and (2|2|2) meets the z axis at
// 28/11, whose raised dot stands less than 3 mm from Red's at (0|0|2): the
// legend names the pair, the Spurpunkt by what it is, since it has no number.
void TestRaumfiguren::tactileLegendNamesASpurpunktBesideAPoint()
{
    Lektion().Abspielen(punkte({"0|0|2", "3|-2|4", "-1|3|1", "2|2|2"}) << EbeneSchritt(2, 3, 4));
    const QStringList legende = TastbildPlanen(TastbildInhalt()).Legendenzeilen;
    QVERIFY2(legende.contains(QStringLiteral("Weniger als 3 mm voneinander liegen die Punkte 1 und ein Spurpunkt.")),
             qPrintable(legende.join(u'\n')));
    Lektion().Zuruecksetzen();
}

QTEST_MAIN(TestRaumfiguren)
#include "tst_raumfiguren.moc"
