#include "mFiguren.h"

#include "mGeometrietext.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<char, 11> Geradenbuchstaben = {'g', 'h', 'k', 'l', 'm', 'n',
                                                    'p', 'q', 'u', 'v', 'w'};
constexpr std::array<char, 11> Ebenenbuchstaben = {'E', 'F', 'G', 'H', 'K', 'L',
                                                   'M', 'N', 'P', 'Q', 'R'};

QString name(const std::array<char, 11> &buchstaben, int i)
{
    const int runde = i / int(buchstaben.size());
    QString text(QChar::fromLatin1(buchstaben[std::size_t(i) % buchstaben.size()]));
    if (runde > 0)
        text += QString::number(runde + 1);
    return text;
}

QStringList punktnamen(const TSchritt &s, int anzahl)
{
    QStringList namen;
    const std::array<int, 3> stellen = {s.Von, s.Nach, s.Dritter};
    for (int i = 0; i < anzahl; ++i)
        namen << Farbname(stellen[std::size_t(i)]);
    return namen;
}

QString durch(const TFigur &f)
{
    if (f.Art == TFigur::Ebene)
        return QStringLiteral("%1, %2 und %3").arg(Farbname(f.Von), Farbname(f.Nach),
                                                   Farbname(f.Dritter));
    return QStringLiteral("%1 und %2").arg(Farbname(f.Von), Farbname(f.Nach));
}

bool gleicheSlots(const TFigur &f, const TSchritt &s)
{
    auto sortiert = [](std::array<int, 3> a) {
        std::sort(a.begin(), a.end());
        return a;
    };
    return sortiert({f.Von, f.Nach, f.Dritter}) == sortiert({s.Von, s.Nach, s.Dritter});
}

} // namespace

QString Geradenname(int i)
{
    return name(Geradenbuchstaben, i);
}

QString Ebenenname(int i)
{
    return name(Ebenenbuchstaben, i);
}

TGitterpunkt Gitterpunkt(const TPunkt &p)
{
    return {p.X, p.Y, p.Z};
}

TRaumfiguren Raumfiguren(const TLektion &lektion)
{
    TRaumfiguren r;
    auto punkt = [&lektion](int k) { return Gitterpunkt(lektion.Punkte()[k - 1]); };
    for (const TFigur &f : lektion.Figuren()) {
        if (f.Art == TFigur::Gerade)
            r.Geraden << TRaumgerade{f, Geradenname(int(r.Geraden.size())),
                                     Gerade(punkt(f.Von), punkt(f.Nach))};
        else if (f.Art == TFigur::Ebene)
            r.Ebenen << TRaumebene{f, Ebenenname(int(r.Ebenen.size())),
                                   Ebene(punkt(f.Von), punkt(f.Nach), punkt(f.Dritter))};
    }
    return r;
}

QString Raumeinwand(const TLektion &lektion, const TSchritt &s, const QString &figur, int anzahl, TFigur::TArt art,
                    QString (*name)(int), TFigurenurteil (*urteilen)(const std::array<TGitterpunkt, 3> &))
{
    const std::array<int, 3> stellen = {s.Von, s.Nach, s.Dritter};
    std::array<TGitterpunkt, 3> punkte{};
    for (int i = 0; i < anzahl; ++i) {
        const int k = stellen[std::size_t(i)];
        if (k < 1 || k > lektion.Anzahl())
            return QStringLiteral("Keine %1: einen Punkt %2 gibt es nicht.").arg(figur).arg(k);
        if (k > lektion.Gezeichnet())
            return QStringLiteral("Keine %1: %2 ist noch nicht gezeichnet.").arg(figur, Farbname(k));
        punkte[std::size_t(i)] = Gitterpunkt(lektion.Punkte()[k - 1]);
    }
    const TFigurenurteil urteil = urteilen(punkte);
    if (!urteil.erlaubt())
        return Verweigerungstext(urteil, punktnamen(s, anzahl));
    int nummer = 0;
    for (const TFigur &f : lektion.Figuren()) {
        if (f.Art != art)
            continue;
        if (gleicheSlots(f, s))
            return QStringLiteral("Die %1 %2 durch %3 ist schon eingezeichnet.").arg(figur, name(nummer), durch(f));
        ++nummer;
    }
    return {};
}

QList<TRaumzeile> Raumzeilen(const TLektion &lektion)
{
    const TRaumfiguren r = Raumfiguren(lektion);
    QList<TRaumzeile> zeilen;
    const QString einzug = QStringLiteral("   ");
    const QString spur = QStringLiteral("Spurpunkte: ");
    for (const TRaumgerade &g : r.Geraden) {
        zeilen << TRaumzeile{geschriebeneGerade(g.Name, g.Gerade),
                             QStringLiteral("Gerade %1: %2").arg(g.Name, gesprocheneGerade(g.Gerade))};
        zeilen << TRaumzeile{einzug + spur + geschriebeneSpurpunkte(g.Gerade).join(QStringLiteral(", ")),
                             QStringLiteral("%1: %2").arg(g.Name, gesprocheneSpurpunkte(g.Gerade))};
    }
    for (const TRaumebene &e : r.Ebenen) {
        zeilen << TRaumzeile{geschriebeneParameterform(e.Name, e.Ebene),
                             QStringLiteral("Ebene %1: %2").arg(e.Name, gesprocheneParameterform(e.Ebene))};
        zeilen << TRaumzeile{einzug + geschriebeneKoordinatenform(e.Name, e.Ebene.Form),
                             QStringLiteral("Koordinatenform von %1: %2")
                                 .arg(e.Name, gesprocheneKoordinatenform(e.Ebene.Form))};
        zeilen << TRaumzeile{einzug + spur + geschriebeneSpurpunkte(e.Ebene.Spurpunkte).join(QStringLiteral(", ")),
                             QStringLiteral("%1: %2").arg(e.Name, gesprocheneSpurpunkte(e.Ebene.Spurpunkte))};
    }
    for (qsizetype i = 0; i < r.Geraden.size(); ++i)
        for (qsizetype j = i + 1; j < r.Geraden.size(); ++j) {
            const TGeradenlage lage = Lage(r.Geraden[i].Gerade, r.Geraden[j].Gerade);
            zeilen << TRaumzeile{geschriebeneLage(r.Geraden[i].Name, r.Geraden[j].Name, lage),
                                 gesprocheneLage(r.Geraden[i].Name, r.Geraden[j].Name, lage)};
        }
    for (const TRaumgerade &g : r.Geraden)
        for (const TRaumebene &e : r.Ebenen) {
            const TEbenenlage lage = Lage(g.Gerade, e.Ebene);
            zeilen << TRaumzeile{geschriebeneLage(g.Name, e.Name, lage), gesprocheneLage(g.Name, e.Name, lage)};
        }
    return zeilen;
}

QStringList Raumliste(const TLektion &lektion)
{
    QStringList texte;
    for (const TRaumzeile &z : Raumzeilen(lektion))
        texte << z.Text;
    return texte;
}

QString gesprocheneRaumfigur(const TLektion &lektion, const TFigur &f)
{
    const TRaumfiguren r = Raumfiguren(lektion);
    QStringList teile;
    if (f.Art == TFigur::Gerade) {
        qsizetype i = 0;
        while (i < r.Geraden.size() && !(r.Geraden[i].Figur == f))
            ++i;
        if (i == r.Geraden.size())
            return {};
        const TRaumgerade &g = r.Geraden[i];
        teile << QStringLiteral("Gerade %1 durch %2: %3").arg(g.Name, durch(f), gesprocheneGerade(g.Gerade))
              << gesprocheneSpurpunkte(g.Gerade);
        for (qsizetype j = 0; j < i; ++j)
            teile << gesprocheneLage(r.Geraden[j].Name, g.Name, Lage(r.Geraden[j].Gerade, g.Gerade));
        // Planes drawn before the line.
        const qsizetype hier = lektion.Figuren().indexOf(f);
        for (const TRaumebene &e : r.Ebenen)
            if (lektion.Figuren().indexOf(e.Figur) < hier)
                teile << gesprocheneLage(g.Name, e.Name, Lage(g.Gerade, e.Ebene));
    } else if (f.Art == TFigur::Ebene) {
        qsizetype i = 0;
        while (i < r.Ebenen.size() && !(r.Ebenen[i].Figur == f))
            ++i;
        if (i == r.Ebenen.size())
            return {};
        const TRaumebene &e = r.Ebenen[i];
        teile << QStringLiteral("Ebene %1 durch %2: %3").arg(e.Name, durch(f),
                                                             gesprocheneKoordinatenform(e.Ebene.Form))
              << gesprocheneSpurpunkte(e.Ebene.Spurpunkte);
        const qsizetype hier = lektion.Figuren().indexOf(f);
        for (const TRaumgerade &g : r.Geraden)
            if (lektion.Figuren().indexOf(g.Figur) < hier)
                teile << gesprocheneLage(g.Name, e.Name, Lage(g.Gerade, e.Ebene));
    }
    return teile.join(QStringLiteral("; "));
}
