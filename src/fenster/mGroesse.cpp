/*
 * Keeps the size this run is drawn in and the size last chosen, and turns the first into Qt's
 * scale factor. GroesseVorbereiten has to run before the QApplication, because Qt takes
 * QT_SCALE_FACTOR while starting; GroesseEinrichten then builds the menu for a new main window.
 * Menu entries and keys end in GroesseWaehlen, which stores the size and then either queues a
 * rebuild through the registered callback or points to the next start. The state is shared in the
 * variables below, so a rebuilt window finds it again.
 */
#include "mGroesse.h"

#include "mAnsage.h"
#include "platform/application.h"
#include "platform/sysutils.h"

#ifdef TESSOMAT_GROESSE_SOFORT
#include <QtGui/private/qhighdpiscaling_p.h>
#endif

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const char *const kFirma = "Tessomat";
const char *const kProgramm = "Tessomat";
const char *const kSchluessel = "Groesse";

// The main window's designed outer size, frame included.
constexpr QSize kFensterAussen(1029, 738);

// The size drawn now and the size last chosen. They differ while a choice waits for the queued
// rebuild or the next start: scaling starts from `laufgroesse`, stepping from `gewaehlt`.
int laufgroesse = 100;
int gewaehlt = 100;
// The factor the desktop sets, under the size.
qreal desktopfaktor = 1;
std::function<void()> neuaufbau;
// Kept apart from the menu, so that a menu built later starts with the same lock.
bool gesperrt = false;
// These become null when the window goes, so a rebuild leaves no dangling pointer behind.
QPointer<QWidget> hauptfenster;
QPointer<QMenu> groessenMenue;

// The number has to fill the whole text: "150" gives 150, while "150%", " 150" and an empty text
// give nothing, as does a size not offered, such as "110".
std::optional<int> angeboten(std::string_view text)
{
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    for (int g : kGroessen)
        if (g == wert)
            return wert;
    return std::nullopt;
}

#ifndef Q_OS_WIN
std::string_view ohneRand(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return goes too, so that a file with CR LF line ends reads the same.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The size in the text of the file QSettings keeps: key "Groesse" of the
// group [General], which is also where keys before any group belong.
std::optional<int> groesseInDatei(std::string_view text)
{
    bool allgemein = true;
    while (!text.empty()) {
        const size_t umbruch = text.find('\n');
        // On a last line without a line feed `umbruch` is npos: substr takes all that is left, and
        // `text` becomes empty, which ends the loop.
        const std::string_view zeile = ohneRand(text.substr(0, umbruch));
        text = umbruch == std::string_view::npos ? std::string_view() : text.substr(umbruch + 1);
        if (zeile.starts_with('[')) {
            allgemein = zeile == "[General]";
            continue;
        }
        const size_t gleich = zeile.find('=');
        // The first matching key decides, even if its value is no size offered; the caller then
        // falls back to 100.
        if (allgemein && gleich != std::string_view::npos
            && ohneRand(zeile.substr(0, gleich)) == kSchluessel)
            return angeboten(ohneRand(zeile.substr(gleich + 1)));
    }
    return std::nullopt;
}

// Where QSettings keeps the user's settings of this program.
std::string einstellungsdatei()
{
    // Has to name the same file that QSettings writes in GroesseSpeichern. An empty variable
    // counts as unset; with only HOME=/h the result is /h/.config/Tessomat/Tessomat.conf, and with
    // neither variable it is empty.
    std::string ordner;
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        ordner = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        ordner = std::string(home) + "/.config";
    else
        return {};
    return ordner + '/' + kFirma + '/' + kProgramm + ".conf";
}

#endif

// The size that argv[i] names, and how many arguments that takes.
std::optional<int> groesseBei(int argc, char *argv[], int i, int &anzahl)
{
    const std::string_view a = argv[i];
    const std::string_view option = "--groesse";
    // `anzahl` may be 2 or 1 although the value is refused, so callers look at the returned size
    // first: "--groesse 110" sets 2 here, yet GroessenArgumente answers 0.
    anzahl = 0;
    if (a == option) {
        if (i + 1 >= argc)
            return std::nullopt;
        anzahl = 2;
        return angeboten(argv[i + 1]);
    }
    // The "=" has to follow at once, so that a longer option with the same beginning is not taken
    // for this one.
    if (a.starts_with(option) && a.substr(option.size()).starts_with('=')) {
        anzahl = 1;
        return angeboten(a.substr(option.size() + 1));
    }
    return std::nullopt;
}

QSize platzAufDemBildschirm()
{
    // Without a window the result is QSize(), which is -1 by -1, so that GroessePasst admits
    // nothing but 100.
    const QScreen *bildschirm = hauptfenster ? hauptfenster->screen() : nullptr;
    return bildschirm ? bildschirm->availableGeometry().size() : QSize();
}

QString prozent(int groesse)
{
    return QStringLiteral("%1 %").arg(groesse);
}

// A size too large for the window's screen cannot be chosen, nor any while
// the commands are off.
void passendeFreigeben()
{
    const QSize platz = platzAufDemBildschirm();
    // Needs a living menu. The checkable actions are the sizes, with their per cent in data(). The
    // two steps stay enabled at either end of the range, since their handlers announce the limit.
    for (QAction *aktion : groessenMenue->actions())
        if (aktion->isCheckable())
            aktion->setEnabled(!gesperrt && GroessePasst(aktion->data().toInt(), platz));
        else if (!aktion->isSeparator())
            aktion->setEnabled(!gesperrt);
}

// The windows go and come anew at the size; the lesson, its history and
// file stay as they are.
void umstellen(int groesse)
{
    // Set before the rebuild, because GroesseAnwenden computes the factor from it and
    // GroesseEinrichten checks the new menu's entry by it.
    laufgroesse = groesse;
    neuaufbau();
    ansagen(QStringLiteral("Größe %1 %").arg(groesse));
}

QAction *neueAktion(QMenu *menue, const QString &name, const QString &text,
                    const QList<QKeySequence> &tasten, void (*handler)())
{
    QAction *aktion = menue->addAction(text);
    aktion->setObjectName(name);
    aktion->setShortcuts(tasten);
    aktion->setShortcutVisibleInContextMenu(true);
    aktion->setShortcutContext(Qt::WindowShortcut);
    // With the menu as context the connection ends when the menu is destroyed.
    QObject::connect(aktion, &QAction::triggered, menue,
                     [handler] { Application::guarded(handler); });
    return aktion;
}

} // namespace

std::optional<int> GroesseAusText(QStringView text)
{
    const QByteArray latin = text.toLatin1();
    return angeboten(std::string_view(latin.constData(), size_t(latin.size())));
}

int GespeicherteGroesse()
{
#ifdef Q_OS_WIN
    // Windows keeps the settings in the registry, read through QSettings.
    const QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope,
                                  QString::fromLatin1(kFirma), QString::fromLatin1(kProgramm));
    return GroesseAusText(einstellungen.value(QLatin1String(kSchluessel)).toString()).value_or(100);
#else
    const std::string pfad = einstellungsdatei();
    // No path and a file that cannot be opened both end as -1, and so as 100.
    const int datei = pfad.empty() ? -1 : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (datei < 0)
        return 100;
    // The file holds a few settings; the size is found in its first 4 KiB.
    char text[4096];
    // The buffer gets no terminating zero; the length goes along in the string_view. An empty file
    // and a failed read both give 100.
    const ssize_t gelesen = ::read(datei, text, sizeof text);
    ::close(datei);
    if (gelesen <= 0)
        return 100;
    return groesseInDatei(std::string_view(text, size_t(gelesen))).value_or(100);
#endif
}

void GroesseSpeichern(int prozent)
{
    QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope,
                            QString::fromLatin1(kFirma), QString::fromLatin1(kProgramm));
    einstellungen.setValue(QLatin1String(kSchluessel), prozent);
    // Writes at once, since status() could not report a failed write before it was tried.
    einstellungen.sync();
    if (einstellungen.status() != QSettings::NoError)
        throw EDateifehler(QStringLiteral("Die Größe lässt sich nicht speichern: %1")
                               .arg(einstellungen.fileName()));
}

int GroessenArgumente(int argc, char *argv[], int i)
{
    int anzahl = 0;
    return groesseBei(argc, argv, i, anzahl) ? anzahl : 0;
}

void GroesseVorbereiten(int argc, char *argv[])
{
    std::optional<int> groesse;
    // The last valid size wins: "--groesse 125 --groesse=150" runs at 150. A wrong one is passed
    // over here, and nothing after "--" is looked at.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        int anzahl = 0;
        if (const std::optional<int> g = groesseBei(argc, argv, i, anzahl)) {
            groesse = g;
            i += anzahl - 1;
        }
    }
    laufgroesse = gewaehlt = groesse.value_or(GespeicherteGroesse());
    // A factor the desktop sets already is multiplied, as the screens' own are.
    bool gesetzt = false;
    desktopfaktor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&gesetzt);
    // An unset, unreadable, zero or negative factor counts as 1; the negated comparison catches
    // NaN as well.
    if (!gesetzt || !(desktopfaktor > 0))
        desktopfaktor = 1;
    if (laufgroesse == 100)
        return;
    // A desktop factor of 1.5 and the size 150 give 2.25. At 100 the variable was left as the
    // desktop set it.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(desktopfaktor * laufgroesse / 100.0));
}

bool GroesseSofort()
{
#ifdef TESSOMAT_GROESSE_SOFORT
    // Even in a build that can change the factor, nothing applies at once until GroesseNeuAufbauen
    // has supplied a callback.
    return bool(neuaufbau);
#else
    return false;
#endif
}

void GroesseNeuAufbauen(std::function<void()> f)
{
    neuaufbau = std::move(f);
}

void GroesseAnwenden()
{
#ifdef TESSOMAT_GROESSE_SOFORT
    // Computed from the desktop's own factor, not from the one in force, so that changes do not
    // pile up: going from 150 to 200 on a desktop factor of 1 sets 2, not 3.
    QHighDpiScaling::setGlobalFactor(desktopfaktor * laufgroesse / 100.0);
#endif
}

void GroessenbefehleSperren(bool sperren)
{
    gesperrt = sperren;
    if (groessenMenue)
        passendeFreigeben();
}

int Laufgroesse()
{
    return laufgroesse;
}

bool GroessePasst(int prozent, QSize platz)
{
    if (prozent == 100)
        return true;
    // `platz` is already measured in this run's scaled pixels, so only the ratio to the running
    // size counts. From 100 to 125 the window needs 1287 by 923, rounded up from 1286.25 and
    // 922.5.
    const qreal faktor = qreal(prozent) / laufgroesse;
    return std::ceil(kFensterAussen.width() * faktor) <= platz.width()
        && std::ceil(kFensterAussen.height() * faktor) <= platz.height();
}

void GroesseEinrichten(QWidget *fenster, std::initializer_list<QWidget *> mitMenue)
{
    hauptfenster = fenster;
    // The menu and the steps of a new window start from the size it is drawn in.
    gewaehlt = laufgroesse;
    groessenMenue = new QMenu(QStringLiteral("Größe"), fenster);
    groessenMenue->setObjectName(QStringLiteral("MeGroesse"));
    // An action group is exclusive by default: checking one size unchecks the one before.
    auto *gruppe = new QActionGroup(groessenMenue);
    for (int g : kGroessen) {
        QAction *aktion = groessenMenue->addAction(prozent(g));
        aktion->setObjectName(QStringLiteral("AcGroesse%1").arg(g));
        aktion->setCheckable(true);
        aktion->setChecked(g == gewaehlt);
        aktion->setData(g);
        gruppe->addAction(aktion);
        // setChecked does not send triggered, so GroesseWaehlen can check an entry without being
        // called again.
        QObject::connect(aktion, &QAction::triggered, groessenMenue,
                         [g] { Application::guarded([g] { GroesseWaehlen(g); }); });
    }
    // Relies on kGroessen beginning with 100, since Ctrl+0 goes to the first entry.
    QAction *normal = groessenMenue->actions().constFirst();
    normal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    normal->setShortcutVisibleInContextMenu(true);
    normal->setShortcutContext(Qt::WindowShortcut);
    groessenMenue->addSeparator();
    QAction *groesser = neueAktion(groessenMenue, QStringLiteral("AcGroesser"),
                                   QStringLiteral("Größer"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                    QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                                   GroesserClick);
    QAction *kleiner = neueAktion(groessenMenue, QStringLiteral("AcKleiner"),
                                  QStringLiteral("Kleiner"),
                                  {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, KleinerClick);
    // The keys work wherever the focus is in the window, menu shown or not.
    fenster->addActions({normal, groesser, kleiner});
    passendeFreigeben();
    // Tested again at each opening, as the window may have moved to another screen.
    QObject::connect(groessenMenue, &QMenu::aboutToShow, groessenMenue, passendeFreigeben);
    for (QWidget *w : mitMenue)
        w->addAction(groessenMenue->menuAction());
}

void GroesseWaehlen(int groesse)
{
    // Saved first: if this raises, `gewaehlt` and the running size stay as they were.
    GroesseSpeichern(groesse);
    gewaehlt = groesse;
    // A size reached by a step key has not touched the check marks yet.
    if (groessenMenue)
        for (QAction *aktion : groessenMenue->actions())
            if (aktion->isCheckable() && aktion->data().toInt() == groesse)
                aktion->setChecked(true);
    // Also the way to take back a choice that was waiting for the next start: it is stored above,
    // and nothing has to be rebuilt.
    if (groesse == laufgroesse) {
        ansagen(QStringLiteral("Größe %1").arg(prozent(groesse)));
        return;
    }
    if (GroesseSofort()) {
        // Not inside the handler of a window's own menu or key, which goes.
        QTimer::singleShot(0, QCoreApplication::instance(), [groesse] {
            Application::guarded([groesse] { umstellen(groesse); });
        });
        return;
    }
    // Qt fixes the scale factor when the application starts.
    const QString text =
        QStringLiteral("Die Größe %1 gilt ab dem nächsten Start von Tessomat.").arg(prozent(groesse));
    ansagen(text);
    QMessageBox::information(hauptfenster, Application::Title(), text);
}

void GroesserClick()
{
    // kGroessen ascends, so the first size above `gewaehlt` is the next step, 150 after 125. If it
    // does not fit, the search ends there, because larger ones would not fit either.
    for (int g : kGroessen)
        if (g > gewaehlt) {
            if (GroessePasst(g, platzAufDemBildschirm()))
                GroesseWaehlen(g);
            else
                ansagen(QStringLiteral("Größer als %1 passt Tessomat nicht auf den Bildschirm.")
                            .arg(prozent(gewaehlt)));
            return;
        }
    ansagen(QStringLiteral("%1 ist die größte Größe.").arg(prozent(gewaehlt)));
}

void KleinerClick()
{
    // Searched from the end, so that the first smaller size is the nearest one: from 200 to 150,
    // not to 100.
    for (auto g = std::rbegin(kGroessen); g != std::rend(kGroessen); ++g)
        if (*g < gewaehlt) {
            GroesseWaehlen(*g);
            return;
        }
    ansagen(QStringLiteral("%1 ist die kleinste Größe.").arg(prozent(gewaehlt)));
}
