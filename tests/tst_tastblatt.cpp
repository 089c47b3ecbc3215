// The worksheet for fingers: the same points as the printed sheet, braille
// read back from the rendered dots as liblouis writes it, the 3 mm every
// element keeps, the drawing at 10 mm a unit in black and white, the
// solutions, the pages, a refused target, and the dialog's choice.

#include "mArbeitsblatt.h"
#include "mArbeitsblattDialog.h"
#include "mMathebraille.h"
#include "mBlattcode.h"
#include "mTastblatt.h"
#include "modal.h"
#include "werkzeuge.h"
#include "platform/application.h"
#include "platform/sysutils.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

Q_DECLARE_METATYPE(TArbeitsblattOptionen)

namespace {

TArbeitsblattOptionen optionen(const QString &arten, int anzahl, int bereich, std::uint32_t nummer)
{
    TArbeitsblattOptionen o;
    o.Einzeichnen = arten.contains(u'e');
    o.Ablesen = arten.contains(u'a');
    o.Vektoren = arten.contains(u'v');
    o.Anzahl = anzahl;
    o.Bereich = bereich;
    o.Nummer = nummer;
    return o;
}

QString programm(const QString &name, const QStringList &argumente, const QByteArray &eingabe = {})
{
    QProcess p;
    p.start(name, argumente);
    if (!p.waitForStarted())
        return {};
    p.write(eingabe);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString &pdf, int seite = 0)
{
    QStringList a;
    if (seite > 0)
        a << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
    return programm(QStringLiteral("pdftotext"), a << pdf << QStringLiteral("-"));
}

// A page as pdftoppm renders it, ten pixels a millimetre: without smoothing,
// or smoothed, where a stroke's edge falls half-way through a pixel.
QImage gerendert(const QString &pdf, int seite, bool geglaettet = false)
{
    const QString stamm = pdf + QStringLiteral(".seite%1%2").arg(seite).arg(geglaettet ? "g" : "");
    QStringList a = {QStringLiteral("-r"), QStringLiteral("254")};
    if (!geglaettet)
        a << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector") << QStringLiteral("no");
    programm(QStringLiteral("pdftoppm"),
             a << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite)
               << QStringLiteral("-singlefile") << QStringLiteral("-png") << pdf << stamm);
    return QImage(stamm + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// liblouis's own translator, one line of text to one line of Unicode braille.
QStringList louis(const QStringList &texte)
{
    const QString aus = programm(QStringLiteral("lou_translate"),
                                 {QStringLiteral("--forward"), QStringLiteral("unicode.dis,") + QLatin1String(BrailleTabelle)},
                                 texte.join(u'\n').toUtf8() + '\n');
    QStringList zeilen = aus.split(u'\n');
    while (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QString &z : zeilen)
        while (z.endsWith(QChar(0x2800)))
            z.chop(1);
    return zeilen;
}

// The cells of a braille line as the rendered page raises them: a dot is a
// black centre where the cell's dot would be.
QString abgetastet(const QImage &bild, const TTastbildSchrift &zeile)
{
    QString text;
    for (size_t i = 0; i < zeile.Zellen.size(); ++i) {
        int zelle = 0;
        for (int d = 0; d < 6; ++d) {
            const QPointF m = zeile.Ort + QPointF(static_cast<double>(i) * BrailleZellAbstand + (d / 3) * BraillePunktAbstand,
                                                  (d % 3) * BraillePunktAbstand);
            if (bild.pixel(qFloor(m.x() * 10), qFloor(m.y() * 10)) == qRgb(0, 0, 0))
                zelle |= 1 << d;
        }
        text += QChar(0x2800 + zelle);
    }
    return text;
}

// Lines read one after the other as one text: a run-over line's indent is
// the blank between words.
QString zusammen(const QStringList &zeilen)
{
    QString text;
    for (QString z : zeilen) {
        while (z.startsWith(QChar(0x2800)))
            z.remove(0, 1);
        if (!text.isEmpty())
            text += QChar(0x2800);
        text += z;
    }
    return text;
}

double abstand(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

double abstand(QPointF p, const QLineF &s)
{
    const QPointF d = s.p2() - s.p1();
    const double ll = QPointF::dotProduct(d, d);
    const double t = ll > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / ll, 0.0, 1.0) : 0;
    const QPointF q = s.p1() + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double abstand(const QLineF &s, const QRectF &r)
{
    if (r.contains(s.p1()) || r.contains(s.p2()))
        return 0;
    const QPointF e[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
        const QLineF kante(e[i], e[(i + 1) % 4]);
        if (s.intersects(kante, nullptr) == QLineF::BoundedIntersection)
            return 0;
        best = std::min({best, abstand(e[i], s), abstand(s.p1(), QLineF(kante)), abstand(s.p2(), QLineF(kante))});
    }
    return best;
}

using TPunktliste = std::set<std::tuple<QChar, int, int, int>>;

// Every point written as "A(1|−2|3)" in a text.
TPunktliste punkteIn(const QString &text)
{
    static const QRegularExpression punkt(QStringLiteral("([A-Z])\\(([−-]?\\d+)\\|([−-]?\\d+)\\|([−-]?\\d+)\\)"));
    auto zahl = [](QString t) { return t.replace(QChar(0x2212), u'-').toInt(); };
    TPunktliste liste;
    for (auto it = punkt.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        liste.insert({m.captured(1).at(0), zahl(m.captured(2)), zahl(m.captured(3)), zahl(m.captured(4))});
    }
    return liste;
}

std::tuple<QChar, int, int, int> punkt(const TBlattPunkt &p)
{
    return {p.Name, p.X, p.Y, p.Z};
}

QStringList texte(const TTastblattSeite &seite)
{
    QStringList t;
    for (const TTastblattBlock &b : seite.Bloecke)
        t << b.Text;
    return t;
}


// What breaks the page rules on a planned sheet, or nothing: every answer
// room stands on a page with what it needs (the drawing to read off, the
// vector's points, the points to pin); the first exercise begins on the
// title's page; every ink line fits its column; no page holds less than
// its top third, but the last of the exercises and the last of the
// solutions.
// `gefuellt`: every page but the last of the exercises and of the solutions
// is filled at least a third.
QString seitenregelnVerletzt(const TArbeitsblatt &blatt, const TTastblattPlan &plan, bool gefuellt = true)
{
    static const QRegularExpression ablesen(QStringLiteral("^([A-Z])\\(  \\|  \\|  \\)$"));
    static const QRegularExpression vektor(QStringLiteral("^Vektor ([A-Z])([A-Z]) = \\(  \\|  \\|  \\)$"));
    std::map<QChar, std::pair<const TAufgabe *, const TBlattPunkt *>> punkte;
    for (const TAufgabe &a : blatt.Aufgaben)
        for (const TBlattPunkt &p : a.Punkte)
            punkte[p.Name] = {&a, &p};
    const int m = int(plan.Seiten.size());
    const int ende = plan.Loesungsseite < 0 ? m : plan.Loesungsseite;
    if (!texte(plan.Seiten[0]).join(u'\n').contains(QStringLiteral("Aufgabe 1: ")))
        return QStringLiteral("Seite 1 ohne Aufgabe 1");
    for (int s = 0; s < m; ++s) {
        const TTastblattSeite &seite = plan.Seiten[size_t(s)];
        const QStringList t = texte(seite);
        const TPunktliste hier = punkteIn(t.join(u'\n'));
        const QString wo = QStringLiteral("Seite %1 von %2: ").arg(s + 1).arg(m);
        // The teacher's ink line within its column, as the PDF's 1200 dots an inch measure it.
        static const QImage geraet = [] {
            QImage b(1, 1, QImage::Format_Mono);
            b.setDotsPerMeterX(qRound(1200 / 0.0254));
            b.setDotsPerMeterY(qRound(1200 / 0.0254));
            return b;
        }();
        static const QFontMetricsF druck(TastDruckschrift(), &geraet);
        for (const TTastblattBlock &b : seite.Bloecke)
            if (druck.horizontalAdvance(b.Text) * 25.4 / 1200 > b.Druck.width())
                return wo + b.Text + QStringLiteral(": Druckzeile breiter als die Spalte");
        if (s < ende) {
            for (const QString &text : t) {
                if (const auto a = ablesen.match(text); a.hasMatch()) {
                    // Its drawing on this page, or on the page this one names.
                    const QChar name = a.captured(1).at(0);
                    static const QRegularExpression verweis(QStringLiteral("^Die Zeichnung dazu steht auf Seite (\\d+)\\.$"));
                    const TTastblattSeite *mit = &seite;
                    for (const QString &v : t)
                        if (const auto n = verweis.match(v); n.hasMatch())
                            mit = &plan.Seiten.at(size_t(n.captured(1).toInt() - 1));
                    if (!mit->Punktnamen.contains(name) || mit->Zeichnung.Punkte.size() != size_t(mit->Punktnamen.size()))
                        return wo + text + QStringLiteral(" ohne seine Zeichnung");
                }
                if (const auto v = vektor.match(text); v.hasMatch())
                    for (const int i : {1, 2})
                        if (!hier.count(punkt(*punkte.at(v.captured(i).at(0)).second)))
                            return wo + text + QStringLiteral(" ohne seine Punkte");
            }
            // A drawing to pin into, with the points to pin; only where the
            // list and the drawing are more than a page, the list ends the
            // page before.
            if (!seite.Zeichenflaeche.isEmpty() && seite.Zeichnung.Punkte.empty()) {
                bool gefunden = false;
                const QStringList davor = s > 0 ? texte(plan.Seiten[size_t(s) - 1]) : QStringList();
                const TPunktliste zuletzt = davor.size() > 1 ? punkteIn(davor[davor.size() - 2]) : TPunktliste();
                // (A drawing at twice the scale says so in a line right above it.)
                const bool oben = std::all_of(seite.Bloecke.begin(), seite.Bloecke.end(), [&](const TTastblattBlock &b) {
                    return b.Rahmen().top() > seite.Zeichenflaeche.top()
                           || b.Text.startsWith(QStringLiteral("Diese Zeichnung doppelt so groß"));
                });
                for (const TAufgabe &a : blatt.Aufgaben) {
                    TTastKoordinaten k;
                    for (const TBlattPunkt &p : a.Punkte)
                        k.push_back({p.X, p.Y, p.Z});
                    gefunden = gefunden
                               || (a.Art != TAufgabenart::Ablesen
                                   && (TastPunktumfang(k).size() == seite.Zeichenflaeche.size()
                                       || TastPunktumfang(k, TastblattGrosserMassstab).size() == seite.Zeichenflaeche.size())
                                   && (std::all_of(a.Punkte.begin(), a.Punkte.end(),
                                                   [&](const TBlattPunkt &p) { return hier.count(punkt(p)) > 0; })
                                       || (oben && std::all_of(a.Punkte.begin(), a.Punkte.end(), [&](const TBlattPunkt &p) {
                                              return zuletzt.count(punkt(p)) > 0;
                                          }))));
                }
                if (!gefunden)
                    return wo + QStringLiteral("eine Zeichnung zum Stecken ohne ihre Punkte");
            }
        }
        // No page ends with an exercise's heading, away from what it heads.
        static const QRegularExpression kopf(QStringLiteral("^(Aufgabe \\d+|Lösung zu Aufgabe \\d+)[:,]"));
        for (size_t b = 0; b + 1 < seite.Bloecke.size(); ++b) { // the last is the foot
            const TTastblattBlock &k = seite.Bloecke[b];
            if (!kopf.match(k.Text).hasMatch())
                continue;
            bool darunter = seite.Zeichenflaeche.top() >= k.Rahmen().bottom() && !seite.Zeichenflaeche.isEmpty();
            for (const QRectF &z : seite.Schreibzeilen)
                darunter = darunter || z.top() >= k.Rahmen().bottom();
            for (size_t c = 0; c + 1 < seite.Bloecke.size(); ++c)
                darunter = darunter || seite.Bloecke[c].Rahmen().top() >= k.Rahmen().bottom();
            if (!darunter)
                return wo + QStringLiteral("endet mit der Überschrift ") + k.Text;
        }
        // A blank line for writing stands under the pattern it answers,
        // never at a page's head away from it.
        for (const QRectF &z : seite.Schreibzeilen) {
            const bool unterMuster = std::any_of(seite.Bloecke.begin(), seite.Bloecke.end(), [&](const TTastblattBlock &b) {
                return b.Rahmen().bottom() <= z.top() + 1e-6;
            });
            if (!unterMuster)
                return wo + QStringLiteral("eine Schreibzeile ohne ihre Aufgabe darüber");
        }
        // (A page may hold only an exercise's head where its first drawing
        // and answer take the next page whole.)
        static const QRegularExpression anfang(QStringLiteral("^(Aufgabe \\d+):"));
        const auto nurKopf = anfang.match(t.value(0));
        if (!gefuellt || s == ende - 1 || s == m - 1
            || (nurKopf.hasMatch() && texte(plan.Seiten[size_t(s) + 1]).value(0) == nurKopf.captured(1) + QStringLiteral(", Fortsetzung")))
            continue;
        double unten = seite.Zeichenflaeche.isEmpty() ? 0 : seite.Zeichenflaeche.bottom();
        for (size_t b = 0; b + 1 < seite.Bloecke.size(); ++b) // the last is the foot
            unten = std::max(unten, seite.Bloecke[b].Rahmen().bottom());
        for (const QRectF &z : seite.Schreibzeilen)
            unten = std::max(unten, z.bottom());
        if (unten < TastblattHoehe / 3)
            return wo + QStringLiteral("nur bis %1 mm gefüllt").arg(unten);
    }
    return {};
}
} // namespace

class TestTastblatt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gleichePunkteWieGedruckt_data();
    void gleichePunkteWieGedruckt();
    void brailleWieLiblouis();
    void dreiMillimeter_data();
    void dreiMillimeter();
    void tastregeln_data();
    void tastregeln();
    void nichtZuVermeiden();
    void spurpunktRing();
    void seitenregeln_data();
    void seitenregeln();
    void zeichnungInWahrerGroesse();
    void kreuzungenUnterbrochen();
    void doppelterMassstab_data();
    void doppelterMassstab();
    void tinteBleibtFlach_data();
    void tinteBleibtFlach();
    void seitenUndLoesungen_data();
    void seitenUndLoesungen();
    void unschreibbaresZiel();
    void vomPapierrandGemessen();
    void dialogWaehltTastbar();
    void dialogDrucktTastbar();

private:
    QTemporaryDir ordner;
    QStringList fehler;
};

void TestTastblatt::initTestCase()
{
    Application::Initialize();
    Application::setErrorDisplay([this](const QString &, const QString &text) { fehler << text; });
}

void TestTastblatt::gleichePunkteWieGedruckt_data()
{
    QTest::addColumn<TArbeitsblattOptionen>("o");
    QTest::newRow("every kind x4, sheet 2026") << optionen(QStringLiteral("eav"), 4, 5, 2026);
    QTest::newRow("reading x8 within 2") << optionen(QStringLiteral("a"), 8, 2, 31);
    QTest::newRow("vectors x8 within 5") << optionen(QStringLiteral("v"), 8, 5, 999999);
    QTest::newRow("placing and vectors x1") << optionen(QStringLiteral("ev"), 1, 1, 7);
}

// The points' letters and coordinates in the ink print equal the printed
// sheet's, read from both PDFs.
void TestTastblatt::gleichePunkteWieGedruckt()
{
    QFETCH(TArbeitsblattOptionen, o);
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(o);
    const QString gedruckt = ordner.filePath(QStringLiteral("gedruckt-%1.pdf").arg(o.Nummer));
    const QString tastbar = ordner.filePath(QStringLiteral("tastbar-%1.pdf").arg(o.Nummer));
    ArbeitsblattSpeichern(blatt, gedruckt);
    TastblattSpeichern(blatt, tastbar);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const TPunktliste erwartet = punkteIn(pdfText(gedruckt));
    QCOMPARE(int(erwartet.size()), ArbeitsblattPunktzahl(o));
    QCOMPARE(punkteIn(pdfText(tastbar)), erwartet);
}

// Where the maths of an ink line begins: a vector's after its word, a
// point's pattern or a list of points all of it; -1 for words alone.
qsizetype matheAb(const QString &ink)
{
    if (ink.startsWith(QStringLiteral("Vektor ")))
        return 7;
    return QRegularExpression(QStringLiteral("^[A-Z]\\(")).match(ink).hasMatch() ? 0 : -1;
}

// The braille expected under an ink line: liblouis's for its words, the
// maths as the mathematics braille writes it, announced and ended after words.
QStringList erwartet(const QStringList &ink)
{
    QStringList worte;
    for (const QString &i : ink)
        worte << (matheAb(i) < 0 ? i : i.left(matheAb(i)).trimmed());
    QStringList braille = louis(worte);
    for (qsizetype k = 0; k < ink.size(); ++k) {
        const qsizetype ab = matheAb(ink[k]);
        if (ab < 0)
            continue;
        const QString mathe = Braillezeichen(Mathebraille(QStringView(ink[k]).mid(ab)).value());
        braille[k] = ab == 0 ? mathe
                             : braille[k] + QChar(0x2800) + Braillezeichen({MatheAnfang.begin(), MatheAnfang.end()}) + mathe
                                   + Braillezeichen({MatheEnde.begin(), MatheEnde.end()});
    }
    return braille;
}

// Run-over lines of maths read as one: the sign that ends a broken line is
// the blank it stands for, or nothing between two signs.
QString zusammenMathe(const QStringList &zeilen)
{
    QString text;
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        QString z = zeilen[k];
        while (z.startsWith(QChar(0x2800)))
            z.remove(0, 1);
        const bool weiter = k + 1 < zeilen.size();
        const bool zwischen = weiter && z.endsWith(QChar(0x2808));
        if (weiter && (zwischen || z.endsWith(QChar(0x2820))))
            z.chop(1);
        text += z;
        if (weiter && !zwischen)
            text += QChar(0x2800);
    }
    return text;
}

// Every braille line of every page, read back from the rendered dots, is
// liblouis's translation of the ink line under it, its maths in mathematics braille, and the ink line is in the
// PDF's text; the labels of the drawings read as their letters and axes.
void TestTastblatt::brailleWieLiblouis()
{
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(optionen(QStringLiteral("eav"), 3, 4, 4711));
    const TTastblattPlan plan = TastblattPlanen(blatt);
    const QString pdf = ordner.filePath(QStringLiteral("braille.pdf"));
    TastblattSpeichern(blatt, pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);

    QStringList ink, gelesen;
    std::set<QString> marken;
    for (size_t s = 0; s < plan.Seiten.size(); ++s) {
        const QImage bild = gerendert(pdf, int(s) + 1);
        QVERIFY(!bild.isNull());
        const QString text = pdfText(pdf, int(s) + 1);
        for (const TTastblattBlock &b : plan.Seiten[s].Bloecke) {
            QStringList zeilen;
            for (const TTastbildSchrift &z : b.Zeilen)
                zeilen << abgetastet(bild, z);
            ink << b.Text;
            gelesen << (matheAb(b.Text) < 0 ? zusammen(zeilen) : zusammenMathe(zeilen));
            QVERIFY2(text.simplified().contains(b.Text.simplified()), qPrintable(b.Text));
        }
        for (const TTastbildSchrift &m : plan.Seiten[s].Zeichnung.Marken)
            marken.insert(abgetastet(bild, m));
    }
    QVERIFY(ink.contains(QStringLiteral("Lösungen zu Blatt Nr. 4711")));
    // A braille dot is 1.5 mm across on the page: 15 pixels at ten a millimetre.
    const QImage erste = gerendert(pdf, 1, true);
    const TTastbildSchrift &zeile = plan.Seiten[0].Bloecke[0].Zeilen[0];
    const QPointF m = Braillepunkte(zeile.Zellen, zeile.Ort).front();
    for (const bool waagrecht : {true, false}) {
        int breite = 0;
        for (int d = -12; d <= 12; ++d)
            breite += qGray(erste.pixel(qFloor(m.x() * 10) + (waagrecht ? d : 0),
                                        qFloor(m.y() * 10) + (waagrecht ? 0 : d))) < 128;
        QVERIFY2(qAbs(breite - 15) <= 1, qPrintable(QString::number(breite)));
    }
    QCOMPARE(gelesen, erwartet(ink));
    // x, y, z and the letters A to P of the drawings that show points.
    QStringList namen = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    for (const TAufgabe &a : blatt.Aufgaben)
        if (a.Art != TAufgabenart::Vektoren)
            for (const TBlattPunkt &p : a.Punkte)
                namen << QString(p.Name);
    const QStringList erwartet = louis(namen);
    QCOMPARE(marken, std::set<QString>(erwartet.begin(), erwartet.end()));
}

void TestTastblatt::dreiMillimeter_data()
{
    QTest::addColumn<TArbeitsblattOptionen>("o");
    QTest::addColumn<int>("blaetter");
    QTest::newRow("every kind x8 within 5") << optionen(QStringLiteral("eav"), 8, 5, 1) << 40;
    QTest::newRow("every kind x8 within 2") << optionen(QStringLiteral("eav"), 8, 2, 500) << 40;
    QTest::newRow("every kind x4 within 3") << optionen(QStringLiteral("eav"), 4, 3, 9000) << 20;
}

// Over many sheets: every braille label keeps 3 mm from every line, dot and
// other label; dots keep 3 mm from one another; texts, answer lines and
// drawings keep 3 mm from one another and stay within the margins; at most
// one drawing on a page.
void TestTastblatt::dreiMillimeter()
{
    QFETCH(TArbeitsblattOptionen, o);
    QFETCH(int, blaetter);
    const QRectF seite(TastRand, TastRand, TastblattBreite - 2 * TastRand, TastblattHoehe - 2 * TastRand);
    constexpr double genau = 1e-9;
    for (int n = 0; n < blaetter; ++n) {
        TArbeitsblattOptionen p = o;
        p.Nummer = o.Nummer + std::uint32_t(n);
        const TTastblattPlan plan = TastblattPlanen(ArbeitsblattWaehlen(p));
        for (size_t s = 0; s < plan.Seiten.size(); ++s) {
            const TTastblattSeite &t = plan.Seiten[s];
            const TTastbildSeite &z = t.Zeichnung;
            const QString wo = QStringLiteral("Blatt %1, Seite %2").arg(p.Nummer).arg(s + 1);
            for (size_t i = 0; i < z.Marken.size(); ++i) {
                const QRectF m = z.Marken[i].Rahmen();
                QVERIFY2(t.Zeichenflaeche.contains(m), qPrintable(wo));
                for (const TTastbildStrich &l : z.Striche)
                    QVERIFY2(abstand(l.Linie, m) - l.Breite / 2 >= TastAbstand - genau, qPrintable(wo));
                for (const QPointF &d : z.Punkte)
                    QVERIFY2(abstand(QRectF(d, d), m) - z.PunktDurchmesser / 2 >= TastAbstand - genau, qPrintable(wo));
                for (size_t j = i + 1; j < z.Marken.size(); ++j)
                    QVERIFY2(abstand(z.Marken[j].Rahmen(), m) >= TastAbstand - genau, qPrintable(wo));
            }
            for (size_t i = 0; i < z.Punkte.size(); ++i)
                for (size_t j = i + 1; j < z.Punkte.size(); ++j)
                    QVERIFY2(QLineF(z.Punkte[i], z.Punkte[j]).length() - z.PunktDurchmesser >= TastAbstand - genau,
                             qPrintable(wo));
            QVERIFY(z.PunktDurchmesser >= TastblattKleinsterPunkt);
            std::vector<QRectF> stuecke;
            for (const TTastblattBlock &b : t.Bloecke)
                stuecke.push_back(b.Rahmen());
            stuecke.insert(stuecke.end(), t.Schreibzeilen.begin(), t.Schreibzeilen.end());
            if (!t.Zeichenflaeche.isEmpty())
                stuecke.push_back(t.Zeichenflaeche);
            for (size_t i = 0; i < stuecke.size(); ++i) {
                QVERIFY2(seite.contains(stuecke[i]), qPrintable(wo));
                for (size_t j = i + 1; j < stuecke.size(); ++j)
                    QVERIFY2(abstand(stuecke[i], stuecke[j]) >= TastAbstand - genau, qPrintable(wo));
            }
            // Lines and dots of the drawing stay inside its room, so only one
            // drawing's elements are ever near each other.
            for (const TTastbildStrich &l : z.Striche)
                QVERIFY2(t.Zeichenflaeche.contains(l.Linie.p1()) && t.Zeichenflaeche.contains(l.Linie.p2()), qPrintable(wo));
        }
    }
}

void TestTastblatt::tastregeln_data()
{
    QTest::addColumn<int>("bereich");
    QTest::addColumn<int>("anzahl");
    for (int b = 1; b <= ArbeitsblattMaxBereich; ++b)
        QTest::addRow("every kind x4 within %d", b) << b << ArbeitsblattStandardAnzahl;
    QTest::newRow("every kind x8 within 5") << 5 << ArbeitsblattMaxAnzahl;
}

// On every drawing of 200 sheets a row, 1,000 over the ranges, and on their
// pages (see seitenregelnVerletzt): no dashed
// way along an axis, none crossing one near a tick, no dot near a line not
// its own, every label near its dot and nearer it than any other, clear of
// the rest and never in a row with another as one word; and every dashed
// way broken where it crosses or meets a line. What the drawing keeps by its
// own means (no two ways on one line, none beside another axis's ticks or
// through an axis's end, no label at an axis's end, dots apart) is kept too,
// by drawing an exercise's points in more than one drawing where they break
// it together; only a drawing of one point, which alone breaks it, may, and
// those are counted, as the drawings split and their parts.
void TestTastblatt::tastregeln()
{
    QFETCH(int, bereich);
    QFETCH(int, anzahl);
    TTastMessung gesamt;
    int zeichnungen = 0;
    std::map<int, int> weitere; // drawings of one point breaking each further rule
    std::map<std::pair<std::uint32_t, QString>, int> geteilt; // each drawing split, into how many
    static const QRegularExpression teil(QStringLiteral("^Zeichnung 1 von (\\d+): "));
    for (std::uint32_t nummer = 1; nummer <= 200; ++nummer) {
        const TArbeitsblatt blatt = ArbeitsblattWaehlen(optionen(QStringLiteral("eav"), anzahl, bereich, nummer));
        const TTastblattPlan plan = TastblattPlanen(blatt);
        if (const QString seiten = seitenregelnVerletzt(blatt, plan); !seiten.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Blatt %1, %2").arg(nummer).arg(seiten)));
        for (size_t s = 0; s < plan.Seiten.size(); ++s) {
            const TTastbildSeite &z = plan.Seiten[s].Zeichnung;
            if (z.Striche.empty())
                continue;
            ++zeichnungen;
            for (const TTastblattBlock &b : plan.Seiten[s].Bloecke)
                if (const auto t = teil.match(b.Text); t.hasMatch())
                    geteilt[{nummer, b.Text}] = t.captured(1).toInt();
            const TTastMessung m = TastRegelnMessen(z);
            std::set<int> hier;
            for (const TTastVerstoss &v : m.Verstoesse) {
                const QString wo = QStringLiteral("Blatt %1, Seite %2: Regel %3, Punkt %4, Strich %5")
                                       .arg(nummer).arg(s + 1).arg(int(v.Regel)).arg(v.Punkt).arg(v.Strich);
                if (TastGrundregel(v.Regel) || v.Regel == TTastVerstoss::WegOhneLuecke
                    || plan.Seiten[s].Punktnamen.size() != 1)
                    QFAIL(qPrintable(wo));
                hier.insert(int(v.Regel));
            }
            for (const int r : hier)
                ++weitere[r];
            if (!hier.empty())
                continue;
            gesamt.MarkeAbstand = std::min(gesamt.MarkeAbstand, m.MarkeAbstand);
            gesamt.WegStrich = std::min(gesamt.WegStrich, m.WegStrich);
            gesamt.MarkeEigen = std::max(gesamt.MarkeEigen, m.MarkeEigen);
            gesamt.KreuzungFrei = std::min(gesamt.KreuzungFrei, m.KreuzungFrei);
            gesamt.WegKamm = std::min(gesamt.WegKamm, m.WegKamm);
        }
    }
    QVERIFY(zeichnungen >= 200 * 4);
    QVERIFY(gesamt.MarkeAbstand >= TastAbstand - 1e-9);
    QVERIFY(gesamt.MarkeEigen <= TastMarkeHoechstens + 1e-9);
    QVERIFY(gesamt.KreuzungFrei >= TastLuecke - 1e-9);
    qInfo("%d Zeichnungen: Marke zum Nächsten %.2f mm, Marke zum eigenen Punkt höchstens %.2f mm, Kreuzung zum Strich %.2f mm, "
          "Strich zur Kreuzung %.2f mm",
          zeichnungen, gesamt.MarkeAbstand, gesamt.MarkeEigen, gesamt.WegStrich, gesamt.KreuzungFrei);
    int teile = 0;
    for (const auto &[zeichnung, zahl] : geteilt)
        teile += zahl;
    qInfo("%d Zeichnungen geteilt, in %d Zeichnungen", int(geteilt.size()), teile);
    for (const auto &[regel, zahl] : weitere)
        qInfo("Regel %d in %d Zeichnungen eines Punkts nicht zu halten", regel, zahl);
}

// Within ±1 with eight points a kind the choice keeps points that the
// oblique drawing lays onto an axis or a tick: each stands in a drawing of
// its own, and right under it a line says which and why, as the tactile
// print's legend does; a drawing that keeps every rule says nothing of the
// kind. A point on an axis has no tick under its dot, its dot full size,
// and a line under the drawing says where it is. Counted on 50 sheets.
void TestTastblatt::nichtZuVermeiden()
{
    std::map<int, int> regeln;
    int gesagt = 0, aufAchse = 0;
    for (std::uint32_t nummer = 1; nummer <= 50; ++nummer) {
        const TArbeitsblatt blatt = ArbeitsblattWaehlen(optionen(QStringLiteral("eav"), 8, 1, nummer));
        std::map<QChar, const TBlattPunkt *> punkte;
        for (const TAufgabe &a : blatt.Aufgaben)
            for (const TBlattPunkt &p : a.Punkte)
                punkte[p.Name] = &p;
        const TTastblattPlan plan = TastblattPlanen(blatt);
        for (size_t s = 0; s < plan.Seiten.size(); ++s) {
            const TTastblattSeite &seite = plan.Seiten[s];
            if (seite.Punktnamen.isEmpty())
                continue;
            const QString wo = QStringLiteral("Blatt %1, Seite %2").arg(nummer).arg(s + 1);
            QString unter; // the first text under the drawing
            for (const TTastblattBlock &b : seite.Bloecke)
                if (unter.isEmpty() && b.Rahmen().top() > seite.Zeichenflaeche.bottom())
                    unter = b.Text;
            for (qsizetype i = 0; i < seite.Punktnamen.size(); ++i) {
                const TBlattPunkt &p = *punkte.at(seite.Punktnamen[i]);
                if ((p.X == 0) + (p.Y == 0) + (p.Z == 0) != 2)
                    continue;
                ++aufAchse;
                const QPointF ort = seite.Zeichnung.Punkte[size_t(i)];
                for (const TTastbildStrich &l : seite.Zeichnung.Striche)
                    QVERIFY2(l.Art != TTastbildStrich::Teilstrich || QLineF(l.Linie.center(), ort).length() > 1,
                             qPrintable(wo));
                QVERIFY(seite.Zeichnung.PunktDurchmesser >= TastblattPunkt - 1e-9 || seite.Punktnamen.size() > 1);
                QVERIFY2(std::any_of(seite.Bloecke.begin(), seite.Bloecke.end(),
                                     [&](const TTastblattBlock &b) {
                                         return b.Rahmen().top() > seite.Zeichenflaeche.bottom()
                                                && b.Text.startsWith(QStringLiteral("Auf einer Achse lieg"))
                                                && b.Text.contains(p.Name);
                                     }),
                         qPrintable(wo));
            }
            const TTastMessung m = TastRegelnMessen(seite.Zeichnung);
            QCOMPARE(unter.startsWith(QStringLiteral("Nicht zu vermeiden: ")), !m.Verstoesse.empty());
            if (m.Verstoesse.empty())
                continue;
            ++gesagt;
            QVERIFY2(seite.Punktnamen.size() == 1, qPrintable(wo));
            const QChar name = seite.Punktnamen.front();
            const TBlattPunkt &p = *punkte.at(name);
            for (const TTastVerstoss &v : m.Verstoesse) {
                ++regeln[int(v.Regel)];
                QVERIFY2(v.Regel != TTastVerstoss::WegOhneLuecke, qPrintable(wo));
                if (v.Regel != TTastVerstoss::PunktAufLinie)
                    continue;
                const bool aufAchse = (p.X == 0) + (p.Y == 0) + (p.Z == 0) == 2;
                const QString satz =
                    (aufAchse ? QStringLiteral("Nicht zu vermeiden: Auf einer Achse, an einem Strich, liegt der Punkt %1")
                              : QStringLiteral("Nicht zu vermeiden: An einer Achse liegt der Punkt %1 im Schrägbild"))
                        .arg(name);
                QVERIFY2(unter.startsWith(satz), qPrintable(wo + QStringLiteral(": ") + unter));
            }
        }
    }
    QVERIFY(gesagt > 0 && aufAchse > 0);
    qInfo("%d Zeichnungen eines Punkts sagen, was nicht zu vermeiden ist; %d Punkte auf einer Achse ohne Strich",
          gesagt, aufAchse);
    for (const auto &[regel, zahl] : regeln)
        qInfo("Regel %d %d-mal", regel, zahl);
}

// A Spurpunkt on the solution's drawing is a ring, open in the middle where
// its axis and tick would run, unlike a point's solid dot; the key above
// the drawing names it and the Spurdreieck's line type.
void TestTastblatt::spurpunktRing()
{
    TArbeitsblattOptionen o = optionen(QString(), 1, 5, 2026);
    o.Spurpunkte = true;
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(o);
    const TTastblattPlan plan = TastblattPlanen(blatt);
    size_t s = size_t(plan.Loesungsseite);
    while (s < plan.Seiten.size() && plan.Seiten[s].Zeichnung.Ringe.empty())
        ++s;
    QVERIFY(s < plan.Seiten.size());
    const TTastblattSeite &seite = plan.Seiten[s];
    QCOMPARE(seite.Zeichnung.Ringe.size(), size_t(3));
    QVERIFY(std::any_of(seite.Bloecke.begin(), seite.Bloecke.end(), [&](const TTastblattBlock &b) {
        return b.Text == QStringLiteral("strichpunktiert: Geraden und Ebenen; Ring: Spurpunkt")
               && b.Rahmen().bottom() <= seite.Zeichenflaeche.top();
    }));
    const QString pdf = ordner.filePath(QStringLiteral("ringe.pdf"));
    TastblattSpeichern(blatt, pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf, int(s) + 1);
    const double r = seite.Zeichnung.PunktDurchmesser / 2 - TastRingBreite / 2;
    for (const size_t i : seite.Zeichnung.Ringe) {
        const QPointF m = seite.Zeichnung.Punkte[i];
        auto farbe = [&](QPointF mm) { return bild.pixel(qFloor(mm.x() * 10), qFloor(mm.y() * 10)); };
        QCOMPARE(farbe(m), qRgb(255, 255, 255));
        for (const QPointF &d : {QPointF(r, 0), QPointF(-r, 0), QPointF(0, r), QPointF(0, -r)})
            QCOMPARE(farbe(m + d), qRgb(0, 0, 0));
    }
}

void TestTastblatt::seitenregeln_data()
{
    QTest::addColumn<TArbeitsblattOptionen>("o");
    QTest::addColumn<int>("hoechstens"); // pages of the sheet of that number
    QTest::addColumn<bool>("gefuellt");  // every page but a last one filled a third
    QTest::newRow("every kind x4, sheet 4711") << optionen(QStringLiteral("eav"), 4, 5, 4711) << 8 << true;
    QTest::newRow("every kind x4, sheet 2026") << optionen(QStringLiteral("eav"), 4, 5, 2026) << 8 << true;
    QTest::newRow("every kind x4 within 1, sheet 6") << optionen(QStringLiteral("eav"), 4, 1, 6) << 8 << true; // drawn at 20 mm a unit
    QTest::newRow("every kind x1") << optionen(QStringLiteral("eav"), 1, 5, 300) << 5 << true;
    QTest::newRow("every kind x8") << optionen(QStringLiteral("eav"), 8, 5, 400) << 14 << true;
    // Split drawings at 20 mm a unit, each with its note and answers: a part
    // can take a page of its own, leaving the page before it short.
    QTest::newRow("every kind x8 within 1, sheet 13579") << optionen(QStringLiteral("eav"), 8, 1, 13579) << 18 << false;
    QTest::newRow("placing x8") << optionen(QStringLiteral("e"), 8, 5, 500) << 5 << true;
    QTest::newRow("reading x3 within 3") << optionen(QStringLiteral("a"), 3, 3, 600) << 5 << true;
    QTest::newRow("vectors x6 within 4") << optionen(QStringLiteral("v"), 6, 4, 700) << 5 << true;
    QTest::newRow("reading and vectors x5, no solutions") << [] {
        TArbeitsblattOptionen o = optionen(QStringLiteral("av"), 5, 5, 800);
        o.Loesungen = false;
        return o;
    }() << 6 << true;
}

// The page rules on 50 sheets from each row's number on, and no more pages
// than the row allows on the sheet of its number.
void TestTastblatt::seitenregeln()
{
    QFETCH(TArbeitsblattOptionen, o);
    QFETCH(int, hoechstens);
    QFETCH(bool, gefuellt);
    const std::uint32_t erste = o.Nummer;
    for (o.Nummer = erste; o.Nummer < erste + 50; ++o.Nummer) {
        const TArbeitsblatt blatt = ArbeitsblattWaehlen(o);
        const TTastblattPlan plan = TastblattPlanen(blatt);
        if (const QString seiten = seitenregelnVerletzt(blatt, plan, gefuellt); !seiten.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Blatt %1, %2").arg(o.Nummer).arg(seiten)));
        if (o.Nummer == erste)
            QVERIFY2(int(plan.Seiten.size()) <= hoechstens, qPrintable(QString::number(plan.Seiten.size())));
    }
}

// On the rendered page each dashed way is blank where its plan breaks it:
// just inside either end of every break, no ink.
void TestTastblatt::kreuzungenUnterbrochen()
{
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(optionen(QStringLiteral("a"), 6, 5, 2026));
    const TTastblattPlan plan = TastblattPlanen(blatt);
    size_t s = 0;
    while (s < plan.Seiten.size() && plan.Seiten[s].Zeichnung.Punkte.empty())
        ++s;
    QVERIFY(s < plan.Seiten.size());
    const QString pdf = ordner.filePath(QStringLiteral("kreuzungen.pdf"));
    TastblattSpeichern(blatt, pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf, int(s) + 1);
    int geprueft = 0;
    for (const TTastbildStrich &l : plan.Seiten[s].Zeichnung.Striche)
        for (const auto &[anfang, ende] : l.Luecken)
            for (const double u : {anfang + 0.5, ende - 0.5}) {
                if (u <= 0 || u >= l.Linie.length() || ende - anfang < 1.5)
                    continue;
                const QPointF mm = l.Linie.pointAt(u / l.Linie.length());
                // Where the way's own corner or dot lies in its break, that is their ink.
                const TTastbildSeite &z = plan.Seiten[s].Zeichnung;
                bool anderes = false;
                for (const TTastbildStrich &t : z.Striche)
                    if (&t != &l && TastAbstandPunktStrecke(mm, t.Linie) < t.Breite / 2 + 0.3)
                        anderes = true;
                for (const QPointF &p : z.Punkte)
                    if (QLineF(p, mm).length() < z.PunktDurchmesser / 2 + 0.3)
                        anderes = true;
                if (anderes)
                    continue;
                ++geprueft;
                QVERIFY2(bild.pixel(qFloor(mm.x() * 10), qFloor(mm.y() * 10)) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("Tinte in der Lücke bei (%1, %2) mm").arg(mm.x()).arg(mm.y())));
            }
    QVERIFY(geprueft >= 6);
}

void TestTastblatt::doppelterMassstab_data()
{
    QTest::addColumn<int>("bereich");
    QTest::addColumn<double>("massstab");
    QTest::newRow("within 1: twice the scale") << 1 << 20.0;
    QTest::newRow("within 5: the sheet's scale") << 5 << 10.0;
}

// Within ±1 the drawing to read off is twice the sheet's scale, its ticks
// 20 mm apart, and a line in braille and ink right above it says so.
void TestTastblatt::doppelterMassstab()
{
    QFETCH(int, bereich);
    QFETCH(double, massstab);
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(optionen(QStringLiteral("a"), 4, bereich, 2026));
    const TTastblattPlan plan = TastblattPlanen(blatt);
    size_t s = 0;
    while (s < plan.Seiten.size() && plan.Seiten[s].Zeichnung.Punkte.empty())
        ++s;
    QVERIFY(s < plan.Seiten.size());
    const TTastblattSeite &seite = plan.Seiten[s];
    std::vector<double> yTicks;
    for (const TTastbildStrich &l : seite.Zeichnung.Striche)
        if (l.Art == TTastbildStrich::Teilstrich && qFuzzyCompare(l.Linie.x1(), l.Linie.x2()))
            yTicks.push_back(l.Linie.x1());
    double ursprungX = std::numeric_limits<double>::quiet_NaN(); // the upright z axis
    for (const TTastbildStrich &l : seite.Zeichnung.Striche)
        if (l.Art == TTastbildStrich::Achse && qFuzzyCompare(l.Linie.x1(), l.Linie.x2()))
            ursprungX = l.Linie.x1();
    QVERIFY(!yTicks.empty() && !std::isnan(ursprungX));
    double naechster = std::numeric_limits<double>::infinity();
    for (const double x : yTicks)
        naechster = std::min(naechster, std::abs(x - ursprungX));
    QCOMPARE(naechster, massstab);
    const QString satz = QStringLiteral("Diese Zeichnung doppelt so groß: 1 Einheit = 20 mm, schräge x-Achse: 1 Einheit = 14,1 mm");
    const TTastblattBlock *ansage = nullptr;
    for (const TTastblattBlock &b : seite.Bloecke)
        if (b.Text == satz)
            ansage = &b;
    QCOMPARE(ansage != nullptr, massstab == 20.0);
    if (!ansage)
        return;
    QVERIFY(ansage->Rahmen().bottom() <= seite.Zeichenflaeche.top());
    std::vector<TBraillezelle> zellen;
    for (const TTastbildSchrift &z : ansage->Zeilen)
        zellen.insert(zellen.end(), z.Zellen.begin(), z.Zellen.end());
    const std::vector<TBraillezelle> erwartet = Brailleschrift(satz);
    std::vector<TBraillezelle> ohneLeer, erwartetOhneLeer;
    std::copy_if(zellen.begin(), zellen.end(), std::back_inserter(ohneLeer), [](TBraillezelle c) { return c != 0; });
    std::copy_if(erwartet.begin(), erwartet.end(), std::back_inserter(erwartetOhneLeer), [](TBraillezelle c) { return c != 0; });
    QCOMPARE(ohneLeer, erwartetOhneLeer);
}

void TestTastblatt::tinteBleibtFlach_data()
{
    QTest::addColumn<QString>("aufgaben");
    QTest::addColumn<int>("seite");
    QTest::newRow("title and points to place") << QStringLiteral("e") << 1;
    QTest::newRow("points to read off, drawn") << QStringLiteral("a") << 2;
    QTest::newRow("vectors") << QStringLiteral("v") << 1;
}

// Every ink line is printed in its flat grey, within the room planned for
// it, and no raised black stands in that room; whatever is raised is black.
void TestTastblatt::tinteBleibtFlach()
{
    QFETCH(QString, aufgaben);
    QFETCH(int, seite);
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(optionen(aufgaben, 3, 5, 2026));
    const TTastblattPlan plan = TastblattPlanen(blatt);
    QVERIFY(size_t(seite) <= plan.Seiten.size());
    const QString pdf = ordner.filePath(QStringLiteral("tinte-%1.pdf").arg(aufgaben));
    TastblattSpeichern(blatt, pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf, seite);
    const std::vector<TTastblattBlock> &bloecke = plan.Seiten[size_t(seite - 1)].Bloecke;
    QVERIFY(!bloecke.empty());
    std::vector<int> grauImBlock(bloecke.size(), 0);
    const QRgb grau = TastDruckFarbe & 0xFFFFFF;
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = zeile[x] & 0xFFFFFF;
            if (c == 0xFFFFFF)
                continue;
            int block = -1;
            for (size_t b = 0; b < bloecke.size() && block < 0; ++b)
                if (bloecke[b].Druck.adjusted(-0.1, -0.1, 0.1, 0.1).contains(QPointF((x + 0.5) / 10, (y + 0.5) / 10)))
                    block = int(b);
            if (c == grau && block >= 0)
                ++grauImBlock[size_t(block)];
            else if (c != 0 || block >= 0)
                QFAIL(qPrintable(QStringLiteral("Farbe %1 bei (%2, %3)").arg(c, 6, 16, QLatin1Char('0')).arg(x).arg(y)));
        }
    }
    for (size_t b = 0; b < bloecke.size(); ++b)
        QVERIFY2(bloecke[b].Text.trimmed().isEmpty() || grauImBlock[b] > 20, qPrintable(bloecke[b].Text));
}

// At 10 mm a unit: the ticks on the y axis lie 10 mm apart, a point's dot
// stands where its coordinates say, seen on the rendered page, which holds
// nothing but black and white.
void TestTastblatt::zeichnungInWahrerGroesse()
{
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(optionen(QStringLiteral("a"), 8, 5, 2026));
    const TTastblattPlan plan = TastblattPlanen(blatt);
    size_t s = 0;
    while (s < plan.Seiten.size() && plan.Seiten[s].Zeichnung.Punkte.empty())
        ++s;
    QVERIFY(s < plan.Seiten.size());
    const TTastbildSeite &z = plan.Seiten[s].Zeichnung;
    std::vector<double> yTicks; // vertical ticks cross the horizontal y axis
    for (const TTastbildStrich &l : z.Striche)
        if (!l.Gestrichelt && qFuzzyCompare(l.Linie.x1(), l.Linie.x2()) && l.Breite == TastStrichBreite)
            yTicks.push_back(l.Linie.x1());
    std::sort(yTicks.begin(), yTicks.end());
    QVERIFY2(yTicks.size() >= 4, qPrintable(QString::number(z.Striche.size())));
    for (size_t i = 1; i < yTicks.size(); ++i) {
        const double d = yTicks[i] - yTicks[i - 1];
        QVERIFY2(qAbs(d - 10) < 1e-6 || qAbs(d - 20) < 1e-6, qPrintable(QString::number(d))); // 20 across the origin
    }

    const QString pdf = ordner.filePath(QStringLiteral("wahr.pdf"));
    TastblattSpeichern(blatt, pdf);
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf, int(s) + 1);
    QVERIFY(qAbs(bild.width() - 2100) <= 1 && qAbs(bild.height() - 2970) <= 1); // A4 portrait
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = zeile[x] & 0xFFFFFF;
            if (c != 0xFFFFFF && c != 0 && c != (TastDruckFarbe & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("Farbe %1 bei (%2, %3)").arg(c, 6, 16, QLatin1Char('0')).arg(x).arg(y)));
        }
    }
    // The first point relative to the origin, where the three axes cross.
    const TBlattPunkt &p = blatt.Aufgaben[0].Punkte[0];
    const QPointF a = z.Punkte[0];
    QPointF ursprung;
    for (const TTastbildStrich &l : z.Striche)
        if (l.Breite == TastAchsenBreite && qFuzzyCompare(l.Linie.y1(), l.Linie.y2()))
            ursprung.setY(l.Linie.y1());
        else if (l.Breite == TastAchsenBreite && qFuzzyCompare(l.Linie.x1(), l.Linie.x2()))
            ursprung.setX(l.Linie.x1());
    QCOMPARE(a, ursprung + QPointF(10 * (p.Y - p.X / 2.0), -10 * (p.Z - p.X / 2.0)));
    // Black across the dot's width on the page, white just beyond it.
    const double r = z.PunktDurchmesser / 2;
    for (double dx : {-r + 0.2, 0.0, r - 0.2})
        QCOMPARE(bild.pixel(qFloor((a.x() + dx) * 10), qFloor(a.y() * 10)), qRgb(0, 0, 0));
}

void TestTastblatt::seitenUndLoesungen_data()
{
    QTest::addColumn<TArbeitsblattOptionen>("o");
    QTest::newRow("every kind x4") << optionen(QStringLiteral("eav"), 4, 5, 2026);
    QTest::newRow("every kind x8") << optionen(QStringLiteral("eav"), 8, 5, 77);
    QTest::newRow("vectors x3, no solutions") << [] {
        TArbeitsblattOptionen o = optionen(QStringLiteral("v"), 3, 3, 12);
        o.Loesungen = false;
        return o;
    }();
}

// The first page names the sheet and the scale; every page ends with "Seite
// N von M"; the answers stand on the solution pages only, headed with the
// sheet's number, and each is right.
void TestTastblatt::seitenUndLoesungen()
{
    QFETCH(TArbeitsblattOptionen, o);
    const TArbeitsblatt blatt = ArbeitsblattWaehlen(o);
    const TTastblattPlan plan = TastblattPlanen(blatt);
    const int m = int(plan.Seiten.size());
    const QStringList erste = texte(plan.Seiten[0]);
    // The code that finds the sheet again, as the practice window reads it back.
    QCOMPARE(erste.mid(0, 4), QStringList({QStringLiteral("Arbeitsblatt: Punkte und Vektoren im Raum"),
                                           QStringLiteral("Blatt Nr. %1").arg(o.Nummer),
                                           QStringLiteral("Blattcode: %1").arg(BlattCode(o)),
                                           QStringLiteral("Maßstab: 1 Einheit = 10 mm, ein Strich je Einheit")}));
    const TArbeitsblattOptionen gelesen = BlattCodeLesen(BlattCode(o));
    QCOMPARE(ArbeitsblattWaehlen(gelesen).Aufgaben.size(), blatt.Aufgaben.size());
    for (size_t i = 0; i < blatt.Aufgaben.size(); ++i)
        QCOMPARE(ArbeitsblattWaehlen(gelesen).Aufgaben[i].Punkte, blatt.Aufgaben[i].Punkte);
    // A page after the first begins with an exercise's heading, or says
    // whose exercise or solution it goes on with.
    static const QRegularExpression anfang(
        QStringLiteral("^(Aufgabe (\\d+): |(Lösung zu )?Aufgabe (\\d+), Fortsetzung$|Lösungen zu Blatt Nr. )"));
    QString zuletzt;
    for (int s = 0; s < m; ++s) {
        const QStringList t = texte(plan.Seiten[size_t(s)]);
        const auto kopf = anfang.match(t.first());
        QVERIFY2(s == 0 || kopf.hasMatch(), qPrintable(t.first()));
        if (!kopf.captured(4).isEmpty())
            QCOMPARE(kopf.captured(4), zuletzt);
        for (const QString &text : t)
            if (const auto a = anfang.match(text); a.hasMatch() && !a.captured(2).isEmpty())
                zuletzt = a.captured(2);
    }
    int zeichnungen = 0;
    for (int s = 0; s < m; ++s) {
        QCOMPARE(texte(plan.Seiten[size_t(s)]).last(), QStringLiteral("Seite %1 von %2").arg(s + 1).arg(m));
        zeichnungen += !plan.Seiten[size_t(s)].Zeichenflaeche.isEmpty();
    }
    const int einzeichnen = o.Einzeichnen ? 1 : 0;
    // Each exercise's drawing, and again where its answers go on over a page.
    QVERIFY(zeichnungen >= int(blatt.Aufgaben.size()) + (o.Loesungen ? einzeichnen : 0));
    QCOMPARE(plan.Loesungsseite < 0, !o.Loesungen);

    // What the pupil's pages give away: the points to place and the vectors'
    // points, never a point to read off nor a vector's components.
    const int ende = o.Loesungen ? plan.Loesungsseite : m;
    QString aufgaben, loesungen;
    for (int s = 0; s < m; ++s)
        (s < ende ? aufgaben : loesungen) += texte(plan.Seiten[size_t(s)]).join(u'\n') + u'\n';
    std::map<QChar, const TBlattPunkt *> punkte;
    int schreibzeilen = 0;
    for (const TTastblattSeite &s : plan.Seiten)
        schreibzeilen += int(s.Schreibzeilen.size());
    int antworten = 0;
    for (const TAufgabe &a : blatt.Aufgaben) {
        for (const TBlattPunkt &p : a.Punkte) {
            punkte[p.Name] = &p;
            QCOMPARE(aufgaben.contains(BlattPunktText(p)), a.Art != TAufgabenart::Ablesen);
            if (a.Art == TAufgabenart::Ablesen)
                QVERIFY(aufgaben.contains(QStringLiteral("%1(  |  |  )").arg(p.Name)));
        }
        antworten += int(a.Art == TAufgabenart::Ablesen ? a.Punkte.size() : a.Vektoren.size());
    }
    QCOMPARE(schreibzeilen, antworten);
    QVERIFY(!aufgaben.contains(QStringLiteral("Lösungen")));
    static const QRegularExpression gerechnet(QStringLiteral("Vektor ([A-Z])([A-Z]) = \\(([^|]+)\\|([^|]+)\\|([^)]+)\\)"));
    static const QRegularExpression verraten(QStringLiteral("Vektor [A-Z][A-Z] = \\([−-]?\\d"));
    QVERIFY(!verraten.match(aufgaben).hasMatch());
    if (!o.Loesungen)
        return;

    QVERIFY(texte(plan.Seiten[size_t(ende)]).first() == QStringLiteral("Lösungen zu Blatt Nr. %1").arg(o.Nummer));
    // The heading never stands alone above the foot.
    QVERIFY(plan.Seiten[size_t(ende)].Bloecke.size() > 2);
    for (const TAufgabe &a : blatt.Aufgaben)
        if (a.Art != TAufgabenart::Vektoren)
            for (const TBlattPunkt &p : a.Punkte)
                QVERIFY2(loesungen.contains(BlattPunktText(p)), qPrintable(BlattPunktText(p)));
    int vektoren = 0;
    for (auto it = gerechnet.globalMatch(loesungen); it.hasNext(); ++vektoren) {
        const auto v = it.next();
        const TBlattPunkt &von = *punkte.at(v.captured(1).at(0)), &nach = *punkte.at(v.captured(2).at(0));
        auto zahl = [&](int i) { return v.captured(i).replace(QChar(0x2212), u'-').toInt(); };
        QCOMPARE(zahl(3), nach.X - von.X);
        QCOMPARE(zahl(4), nach.Y - von.Y);
        QCOMPARE(zahl(5), nach.Z - von.Z);
    }
    QCOMPARE(vektoren, o.Vektoren ? o.Anzahl : 0);
}

// A target that cannot be written is refused in German and leaves no file.
void TestTastblatt::unschreibbaresZiel()
{
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt/blatt.pdf"));
    try {
        TastblattSpeichern(ArbeitsblattWaehlen(optionen(QStringLiteral("e"), 1, 1, 5)), fehlt);
        QFAIL("gespeichert");
    } catch (const EDateifehler &f) {
        QVERIFY2(QString::fromUtf8(f.what()).contains(QStringLiteral("tastbare Arbeitsblatt lässt sich nicht")),
                 f.what());
    }
    QVERIFY(!QFile::exists(fehlt));
}

// A device that keeps margins, as a printer does, still gets every dot
// where the plan puts it, measured from the paper's corner.
void TestTastblatt::vomPapierrandGemessen()
{
    const TTastblattPlan plan = TastblattPlanen(ArbeitsblattWaehlen(optionen(QStringLiteral("e"), 1, 1, 6)));
    const QString pdf = ordner.filePath(QStringLiteral("mit-rand.pdf"));
    {
        QFile datei(pdf);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QPdfWriter schreiber(&datei);
        schreiber.setResolution(600);
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(20, 25, 20, 25), QPageLayout::Millimeter));
        TastblattMalen(schreiber, plan);
    }
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QImage bild = gerendert(pdf, 1);
    QVERIFY(!bild.isNull());
    const TTastbildSchrift &zeile = plan.Seiten[0].Bloecke[0].Zeilen[0];
    for (const QPointF &m : Braillepunkte(zeile.Zellen, zeile.Ort))
        QCOMPARE(bild.pixel(qFloor(m.x() * 10), qFloor(m.y() * 10)), qRgb(0, 0, 0));
}

// The choice is a box reached by Tab after "Lösungen anhängen", named for a
// screen reader; with it "Erstellen …" proposes and writes the tactile sheet.
void TestTastblatt::dialogWaehltTastbar()
{
    TArbeitsblattDialog d(optionen(QStringLiteral("e"), 1, 2, 88));
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.CbTastbar->accessibleName(), QStringLiteral("Zum Tasten (Schwellpapier, Braille)"));
    QVERIFY(!d.CbTastbar->isChecked());
    d.CbLoesungen->setFocus();
    QTest::keyClick(d.CbLoesungen, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.CbTastbar);
    QTest::keyClick(d.CbTastbar, Qt::Key_Space);
    QVERIFY(d.CbTastbar->isChecked() && d.Optionen().Tastbar);

    const QString ziel = ordner.filePath(QStringLiteral("aus dem Dialog"));
    QString vorschlag;
    whenModal([&](QWidget *modal) {
        auto *datei = qobject_cast<QFileDialog *>(modal);
        QVERIFY(datei);
        vorschlag = datei->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        datei->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(ziel);
        static_cast<QDialog *>(datei)->accept();
    });
    QTest::keyClick(d.CbTastbar, Qt::Key_Return);
    QCOMPARE(vorschlag, QStringLiteral("Arbeitsblatt-88-tastbar.pdf"));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Ergebnis(), QStringLiteral("Tastbares Arbeitsblatt Nr. 88 gespeichert als aus dem Dialog.pdf."));
    QVERIFY(fehler.isEmpty());
    QVERIFY(QFile::exists(ziel + QStringLiteral(".pdf")));
    NICHT_UNTER_WINDOWS(OHNE_POPPLER);
    const QString text = pdfText(ziel + QStringLiteral(".pdf"));
    QVERIFY2(text.contains(QStringLiteral("Lösungen zu Blatt Nr. 88")) && text.contains(QStringLiteral("Seite 1 von")),
             qPrintable(text));
}

// "Drucken …" with the choice sends the tactile sheet to the printer chosen
// in Qt's print dialog, here one that prints to a PDF file.
void TestTastblatt::dialogDrucktTastbar()
{
    TArbeitsblattOptionen o = optionen(QStringLiteral("v"), 1, 2, 89);
    o.Tastbar = true;
    TArbeitsblattDialog d(o);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY(d.CbTastbar->isChecked());
#ifdef Q_OS_WIN
    QSKIP("Windows' print dialog is the system's own, no Qt dialog a test can fill in");
#endif
    const QString ziel = ordner.filePath(QStringLiteral("gedruckt.pdf"));
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        QVERIFY(dialog);
        for (auto *feld : dialog->findChildren<QLineEdit *>())
            if (feld->objectName() == QLatin1String("filename"))
                feld->setText(ziel);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(ziel);
        dialog->accept();
    });
    QTest::mouseClick(d.BtDrucken, Qt::LeftButton);
    QCOMPARE(d.Ergebnis(), QStringLiteral("Tastbares Arbeitsblatt Nr. 89 gedruckt."));
    const QString text = pdfText(ziel);
    QVERIFY2(text.contains(QStringLiteral("Lösungen zu Blatt Nr. 89"))
                 && text.contains(QStringLiteral("Maßstab: 1 Einheit = 10 mm, ein Strich je Einheit")),
             qPrintable(text));
    QVERIFY(fehler.isEmpty());
}

QTEST_MAIN(TestTastblatt)
#include "tst_tastblatt.moc"
