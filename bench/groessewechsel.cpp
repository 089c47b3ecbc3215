// Chooses 125 % in the shown main window over a full lesson, as Ctrl++ does,
// and prints in milliseconds how long it took from that command to the next
// frame of the new window's coordinate image (the old window gone, the new
// one made, the picture drawn again and painted).
//   groessewechsel

#include "mBefehle.h"
#include "mGroesse.h"
#include "mTessomat.h"
#include "platform/application.h"
#include "vollestunde.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

// Calls `danach` once the next paint of the watched widget has been flushed.
class NaechsterFrame : public QObject
{
public:
    explicit NaechsterFrame(std::function<void()> danach) : danach(std::move(danach)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && danach)
            QTimer::singleShot(0, qApp, std::exchange(danach, nullptr));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> danach;
};

} // namespace

int main(int argc, char *argv[])
{
    // Never the user's own settings.
    qputenv("XDG_CONFIG_HOME", "/tmp/tessomat-groessewechsel");
    QApplication app(argc, argv);
    Application::Initialize();
    auto *fenster = new TTessomat;
    QElapsedTimer uhr;
    NaechsterFrame neu([&] {
        std::printf("%.1f\n", double(uhr.nsecsElapsed()) / 1e6);
        QCoreApplication::quit();
    });
    NaechsterFrame erster([&] {
        uhr.start();
        GroesseWaehlen(125);
        // The new window comes right after the command.
        QTimer::singleShot(0, qApp, [&] { Tessomat->ImKoordinatensystem->installEventFilter(&neu); });
    });
    fenster->show();
    BefehleEinrichten(fenster);
    Lektion().Abspielen(volleStunde());
    fenster->ImKoordinatensystem->installEventFilter(&erster);
    const int ende = app.exec();
    delete Tessomat;
    return ende;
}
