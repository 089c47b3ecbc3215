#include "mBeschreibung.h"

#include "mArten.h"
#include "mLektion.h"

#include <algorithm>

QString gesprochenerSchritt(const TLektion &lektion, const TSchritt &s)
{
    return ArtAufrufen(s.Art, [&]<class K>() { return K::Gesprochen(lektion, s); });
}

namespace {

QString figurtext(const TLektion &lektion, const TFigur &f)
{
    return FigurartAufrufen(f.Art, [&]<class K>() { return K::Figurtext(lektion, f); });
}

// The texts of the lesson's figures so far. Figures are only ever added
// until "Neue Darstellung" empties them, and a figure's text stays the same
// until then, so a lesson played back step by step words each figure once.
struct TFigurtexte
{
    const TLektion *Lektion = nullptr;
    QList<TFigur> Figuren;
    QStringList Texte;
};

TFigurtexte &figurtexte(const TLektion &lektion)
{
    // Kept to the end: the program's lesson is destroyed after this
    // function's statics would be, and tells it so.
    static auto *texte = new TFigurtexte;
    static QMetaObject::Connection neu, weg;
    // The store knows its lesson by address. On a change both old connections must go, or the
    // former lesson would keep emptying the texts of the new one.
    if (texte->Lektion != &lektion) {
        QObject::disconnect(neu);
        QObject::disconnect(weg);
        *texte = {&lektion, {}, {}};
        neu = QObject::connect(&lektion, &TLektion::neu, [] { *texte = {texte->Lektion, {}, {}}; });
        // The address is forgotten too, since a later lesson may be created at the same place and
        // would be taken for this one.
        weg = QObject::connect(&lektion, &QObject::destroyed, [] { *texte = {}; });
    }
    return *texte;
}

} // namespace

QStringList Bildfiguren(const TLektion &lektion)
{
    static const QString koordinatensystem = QStringLiteral(
        "Koordinatensystem mit x-, y- und z-Achse: y nach rechts, z nach oben, x schräg nach "
        "links unten.");
    TFigurtexte &bekannt = figurtexte(lektion);
    const QList<TFigur> &figuren = lektion.Figuren();
    // Known texts are kept only while their figures still begin the lesson's list. The size is
    // tested first, because std::equal would read past the end of a shorter list.
    if (figuren.size() < bekannt.Figuren.size()
        || !std::equal(bekannt.Figuren.cbegin(), bekannt.Figuren.cend(), figuren.cbegin()))
        bekannt = {&lektion, {}, {}};
    // With 5 figures known and 7 drawn, only the entries 5 and 6 are worded.
    for (qsizetype i = bekannt.Figuren.size(); i < figuren.size(); ++i) {
        bekannt.Figuren << figuren[i];
        bekannt.Texte << figurtext(lektion, figuren[i]);
    }
    return QStringList{koordinatensystem} + bekannt.Texte;
}

QString Bildbeschreibung(const TLektion &lektion)
{
    const QStringList figuren = Bildfiguren(lektion);
    // Entry 0 is the coordinate system even for an empty lesson, so a size of 1 means that nothing
    // is drawn.
    if (figuren.size() == 1)
        return figuren[0] + QStringLiteral(" Noch nichts eingezeichnet.");
    return figuren[0] + QStringLiteral(" Eingezeichnet: ")
        + figuren.mid(1).join(QStringLiteral("; ")) + u'.';
}
