#include "mBefehle.h"
#include "mBefehlszeile.h"
#include "mGroesse.h"
#include "mTessomat.h"
#include "platform/application.h"
#include "platform/fontsetup.h"
#include "mStunde.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Export, help and version show no window and need no display.
    if (OhneFenster(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
    {
        GroesseVorbereiten(argc, argv); // Qt fixes the scale factor at the next line
        beginFontSetup();
    }
    QApplication app(argc, argv);
    const FontSetup schriften;
    Application::Initialize();
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSOMAT_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessomat.Tessomat"));
    QString datei;
    if (const std::optional<int> ende = Befehlszeile(datei))
        return *ende;
    TTessomat window;
    window.show();
    // The commands draw nothing, so they come after the window is on its way;
    // no key or click is handled before the event loop runs.
    BefehleEinrichten(&window);
    // Opened once the window stands, so that a refusal shows in front of it.
    if (!datei.isEmpty())
        QTimer::singleShot(0, &window,
                           [datei] { Application::guarded([&] { StundeOeffnen(datei); }); });
    return app.exec();
}
