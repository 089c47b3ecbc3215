#include "fontsetup.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

std::thread &setup()
{
    static std::thread thread;
    return thread;
}

} // namespace

void beginFontSetup()
{
    if (!setup().joinable())
        setup() = std::thread([] { FcInit(); });
}

void finishFontSetup()
{
    if (setup().joinable())
        setup().join();
}
