#include "fontsetup.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <thread>

namespace {

// Whoever comes first reads the configuration: the thread or, on a machine
// too busy to have started it yet, the main thread itself, which then waits
// for nothing.
std::atomic_flag begonnen;
std::atomic_flag fertig;

void lesen()
{
    if (begonnen.test_and_set())
        return;
    FcInit();
    fertig.test_and_set();
    fertig.notify_all();
}

// The thread is joined as the program ends, when it has long finished.
struct TLeser {
    std::thread thread;
    ~TLeser()
    {
        if (thread.joinable())
            thread.join();
    }
} leser;

} // namespace

void beginFontSetup()
{
    if (!leser.thread.joinable())
        leser.thread = std::thread(lesen);
}

void finishFontSetup()
{
    if (!leser.thread.joinable())
        return;
    lesen();
    fertig.wait(false);
}
