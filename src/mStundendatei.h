#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

// ---- Lesson files ----------------------------------------------------------
//
// A lesson is what was done since the last "Neue Darstellung", one step a
// line, in a text a teacher can also write by hand:
//
//   Tessomat-Stunde 1
//   Punkt X|Y|Z        a point, its three texts as typed
//   Punkte zeichnen
//   Vektor I J         vector line and arrow from slot I to slot J
//   Linie I J          connecting line
//   Pfeil I J          the arrow alone
//
// Empty lines and lines beginning with "#" say nothing. This part knows only
// the text; playing a lesson on the window is the business of stunde.h.

struct TSchritt
{
    enum TArt { Punkt, PunkteZeichnen, Vektor, Linie, Pfeil };
    TArt Art = Punkt;
    // The three texts of a point.
    QString X, Y, Z;
    // The slots of a vector, a line or an arrow.
    int Von = 0;
    int Nach = 0;

    friend bool operator==(const TSchritt &, const TSchritt &) = default;
};
// A lesson of many steps grows by moving its memory, not step by step.
Q_DECLARE_TYPEINFO(TSchritt, Q_RELOCATABLE_TYPE);

inline TSchritt PunktSchritt(const QString &x, const QString &y, const QString &z)
{
    TSchritt s;
    s.X = x;
    s.Y = y;
    s.Z = z;
    return s;
}

inline TSchritt ZeichnenSchritt()
{
    TSchritt s;
    s.Art = TSchritt::PunkteZeichnen;
    return s;
}

// A vector, a line or an arrow.
inline TSchritt PaarSchritt(TSchritt::TArt art, int von, int nach)
{
    TSchritt s;
    s.Art = art;
    s.Von = von;
    s.Nach = nach;
    return s;
}

using TStunde = QList<TSchritt>;

inline constexpr char StundenKopf[] = "Tessomat-Stunde 1";
inline constexpr qint64 MaxStundenGroesse = 1 << 20;

// Why a text is no lesson: the line (1 for the first; 0 for the file as a
// whole) and what is wrong there, in German.
struct TLesefehler
{
    int Zeile = 0;
    QString Text;
};

// Reads a lesson. Every step is taken only where the program could have done
// it at that moment, starting from an empty picture; the first step that
// could not have been done refuses the whole text.
std::variant<TStunde, TLesefehler> StundeLesen(const QByteArray &bytes);

// The text that StundeLesen reads back as the same steps.
QByteArray StundeSchreiben(const TStunde &stunde);
