// Opens a lesson in the shown main window, does a few steps by hand, then
// takes them back one by one with undo and brings them back with redo, as
// Ctrl+Z and Ctrl+Y do. Prints in milliseconds how long each undo and each
// redo took from the command to the next frame of the coordinate image
// (median and largest of each), and the process's peak memory in MiB.
//   rueckgaengigfenster DATEI [SCHRITTE]

#include "mStunde.h"
#include "mTessomat.h"
#include "platform/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Calls `danach` once the next paint of the watched widget has been flushed.
class NaechsterFrame : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && danach)
            QTimer::singleShot(0, qApp, std::exchange(danach, nullptr));
        return QObject::eventFilter(watched, event);
    }
    std::function<void()> danach;
};

double spitzeMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void ausgeben(const char *was, std::vector<double> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%s: median %.2f ms, max %.2f ms (%zu)\n", was, zeiten[zeiten.size() / 2], zeiten.back(),
                zeiten.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Application::Initialize();
    if (argc < 2) {
        std::fprintf(stderr, "rueckgaengigfenster DATEI [SCHRITTE]\n");
        return 2;
    }
    const QString datei = QString::fromLocal8Bit(argv[1]);
    const int schritte = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    TTessomat fenster;
    NaechsterFrame frame;
    fenster.ImKoordinatensystem->installEventFilter(&frame);
    QElapsedTimer uhr;
    std::vector<double> rueck, wieder;

    // Each command waits for the frame of the one before.
    std::function<void()> naechster = [&] {
        const bool zurueck = int(rueck.size()) < schritte;
        if (!zurueck && int(wieder.size()) == schritte) {
            ausgeben("undo", rueck);
            ausgeben("redo", wieder);
            std::printf("peak %.1f MiB\n", spitzeMiB());
            QCoreApplication::quit();
            return;
        }
        frame.danach = [&, zurueck] {
            (zurueck ? rueck : wieder).push_back(double(uhr.nsecsElapsed()) / 1e6);
            naechster();
        };
        uhr.start();
        if (zurueck)
            StundeRueckgaengig();
        else
            StundeWiederholen();
        fenster.ImKoordinatensystem->update();
    };
    frame.danach = [&] {
        Application::guarded([&] { StundeOeffnen(datei); });
        // Steps by hand over pairs of points the lesson has: vectors, lines
        // and arrows, some of them figures it drew already.
        const int n = Lektion().Anzahl();
        for (int i = 0; i < schritte && n >= 2; ++i) {
            const int von = i % n + 1, nach = (i * 5 + 3) % n + 1;
            const TSchritt::TArt art = i % 3 == 0 ? TSchritt::Vektor : i % 3 == 1 ? TSchritt::Linie : TSchritt::Pfeil;
            Lektion().Ausfuehren(PaarSchritt(art, von, von == nach ? von % n + 1 : nach));
        }
        frame.danach = naechster;
        fenster.ImKoordinatensystem->update();
    };
    fenster.show();
    return app.exec();
}
