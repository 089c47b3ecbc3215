// The picture leaving the program: the bitmap as shown, the same picture as
// SVG and PDF, the clipboard.

#include "mBildausgabe.h"
#include "mTessomat.h"
#include "mAnsage.h"
#include "mVektoren.h"
#include "platform/application.h"
#include "mStunde.h"
#include "programm.h"

#include <QBuffer>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#ifdef TESSOMAT_QT_SVG
#include <QSvgGenerator>
#include <QSvgRenderer>
#endif
#include <QXmlStreamReader>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

constexpr QSize kBild(737, 704);

// Fourteen points, far and near, with vectors, lines and arrows; one point
// lies off the picture, so that its arrow leaves it.
TStunde volleStunde()
{
    TStunde s;
    for (int k = 1; k <= MaxPunkte; ++k)
        s << PunktSchritt(QString::number(k % 5 - 2), QString::number(k % 7 - 3),
                          QString::number(k % 3));
    s[13] = PunktSchritt(QStringLiteral("-40"), QStringLiteral("18"), QStringLiteral("18"));
    s << ZeichnenSchritt();
    for (int k = 1; k <= 10; ++k) {
        s << PaarSchritt(TSchritt::Vektor, k, k + 4);
        s << PaarSchritt(TSchritt::Linie, k + 1, 15 - k);
    }
    s << PaarSchritt(TSchritt::Pfeil, 10, 14);
    return s;
}

#ifdef TESSOMAT_QT_SVG
// An SVG document rendered at `faktor` times its size onto white.
QImage gerendert(const QByteArray &svg, double faktor)
{
    QSvgRenderer renderer(svg);
    QImage bild((QSizeF(kBild) * faktor).toSize(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    renderer.render(&p);
    return bild;
}

// Pixels along an edge of the drawing: within two pixels of a change of
// colour, where antialiasing blends and a slanted stroke's aliased steps lie.
bool amRand(const QImage &bild, int x, int y)
{
    const QRgb mitte = bild.pixel(x, y);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u < 0 || v < 0 || u >= bild.width() || v >= bild.height())
                continue;
            if (bild.pixel(u, v) != mitte)
                return true;
        }
    return false;
}
#endif

} // namespace

class TestBildausgabe : public TProgrammTest
{
    Q_OBJECT

private slots:
    void init();
    void pngIsTheImageAsShown();
    void svgMatchesThePicture();
    void svgHoldsNothingOutsideThePicture();
    void svgDrawsWhatQtSvgDrew_data();
    void svgDrawsWhatQtSvgDrew();
    void svgCarriesTitleAndDescription();
    void pdfIsAWorksheet_data();
    void pdfIsAWorksheet();
    void pdfListsStayWhole_data();
    void pdfListsStayWhole();
    void copyGivesBitmapAndSvg();
    void unknownEndingOrFolderRefused_data();
    void unknownEndingOrFolderRefused();
    void tactilePrintTakesTheLesson();

private:
    QTemporaryDir ordner;
};

void TestBildausgabe::init()
{
    TProgrammTest::init();
    StundeAbspielen(volleStunde());
}

void TestBildausgabe::pngIsTheImageAsShown()
{
    const QString pfad = ordner.filePath(QStringLiteral("bild.png"));
    BildExportieren(pfad);
    const QImage gelesen(pfad);
    const QImage gezeigt = window->ImKoordinatensystem->grab().toImage();
    QCOMPARE(gelesen.size(), kBild);
    QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32),
             gezeigt.convertToFormat(QImage::Format_RGB32));
}

void TestBildausgabe::svgMatchesThePicture()
{
    const QString pfad = ordner.filePath(QStringLiteral("bild.svg"));
    BildExportieren(pfad);
#ifndef TESSOMAT_QT_SVG
    QSKIP("reading the SVG back needs Qt SVG, which this Qt lacks");
#else
    QSvgRenderer svg(pfad);
    QVERIFY(svg.isValid());
    QImage gerendert(kBild, QImage::Format_RGB32);
    gerendert.fill(Qt::red); // shows anything the SVG leaves undrawn
    {
        QPainter p(&gerendert);
        svg.render(&p, QRectF(QPointF(0, 0), kBild));
    }
    const QImage png = BildPixel().convertToFormat(QImage::Format_RGB32);
    int verglichen = 0, abweichend = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            if (amRand(png, x, y))
                continue;
            ++verglichen;
            abweichend += gerendert.pixel(x, y) != png.pixel(x, y);
        }
    QVERIFY2(verglichen > png.width() * png.height() / 2, qPrintable(QString::number(verglichen)));
    QVERIFY2(abweichend == 0, qPrintable(QStringLiteral("%1 von %2 Pixeln weichen ab")
                                             .arg(abweichend)
                                             .arg(verglichen)));
#endif
}

void TestBildausgabe::svgHoldsNothingOutsideThePicture()
{
    const QString svg = QString::fromUtf8(BildAlsSvg());
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 737 704\"")));
    // Every coordinate of every line lies within a stroke's width of the picture.
    static const QRegularExpression punkte(QStringLiteral("points=\"([^\"]*)\""));
    int linien = 0;
    for (const auto &treffer : punkte.globalMatch(svg)) {
        ++linien;
        const QStringList paare = treffer.captured(1).split(u' ', Qt::SkipEmptyParts);
        for (const QString &paar : paare) {
            const double x = paar.section(u',', 0, 0).toDouble();
            const double y = paar.section(u',', 1, 1).toDouble();
            QVERIFY2(x >= -4 && x <= kBild.width() + 4 && y >= -4 && y <= kBild.height() + 4,
                     qPrintable(paar));
        }
    }
    QVERIFY(linien > 200);
    // The SVG carries the picture's description as a screen reader hears it.
    QVERIFY(svg.contains(QStringLiteral("Pfeil von Navy nach Silver: minus 38, 18, 17")));
}

// The program's own SVG writer drew the same picture as Qt SVG's generator,
// which it replaced: both rendered at several sizes give the same pixels.
void TestBildausgabe::svgDrawsWhatQtSvgDrew_data()
{
    QTest::addColumn<double>("faktor");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("300 %") << 3.0;
}

void TestBildausgabe::svgDrawsWhatQtSvgDrew()
{
    QFETCH(double, faktor);
#ifndef TESSOMAT_QT_SVG
    Q_UNUSED(faktor);
    QSKIP("comparing with Qt SVG's generator needs Qt SVG, which this Qt lacks");
#else
    QBuffer frueher;
    frueher.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&frueher);
        generator.setSize(kBild);
        generator.setViewBox(QRect(QPoint(0, 0), kBild));
        QPainter p(&generator);
        BildZeichnen(p, QRectF(QPointF(0, 0), kBild));
    }
    const QImage soll = gerendert(frueher.data(), faktor);
    const QImage ist = gerendert(BildAlsSvg(), faktor);
    QCOMPARE(ist.size(), soll.size());
    int abweichend = 0;
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x)
            abweichend += ist.pixel(x, y) != soll.pixel(x, y);
    QVERIFY2(abweichend == 0, qPrintable(QStringLiteral("%1 Pixel weichen ab").arg(abweichend)));
#endif
}

// Title and description come back from the XML as written.
void TestBildausgabe::svgCarriesTitleAndDescription()
{
    QXmlStreamReader xml(BildAlsSvg());
    QString titel, beschreibung;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("title"))
            titel = xml.readElementText();
        else if (xml.name() == QLatin1String("desc"))
            beschreibung = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(titel, QStringLiteral("Tessomat"));
    QCOMPARE(beschreibung, Bildbeschreibung(Lektion()));
    QVERIFY(beschreibung.contains(QStringLiteral("Pfeil von Navy nach Silver")));
}

void TestBildausgabe::pdfIsAWorksheet_data()
{
    QTest::addColumn<bool>("drucker");
    QTest::addColumn<int>("vektoren");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<bool>("raum"); // a plane and a line drawn too
    QTest::newRow("Export") << false << 0 << 1 << false;
    QTest::newRow("Drucker") << true << 0 << 1 << false;
    // A long vector list goes on over a further page.
    QTest::newRow("lange Liste") << false << 40 << 2 << false;
    QTest::newRow("Geraden und Ebenen") << false << 0 << 1 << true;
    QTest::newRow("Geraden und Ebenen, gedruckt") << true << 0 << 1 << true;
}

void TestBildausgabe::pdfIsAWorksheet()
{
    QFETCH(bool, drucker);
    QFETCH(int, vektoren);
    QFETCH(int, seiten);
    QFETCH(bool, raum);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TStunde stunde = volleStunde();
    for (int k = 0; k < vektoren; ++k)
        stunde << PaarSchritt(TSchritt::Vektor, k % 13 + 1, (k * 7) % 13 + 1);
    if (raum)
        stunde << EbeneSchritt(1, 2, 3) << GeradeSchritt(4, 5);
    StundeAbspielen(stunde);
    QCOMPARE(window->LiBoVektoren->count() > Lektion().Vektoren().size(), raum);

    const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
    if (drucker) {
        // The printed page is drawn as the exported one; a printer that
        // writes PDF shows it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pfad);
        QPainter p(&printer);
        BildseiteZeichnen(p, printer);
    } else {
        BildExportieren(pfad);
    }
    QProcess prozess;
    prozess.start(pdftotext, {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    QVERIFY(prozess.waitForFinished(30000));
    QCOMPARE(prozess.exitCode(), 0);
    const QString text = QString::fromUtf8(prozess.readAllStandardOutput());
    QCOMPARE(text.count(u'\f'), seiten);
    const QString einfach = text.simplified();
    QCOMPARE(einfach.contains(QStringLiteral("Geraden und Ebenen")), raum);
    for (const QListWidget *liste : {window->LiBoPunkte, window->LiBoVektoren})
        for (int i = 0; i < liste->count(); ++i)
            QVERIFY2(einfach.contains(liste->item(i)->text().simplified()),
                     qPrintable(liste->item(i)->text()));
}

void TestBildausgabe::pdfListsStayWhole_data()
{
    QTest::addColumn<TStunde>("stunde");
    QTest::addColumn<bool>("umbrochen"); // whether some line had to be broken
    const QString gross = QStringLiteral("$80000000");
    TStunde lang{PunktSchritt(gross, gross, gross), PunktSchritt(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")),
                 PunktSchritt(QStringLiteral("$FFFFFFF0"), QStringLiteral("$80000001"), QStringLiteral("$FFFFFFFF")),
                 ZeichnenSchritt(), PaarSchritt(TSchritt::Vektor, 1, 2), PaarSchritt(TSchritt::Vektor, 1, 3),
                 PaarSchritt(TSchritt::Vektor, 3, 1)};
    QTest::newRow("the largest components") << lang << true;
    TStunde viele = lang;
    for (int k = 0; k < 60; ++k)
        viele << PaarSchritt(TSchritt::Vektor, k % 3 + 1, (k + 1) % 3 + 1);
    QTest::newRow("long lines over pages") << viele << true;
    QTest::newRow("an ordinary lesson") << volleStunde() << false;
}

// Every word of the point and the vector list stands on the page, inside its
// margins, however long the coordinate texts: a line too long for its column
// is broken, never cut, and one that fits is left whole.
void TestBildausgabe::pdfListsStayWhole()
{
    QFETCH(TStunde, stunde);
    QFETCH(bool, umbrochen);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    StundeAbspielen(stunde);
    const QString pfad = ordner.filePath(QStringLiteral("listen.pdf"));
    BildExportieren(pfad);
    QProcess prozess;
    prozess.start(pdftotext, {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
    QVERIFY(prozess.waitForFinished(30000));
    QXmlStreamReader xml(prozess.readAllStandardOutput());
    double breite = 0;
    QStringList woerter;
    // 15 mm of margin each side, in points, less a little for the glyphs' own bearings.
    const double rand = 15 / 25.4 * 72 - 1;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page"))
            breite = xml.attributes().value(QLatin1String("width")).toDouble();
        if (xml.name() == QLatin1String("word")) {
            const double rechts = xml.attributes().value(QLatin1String("xMax")).toDouble();
            const QString wort = xml.readElementText();
            QVERIFY2(rechts <= breite - rand, qPrintable(QStringLiteral("%1 ends at %2").arg(wort).arg(rechts)));
            woerter << wort;
        }
    }
    QVERIFY(!woerter.isEmpty());
    QProcess layout;
    layout.start(pdftotext, {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    QVERIFY(layout.waitForFinished(30000));
    const QStringList zeilen = QString::fromUtf8(layout.readAllStandardOutput()).split(u'\n');
    // Every word of every line, in its order; a word broken at a "|" is found as its pieces.
    const QString gelesen = woerter.join(QString());
    qsizetype ab = 0;
    bool ganz = true;
    for (const QListWidget *liste : {window->LiBoPunkte, window->LiBoVektoren})
        for (int i = 0; i < liste->count(); ++i) {
            const QString zeile = liste->item(i)->text();
            const QString ohneLuecken = QString(zeile).remove(u' ');
            const qsizetype bei = gelesen.indexOf(ohneLuecken, ab);
            QVERIFY2(bei >= 0, qPrintable(zeile));
            ab = bei + ohneLuecken.size();
            ganz = ganz && std::any_of(zeilen.cbegin(), zeilen.cend(), [&zeile](const QString &z) {
                       return z.simplified().contains(zeile.simplified());
                   });
        }
    QCOMPARE(!ganz, umbrochen);
}

void TestBildausgabe::copyGivesBitmapAndSvg()
{
    QGuiApplication::clipboard()->clear();
    BildKopieren();
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    QVERIFY(daten);
    QVERIFY(daten->hasImage());
    QCOMPARE(qvariant_cast<QImage>(daten->imageData()).convertToFormat(QImage::Format_RGB32),
             BildPixel().convertToFormat(QImage::Format_RGB32));
    QVERIFY(daten->hasFormat(QStringLiteral("image/svg+xml")));
    QCOMPARE(daten->data(QStringLiteral("image/svg+xml")), BildAlsSvg());
}

void TestBildausgabe::unknownEndingOrFolderRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grund");
    QTest::newRow("Endung") << "bild.bmp" << "Die Endung bestimmt die Art";
    QTest::newRow("kein Ordner") << "fehlt/bild.png" << "Dort lässt sich keine Datei anlegen";
}

void TestBildausgabe::unknownEndingOrFolderRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, grund);
    const QString pfad = ordner.filePath(name);
    QString meldung;
    try {
        BildExportieren(pfad);
    } catch (const EDateifehler &e) {
        meldung = QString::fromUtf8(e.what());
    }
    // The path as the system writes it.
    QVERIFY2(meldung.contains(grund) && meldung.contains(QDir::toNativeSeparators(pfad)), qPrintable(meldung));
    QVERIFY(!QFile::exists(pfad));
}

void TestBildausgabe::tactilePrintTakesTheLesson()
{
    // A point typed after plotting is listed but not drawn; an arrow drawn
    // again for a remembered pick adds no vector line.
    StundeAbspielen({PunktSchritt("1", "2", "3"), PunktSchritt("4", "0", "-2"), ZeichnenSchritt(),
                     PaarSchritt(TSchritt::Vektor, 1, 2), PaarSchritt(TSchritt::Linie, 2, 1),
                     PaarSchritt(TSchritt::Pfeil, 1, 2), PunktSchritt("$A", "-1", "0")});
    const TTastbildInhalt inhalt = TastbildInhalt();
    QCOMPARE(inhalt.Punkte.size(), size_t(3));
    const TTastbildPunkt &dritter = inhalt.Punkte[2];
    QCOMPARE(dritter.Nr, 3);
    QCOMPARE(dritter.X, 10);
    QCOMPARE(dritter.Zeile, QStringLiteral("Yellow ($A|-1|0)"));
    QVERIFY(inhalt.Punkte[0].Gezeichnet && inhalt.Punkte[1].Gezeichnet && !dritter.Gezeichnet);
    QCOMPARE(inhalt.Vektoren.size(), size_t(1));
    QCOMPARE(inhalt.Vektoren[0].Von, 1);
    QCOMPARE(inhalt.Vektoren[0].Nach, 2);
    QCOMPARE(inhalt.Vektoren[0].Komponenten, QStringLiteral("(3|-2|-5)"));
    QCOMPARE(inhalt.Pfeile, (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}}));
    QCOMPARE(inhalt.Linien, (std::vector<std::pair<int, int>>{{2, 1}}));

    const QString pfad = ordner.filePath(QStringLiteral("tastbild.pdf"));
    TastbildExportieren(pfad);
    QFile pdf(pfad);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");
    QVERIFY_THROWS_EXCEPTION(EDateifehler,
                             TastbildExportieren(ordner.filePath(QStringLiteral("fehlt/t.pdf"))));
}

QTEST_MAIN(TestBildausgabe)
#include "tst_bildausgabe.moc"
