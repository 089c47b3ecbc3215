#pragma once

// A full lesson as the tactile print sees it: fourteen points spread like the
// other benchmarks' store, all plotted, twenty vectors with their arrows and
// a few connecting lines.

#include "mTastbild.h"
#include "mTessomat.h"

inline TTastbildInhalt volleStunde()
{
    TTastbildInhalt s;
    for (int k = 1; k <= MaxPunkte; ++k) {
        TTastbildPunkt p;
        p.Nr = k;
        p.X = k % 5 - 2;
        p.Y = k - 7;
        p.Z = k % 7 - 3;
        p.Zeile = QStringLiteral("%1 (%2|%3|%4)").arg(QString::fromUtf8(Farbtabelle[static_cast<size_t>(k)].Name))
                      .arg(p.X).arg(p.Y).arg(p.Z);
        s.Punkte.push_back(p);
    }
    auto vektor = [&](int a, int b) {
        const TTastbildPunkt &p = s.Punkte[static_cast<size_t>(a - 1)], &q = s.Punkte[static_cast<size_t>(b - 1)];
        s.Vektoren.push_back({a, b, QStringLiteral("(%1|%2|%3)").arg(q.X - p.X).arg(q.Y - p.Y).arg(q.Z - p.Z)});
        s.Pfeile.emplace_back(a, b);
    };
    for (int k = 1; k < MaxPunkte; ++k)
        vektor(k, k + 1);
    for (int k = 1; k <= 7; ++k)
        vektor(k, k + 7);
    s.Linien = {{1, 14}, {2, 13}, {3, 12}};
    return s;
}
