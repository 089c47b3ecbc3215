#include "mTastfiguren.h"

#include "mFiguren.h"
#include "mTastseite.h"

#include <utility>

QString FuerBraille(QString text)
{
    text.remove(QChar(0x20D7)); // combining arrow above
    for (char16_t tief = 0x2080; tief <= 0x2089; ++tief)
        text.replace(QChar(tief), QChar(u'0' + (tief - 0x2080)));
    return text.trimmed();
}

QStringList TastRaumzeilen(const TLektion &lektion)
{
    QStringList zeilen;
    for (const QString &z : Raumliste(lektion))
        zeilen << FuerBraille(z);
    if (!zeilen.isEmpty())
        zeilen.prepend(TastStrichpunktiertText());
    return zeilen;
}

TTastRaumpunkt TastOrt(const TBruchpunkt &p)
{
    return {p.X.Naeherung(), p.Y.Naeherung(), p.Z.Naeherung()};
}

TTastRaumpunkt TastOrt(const TPunkt &p)
{
    return {double(p.X), double(p.Y), double(p.Z)};
}
