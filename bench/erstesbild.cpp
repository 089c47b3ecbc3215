// Starts like the program does and quits as soon as the first frame of the
// main window has been painted. It prints the wall-clock time of that moment
// in nanoseconds, so that bench/run can tell the time from exec to the first
// frame apart from the time the process takes to tear itself down. With
// "bare" it shows an empty Qt window instead: the floor for any Qt Widgets
// program on this machine.

#include "mBefehle.h"
#include "mBefehlszeile.h"
#include "mTessomat.h"
#include "platform/application.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

class ErsterFrame : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // The paint has been flushed to the window once the loop comes
            // round again.
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ErsterFrame filter;
    std::unique_ptr<QWidget> window;
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        window = std::make_unique<QWidget>();
        window->resize(1021, 704);
        window->setWindowState(Qt::WindowMaximized);
    } else {
        // The same start as the program's own main().
        Application::Initialize();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.tessomat.Tessomat"));
        QString datei;
        Befehlszeile(datei);
        auto fenster = std::make_unique<TTessomat>();
        BefehleEinrichten(fenster.get());
        window = std::move(fenster);
    }
    window->installEventFilter(&filter);
    window->show();
    return app.exec();
}
