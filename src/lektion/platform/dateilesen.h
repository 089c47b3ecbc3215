#pragma once

#include <QByteArray>
#include <QString>

// Reads at most `hoechstens` bytes of the file at `pfad`, and only of a
// regular file: a named pipe, a socket, a device or a folder is refused
// before it is opened, since reading one may wait for ever or never end.
// Should the path turn into one of them between that look and the opening,
// opening still does not wait, and it is refused all the same.
//
// Gives the bytes; where there are none, EDateifehler tells why, in German.
QByteArray DateiLesen(const QString &pfad, qint64 hoechstens);
