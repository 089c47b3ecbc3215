// Starts like the program does and quits as soon as the first frame of the
// main window has been painted, so that a whole process can be timed from
// exec to that frame. With "bare" it shows an empty Qt window instead: the
// floor for any Qt Widgets program on this machine.

#include "mTessomat.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

class ErsterFrame : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Leave once this paint has reached the screen.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
        window = std::make_unique<TTessomat>();
    }
    window->installEventFilter(&filter);
    window->show();
    return app.exec();
}
