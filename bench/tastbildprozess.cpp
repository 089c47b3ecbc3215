// Writes the tactile print of a full lesson to the file named on the command
// line and ends: the whole process, start-up and teardown included, as a
// headless export would run it. Exit code 1 and the message on failure.

#include "mTastbild.h"
#include "volltastbild.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString fehler;
    if (!TastbildSchreiben(volleStunde(), QString::fromLocal8Bit(argv[1]), &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
