#include "mTessomat.h"
#include "platform/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Application::Initialize();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessomat.Tessomat"));
    TTessomat window;
    window.show();
    return app.exec();
}
