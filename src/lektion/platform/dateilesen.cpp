#include "dateilesen.h"

#include "sysutils.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// The same few calls on both systems: POSIX's, or the C runtime's on
// Windows, where a path is wide text and a file must be read as binary.
#ifdef Q_OS_WIN
using TInfo = struct _stat64;
int dateiInfo(const QString &pfad, TInfo *info)
{
    return ::_wstat64(reinterpret_cast<const wchar_t *>(pfad.utf16()), info);
}
int oeffnen(const QString &pfad)
{
    return ::_wopen(reinterpret_cast<const wchar_t *>(pfad.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
int deskriptorInfo(int fd, TInfo *info) { return ::_fstat64(fd, info); }
qint64 lesen(int fd, char *ziel, qint64 anzahl) { return ::_read(fd, ziel, unsigned(anzahl)); }
void schliessen(int fd) { ::_close(fd); }
#else
using TInfo = struct stat;
int dateiInfo(const QString &pfad, TInfo *info)
{
    return ::stat(QFile::encodeName(pfad).constData(), info);
}
// Without O_NONBLOCK, opening a named pipe waits for someone to write.
int oeffnen(const QString &pfad)
{
    return ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int deskriptorInfo(int fd, TInfo *info) { return ::fstat(fd, info); }
qint64 lesen(int fd, char *ziel, qint64 anzahl) { return ::read(fd, ziel, size_t(anzahl)); }
void schliessen(int fd) { ::close(fd); }
#endif

QString nichtGewoehnlich(const QString &pfad, unsigned art)
{
    if (S_ISDIR(art))
        return QStringLiteral("Das ist ein Ordner, keine Datei");
    return QStringLiteral("„%1“ ist keine gewöhnliche Datei").arg(QFileInfo(pfad).fileName());
}

const QString kNichtLesbar = QStringLiteral("Die Datei lässt sich nicht lesen");

class TDeskriptor
{
public:
    explicit TDeskriptor(int fd) : fd(fd) {}
    ~TDeskriptor()
    {
        if (fd >= 0)
            schliessen(fd);
    }
    TDeskriptor(const TDeskriptor &) = delete;
    TDeskriptor &operator=(const TDeskriptor &) = delete;
    const int fd;
};

} // namespace

QByteArray DateiLesen(const QString &pfad, qint64 hoechstens)
{
    TInfo info = {};
    if (dateiInfo(pfad, &info) != 0)
        throw EDateifehler(errno == ENOENT || errno == ENOTDIR ? QStringLiteral("Die Datei gibt es nicht")
                                                               : kNichtLesbar);
    if (!S_ISREG(info.st_mode))
        throw EDateifehler(nichtGewoehnlich(pfad, info.st_mode));

    const TDeskriptor datei(oeffnen(pfad));
    if (datei.fd < 0)
        throw EDateifehler(kNichtLesbar);
    if (deskriptorInfo(datei.fd, &info) != 0)
        throw EDateifehler(kNichtLesbar);
    if (!S_ISREG(info.st_mode))
        throw EDateifehler(nichtGewoehnlich(pfad, info.st_mode));

    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(hoechstens, qint64(info.st_size) + 1)));
    constexpr qint64 kStueck = 64 * 1024;
    while (bytes.size() < hoechstens) {
        const qsizetype alt = bytes.size();
        const qint64 mehr = std::min(kStueck, hoechstens - alt);
        bytes.resize(alt + qsizetype(mehr));
        const qint64 gelesen = lesen(datei.fd, bytes.data() + alt, mehr);
        if (gelesen < 0 && errno == EINTR) {
            bytes.resize(alt);
            continue;
        }
        if (gelesen < 0)
            throw EDateifehler(kNichtLesbar);
        bytes.resize(alt + qsizetype(gelesen));
        if (gelesen == 0)
            break;
    }
    return bytes;
}
