#include "mZeichnung.h"

#include "mProjektion.h"

TPoint TBildstand::Punkt(int k) const
{
    return Bildpunkt(Lektion.Punkte()[k - 1]);
}

TTaststand::TTaststand(TTastbildInhalt &inhalt, const TLektion &lektion)
    : Inhalt(inhalt), Lektion(lektion), Raum(Raumfiguren(lektion))
{
}

namespace {

template <class T>
void inFolge(std::vector<std::pair<int, T>> &teile, std::vector<T> &ziel)
{
    std::stable_sort(teile.begin(), teile.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &teil : teile)
        ziel.push_back(std::move(teil.second));
    teile.clear();
}

} // namespace

void TTaststand::Abschliessen()
{
    inFolge(striche, Inhalt.Raumstriche);
    inFolge(marken, Inhalt.Raummarken);
}
