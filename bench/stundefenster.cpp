// Opens a lesson in the shown main window, as a drop or the open dialog does,
// and prints in milliseconds how long the window took from that command to
// its next frame of the coordinate image (reading, playing back, painting),
// and the processor time the process spent meanwhile.
//   stundefenster DATEI

#include "mStunde.h"
#include "mTessomat.h"
#include "platform/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double prozessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Calls `danach` once the next paint of the watched widget has been flushed.
class NaechsterFrame : public QObject
{
public:
    explicit NaechsterFrame(std::function<void()> danach) : danach(std::move(danach)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && danach) {
            QTimer::singleShot(0, qApp, std::exchange(danach, nullptr));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> danach;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Application::Initialize();
    if (argc < 2) {
        std::fprintf(stderr, "stundefenster DATEI\n");
        return 2;
    }
    const QString datei = QString::fromLocal8Bit(argv[1]);
    TTessomat fenster;
    QElapsedTimer uhr;
    double prozessor = 0;
    NaechsterFrame geoeffnet([&] {
        std::printf("%.1f %.1f\n", double(uhr.nsecsElapsed()) / 1e6, prozessorMs() - prozessor);
        QCoreApplication::quit();
    });
    NaechsterFrame erster([&] {
        fenster.ImKoordinatensystem->installEventFilter(&geoeffnet);
        uhr.start();
        prozessor = prozessorMs();
        Application::guarded([&] { StundeOeffnen(datei); });
    });
    fenster.ImKoordinatensystem->installEventFilter(&erster);
    fenster.show();
    return app.exec();
}
