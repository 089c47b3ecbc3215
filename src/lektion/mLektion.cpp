#include "mLektion.h"

#include "platform/sysutils.h"

QString Farbname(int k)
{
    return QString::fromUtf8(Farbnamen[k]);
}

TSchritt PunktSchritt(const QString &x, const QString &y, const QString &z)
{
    TSchritt s;
    s.X = x;
    s.Y = y;
    s.Z = z;
    return s;
}

TSchritt ZeichnenSchritt()
{
    TSchritt s;
    s.Art = TSchritt::PunkteZeichnen;
    return s;
}

TSchritt PaarSchritt(TSchritt::TArt art, int von, int nach)
{
    TSchritt s;
    s.Art = art;
    s.Von = von;
    s.Nach = nach;
    return s;
}

TSchritt GeradeSchritt(int a, int b)
{
    return PaarSchritt(TSchritt::Gerade, a, b);
}

TSchritt EbeneSchritt(int a, int b, int c)
{
    TSchritt s = PaarSchritt(TSchritt::Ebene, a, b);
    s.Dritter = c;
    return s;
}

TSchritt NeuSchritt()
{
    TSchritt s;
    s.Art = TSchritt::Neu;
    return s;
}

TKomponenten TLektion::Komponenten(int von, int nach) const
{
    const TPunkt &a = punkte[von - 1];
    const TPunkt &b = punkte[nach - 1];
    return {std::int64_t(b.X) - a.X, std::int64_t(b.Y) - a.Y, std::int64_t(b.Z) - a.Z};
}

QString TLektion::Punktzeile(int k) const
{
    const TPunkt &p = punkte[k - 1];
    return Farbname(k) + QStringLiteral(" (") + p.TextX + u'|' + p.TextY + u'|' + p.TextZ + u')';
}

QString TLektion::KomponentenText(const TKomponenten &k)
{
    return u'(' + IntToStr(k.X) + u'|' + IntToStr(k.Y) + u'|' + IntToStr(k.Z) + u')';
}

QString TLektion::Vektorzeile(int i) const
{
    const TVektor &v = vektoren[i];
    return Punktzeile(v.Von) + QStringLiteral(" --> ") + Punktzeile(v.Nach) + QStringLiteral("=   ")
        + KomponentenText(v.Komponenten);
}

QStringList TLektion::Punktliste() const
{
    QStringList zeilen;
    for (int k = 1; k <= Anzahl(); ++k)
        zeilen << Punktzeile(k);
    if (!NeuerPunktMoeglich())
        zeilen << QString::fromUtf8(Endzeile);
    return zeilen;
}

QStringList TLektion::Vektorliste() const
{
    QStringList zeilen;
    for (int i = 0; i < vektoren.size(); ++i)
        zeilen << Vektorzeile(i);
    return zeilen;
}

void TLektion::AuswahlErster(int nr)
{
    auswahl1 = Punktzeile(nr);
    auswahlNr1 = nr;
    auswahlVollstaendig = false;
}

void TLektion::AuswahlZweiter(int nr)
{
    auswahl2 = Punktzeile(nr);
    auswahlNr2 = nr;
    auswahlVollstaendig = true;
}

void TLektion::AuswahlTexteVergessen()
{
    auswahl1.clear();
    auswahl2.clear();
}

TKoordinate KoordinateBeurteilen(const QString &text)
{
    const std::optional<std::int32_t> wert = TryStrToInt(text);
    if (!wert)
        return TKoordinate::KeineZahl;
    return KoordinateErlaubt(*wert) ? TKoordinate::Erlaubt : TKoordinate::ZuGross;
}

TLektion::TStand TLektion::jetzt() const
{
    TStand jetzt;
    jetzt.Punkte = punkte.size();
    jetzt.Vektoren = vektoren.size();
    jetzt.Figuren = figuren.size();
    jetzt.Schritte = schritte.size();
    jetzt.Auswahl1 = auswahl1;
    jetzt.Auswahl2 = auswahl2;
    jetzt.AuswahlNr1 = auswahlNr1;
    jetzt.AuswahlNr2 = auswahlNr2;
    jetzt.AuswahlVollstaendig = auswahlVollstaendig;
    jetzt.Gezeichnet = gezeichnet;
    jetzt.PunkteZeichnen = punkteZeichnen;
    jetzt.VektorenEin = vektorenEin;
    return jetzt;
}

void TLektion::zurueck(TStand &alt)
{
    if (alt.Gewischt) {
        punkte = std::move(alt.AllePunkte);
        vektoren = std::move(alt.AlleVektoren);
        figuren = std::move(alt.AlleFiguren);
        schritte = std::move(alt.AlleSchritte);
    } else {
        punkte.resize(alt.Punkte);
        vektoren.resize(alt.Vektoren);
        figuren.resize(alt.Figuren);
        schritte.resize(alt.Schritte);
    }
    auswahl1 = alt.Auswahl1;
    auswahl2 = alt.Auswahl2;
    auswahlNr1 = alt.AuswahlNr1;
    auswahlNr2 = alt.AuswahlNr2;
    auswahlVollstaendig = alt.AuswahlVollstaendig;
    gezeichnet = alt.Gezeichnet;
    punkteZeichnen = alt.PunkteZeichnen;
    vektorenEin = alt.VektorenEin;
}

void TLektion::merken(const TSchritt &s)
{
    if (s.Art != TSchritt::Neu)
        schritte << s;
    if (nachgespielt)
        return;
    TStand vorher = std::move(stand);
    if (s.Art == TSchritt::Neu) {
        vorher.Gewischt = true;
        vorher.AllePunkte = std::move(gewischt.AllePunkte);
        vorher.AlleVektoren = std::move(gewischt.AlleVektoren);
        vorher.AlleFiguren = std::move(gewischt.AlleFiguren);
        vorher.AlleSchritte = std::move(gewischt.AlleSchritte);
    }
    rueckwege << std::move(vorher);
    stand = jetzt();
    verlauf << s;
    wiederholbar.clear();
    emit schrittGemerkt();
    emit verlaufGeaendert();
}

void TLektion::figur(TFigur::TArt art, int von, int nach, int dritter)
{
    const TFigur f{art, von, nach, dritter};
    if (!figuren.contains(f))
        figuren << f;
}

void TLektion::leeren()
{
    punkte.clear();
    gezeichnet = 0;
    punkteZeichnen = false;
    vektorenEin = false;
    vektoren.clear();
    figuren.clear();
    schritte.clear();
    AuswahlTexteVergessen();
    auswahlNr1 = 0;
    auswahlNr2 = 0;
    auswahlVollstaendig = false;
}

void TLektion::Neu()
{
    if (!nachgespielt) {
        // Kept, not copied: the lists are shared until changed, and are not.
        gewischt.AllePunkte = punkte;
        gewischt.AlleVektoren = vektoren;
        gewischt.AlleFiguren = figuren;
        gewischt.AlleSchritte = schritte;
    }
    leeren();
    merken(NeuSchritt());
    if (!nachgespielt)
        DateiNennen(QString());
    emit neu();
}

void TLektion::PunktEintragen(const QString &x, const QString &y, const QString &z)
{
    TPunkt p{x, y, z, StrToInt(x), StrToInt(y), StrToInt(z)};
    punkte << p;
    punkteZeichnen = true;
    vektorenEin = false;
    merken(PunktSchritt(x, y, z));
    emit punktEingetragen(Anzahl());
}

void TLektion::PunkteZeichnen()
{
    gezeichnet = Anzahl();
    for (int k = 1; k <= gezeichnet; ++k)
        figur(TFigur::Punkt, k, k);
    punkteZeichnen = false;
    vektorenEin = Anzahl() >= 2;
    merken(ZeichnenSchritt());
    emit punkteGezeichnet(gezeichnet);
}

bool TLektion::VektorDarstellen()
{
    const bool mitTexten = !auswahl2.isEmpty();
    if (mitTexten) {
        vektoren << TVektor{auswahlNr1, auswahlNr2, Komponenten(auswahlNr1, auswahlNr2)};
        AuswahlTexteVergessen();
    }
    // The slot numbers outlive the texts, but only a whole pick names a vector.
    if (auswahlVollstaendig) {
        figur(TFigur::Pfeil, auswahlNr1, auswahlNr2);
        merken(PaarSchritt(mitTexten ? TSchritt::Vektor : TSchritt::Pfeil, auswahlNr1, auswahlNr2));
    }
    emit vektorDargestellt(mitTexten, auswahlVollstaendig);
    return mitTexten;
}

void TLektion::PunkteVerbinden()
{
    AuswahlTexteVergessen();
    if (auswahlVollstaendig) {
        figur(TFigur::Linie, auswahlNr1, auswahlNr2);
        merken(PaarSchritt(TSchritt::Linie, auswahlNr1, auswahlNr2));
    }
    emit punkteVerbunden(auswahlVollstaendig);
}

void TLektion::VektorenAus()
{
    vektorenEin = false;
}

void TLektion::DateiNennen(const QString &pfad)
{
    if (datei == pfad)
        return;
    datei = pfad;
    emit dateiGeaendert();
}

void TLektion::nachspielen()
{
    const TStunde alles = basis + verlauf;
    qsizetype anfang = alles.size();
    while (anfang > 0 && alles[anfang - 1].Art != TSchritt::Neu)
        --anfang;
    nachgespielt = true;
    Neu();
    for (qsizetype i = anfang; i < alles.size(); ++i)
        Ausfuehren(alles[i]);
    nachgespielt = false;
}

void TLektion::Abspielen(const TStunde &stunde)
{
    basis = stunde;
    verlauf.clear();
    wiederholbar.clear();
    rueckwege.clear();
    emit verlaufBegonnen();
    nachspielen();
    stand = jetzt();
    DateiNennen(QString());
    emit verlaufGeaendert();
}

void TLektion::Zuruecksetzen()
{
    Abspielen({});
}

void TLektion::Rueckgaengig()
{
    if (verlauf.isEmpty())
        return;
    wiederholbar << verlauf.takeLast();
    TStand vorher = rueckwege.takeLast();
    zurueck(vorher);
    stand = jetzt();
    emit zurueckgenommen();
    emit verlaufGeaendert();
}

void TLektion::Wiederholen()
{
    if (wiederholbar.isEmpty())
        return;
    const TSchritt s = wiederholbar.takeLast();
    // Done as by hand, which would drop what is left to redo.
    TStunde rest = std::move(wiederholbar);
    Ausfuehren(s);
    wiederholbar = std::move(rest);
    emit verlaufGeaendert();
}

TLektion &Lektion()
{
    static TLektion lektion;
    return lektion;
}
