#include "fontsetup.h"

#include "application.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <atomic>
#include <thread>

// Windows lists its fonts through its own font service, with no configuration
// to parse first: there the set-up is not begun, and Qt does its usual work at
// the first font.
#ifndef Q_OS_WIN

#include <fontconfig/fontconfig.h>

namespace {

// Loads the configuration as FcInit() does, without the pass FcInit() adds
// over every configuration file the system offers but does not use, which
// only serves listings of those files and costs a third of the time. Where
// anything is amiss, FcInit() itself decides, fallbacks and all.
void konfigurationLesen()
{
    FcConfig *config = FcConfigCreate();
    bool geladen = config && FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (geladen) {
        FcStrList *caches = FcConfigGetCacheDirs(config);
        geladen = caches && FcStrListNext(caches) != nullptr;
        if (caches)
            FcStrListDone(caches);
    }
    geladen = geladen && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    if (config)
        FcConfigDestroy(config); // the current configuration holds its own reference
    if (!geladen)
        FcInit();
}

// Whoever comes first reads the configuration: the thread or, on a machine
// too busy to have started it yet, the main thread itself, which then waits
// for nothing.
std::atomic_flag begonnen;
std::atomic_flag gelesen;

void lesen()
{
    if (begonnen.test_and_set())
        return;
    konfigurationLesen();
    gelesen.test_and_set();
    gelesen.notify_all();
}

enum Auftrag : int { Warten, Weiter, Aufhoeren };
std::atomic<int> auftrag{Warten};

void ablauf()
{
    lesen();
    auftrag.wait(Warten);
    if (auftrag == Weiter) {
        QFontDatabase::families();
        Application::DesignFamily();
    }
}

void auftragGeben(Auftrag neu)
{
    int erwartet = Warten;
    if (auftrag.compare_exchange_strong(erwartet, neu))
        auftrag.notify_all();
}

// A thread still waiting for the QApplication is told to stop.
struct TLeser {
    std::thread thread;
    void beenden()
    {
        auftragGeben(Aufhoeren);
        if (thread.joinable())
            thread.join();
    }
    ~TLeser() { beenden(); } // as the program ends
} leser;

} // namespace

void beginFontSetup()
{
    if (!leser.thread.joinable())
        leser.thread = std::thread(ablauf);
}

FontSetup::FontSetup()
{
    if (!leser.thread.joinable())
        return;
    lesen();
    gelesen.wait(false);
    auftragGeben(Weiter);
    // Qt's command-line parser ends the program with exit() on a wrong
    // option, after its post routines: the thread must be done by then, or it
    // would still be in Qt's font database while exit() takes Qt apart.
    qAddPostRoutine([] { leser.beenden(); });
}

FontSetup::~FontSetup()
{
    leser.beenden();
}

#else

void beginFontSetup() {}
FontSetup::FontSetup() = default;
FontSetup::~FontSetup() = default;

#endif
