#include "dateilesen.h"

#include "sysutils.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString nichtGewoehnlich(const QString &pfad, mode_t art)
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
            ::close(fd);
    }
    TDeskriptor(const TDeskriptor &) = delete;
    TDeskriptor &operator=(const TDeskriptor &) = delete;
    const int fd;
};

} // namespace

QByteArray DateiLesen(const QString &pfad, qint64 hoechstens)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        throw EDateifehler(errno == ENOENT || errno == ENOTDIR ? QStringLiteral("Die Datei gibt es nicht")
                                                               : kNichtLesbar);
    if (!S_ISREG(info.st_mode))
        throw EDateifehler(nichtGewoehnlich(pfad, info.st_mode));

    // Without O_NONBLOCK, opening a named pipe waits for someone to write.
    const TDeskriptor datei(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (datei.fd < 0)
        throw EDateifehler(kNichtLesbar);
    if (::fstat(datei.fd, &info) != 0)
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
        const ssize_t gelesen = ::read(datei.fd, bytes.data() + alt, size_t(mehr));
        if (gelesen < 0 && errno == EINTR) {
            bytes.resize(alt);
            continue;
        }
        if (gelesen < 0)
            throw EDateifehler(kNichtLesbar);
        bytes.resize(alt + gelesen);
        if (gelesen == 0)
            break;
    }
    return bytes;
}
