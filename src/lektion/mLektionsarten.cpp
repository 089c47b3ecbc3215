// The lesson's rules and commands that depend on a step's kind, each handed
// to the kind (mArten.h). Apart from mLektion.cpp because the kinds run the
// lesson's own commands: they stand below the lesson, this file above both.

#include "mArten.h"
#include "mLektion.h"

bool TLektion::Erlaubt(const TSchritt &s) const
{
    return ArtAufrufen(s.Art, [&]<class K>() { return K::Erlaubt(*this, s); });
}

QString TLektion::Einwand(const TSchritt &s) const
{
    return ArtAufrufen(s.Art, [&]<class K>() { return K::Einwand(*this, s); });
}

QString TLektion::FigurEintragen(const TSchritt &s)
{
    const QString einwand = Einwand(s);
    if (!einwand.isEmpty())
        return einwand;
    // Only a Gerade's or an Ebene's kind names the figure its step draws.
    ArtAufrufen(s.Art, [&]<class K>() {
        if constexpr (requires { K::Figur(s); }) {
            const TFigur f = K::Figur(s);
            figur(f.Art, f.Von, f.Nach, f.Dritter);
            merken(s);
            emit figurEingetragen(figuren.constLast());
        }
    });
    return {};
}

void TLektion::Ausfuehren(const TSchritt &s)
{
    ArtAufrufen(s.Art, [&]<class K>() { K::Ausfuehren(*this, s); });
}
