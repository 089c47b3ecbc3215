#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// ---- The lesson as data ------------------------------------------------------------
//
// Everything the windows show of a lesson, without a widget: the points as
// typed and as values, how many are plotted, the remembered pick, the figures
// drawn since the last "Neue Darstellung", the vector list, the steps, and
// the rules of what may be done at each moment. Every change is a command
// here; the windows and the outputs follow the signals and read the state.

inline constexpr int MaxPunkte = 14;
// The largest value a coordinate may have; there is no lower bound.
inline constexpr int MaxKoordinate = 18;

// The rule for a coordinate's value.
constexpr bool KoordinateErlaubt(std::int32_t wert)
{
    return wert <= MaxKoordinate;
}

// A coordinate as typed: a whole number (StrToInt) that keeps the rule.
enum class TKoordinate { Erlaubt, ZuGross, KeineZahl };
TKoordinate KoordinateBeurteilen(const QString &text);

// The colour name of slot k (1..MaxPunkte); entry 0 is unused.
inline constexpr std::array<const char *, MaxPunkte + 1> Farbnamen = {
    "",     "Red",  "Lime",   "Yellow", "Blue",  "Fuchsia", "Aqua",  "Maroon",
    "Green", "Olive", "Navy", "Purple", "Teal",  "Gray",    "Silver"};

QString Farbname(int k);

// The point list's last line once every slot is taken.
inline constexpr char Endzeile[] = "---Ende---Keine weiteren Punkte möglich---";

// One thing done that leaves a mark: a committed point, plotting, a vector
// (list line and arrow), a connecting line, the arrow alone, a line through
// two points (Gerade), a plane through three (Ebene); and, in the history
// only, "Neue Darstellung". What each kind is, its word in a lesson file
// and how many slots it names, stands in its own unit (arten/, mArten.h).
struct TSchritt
{
    enum TArt { Punkt, PunkteZeichnen, Vektor, Linie, Pfeil, Neu, Gerade, Ebene };
    // How many kinds there are: the last one's value and one.
    static constexpr int Arten = Ebene + 1;
    TArt Art = Punkt;
    // The three texts of a point.
    QString X, Y, Z;
    // The slots of a vector, a line or an arrow; of a Gerade; of an Ebene
    // with Dritter.
    int Von = 0;
    int Nach = 0;
    int Dritter = 0;

    friend bool operator==(const TSchritt &, const TSchritt &) = default;
};
// A lesson of many steps grows by moving its memory, not step by step.
Q_DECLARE_TYPEINFO(TSchritt, Q_RELOCATABLE_TYPE);

TSchritt PunktSchritt(const QString &x, const QString &y, const QString &z);
TSchritt ZeichnenSchritt();
// A vector, a line or an arrow.
TSchritt PaarSchritt(TSchritt::TArt art, int von, int nach);
TSchritt GeradeSchritt(int a, int b);
TSchritt EbeneSchritt(int a, int b, int c);
TSchritt NeuSchritt();

using TStunde = QList<TSchritt>;

struct TPunkt
{
    QString TextX, TextY, TextZ; // as typed
    std::int32_t X = 0, Y = 0, Z = 0;
};

// Second point minus first point, exact: no coordinate difference wraps.
struct TKomponenten
{
    std::int64_t X = 0, Y = 0, Z = 0;
};

struct TVektor
{
    int Von = 0;
    int Nach = 0;
    TKomponenten Komponenten;
};

// A dot (Von is its slot), a connecting line, an arrow, a Gerade or an
// Ebene (with Dritter) in the picture.
struct TFigur
{
    enum TArt { Punkt, Linie, Pfeil, Gerade, Ebene };
    static constexpr int Arten = Ebene + 1;
    TArt Art = Punkt;
    int Von = 0;
    int Nach = 0;
    int Dritter = 0;

    friend bool operator==(const TFigur &, const TFigur &) = default;
};

class TLektion : public QObject
{
    Q_OBJECT

public:
    // ---- State
    // Slot k is Punkte()[k - 1].
    const QList<TPunkt> &Punkte() const { return punkte; }
    int Anzahl() const { return int(punkte.size()); }
    // The slots 1..Gezeichnet() were plotted last.
    int Gezeichnet() const { return gezeichnet; }
    const QList<TVektor> &Vektoren() const { return vektoren; }
    // Dots, lines and arrows in the order first drawn, each once.
    const QList<TFigur> &Figuren() const { return figuren; }
    // The steps since the last "Neue Darstellung": what a lesson file holds.
    const TStunde &Schritte() const { return schritte; }
    // The lesson file the steps were last opened from or saved to.
    QString Datei() const { return datei; }

    TKomponenten Komponenten(int von, int nach) const;
    // "Red (1|2|3)": the point list's line of slot k, the texts as typed.
    QString Punktzeile(int k) const;
    // "Red (1|2|3) --> Lime (4|0|-2)=   (3|-2|-5)"
    QString Vektorzeile(int i) const;
    // "(3|-2|-5)"
    static QString KomponentenText(const TKomponenten &k);
    // The lines of the point list, its end line after the last slot
    // included, and of the vector list.
    QStringList Punktliste() const;
    QStringList Vektorliste() const;

    // ---- The remembered pick
    // List lines of the first and the second point; empty means not picked.
    QString Auswahl1() const { return auswahl1; }
    QString Auswahl2() const { return auswahl2; }
    // Slots of the points last taken as first and as second point.
    int AuswahlNr1() const { return auswahlNr1; }
    int AuswahlNr2() const { return auswahlNr2; }
    // True while the two slot numbers belong together: a second point was
    // taken after the last first point, and the store has not been emptied.
    bool AuswahlVollstaendig() const { return auswahlVollstaendig; }

    void AuswahlErster(int nr);
    void AuswahlZweiter(int nr);
    // The texts go; the slot numbers stay.
    void AuswahlTexteVergessen();

    // ---- What may be done now
    bool NeuerPunktMoeglich() const { return Anzahl() < MaxPunkte; }
    bool PunkteZeichnenMoeglich() const { return punkteZeichnen; }
    // Vectors and lines need two points plotted since the last new point.
    bool VektorenMoeglich() const { return vektorenEin; }
    // Whether the step could be done now as its command would do it.
    bool Erlaubt(const TSchritt &s) const;
    // Why a Gerade or an Ebene cannot be drawn now, in German, naming the
    // points; empty when it can. Other steps have no objection here.
    QString Einwand(const TSchritt &s) const;

    // ---- Commands
    // "Neue Darstellung": points, pick, figures and steps go, the file too.
    void Neu();
    // Commits a point whose texts the point dialog accepted.
    void PunktEintragen(const QString &x, const QString &y, const QString &z);
    void PunkteZeichnen();
    // "Vektoren darstellen/berechnen": lists the vector of the two picked
    // texts when both stand and lets the texts go, then draws the arrow of
    // the remembered pick when it is whole. Returns whether the texts were used.
    bool VektorDarstellen();
    // "Punkte verbinden": the texts go, and the whole pick is joined by a line.
    void PunkteVerbinden();
    // A Gerade or an Ebene through plotted slots: drawn and remembered when
    // Einwand() has nothing against it; otherwise nothing changes. Returns
    // the objection.
    QString FigurEintragen(const TSchritt &s);
    // A point dialog closed: the vector command is off until the next plotting.
    void VektorenAus();
    // Runs a step as its command does, the pick it needs set first.
    void Ausfuehren(const TSchritt &s);
    void DateiNennen(const QString &pfad);

    // ---- Lessons and history
    // "Neue Darstellung" and then the steps; a fresh history starts.
    void Abspielen(const TStunde &stunde);
    // Back to the very start: nothing shown, nothing to undo, no file.
    void Zuruecksetzen();

    bool KannRueckgaengig() const { return !verlauf.isEmpty(); }
    bool KannWiederholen() const { return !wiederholbar.isEmpty(); }
    // The step the next undo takes back, or the one redo just did.
    TSchritt LetzteHandlung() const { return verlauf.value(verlauf.size() - 1); }
    // Back to the lesson as it stood after the step before the last: as if
    // "Neue Darstellung" and every step but the last had been played again,
    // without playing them. Signals zurueckgenommen().
    void Rueckgaengig();
    // The undone step done again, as its command does it.
    void Wiederholen();

signals:
    // The picture, the lists and the pick are empty again.
    void neu();
    void punktEingetragen(int k);
    void punkteGezeichnet(int anzahl);
    // `eingetragen`: a line was added to the vector list; `gezeichnet`: the
    // arrow of the whole pick was drawn.
    void vektorDargestellt(bool eingetragen, bool gezeichnet);
    void punkteVerbunden(bool gezeichnet);
    // A Gerade or an Ebene was added as the last of Figuren().
    void figurEingetragen(const TFigur &f);
    void verlaufGeaendert();
    void dateiGeaendert();
    // A step enters the history; what it draws follows.
    void schrittGemerkt();
    // An undo put back the points, lists, figures, steps and pick of an
    // earlier moment at once.
    void zurueckgenommen();
    // A lesson is about to be played: a fresh history starts.
    void verlaufBegonnen();

private:
    // What the lesson was after a step, as far as an undo needs it: the lists
    // only grow between two "Neue Darstellung", so their lengths are enough;
    // the lists themselves only where "Neue Darstellung" wiped them.
    struct TStand
    {
        qsizetype Punkte = 0, Vektoren = 0, Figuren = 0, Schritte = 0;
        QString Auswahl1, Auswahl2;
        int AuswahlNr1 = 0, AuswahlNr2 = 0;
        bool AuswahlVollstaendig = false;
        int Gezeichnet = 0;
        bool PunkteZeichnen = false, VektorenEin = false;
        bool Gewischt = false;
        QList<TPunkt> AllePunkte;
        QList<TVektor> AlleVektoren;
        QList<TFigur> AlleFiguren;
        TStunde AlleSchritte;
    };
    TStand jetzt() const;
    void zurueck(TStand &stand);
    void leeren();
    void figur(TFigur::TArt art, int von, int nach, int dritter = 0);
    void merken(const TSchritt &s);
    void nachspielen();

    QList<TPunkt> punkte;
    QString auswahl1, auswahl2;
    int auswahlNr1 = 0;
    int auswahlNr2 = 0;
    bool auswahlVollstaendig = false;
    int gezeichnet = 0;
    bool punkteZeichnen = false;
    bool vektorenEin = false;
    QList<TVektor> vektoren;
    QList<TFigur> figuren;
    TStunde schritte;
    QString datei;

    // The lesson opened last, then everything done since, "Neue Darstellung"
    // included; the steps undone, the last undone last.
    TStunde basis;
    TStunde verlauf;
    TStunde wiederholbar;
    // One for every step of `verlauf`: the lesson just before it.
    QList<TStand> rueckwege;
    // The lesson after the last step, and the lists the last "Neue
    // Darstellung" done by hand wiped.
    TStand stand;
    TStand gewischt;
    // While set, commands change the lesson but not the history.
    bool nachgespielt = false;
};

// The one lesson the program shows.
TLektion &Lektion();
