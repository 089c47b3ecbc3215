// The tactile print: braille as liblouis writes it, the size of its cells,
// a page in black and white only, labels clear of every line, the scale, the
// legend beside the drawing or on pages of its own.

#include "mMathebraille.h"
#include "mTastbild.h"
#include "mTessomat.h"
#include "platform/sysutils.h"
#include "werkzeuge.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>

Q_DECLARE_METATYPE(TTastbildInhalt)

namespace {

TTastbildPunkt punkt(int nr, qint64 x, qint64 y, qint64 z)
{
    TTastbildPunkt p;
    p.Nr = nr;
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.Zeile = QStringLiteral("%1 (%2|%3|%4)").arg(QString::fromUtf8(Farbtabelle[static_cast<size_t>(nr)].Name))
                  .arg(x).arg(y).arg(z);
    return p;
}

TTastbildInhalt stunde(const std::vector<std::array<qint64, 3>> &koordinaten)
{
    TTastbildInhalt s;
    int nr = 0;
    for (const auto &k : koordinaten)
        s.Punkte.push_back(punkt(++nr, k[0], k[1], k[2]));
    return s;
}

// Fourteen points within two units of each other, every one joined to the
// next by a vector, and a few connecting lines across.
TTastbildInhalt gedraengt()
{
    TTastbildInhalt s = stunde({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 0, 2},
                                {0, 1, 2}, {0, 2, 2}, {1, 0, 0}, {1, 1, 1}, {1, 2, 2}, {2, 1, 0}, {2, 2, 1}});
    for (int k = 1; k < 14; ++k) {
        s.Pfeile.emplace_back(k, k + 1);
        s.Vektoren.push_back({k, k + 1, QStringLiteral("(0|1|0)")});
    }
    s.Linien = {{1, 14}, {2, 12}, {4, 9}};
    return s;
}

// Fourteen points spread over the axes, all plotted, twenty vectors with
// their arrows and a few connecting lines: a lesson the legend of which is
// too long to stand beside the drawing at the largest scale.
TTastbildInhalt volleStunde()
{
    std::vector<std::array<qint64, 3>> koordinaten;
    for (int k = 1; k <= MaxPunkte; ++k)
        koordinaten.push_back({k % 5 - 2, k - 7, k % 7 - 3});
    TTastbildInhalt s = stunde(koordinaten);
    auto vektor = [&](int a, int b) {
        const TTastbildPunkt &p = s.Punkte[static_cast<size_t>(a - 1)], &q = s.Punkte[static_cast<size_t>(b - 1)];
        s.Vektoren.push_back({a, b, QStringLiteral("(%1|%2|%3)").arg(q.X - p.X).arg(q.Y - p.Y).arg(q.Z - p.Z)});
        s.Pfeile.emplace_back(a, b);
    };
    for (int k = 1; k < MaxPunkte; ++k)
        vektor(k, k + 1);
    for (int k = 1; k <= 7; ++k)
        vektor(k, k + 7);
    s.Linien = {{1, 14}, {2, 13}, {3, 12}};
    return s;
}

std::vector<TBraillezelle> braille(const QString &text)
{
    try {
        return Brailleschrift(text);
    } catch (const EDateifehler &fehler) {
        qFatal("%s", qPrintable(fehler.Text()));
    }
}

// Lines read one after the other as one text: a blank cell between them,
// and runs of blanks (a run-over line's indent) read as one.
std::vector<TBraillezelle> gelesen(const std::vector<std::vector<TBraillezelle>> &zeilen)
{
    std::vector<TBraillezelle> text;
    for (const auto &zeile : zeilen) {
        for (TBraillezelle z : zeile)
            if (z != 0 || (!text.empty() && text.back() != 0))
                text.push_back(z);
        if (!text.empty() && text.back() != 0)
            text.push_back(0);
    }
    return text;
}

// A legend entry's braille: liblouis's for the words, the maths in
// mathematics braille, announced and ended after words: a point's
// coordinates after its number and name, a vector entry whole.
std::vector<TBraillezelle> legendenbraille(const QString &zeile)
{
    const QRegularExpressionMatch punkt = QRegularExpression(QStringLiteral("^(\\d+ \\S+) (\\(.*)$")).match(zeile);
    if (QRegularExpression(QStringLiteral("^\\d+ → ")).match(zeile).hasMatch())
        return Mathebraille(zeile).value();
    if (!punkt.hasMatch())
        return braille(zeile);
    std::vector<TBraillezelle> z = braille(punkt.captured(1));
    z.push_back(0);
    z.insert(z.end(), MatheAnfang.begin(), MatheAnfang.end());
    const std::vector<TBraillezelle> mathe = Mathebraille(punkt.captured(2)).value();
    z.insert(z.end(), mathe.begin(), mathe.end());
    z.insert(z.end(), MatheEnde.begin(), MatheEnde.end());
    return z;
}

// Run-over lines without the sign that ends a broken line of maths: dot 6
// stands for a blank, dot 4 joins two signs.
std::vector<std::vector<TBraillezelle>> ohneUmbruchzeichen(std::vector<std::vector<TBraillezelle>> zeilen)
{
    for (size_t k = 0; k + 1 < zeilen.size(); ++k) {
        std::vector<TBraillezelle> &z = zeilen[k];
        const std::vector<TBraillezelle> &n = zeilen[k + 1];
        if (z.empty() || n.size() < 2 || n[0] != 0 || n[1] != 0 || (z.back() != 0x20 && z.back() != 0x08))
            continue;
        const bool zwischen = z.back() == 0x08;
        z.pop_back();
        if (zwischen) {
            z.insert(z.end(), n.begin() + 2, n.end());
            zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(k + 1));
            --k;
        }
    }
    return zeilen;
}

// The page as pdftoppm renders it without smoothing, ten pixels a millimetre.
QImage gerendert(const QString &pdf, int seite = 1)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-aa"),
                                         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                         QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                         QString::number(seite), QStringLiteral("-png"), pdf,
                                         pdf + QStringLiteral(".seite")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QDir ordner = QFileInfo(pdf).dir();
    const QStringList bilder = ordner.entryList({QFileInfo(pdf).fileName() + QStringLiteral(".seite*.png")});
    return bilder.isEmpty() ? QImage() : QImage(ordner.filePath(bilder.first())).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestTastbild : public QObject
{
    Q_OBJECT

private slots:
    void brailleWieLiblouis_data();
    void brailleWieLiblouis();
    void braillezeile_data();
    void braillezeile();
    void zellengeometrie();
    void nurSchwarzAufWeiss();
    void beschriftungenHaltenAbstand();
    void massstab_data();
    void massstab();
    void legende_data();
    void legende();
    void tastregeln_data();
    void tastregeln();
    void unschreibbaresZielHinterlaesstNichts();
};

void TestTastbild::brailleWieLiblouis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("festgelegt"); // where given, the braille a reader expects
    QTest::newRow("slot number") << "1" << "⠼⠁";
    QTest::newRow("two digits") << "14" << "⠼⠁⠙";
    QTest::newRow("axis") << "z" << "⠵";
    QTest::newRow("scale") << "1 Einheit = 10 mm" << "";
    QTest::newRow("scale below 1 mm") << "1 Einheit = 0,5 mm" << "";
    QTest::newRow("oblique x axis") << "schräge x-Achse: 1 Einheit = 7,1 mm" << "";
    QTest::newRow("point line") << "3 Yellow (1|-2|18)" << "";
    QTest::newRow("typed as hex") << "12 Fuchsia ($1F|-0|+7)" << "";
    QTest::newRow("vector") << "1 → 2 (3|-2|-5)" << "";
    QTest::newRow("umlauts") << "Größe ändern" << "";
}

void TestTastbild::brailleWieLiblouis()
{
    QFETCH(QString, text);
    QFETCH(QString, festgelegt);
    const std::vector<TBraillezelle> zellen = Brailleschrift(text);
    QString unsere;
    for (TBraillezelle z : zellen)
        unsere += QChar(0x2800 + z);
    if (!festgelegt.isEmpty())
        QCOMPARE(unsere, festgelegt);
    NICHT_UNTER_WINDOWS(OHNE_LOU_TRANSLATE);

    // liblouis's own command-line translator, through its Unicode braille display table.
    QProcess lou;
    lou.start(QStringLiteral("lou_translate"),
              {QStringLiteral("--forward"), QStringLiteral("unicode.dis,") + QString::fromLatin1(BrailleTabelle)});
    QVERIFY(lou.waitForStarted());
    lou.write(text.toUtf8() + '\n');
    lou.closeWriteChannel();
    QVERIFY(lou.waitForFinished());
    QCOMPARE(unsere, QString::fromUtf8(lou.readAllStandardOutput()).trimmed());
}

void TestTastbild::braillezeile_data()
{
    QTest::addColumn<QString>("ink");
    QTest::addColumn<int>("matheAb");
    QTest::addColumn<QString>("worte");  // what goes to liblouis, none for maths alone
    QTest::addColumn<QString>("mathe");  // the maths' cells, none for a line of words
    QTest::newRow("vector") << "Vektor AB = (3|−2|−5)" << 7 << "Vektor" << "⠘⠁⠃⠀⠶⠣⠼⠉⠈⠇⠤⠼⠃⠈⠇⠤⠼⠑⠜";
    QTest::newRow("legend point") << "3 Yellow (1|−2|18)" << 9 << "3 Yellow" << "⠣⠼⠁⠈⠇⠤⠼⠃⠈⠇⠼⠁⠓⠜";
    QTest::newRow("answer") << "D(  |  |  )" << 0 << "" << "⠘⠙⠣⠀⠀⠈⠇⠀⠀⠈⠇⠀⠀⠜";
    // A coordinate typed in hexadecimal is no maths: the line stays words.
    QTest::newRow("typed as hex") << "12 Fuchsia ($1F|−0|+7)" << 11 << "12 Fuchsia ($1F|−0|+7)" << "";
    QTest::newRow("note") << "Nicht zu vermeiden:" << 19 << "Nicht zu vermeiden:" << "";
}

// Words through liblouis, maths in mathematics braille after them, announced
// and ended; a line of maths alone bare.
void TestTastbild::braillezeile()
{
    QFETCH(QString, ink);
    QFETCH(int, matheAb);
    QFETCH(QString, worte);
    QFETCH(QString, mathe);
    std::vector<TBraillezelle> erwartet = worte.isEmpty() ? std::vector<TBraillezelle>() : braille(worte);
    if (!mathe.isEmpty() && !worte.isEmpty()) {
        erwartet.push_back(0);
        erwartet.insert(erwartet.end(), MatheAnfang.begin(), MatheAnfang.end());
    }
    for (const QChar c : mathe)
        erwartet.push_back(static_cast<TBraillezelle>(c.unicode() - 0x2800));
    if (!mathe.isEmpty() && !worte.isEmpty())
        erwartet.insert(erwartet.end(), MatheEnde.begin(), MatheEnde.end());
    const TMathezeile zeile = Braillezeile(ink, matheAb);
    QCOMPARE(Braillezeichen(zeile.Zellen), Braillezeichen(erwartet));
    QCOMPARE(zeile.MatheBis, mathe.isEmpty() ? size_t(0) : erwartet.size());
}

void TestTastbild::zellengeometrie()
{
    // The number sign (dots 3 4 5 6) and "a" (dot 1): 2.5 mm between the
    // dots of a cell, 6 mm from cell to cell.
    const std::vector<TBraillezelle> zellen = {0x3C, 0x01};
    const std::vector<QPointF> punkte = Braillepunkte(zellen, QPointF(10, 20));
    const std::vector<QPointF> erwartet = {{10, 25}, {12.5, 20}, {12.5, 22.5}, {12.5, 25}, {16, 20}};
    QCOMPARE(punkte, erwartet);

    // A full cell covers 2.5 x 5 mm between dot centres plus one dot; a blank
    // cell takes its room but raises nothing.
    QCOMPARE(Braillepunkte({0x3F}, QPointF()).size(), size_t(6));
    QVERIFY(Braillepunkte({0x00, 0x00}, QPointF()).empty());
    TTastbildSchrift s;
    s.Zellen = zellen;
    s.Ort = QPointF(10, 20);
    QCOMPARE(s.Rahmen(), QRectF(9.25, 19.25, 6 + 2.5 + 1.5, 5 + 1.5));

    // On the page a braille dot is a filled circle of 1.5 mm: 15 pixels at ten a millimetre.
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("leer.pdf"));
    TastbildSchreiben(TTastbildInhalt(), pdf);
    const TTastbildPlan plan = TastbildPlanen(TTastbildInhalt());
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf);
    QVERIFY(!bild.isNull());
    const QPointF m = Braillepunkte(plan.Seiten[0].Legende[0].Zellen, plan.Seiten[0].Legende[0].Ort).front();
    const int cx = qRound(m.x() * 10), cy = qRound(m.y() * 10);
    int breite = 0;
    for (int x = cx - 12; x <= cx + 12; ++x)
        breite += bild.pixel(x, cy) == qRgb(0, 0, 0);
    QVERIFY2(qAbs(breite - 15) <= 1, qPrintable(QString::number(breite)));
}

void TestTastbild::nurSchwarzAufWeiss()
{
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("tastbild.pdf"));
    TastbildSchreiben(gedraengt(), pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf);
    QVERIFY(!bild.isNull());
    QVERIFY(qAbs(bild.width() - 2970) <= 1 && qAbs(bild.height() - 2100) <= 1); // A4 landscape
    // Raised in black, the teacher's ink in its grey and only at the foot,
    // below everything raised, so that it stays flat on swell paper.
    const double druckOben = TastbildPlanen(gedraengt()).Seiten.front().DruckOben * 10;
    qint64 schwarz = 0, grau = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = zeile[x] & 0xFFFFFF;
            const bool imDruck = y >= druckOben - 1;
            if (c != 0xFFFFFF && !(c == 0x000000 && !imDruck) && !(c == (TastDruckFarbe & 0xFFFFFF) && imDruck))
                QFAIL(qPrintable(QStringLiteral("Farbe %1 bei (%2, %3)").arg(c, 6, 16, QLatin1Char('0')).arg(x).arg(y)));
            schwarz += c == 0;
            grau += c != 0 && c != 0xFFFFFF;
        }
    }
    QVERIFY(schwarz > 10000);
    QVERIFY(grau > 1000);

    // The teacher's ink print carries the same legend.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString druck = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(druck.contains(QStringLiteral("1 Einheit = ")), qPrintable(druck));
    QVERIFY2(druck.contains(QStringLiteral("14 Silver (2|2|1)")), qPrintable(druck));
    QVERIFY2(druck.contains(QStringLiteral("13 → 14 (0|1|0)")), qPrintable(druck));
}

void TestTastbild::beschriftungenHaltenAbstand()
{
    const TTastbildInhalt s = gedraengt();
    const TTastbildPlan plan = TastbildPlanen(s);
    const TTastbildSeite &seite = plan.Seiten[0];
    QCOMPARE(seite.Marken.size(), size_t(3 + 14)); // x, y, z and every slot

    // On the rendered page, the band from just outside each label to 3 mm
    // away holds no ink at all: no line, dot, head or other label.
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("tastbild.pdf"));
    TastbildSchreiben(s, pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf);
    QVERIFY(!bild.isNull());
    for (const TTastbildSchrift &marke : seite.Marken) {
        const QRectF innen = marke.Rahmen().adjusted(-0.2, -0.2, 0.2, 0.2);
        const QRectF aussen = marke.Rahmen().adjusted(-2.9, -2.9, 2.9, 2.9);
        QVERIFY(plan.Zeichenflaeche.contains(marke.Rahmen()));
        for (int y = qFloor(aussen.top() * 10); y <= qCeil(aussen.bottom() * 10); ++y)
            for (int x = qFloor(aussen.left() * 10); x <= qCeil(aussen.right() * 10); ++x) {
                const QPointF mm((x + 0.5) / 10, (y + 0.5) / 10);
                if (innen.contains(mm) || !aussen.contains(mm))
                    continue;
                // Within 3 mm means within the rounded band, not its corners,
                // measured from the frame itself, so that the rasteriser's
                // tenth of a millimetre counts alike on a side and at a corner.
                const QRectF r = marke.Rahmen();
                const double dx = std::max({r.left() - mm.x(), 0.0, mm.x() - r.right()});
                const double dy = std::max({r.top() - mm.y(), 0.0, mm.y() - r.bottom()});
                if (std::hypot(dx, dy) > 2.85)
                    continue;
                if (bild.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("Tinte %1 mm neben der Marke bei (%2, %3) mm")
                                         .arg(std::hypot(dx, dy)).arg(mm.x()).arg(mm.y())));
            }
    }
}

void TestTastbild::massstab_data()
{
    QTest::addColumn<TTastbildInhalt>("inhalt");
    QTest::addColumn<double>("erwartet"); // 0: a step below the largest that fits; -1: below one millimetre
    QTest::newRow("nothing to draw") << TTastbildInhalt() << 10.0;
    QTest::newRow("small") << stunde({{1, 2, 3}, {0, 3, 1}, {2, 0, 2}}) << 10.0;
    TTastbildInhalt weit = stunde({{-18, 18, -18}, {18, -18, 18}, {0, 18, 18}, {18, 0, -18}});
    weit.Pfeile = {{1, 2}};
    weit.Linien = {{3, 4}};
    QTest::newRow("spread out") << weit << 0.0;
    // The point dialog bounds coordinates from above only.
    QTest::newRow("far off") << [] {
        TTastbildInhalt s = stunde({{1, 1, 1}, {-2147483648LL, -2147483648LL, -2147483648LL}});
        s.Pfeile = {{1, 2}};
        return s;
    }() << -1.0;
    QTest::newRow("only listed, not plotted") << [] {
        TTastbildInhalt s = stunde({{1, 1, 1}, {-18, -18, -18}});
        s.Punkte[1].Gezeichnet = false;
        return s;
    }() << 10.0;
}

void TestTastbild::massstab()
{
    QFETCH(TTastbildInhalt, inhalt);
    QFETCH(double, erwartet);
    const TTastbildPlan plan = TastbildPlanen(inhalt);
    const double s = plan.Massstab;
    if (erwartet > 0)
        QCOMPARE(s, erwartet);
    else if (erwartet == 0)
        QVERIFY2(s >= 1 && s < 10 && s * 2 == std::floor(s * 2), qPrintable(QString::number(s)));
    else
        QVERIFY2(s > 0 && s < 1, qPrintable(QString::number(s)));
    const QString text = s >= 1 ? QStringLiteral("1 Einheit = %1 mm").arg(QString::number(s).replace(QLatin1Char('.'), QLatin1Char(',')))
                                : QStringLiteral("1 Einheit = 0,");
    QVERIFY2(plan.Legendenzeilen.first().startsWith(text) && !plan.Legendenzeilen.first().contains(QStringLiteral("e-")),
             qPrintable(plan.Legendenzeilen.first()));

    // Whatever the lesson, the three axes with x, y and z, and a legend,
    // beside the drawing or on its own page.
    const TTastbildSeite &seite = plan.Seiten[0];
    QCOMPARE(std::count_if(seite.Striche.begin(), seite.Striche.end(),
                           [](const TTastbildStrich &st) { return st.Breite == TastAchsenBreite; }), 3);
    QVERIFY(seite.Marken.size() >= 3);
    QVERIFY(!plan.Seiten[plan.Legendenseite].Legende.empty());

    // Dots shrink with the scale but stay big enough to find; from 7 mm per
    // unit on, two a unit apart keep the labels' distance between them.
    QVERIFY2(seite.PunktDurchmesser >= 4 && seite.PunktDurchmesser <= 5, qPrintable(QString::number(seite.PunktDurchmesser)));
    if (s >= 7)
        QVERIFY2(s - seite.PunktDurchmesser >= TastAbstand, qPrintable(QString::number(seite.PunktDurchmesser)));

    // Everything drawn, and the origin, lies inside the drawing's area, which
    // keeps clear of the legend and the ink print.
    const QRectF f = plan.Zeichenflaeche;
    QVERIFY(f.contains(plan.Ursprung));
    QRectF gezeichnet;
    for (const TTastbildStrich &st : seite.Striche)
        gezeichnet |= QRectF(st.Linie.p1(), st.Linie.p2()).normalized().adjusted(-2, -2, 2, 2);
    for (const QPointF &p : seite.Punkte)
        gezeichnet |= QRectF(p, p).adjusted(-2.5, -2.5, 2.5, 2.5);
    QVERIFY(f.contains(gezeichnet));
    for (const TTastbildSchrift &l : seite.Legende)
        QVERIFY(l.Rahmen().left() >= f.right() + 3);
    QVERIFY(seite.DruckOben >= f.bottom() + 3);
    QVERIFY(seite.Druckzeilen.first().contains(text));

    // The largest such scale: the next step up (whole millimetres from
    // five, half ones below) and the drawing's own
    // extent (the axes and dots, without the room kept for labels) would
    // outgrow the area in one direction.
    if (erwartet == 0) {
        QRectF kern;
        for (const TTastbildStrich &st : seite.Striche)
            if (st.Breite == TastAchsenBreite)
                kern |= QRectF(st.Linie.p1(), st.Linie.p2()).normalized();
        for (const QPointF &p : seite.Punkte)
            kern |= QRectF(p, p).adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
        const double k = (s + (s >= 5 ? 1 : 0.5)) / s;
        QVERIFY2(kern.width() * k > f.width() - 2 * TastPolster || kern.height() * k > f.height() - 2 * TastPolster,
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4").arg(kern.width()).arg(kern.height()).arg(f.width()).arg(f.height())));
    }
}

void TestTastbild::legende_data()
{
    QTest::addColumn<TTastbildInhalt>("inhalt");
    QTest::addColumn<bool>("eigeneSeite");
    QTest::newRow("small lesson: legend beside") << stunde({{1, 2, 3}, {0, 3, 1}, {2, 0, 2}}) << false;
    QTest::newRow("full lesson: legend after the drawing") << volleStunde() << true;
}

void TestTastbild::legende()
{
    QFETCH(TTastbildInhalt, inhalt);
    QFETCH(bool, eigeneSeite);
    const TTastbildPlan plan = TastbildPlanen(inhalt);
    // The legend never costs the drawing its scale.
    QCOMPARE(plan.Massstab, 10.0);
    const TTastbildSeite &zeichnung = plan.Seiten[0];
    if (!eigeneSeite) {
        QCOMPARE(plan.Seiten.size(), size_t(1));
        QCOMPARE(plan.Legendenseite, size_t(0));
        QVERIFY(!zeichnung.Legende.empty());
        QVERIFY(zeichnung.Seitenverweis.Zellen.empty());
        return;
    }

    // The drawing's page carries no legend, only the braille line naming its
    // page, clear of the drawing.
    QCOMPARE(plan.Legendenseite, size_t(1));
    QVERIFY(zeichnung.Legende.empty());
    QCOMPARE(zeichnung.Seitenverweis.Zellen, braille(QStringLiteral("Legende auf Seite 2")));
    QVERIFY(zeichnung.Seitenverweis.Rahmen().top() >= plan.Zeichenflaeche.bottom() + TastAbstand);
    QVERIFY(zeichnung.Seitenverweis.Rahmen().bottom() <= zeichnung.DruckOben - TastAbstand);

    // Read in order, the legend's pages hold its heading, the scale again,
    // and every point and vector, each once.
    std::vector<std::vector<TBraillezelle>> erwartet{braille(QStringLiteral("Legende"))};
    for (const QString &zeile : std::as_const(plan.Legendenzeilen))
        erwartet.push_back(legendenbraille(zeile));
    // Then what the lesson's own points break of the tactile rules, if anything.
    const qsizetype eintraege = qsizetype(2 + inhalt.Punkte.size() + inhalt.Vektoren.size());
    QVERIFY(plan.Legendenzeilen.size() >= eintraege);
    if (plan.Legendenzeilen.size() > eintraege)
        QCOMPARE(plan.Legendenzeilen[eintraege], QStringLiteral("Nicht zu vermeiden:"));
    std::vector<std::vector<TBraillezelle>> legende;
    for (size_t i = 1; i < plan.Seiten.size(); ++i) {
        QVERIFY(plan.Seiten[i].Punkte.empty() && plan.Seiten[i].Striche.empty());
        for (const TTastbildSchrift &zeile : plan.Seiten[i].Legende)
            legende.push_back(zeile.Zellen);
    }
    QVERIFY(gelesen(ohneUmbruchzeichen(legende)) == gelesen(erwartet));

    // Each legend page is numbered at its foot, in braille and in the ink
    // line under it, below every legend line; each after the first begins
    // with its heading, above them.
    QVERIFY(plan.Seiten.size() >= 3);
    for (size_t i = 1; i < plan.Seiten.size(); ++i) {
        const TTastbildSeite &seite = plan.Seiten[i];
        const QString nummer = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(plan.Seiten.size());
        QCOMPARE(seite.Seitenzahl.Zellen, braille(nummer));
        QCOMPARE(seite.Druckzeilen.value(0), nummer);
        QVERIFY(seite.Seitenzahl.Rahmen().bottom() <= seite.DruckOben - TastAbstand + 1e-9);
        QCOMPARE(seite.Fortsetzung.Zellen, i == 1 ? std::vector<TBraillezelle>() : braille(QStringLiteral("Legende, Fortsetzung")));
        for (const TTastbildSchrift &zeile : seite.Legende) {
            QVERIFY(zeile.Rahmen().bottom() <= seite.Seitenzahl.Rahmen().top() - TastAbstand + 1e-9);
            if (i > 1)
                QVERIFY(zeile.Rahmen().top() >= seite.Fortsetzung.Rahmen().bottom() + TastAbstand - 1e-9);
        }
    }

    // As written: the teacher's ink print on the drawing's page names the
    // scale and the legend's page, and no entry.
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("tastbild.pdf"));
    TastbildSchreiben(inhalt, pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString druck = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(druck.contains(QStringLiteral("1 Einheit = 10 mm")) && druck.contains(QStringLiteral("Legende auf Seite 2")),
             qPrintable(druck));
    QVERIFY2(!druck.contains(inhalt.Punkte.front().Zeile) && !druck.contains(QStringLiteral("→")), qPrintable(druck));
    const QString n = QString::number(plan.Seiten.size());
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString letzte = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(letzte.contains(QStringLiteral("Seite %1 von %1").arg(n)), qPrintable(letzte));
}

void TestTastbild::tastregeln_data()
{
    QTest::addColumn<TTastbildInhalt>("inhalt");
    QTest::addColumn<bool>("frei"); // whether the lesson's own points and lines break no rule
    QTest::addColumn<int>("spitzenAnAchse"); // arrowheads on an axis or its ticks
    QTest::newRow("small lesson") << stunde({{1, 2, 3}, {0, 3, 1}, {2, 0, 2}}) << true << 0;
    TTastbildInhalt pfeile = stunde({{1, 2, 3}, {0, 3, 1}, {2, 0, 2}});
    pfeile.Pfeile = {{1, 2}, {2, 3}, {3, 1}};
    pfeile.Linien = {{1, 3}};
    // 2 → 3 ends at a dot beside the z axis; 3 → 1's head passes 3 mm from a tick.
    QTest::newRow("small lesson, arrows round it") << pfeile << false << 2;
    QTest::newRow("a point on an axis") << stunde({{0, 0, 3}, {2, 3, 1}}) << false << 0;
    // One arrow ends at a point on the y axis, its head beside the axis; the
    // other ends far from every axis.
    TTastbildInhalt aufAchse = stunde({{2, -3, 3}, {0, 3, 0}, {1, -2, 3}});
    aufAchse.Pfeile = {{1, 2}, {2, 3}};
    QTest::newRow("an arrowhead on an axis") << aufAchse << false << 1;
    QTest::newRow("crowded") << gedraengt() << false << -1;
    QTest::newRow("full lesson") << volleStunde() << false << -1;
}

// The drawing of a lesson keeps the tactile rules where labels can move; what
// the lesson's own points and lines break is named in the legend, each dot,
// line or arrow under its rule; and the legend gives the oblique x axis's unit.
void TestTastbild::tastregeln()
{
    QFETCH(TTastbildInhalt, inhalt);
    QFETCH(bool, frei);
    QFETCH(int, spitzenAnAchse);
    const TTastbildPlan plan = TastbildPlanen(inhalt);
    QCOMPARE(plan.Massstab, 10.0);
    QCOMPARE(plan.Legendenzeilen.at(1), QStringLiteral("schräge x-Achse: 1 Einheit = 7,1 mm"));
    const TTastbildSeite &seite = plan.Seiten[0];
    const TTastMessung m = TastRegelnMessen(seite);
    QCOMPARE(m.Verstoesse.empty(), frei);
    QCOMPARE(plan.Legendenzeilen.contains(QStringLiteral("Nicht zu vermeiden:")), !frei);
    QVERIFY(m.MarkeAbstand >= TastAbstand - 1e-6 || !frei);
    auto satz = [&](const QString &anfang) {
        for (const QString &z : plan.Legendenzeilen)
            if (z.startsWith(anfang))
                return z;
        return QString();
    };
    auto strecke = [&](int i) {
        const TTastbildStrich &s = seite.Striche[size_t(i)];
        return s.Art == TTastbildStrich::Vektor ? QStringLiteral("Pfeil %1 → %2").arg(s.Punkte[0] + 1).arg(s.Punkte[1] + 1)
                                               : QStringLiteral("Linie %1 – %2").arg(s.Punkte[0] + 1).arg(s.Punkte[1] + 1);
    };
    const QRegularExpression zahl(QStringLiteral("\\d+"));
    auto nennt = [&](const QString &z, int punkt) {
        for (auto it = zahl.globalMatch(z); it.hasNext();)
            if (it.next().captured().toInt() == punkt + 1)
                return true;
        return false;
    };
    for (const TTastVerstoss &v : m.Verstoesse) {
        switch (v.Regel) {
        case TTastVerstoss::PunktAufLinie: {
            const auto art = seite.Striche[size_t(v.Strich)].Art;
            const bool achse = art == TTastbildStrich::Achse || art == TTastbildStrich::Teilstrich;
            QVERIFY(nennt(satz(achse ? QStringLiteral("An einer Achse lieg") : QStringLiteral("An einer Linie")), v.Punkt));
            break;
        }
        case TTastVerstoss::EntlangAchse:
            QVERIFY(satz(QStringLiteral("An einer Achse entlang")).contains(strecke(v.Strich)));
            break;
        case TTastVerstoss::KreuzungAmStrich:
            QVERIFY(satz(QStringLiteral("Nah an einem Strich")).contains(strecke(v.Strich)));
            break;
        case TTastVerstoss::PunkteNah: {
            const QString paar = QStringLiteral("%1 und %2").arg(v.Punkt + 1).arg(v.Zweiter + 1);
            QVERIFY(satz(QStringLiteral("Auf einer Stelle")).contains(paar)
                    || satz(QStringLiteral("Weniger als 3 mm")).contains(paar));
            break;
        }
        case TTastVerstoss::SpitzeAnAchse:
            QVERIFY(satz(QStringLiteral("Mit der Spitze an einer Achse")).contains(strecke(v.Strich)));
            break;
        case TTastVerstoss::WegOhneLuecke:
        case TTastVerstoss::SpitzeAmPunkt:
            QFAIL("Jede gestrichelte Linie ist an Kreuzungen unterbrochen, jede Spitze offen und vor ihrem Punkt.");
            break;
        default:
            QVERIFY(nennt(satz(QStringLiteral("Nicht frei neben")), v.Punkt));
        }
    }
    if (spitzenAnAchse >= 0)
        QCOMPARE(std::count_if(m.Verstoesse.begin(), m.Verstoesse.end(),
                               [](const TTastVerstoss &v) { return v.Regel == TTastVerstoss::SpitzeAnAchse; }),
                 spitzenAnAchse);
    QCOMPARE(m.SpitzeAchse < TastAbstand - 1e-6, spitzenAnAchse != 0);
    // Heads open, 2 mm short of their dot; dashes 2 mm clear of what they cross.
    QVERIFY(seite.Spitzen.empty());
    QVERIFY(m.SpitzeLuecke >= TastSpitzeAbstand - 1e-6);
    QVERIFY(m.KreuzungFrei >= TastLuecke - 1e-6);
}

void TestTastbild::unschreibbaresZielHinterlaesstNichts()
{
    QTemporaryDir ordner;
    // The message of the failed write, empty when it succeeded.
    auto fehlerBeim = [](const QString &pfad) {
        try {
            TastbildSchreiben(gedraengt(), pfad);
        } catch (const EDateifehler &fehler) {
            return fehler.Text();
        }
        return QString();
    };
    const QString fehlt = ordner.filePath(QStringLiteral("gibt es nicht/tastbild.pdf"));
    const QString fehler = fehlerBeim(fehlt);
    QVERIFY2(fehler.startsWith(QStringLiteral("Das Tastbild kann nicht nach „%1“ geschrieben werden").arg(QDir::toNativeSeparators(fehlt))),
             qPrintable(fehler));
    QVERIFY(!QFileInfo::exists(fehlt));

    // A folder where the file should be: it stays a folder, and nothing else appears.
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.pdf")));
    QVERIFY(!fehlerBeim(ordner.filePath(QStringLiteral("ordner.pdf"))).isEmpty());
    QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("ordner.pdf"))).isDir());
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("ordner.pdf")});
}

QTEST_MAIN(TestTastbild)
#include "tst_tastbild.moc"
