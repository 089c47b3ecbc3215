#include "mBefehle.h"
#include "mBefehlszeile.h"
#include "mGroesse.h"
#include "mTessomat.h"
#include "platform/application.h"
#include "platform/fontsetup.h"
#include "mStunde.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {

void anmelden()
{
    Application::Initialize();
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSOMAT_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessomat.Tessomat"));
}

// Export, help and version need no display and make no widget: a
// QGuiApplication has none to make.
int ohneFenster(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    anmelden();
    QString datei;
    if (const std::optional<int> ende = Befehlszeile(datei))
        return *ende;
    // Only Qt's own options written with two dashes get here: Qt takes them
    // away before the command line is read.
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("Qts eigene Optionen gehen mit einem Strich, "
                                           "etwa -style oder -platform.")));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (OhneFenster(argc, argv))
        return ohneFenster(argc, argv);
    GroesseVorbereiten(argc, argv); // Qt fixes the scale factor at the next line
    beginFontSetup();
    QApplication app(argc, argv);
    const FontSetup schriften;
    anmelden();
    QString datei;
    if (const std::optional<int> ende = Befehlszeile(datei))
        return *ende;
    // Rebuilt at another presentation size, the window goes and another comes.
    auto *window = new TTessomat;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The commands draw nothing, so they come after the window is on its way;
    // no key or click is handled before the event loop runs.
    BefehleEinrichten(window);
    // Opened once the window stands, so that a refusal shows in front of it.
    if (!datei.isEmpty())
        QTimer::singleShot(0, window,
                           [datei] { Application::guarded([&] { StundeOeffnen(datei); }); });
    return app.exec();
}
