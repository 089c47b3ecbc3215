// Processor use while the vector dialog stands open and untouched: the
// dialog opens with fourteen points listed, settles for a second, then the
// process's own CPU time is taken over ten seconds before "Fertig /
// Schließen" closes it. Prints the share of one core in percent.
//   leerlauf [seconds]

#include "mTessomat.h"
#include "mVektoren.h"
#include "vierzehnpunkte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double prozessorSekunden()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec)
        + double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int sekunden = argc > 1 ? std::atoi(argv[1]) : 10;

    TTessomat window;
    vierzehnPunkte();
    window.BtPunkteClick(); // plotted: the vector command is available
    window.show();

    double cpu0 = 0;
    QElapsedTimer uhr;
    bool gemessen = false;
    double anteil = 0;
    QTimer::singleShot(0, &window, [&] {
        auto *form = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
        if (!form)
            return;
        QTimer::singleShot(1000, form, [&, form] {
            cpu0 = prozessorSekunden();
            uhr.start();
            QTimer::singleShot(sekunden * 1000, form, [&, form] {
                anteil = (prozessorSekunden() - cpu0) / (double(uhr.nsecsElapsed()) / 1e9);
                gemessen = true;
                form->BtEnde->click();
            });
        });
    });
    window.BtVektoren->click();

    if (!gemessen) {
        std::fprintf(stderr, "the vector dialog did not open\n");
        return 1;
    }
    std::printf("%.3f\n", anteil * 100);
    return 0;
}
