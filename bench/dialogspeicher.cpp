// Resident memory while each dialog is opened and closed over and over: the
// point dialog left with "Abbrechen", the vector dialog (fourteen points
// listed) with "Fertig / Schließen", the help window with "Schließen". After a
// warm-up of every dialog, each kind is opened and closed `rounds` times.
// Prints one line per kind and one for all: resident KiB before and after.
//   dialogspeicher [rounds] [warm-up rounds]

#include "mHilfe.h"
#include "mPunkte.h"
#include "mTessomat.h"
#include "mVektoren.h"
#include "vierzehnpunkte.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Opens a dialog through `oeffnen`; once it shows, `close` closes it. False
// if no dialog opened.
bool oeffneUndSchliesse(const std::function<void()> &oeffnen,
                        const std::function<void(QWidget *)> &close)
{
    bool offen = false;
    QTimer::singleShot(0, qApp, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            offen = true;
            close(modal);
        }
    });
    oeffnen();
    // What the dialogs left for later, deferred deletions among it, goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return offen;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runden = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int aufwaermen = argc > 2 ? std::atoi(argv[2]) : 50;

    // Fourteen points for the vector dialog's boxes. The handlers are called
    // directly: with a full store "Neuer Punkt" is off, and the point dialog
    // takes the vector command away until the next plotting.
    TTessomat window;
    vierzehnPunkte();
    window.show();
    QCoreApplication::processEvents();

    auto punkt = [&] {
        return oeffneUndSchliesse([&] { window.BtNPClick(); }, [](QWidget *modal) {
            qobject_cast<TPunkte *>(modal)->BtEnde->click();
        });
    };
    auto vektor = [&] {
        return oeffneUndSchliesse([&] { window.BtVektorenClick(); }, [](QWidget *modal) {
            qobject_cast<TForm2 *>(modal)->BtEnde->click();
        });
    };
    auto hilfe = [&] {
        return oeffneUndSchliesse([&] { window.BtHilfeClick(); }, [](QWidget *modal) {
            qobject_cast<THilfe *>(modal)->BtEnde->click();
        });
    };

    // Warm-up: every dialog, so that fonts, styles and caches are in place.
    for (int i = 0; i < aufwaermen; ++i) {
        if (!punkt() || !vektor() || !hilfe()) {
            std::fprintf(stderr, "a dialog did not open\n");
            return 1;
        }
    }

    struct Art
    {
        const char *name;
        std::function<bool()> einmal;
    };
    const Art arten[] = {{"punkte", punkt}, {"vektoren", vektor}, {"hilfe", hilfe}};
    const long anfang = residentKiB();
    for (const Art &art : arten) {
        const long vorher = residentKiB();
        for (int i = 0; i < runden; ++i) {
            if (!art.einmal()) {
                std::fprintf(stderr, "%s: the dialog did not open\n", art.name);
                return 1;
            }
        }
        std::printf("%s %ld %ld\n", art.name, vorher, residentKiB());
    }
    std::printf("alle %ld %ld\n", anfang, residentKiB());
    return 0;
}
