/*
 * Decides from the command line whether the program opens its window or does one job and ends.
 * OhneFenster looks at the raw arguments before an application object exists, so that main can
 * choose which kind to make; Befehlszeile needs that object and then reads the options in full. It
 * either returns an exit code, after writing a file or printing a refusal to stderr, or returns no
 * value and leaves the lesson to open in `datei`. Code 2 stands for arguments that do not go
 * together, 1 for a wrong size, missing braille or a job that failed.
 */
#include "mBefehlszeile.h"

#include "mArbeitsblatt.h"
#include "mBildausgabe.h"
#include "mGroesse.h"
#include "mTessomat.h"
#include "mStunde.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const QString kExport = QStringLiteral("export");
const QString kTastbild = QStringLiteral("tastbild");
const QString kArbeitsblatt = QStringLiteral("arbeitsblatt");
// The worksheet's options, in the order ArbeitsblattOptionenLesen takes them.
constexpr const char *kBlattOptionen[] = {"aufgaben", "anzahl", "bereich", "nummer"};
const QString kGroesse = QStringLiteral("groesse");

// Opens the lesson first and only then calls `schreiben` with the target path, so a lesson that is
// refused leaves the target untouched. `schreiben` is one of the two image writers Befehlszeile
// passes in. An exception from either step ends as its text on stderr and exit code 1.
int exportieren(const QString &bild, const QString &stunde, void (*schreiben)(const QString &))
{
    // The window is made but never shown: the lesson plays on it as on screen.
    TTessomat fenster;
    try {
        StundeOeffnen(stunde);
        schreiben(bild);
    } catch (const std::exception &fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}

int arbeitsblattSchreiben(const QCommandLineParser &parser)
{
    // Gives the option's value, or a null QString where the option was left out.
    auto wert = [&parser](const char *name) {
        const QString option = QLatin1String(name);
        return parser.isSet(option) ? parser.value(option) : QString();
    };
    const auto optionen =
        ArbeitsblattOptionenLesen(wert(kBlattOptionen[0]), wert(kBlattOptionen[1]),
                                  wert(kBlattOptionen[2]), wert(kBlattOptionen[3]));
    try {
        // The variant holds either the options or the text of what is wrong with them. Throwing
        // that text inside the try sends it the same way as a failed save: stderr and exit code 1.
        if (const auto *fehler = std::get_if<QString>(&optionen))
            throw EDateifehler(*fehler);
        ArbeitsblattSpeichern(ArbeitsblattWaehlen(std::get<TArbeitsblattOptionen>(optionen)),
                              parser.value(kArbeitsblatt));
    } catch (const std::exception &fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}

} // namespace

// For example, "--export a.png b.tessomat" gives true at its first argument, while "-style fusion
// b.tessomat" runs to the end and gives false.
bool OhneFenster(int argc, char *argv[])
{
    // Every long option either runs without a window or is refused before one
    // would show. Qt's own single-dash options (-style, -platform, ...) are
    // the window's business and are left to it.
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // What follows "--" is a file name even if it begins with dashes, so the search for
        // options ends here.
        if (std::strcmp(a, "--") == 0)
            return false;
        // A valid size is for the window; a wrong one is refused without one.
        if (const int n = GroessenArgumente(argc, argv, i)) {
            // n is how many arguments the size takes up. The loop adds one itself: with n = 2, i
            // moves on by 1 here and by 1 in the loop, past the value.
            i += n - 1;
            continue;
        }
        if (std::strncmp(a, "--", 2) == 0)
            return true;
        // The short forms are compared whole, so a longer single-dash option such as -platform
        // does not match.
        for (const char *kurz : {"-h", "-v", "-?"})
            if (std::strcmp(a, kurz) == 0)
                return true;
    }
    return false;
}

// No value means: go on and show the window, with `datei` holding the lesson or empty. A value is
// the exit code main returns at once.
std::optional<int> Befehlszeile(QString &datei)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Vektoren im dreidimensionalen Raum zeichnen und berechnen."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kExport,
        QStringLiteral("Schreibt das Bild der Stunde DATEI nach BILD, ohne Fenster; die Endung "
                       "von BILD (.png, .svg oder .pdf) bestimmt die Art."),
        QStringLiteral("BILD")));
    parser.addOption(QCommandLineOption(
        kTastbild,
        QStringLiteral("Schreibt das Tastbild der Stunde DATEI als PDF nach PDF, ohne Fenster."),
        QStringLiteral("PDF")));
    parser.addOption(QCommandLineOption(
        kArbeitsblatt,
        QStringLiteral("Schreibt ein Arbeitsblatt mit Lösungen als PDF nach BLATT, ohne "
                       "Fenster."),
        QStringLiteral("BLATT")));
    // The help texts stand in the order of kBlattOptionen, because the loop below pairs the two
    // arrays by index. A new option needs an entry in both and a higher loop bound.
    const QString blattHilfe[] = {
        QStringLiteral("Zu --arbeitsblatt: einzeichnen, ablesen und/oder vektoren, durch Kommas "
                       "getrennt (sonst alle)."),
        QStringLiteral("Zu --arbeitsblatt: Aufgaben je Art, 1 bis %1 (sonst %2).")
            .arg(ArbeitsblattMaxAnzahl)
            .arg(ArbeitsblattStandardAnzahl),
        QStringLiteral("Zu --arbeitsblatt: Koordinaten von -N bis N, N von 1 bis %1 (sonst %2).")
            .arg(ArbeitsblattMaxBereich)
            .arg(ArbeitsblattStandardBereich),
        QStringLiteral("Zu --arbeitsblatt: die Blattnummer, 1 bis %1 (sonst eine neue).")
            .arg(ArbeitsblattMaxNummer),
    };
    for (int i = 0; i < 4; ++i)
        parser.addOption(QCommandLineOption(QLatin1String(kBlattOptionen[i]), blattHilfe[i],
                                            i == 0 ? QStringLiteral("LISTE") : QStringLiteral("N")));
    parser.addOption(QCommandLineOption(
        kGroesse,
        QStringLiteral("Zeigt das Fenster in dieser Größe (100, 125, 150 oder 200 Prozent), nur "
                       "für diesen Start."),
        QStringLiteral("PROZENT")));
    parser.addPositionalArgument(QStringLiteral("DATEI"),
                                 QStringLiteral("Die Stunde (.tessomat), die geöffnet wird."),
                                 QStringLiteral("[DATEI]"));
    // process() ends the program itself for --help, --version and unknown options, so nothing
    // below runs for them.
    parser.process(*QCoreApplication::instance());

    // The value is only checked here, not applied: on the way to the window, main has called
    // GroesseVorbereiten before QApplication was made.
    if (parser.isSet(kGroesse) && !GroesseAusText(parser.value(kGroesse))) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Die Größe „%1“ gibt es nicht: --groesse nimmt 100, "
                                               "125, 150 oder 200 (Prozent).")
                                    .arg(parser.value(kGroesse))));
        return 1;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Nur eine Stunde lässt sich öffnen.")));
        return 2;
    }
    // value(0) gives an empty string when no file was named, where indexing an empty list would be
    // out of range.
    datei = dateien.value(0);
    // One worksheet option without --arbeitsblatt is enough to refuse the run, rather than pass
    // over what was asked.
    if (std::any_of(std::begin(kBlattOptionen), std::end(kBlattOptionen),
                    [&parser](const char *o) { return parser.isSet(QLatin1String(o)); })
        && !parser.isSet(kArbeitsblatt)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("--aufgaben, --anzahl, --bereich und --nummer "
                                               "gehen nur mit --arbeitsblatt.")));
        return 2;
    }
    if (parser.isSet(kArbeitsblatt)) {
        // A worksheet is made from its own options and plays no lesson, so a file name is refused
        // here as well as the two image options.
        if (parser.isSet(kExport) || parser.isSet(kTastbild) || !datei.isEmpty()) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QStringLiteral("--arbeitsblatt braucht keine Stunde und geht "
                                                   "nur ohne --export und --tastbild.")));
            return 2;
        }
        return arbeitsblattSchreiben(parser);
    }
    const bool bild = parser.isSet(kExport), tastbild = parser.isSet(kTastbild);
    // With the worksheet dealt with above, neither image option means there is no job without a
    // window.
    if (!bild && !tastbild)
        return std::nullopt;
    // Asked before the two options are checked against each other: with both given and no braille
    // available, the exit code is 1, not 2.
    if (tastbild && !BrailleVerfuegbar()) {
        std::fprintf(stderr, "%s\n", qPrintable(OhneBraille));
        return 1;
    }
    if (bild && tastbild) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("--export und --tastbild gehen nur einzeln.")));
        return 2;
    }
    if (datei.isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(bild ? QStringLiteral("Zu --export fehlt die Stunde: tessomat "
                                                      "--export BILD DATEI")
                                     : QStringLiteral("Zu --tastbild fehlt die Stunde: tessomat "
                                                      "--tastbild PDF DATEI")));
        return 2;
    }
    // From here exactly one of the two options is set and `datei` is not empty.
    if (bild)
        return exportieren(parser.value(kExport), datei, BildExportieren);
    return exportieren(parser.value(kTastbild), datei, TastbildExportieren);
}
