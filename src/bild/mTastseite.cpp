#include "mTastseite.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

QFont TastDruckschrift()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(TastDruckPunkte);
    // Unhinted, as paper needs: the letters then advance alike on every
    // system, whatever hinting its font set-up asks for.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QPaintDevice &TastMetrikGeraet()
{
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_Mono);
        const int dpm = static_cast<int>(std::lround(TastPdfAufloesung / 0.0254));
        b.setDotsPerMeterX(dpm);
        b.setDotsPerMeterY(dpm);
        return b;
    }();
    return bild;
}

void TastAchsenZeichnen(TTastbildSeite &seite, const std::array<double, 3> &von, const std::array<double, 3> &bis,
                        const TTastAbbildung &abb)
{
    AchsenZeichnen(
        von, bis, abb,
        [&](size_t, const QLineF &linie) {
            seite.Striche.push_back({linie, TastAchsenBreite, false, TTastbildStrich::Achse});
        },
        [&](size_t, QPointF mitte, QPointF quer, long long k) {
            const double halb = k % 5 == 0 ? 4.0 : 2.0;
            seite.Striche.push_back({QLineF(mitte - halb * quer, mitte + halb * quer), TastStrichBreite, false,
                                     TTastbildStrich::Teilstrich});
        });
}

void TastseiteMalen(QPainter &p, const TTastbildSeite &seite, double proMm)
{
    p.save();
    p.scale(proMm, proMm);
    p.setBrush(Qt::NoBrush);
    for (const TTastbildStrich &s : seite.Striche) {
        // Round ends keep every point of a line within half its width of the
        // line itself, the measure by which labels keep their distance.
        QPen stift(Qt::black, s.Breite, Qt::SolidLine, s.Gestrichelt || s.Strichpunktiert ? Qt::FlatCap : Qt::RoundCap);
        if (s.Gestrichelt)
            stift.setDashPattern({4.0 / s.Breite, 2.5 / s.Breite});
        else if (s.Strichpunktiert)
            stift.setDashPattern({6.0 / s.Breite, 2.0 / s.Breite, 0.8 / s.Breite, 2.0 / s.Breite});
        p.setPen(stift);
        // Each stretch between two breaks begins with a dash of its own.
        double von = 0;
        const double laenge = s.Linie.length();
        for (const auto &[anfang, ende] : s.Luecken) {
            if (anfang > von)
                p.drawLine(QLineF(s.Linie.pointAt(von / laenge), s.Linie.pointAt(anfang / laenge)));
            von = std::max(von, ende);
        }
        if (von == 0)
            p.drawLine(s.Linie);
        else if (von < laenge)
            p.drawLine(QLineF(s.Linie.pointAt(von / laenge), s.Linie.p2()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPolygonF &v : seite.Spitzen)
        p.drawPolygon(v);
    for (size_t i = 0; i < seite.Punkte.size(); ++i)
        if (std::find(seite.Ringe.begin(), seite.Ringe.end(), i) == seite.Ringe.end())
            p.drawEllipse(seite.Punkte[i], seite.PunktDurchmesser / 2, seite.PunktDurchmesser / 2);
    // A ring's outer edge where the dot's would be, the distance the rules
    // measure. Its hole is kept bare of the axis and the tick it sits on,
    // so that a finger feels it open.
    p.setBrush(Qt::white);
    const double innen = seite.PunktDurchmesser / 2 - TastRingBreite;
    for (const size_t i : seite.Ringe)
        p.drawEllipse(seite.Punkte[i], innen, innen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, TastRingBreite));
    const double r = (seite.PunktDurchmesser - TastRingBreite) / 2;
    for (const size_t i : seite.Ringe)
        p.drawEllipse(seite.Punkte[i], r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    std::vector<const TTastbildSchrift *> braille = {&seite.Seitenverweis, &seite.Fortsetzung, &seite.Seitenzahl};
    for (const auto *schriften : {&seite.Marken, &seite.Legende})
        for (const TTastbildSchrift &s : *schriften)
            braille.push_back(&s);
    BraillezeilenMalen(p, braille);
    p.restore();

    if (!seite.Druckzeilen.isEmpty()) {
        p.setPen(QColor(TastDruckFarbe));
        p.setFont(TastDruckschrift());
        const QFontMetricsF fm(p.font(), p.device());
        double grundlinie = seite.DruckOben * proMm + fm.ascent();
        for (const QString &zeile : seite.Druckzeilen) {
            p.drawText(QPointF(TastRand * proMm, grundlinie), zeile);
            grundlinie += fm.lineSpacing();
        }
    }
}
