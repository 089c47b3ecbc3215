// Feeds arbitrary bytes to the lesson reader. It must never crash, and it
// must either refuse the text with a line inside it, or accept it whole: a
// lesson that keeps every rule and reads back as the same steps once written.

#include "mStundendatei.h"
#include "platform/sysutils.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

// The rules again, plainly: at most MaxPunkte points, and every pair of
// slots among the points listed when it was drawn.
bool regelgerecht(const TStunde &stunde)
{
    int punkte = 0;
    for (const TSchritt &s : stunde) {
        if (s.Art == TSchritt::Punkt)
            ++punkte;
        else if (s.Art != TSchritt::PunkteZeichnen
                 && (s.Von < 1 || s.Nach < 1 || s.Von > punkte || s.Nach > punkte))
            return false;
    }
    return punkte <= MaxPunkte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TStunde stunde;
    try {
        stunde = StundeLesen(bytes);
    } catch (const EDateifehler &fehler) {
        if (fehler.Text().isEmpty() || fehler.Zeile() < 0
            || fehler.Zeile() > bytes.count('\n') + 1)
            std::abort();
        return 0;
    }
    if (!regelgerecht(stunde))
        std::abort();
    try {
        if (StundeLesen(StundeSchreiben(stunde)) != stunde)
            std::abort();
    } catch (const EDateifehler &) {
        std::abort();
    }
    return 0;
}
