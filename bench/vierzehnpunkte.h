#pragma once

// A full store, entered the way the program commits points: the three texts
// in the hand-over fields, then the commit. Fourteen points spread over the
// picture, the list ends with its end line.

#include "mTessomat.h"

#include <QLineEdit>
#include <QString>

inline void vierzehnPunkte(TTessomat *window)
{
    for (int k = 1; k <= MaxPunkte; ++k) {
        window->EdX1Versteckt->setText(QString::number(k % 5 - 2));
        window->EdY1Versteckt->setText(QString::number(k - 7));
        window->EdZ1Versteckt->setText(QString::number(k % 7 - 3));
        window->Timer1Timer();
    }
}
