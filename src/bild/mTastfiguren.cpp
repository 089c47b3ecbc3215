#include "mTastfiguren.h"

#include "mFiguren.h"
#include "mTastseite.h"

#include <utility>

QString FuerBraille(QString text)
{
    text.remove(QChar(0x20D7)); // combining arrow above
    for (char16_t tief = 0x2080; tief <= 0x2089; ++tief)
        text.replace(QChar(tief), QChar(u'0' + (tief - 0x2080)));
    return text.trimmed();
}

QStringList TastRaumzeilen(const TLektion &lektion)
{
    QStringList zeilen;
    for (const QString &z : Raumliste(lektion))
        zeilen << FuerBraille(z);
    if (!zeilen.isEmpty())
        zeilen.prepend(TastStrichpunktiertText());
    return zeilen;
}

namespace {

TTastRaumpunkt ort(const TBruchpunkt &p)
{
    return {p.X.Naeherung(), p.Y.Naeherung(), p.Z.Naeherung()};
}

TTastRaumpunkt ort(const TPunkt &p)
{
    return {double(p.X), double(p.Y), double(p.Z)};
}

void ebeneAufnehmen(std::vector<TTastRaumstrich> &striche, const TLektion &lektion, const TRaumebene &e)
{
    auto seiten = [&striche](const TTastRaumpunkt &a, const TTastRaumpunkt &b, const TTastRaumpunkt &c) {
        for (const auto &[p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            striche.push_back({p, q, false, {0, 0}});
    };
    auto spurgeraden = [&striche, &e] {
        for (const TSpurgerade &s : e.Ebene.Spurgeraden)
            if (s.Art == TSpurgerade::TArt::Gerade) {
                const TTastRaumpunkt a = ort(s.Punkt);
                const TTastRaumpunkt b{a[0] + s.Richtung.X.Naeherung(), a[1] + s.Richtung.Y.Naeherung(),
                                       a[2] + s.Richtung.Z.Naeherung()};
                striche.push_back({a, b, true, {0, 0}});
            }
    };
    switch (e.Ebene.Art) {
    case TEbenenart::Spurdreieck:
        seiten(ort(e.Ebene.Spurpunkte[0].Punkt), ort(e.Ebene.Spurpunkte[1].Punkt),
               ort(e.Ebene.Spurpunkte[2].Punkt));
        break;
    case TEbenenart::Ursprung: {
        const auto &p = lektion.Punkte();
        seiten(ort(p[e.Figur.Von - 1]), ort(p[e.Figur.Nach - 1]), ort(p[e.Figur.Dritter - 1]));
        spurgeraden();
        break;
    }
    case TEbenenart::EineAchseParallel:
    case TEbenenart::ZweiAchsenParallel:
        spurgeraden();
        break;
    }
}

} // namespace

std::vector<TTastRaumstrich> TastRaumstriche(const TLektion &lektion)
{
    std::vector<TTastRaumstrich> striche;
    const TRaumfiguren r = Raumfiguren(lektion);
    for (const TRaumgerade &g : r.Geraden)
        striche.push_back({ort(lektion.Punkte()[g.Figur.Von - 1]), ort(lektion.Punkte()[g.Figur.Nach - 1]), true,
                           {g.Figur.Von, g.Figur.Nach}});
    for (const TRaumebene &e : r.Ebenen)
        ebeneAufnehmen(striche, lektion, e);
    return striche;
}

std::vector<TTastRaummarke> TastRaummarken(const TLektion &lektion)
{
    static const char *const geradenspur[3] = {"Syz", "Sxz", "Sxy"};
    std::vector<TTastRaummarke> marken;
    const TRaumfiguren r = Raumfiguren(lektion);
    for (const TRaumebene &e : r.Ebenen)
        for (int k = 0; k < 3; ++k)
            if (e.Ebene.Spurpunkte[std::size_t(k)].Art == TSpur::TArt::Punkt)
                marken.push_back({ort(e.Ebene.Spurpunkte[std::size_t(k)].Punkt), QStringLiteral("S%1").arg(k + 1)});
    for (const TRaumgerade &g : r.Geraden)
        for (int k = 0; k < 3; ++k)
            if (g.Gerade.Spurpunkte[std::size_t(k)].Art == TSpur::TArt::Punkt)
                marken.push_back({ort(g.Gerade.Spurpunkte[std::size_t(k)].Punkt), QLatin1String(geradenspur[k])});
    return marken;
}
