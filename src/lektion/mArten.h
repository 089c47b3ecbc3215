#pragma once

#include "arten/mArtEbene.h"
#include "arten/mArtGerade.h"
#include "arten/mArtLinie.h"
#include "arten/mArtNeu.h"
#include "arten/mArtPfeil.h"
#include "arten/mArtPunkt.h"
#include "arten/mArtPunkteZeichnen.h"
#include "arten/mArtVektor.h"

#include <cstddef>
#include <type_traits>

// ---- The kinds of step, one row each ------------------------------------------------
//
// Every kind of step (arten/mArt*.h, what each one is: mArt.h) in the
// order of TSchritt::TArt, and the kinds that leave a figure in the order
// of TFigur::TArt. Everything that handles steps one kind at a time (the
// lesson's rules and commands, the lesson file's reader and writer, the
// words, the picture and the tactile print) goes through ArtAufrufen, which
// hands a callable the kind's type: a kind that an output does not handle
// is a build error there, not a step silently dropped.

template <class... K>
struct TArtenliste
{
    static constexpr std::size_t Anzahl = sizeof...(K);
};

using TSchrittarten = TArtenliste<TArtPunkt, TArtPunkteZeichnen, TArtVektor, TArtLinie, TArtPfeil, TArtNeu,
                                  TArtGerade, TArtEbene>;
using TFigurarten = TArtenliste<TArtPunkteZeichnen, TArtLinie, TArtPfeil, TArtGerade, TArtEbene>;

namespace arten_detail {

template <class... K>
constexpr bool schrittfolge(TArtenliste<K...>)
{
    int i = 0;
    return ((int(K::Art) == i++) && ...);
}

template <class... K>
constexpr bool figurfolge(TArtenliste<K...>)
{
    int i = 0;
    return ((int(K::Figurart) == i++) && ...);
}

// Row i of a table of one function per kind calls f with kind i.
template <class F, class... K>
decltype(auto) aufrufen(TArtenliste<K...>, std::size_t i, F &f)
{
    using R = std::common_type_t<decltype(f.template operator()<K>())...>;
    using TZeile = R (*)(F &);
    static constexpr TZeile zeilen[] = {[](F &g) -> R { return g.template operator()<K>(); }...};
    return zeilen[i](f);
}

} // namespace arten_detail

static_assert(TSchrittarten::Anzahl == TSchritt::Arten && arten_detail::schrittfolge(TSchrittarten{}),
              "TSchrittarten: one kind for every TSchritt::TArt, in the enum's order");
static_assert(TFigurarten::Anzahl == TFigur::Arten && arten_detail::figurfolge(TFigurarten{}),
              "TFigurarten: one kind for every TFigur::TArt, in the enum's order");

// f.template operator()<K>() for the kind K of `art`: a generic lambda
// `[&]<class K>() { ... }`, instantiated for every kind. What it returns for
// each kind must have one common type.
template <class F>
decltype(auto) ArtAufrufen(TSchritt::TArt art, F &&f)
{
    return arten_detail::aufrufen(TSchrittarten{}, std::size_t(art), f);
}

// The same for the kind that leaves a figure of kind `art`.
template <class F>
decltype(auto) FigurartAufrufen(TFigur::TArt art, F &&f)
{
    return arten_detail::aufrufen(TFigurarten{}, std::size_t(art), f);
}

// f.template operator()<K>() for every kind of step, in the enum's order.
template <class F>
void ArtenDurchgehen(F &&f)
{
    [&f]<class... K>(TArtenliste<K...>) { (f.template operator()<K>(), ...); }(TSchrittarten{});
}
