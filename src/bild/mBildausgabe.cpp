#include "mBildausgabe.h"

#include "mBeschreibung.h"
#include "mBild.h"
#include "mFiguren.h"
#include "mTastfiguren.h"
#include "mLektion.h"
#include "mZeichnungen.h"
#include "platform/dateischreiben.h"
#include "platform/svg.h"
#include "platform/sysutils.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

TCanvas &leinwand()
{
    return Bild().Canvas();
}

// The picture's share of its page at most, so that the lists below it have room.
constexpr double kBildAnteil = 0.62;

// A column of lines below the picture, continued page by page: headings
// bold, a blank row before every heading but the first.
struct TSpalte
{
    struct TZeile
    {
        QString Text;
        bool Ueberschrift = false;
    };
    double Links = 0;
    QList<TZeile> Zeilen;

    void Abschnitt(const QString &ueberschrift, const QStringList &zeilen)
    {
        if (!Zeilen.isEmpty())
            Zeilen << TZeile{};
        Zeilen << TZeile{ueberschrift, true};
        for (const QString &z : zeilen)
            Zeilen << TZeile{z};
    }
};

void spaltenSetzen(QPainter &p, QPagedPaintDevice &seiten, QList<TSpalte> spalten, double oben)
{
    const QFont normal = p.font();
    QFont fett = normal;
    fett.setBold(true);
    const double zeile = QFontMetricsF(normal, &seiten).lineSpacing();
    auto offen = [&spalten] {
        return std::any_of(spalten.cbegin(), spalten.cend(), [](const TSpalte &s) { return !s.Zeilen.isEmpty(); });
    };
    for (;;) {
        const qsizetype platz = std::max<qsizetype>(1, qsizetype((seiten.height() - oben) / zeile));
        for (TSpalte &s : spalten) {
            const qsizetype n = std::min(platz, s.Zeilen.size());
            for (qsizetype i = 0; i < n; ++i) {
                p.setFont(s.Zeilen[i].Ueberschrift ? fett : normal);
                p.drawText(QPointF(s.Links, oben + zeile * double(i + 1)), s.Zeilen[i].Text);
            }
            s.Zeilen.remove(0, n);
        }
        p.setFont(normal);
        if (!offen())
            return;
        seiten.newPage();
        oben = 0;
    }
}

// The line broken into pieces no wider than `breite`: at blanks where it
// can, else after a "|" between components, else between any two
// characters, so that nothing runs past its column. Pieces after the first
// are indented by `einzug`, itself within `breite`.
QStringList umbrechen(const QString &zeile, const QFontMetricsF &masse, double breite, const QString &einzug)
{
    QStringList stuecke;
    QString rest = zeile;
    QString vorn; // the first piece has no indent
    while (masse.horizontalAdvance(vorn + rest) > breite) {
        // The longest start that fits, ending where a break is best.
        qsizetype passt = 0;
        while (passt < rest.size() && masse.horizontalAdvance(vorn + rest.left(passt + 1)) <= breite)
            ++passt;
        passt = std::max<qsizetype>(passt, 1);
        qsizetype bei = rest.lastIndexOf(u' ', passt);
        if (bei <= 0 || bei > passt)
            bei = rest.lastIndexOf(u'|', passt - 1) + 1;
        if (bei <= 0)
            bei = passt;
        stuecke << vorn + rest.left(bei).trimmed();
        rest = rest.mid(bei).trimmed();
        vorn = einzug;
    }
    if (!rest.isEmpty() || stuecke.isEmpty())
        stuecke << vorn + rest;
    return stuecke;
}

QStringList umbrochen(const QStringList &zeilen, const QFontMetricsF &masse, double breite)
{
    QStringList alle;
    for (const QString &z : zeilen)
        alle << umbrechen(z, masse, breite, QStringLiteral("    "));
    return alle;
}

QString genannt(const QString &pfad)
{
    return u'„' + QDir::toNativeSeparators(pfad) + u'“';
}

void pdfSchreiben(QIODevice *ziel)
{
    QPdfWriter pdf(ziel);
    pdf.setTitle(QStringLiteral("Tessomat"));
    pdf.setCreator(QStringLiteral("Tessomat"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    QPainter p(&pdf);
    BildseiteZeichnen(p, pdf);
}

} // namespace

QImage BildPixel()
{
    return leinwand().image();
}

void BildZeichnen(QPainter &p, const QRectF &ziel)
{
    const TCanvas &canvas = leinwand();
    const QSizeF bild(canvas.Width(), canvas.Height());
    const QSizeF passend = bild.scaled(ziel.size(), Qt::KeepAspectRatio);
    const double massstab = passend.width() / bild.width();
    p.save();
    p.translate(ziel.center() - QPointF(passend.width(), passend.height()) / 2);
    p.scale(massstab, massstab);
    canvas.paintVectors(p);
    p.restore();
}

QByteArray BildAlsSvg()
{
    const TCanvas &canvas = leinwand();
    return SvgText(QSize(canvas.Width(), canvas.Height()), QStringLiteral("Tessomat"),
                   Bildbeschreibung(Lektion()), canvas.vectorShapes());
}

void BildseiteZeichnen(QPainter &p, QPagedPaintDevice &seiten)
{
    const double breite = seiten.width();
    const double hoehe = seiten.height();
    const TCanvas &canvas = leinwand();
    const double bildHoehe =
        std::min(breite * canvas.Height() / canvas.Width(), hoehe * kBildAnteil);
    BildZeichnen(p, QRectF(0, 0, breite, bildHoehe));

    QFont schrift = QGuiApplication::font();
    schrift.setPointSizeF(10);
    p.setFont(schrift);
    p.setPen(Qt::black);
    const QFontMetricsF masse(schrift, &seiten);
    QStringList punkte = Lektion().Punktliste();
    QStringList vektoren = Lektion().Vektorliste();
    QStringList raum = Raumliste(Lektion());
    auto breitste = [&masse](const QString &kopf, const QStringList &zeilen) {
        double b = masse.horizontalAdvance(kopf);
        for (const QString &z : zeilen)
            b = std::max(b, masse.horizontalAdvance(z));
        return b;
    };
    const QString vektorKopf = QStringLiteral("Vektoren"), raumKopf = QStringLiteral("Geraden und Ebenen");
    const double abstand = masse.averageCharWidth() * 4;
    double punktBreite = breitste(QStringLiteral("Punkte"), punkte);
    const double rechtsBreite = std::max(breitste(vektorKopf, vektoren), raum.isEmpty() ? 0.0 : breitste(raumKopf, raum));
    // Lists that fit stand as they are; longer lines are broken within their
    // column, the points keeping at most half the width.
    if (punktBreite + abstand + rechtsBreite > breite) {
        punktBreite = std::min(punktBreite, (breite - abstand) / 2);
        punkte = umbrochen(punkte, masse, punktBreite);
        vektoren = umbrochen(vektoren, masse, breite - punktBreite - abstand);
        raum = umbrochen(raum, masse, breite - punktBreite - abstand);
    }
    TSpalte links, rechts;
    rechts.Links = punktBreite + abstand;
    links.Abschnitt(QStringLiteral("Punkte"), punkte);
    rechts.Abschnitt(vektorKopf, vektoren);
    // Lines and planes under a heading of their own, below the vectors.
    if (!raum.isEmpty())
        rechts.Abschnitt(raumKopf, raum);
    spaltenSetzen(p, seiten, {links, rechts}, bildHoehe + masse.lineSpacing());
}

void BildExportieren(const QString &pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toLower();
    const QString kopf =
        QStringLiteral("Das Bild lässt sich nicht als %1 speichern.\n").arg(genannt(pfad));
    if (endung != QLatin1String("png") && endung != QLatin1String("svg")
        && endung != QLatin1String("pdf"))
        throw EDateifehler(kopf + QStringLiteral("Die Endung bestimmt die Art: .png, .svg "
                                                   "oder .pdf"));
    DateiSchreiben(pfad, [&endung](QIODevice *datei) {
        if (endung == QLatin1String("png"))
            return BildPixel().save(datei, "PNG");
        if (endung == QLatin1String("svg")) {
            const QByteArray svg = BildAlsSvg();
            return datei->write(svg) == svg.size();
        }
        pdfSchreiben(datei);
        return true;
    }, kopf, Lektion().Datei());
}

void BildKopieren()
{
    auto *daten = new QMimeData;
    daten->setImageData(BildPixel());
    daten->setData(QStringLiteral("image/svg+xml"), BildAlsSvg());
    QGuiApplication::clipboard()->setMimeData(daten);
}

TTastbildInhalt TastbildInhalt()
{
    const TLektion &lektion = Lektion();
    TTastbildInhalt inhalt;
    for (int k = 1; k <= lektion.Anzahl(); ++k) {
        const TPunkt &p = lektion.Punkte()[k - 1];
        inhalt.Punkte.push_back({k, p.X, p.Y, p.Z, lektion.Punktzeile(k), k <= lektion.Gezeichnet()});
    }
    for (const TVektor &v : lektion.Vektoren())
        inhalt.Vektoren.push_back({v.Von, v.Nach, TLektion::KomponentenText(v.Komponenten)});
    // What each step draws, as its kind gives it to the print.
    TTaststand tast(inhalt, lektion);
    for (const TSchritt &s : lektion.Schritte())
        SchrittTasten(tast, s);
    tast.Abschliessen();
    inhalt.Raumzeilen = TastRaumzeilen(lektion);
    return inhalt;
}

void TastbildExportieren(const QString &pfad)
{
    TastbildSchreiben(TastbildInhalt(), pfad);
}
