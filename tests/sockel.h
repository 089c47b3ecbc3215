#pragma once

// A Unix socket bound at a path: a file the program must refuse to read
// without waiting for it.

#include <QFile>
#include <QString>

#include <algorithm>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The socket's descriptor, or -1 where the path is too long or binding fails.
inline int sockelAnlegen(const QString &pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof adresse.sun_path)
        return -1;
    std::copy(name.begin(), name.end(), adresse.sun_path);
    const int sockel = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (sockel >= 0 && ::bind(sockel, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) != 0) {
        ::close(sockel);
        return -1;
    }
    return sockel;
}
