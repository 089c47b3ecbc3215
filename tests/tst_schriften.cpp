// The fonts made ready on a thread of their own while the program starts,
// run as main() runs it: begun before the QApplication exists.
#include "platform/application.h"
#include "platform/fontsetup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProcess>
#include <QtTest>

#ifndef Q_OS_WIN
#include <fontconfig/fontconfig.h>
#endif

namespace {

#ifndef Q_OS_WIN
// The file fontconfig picks for a family, under the given configuration.
QString bestePassung(FcConfig *config, const char *familie)
{
    FcPattern *muster = FcNameParse(reinterpret_cast<const FcChar8 *>(familie));
    FcConfigSubstitute(config, muster, FcMatchPattern);
    FcDefaultSubstitute(muster);
    FcResult ergebnis;
    FcPattern *passung = FcFontMatch(config, muster, &ergebnis);
    FcChar8 *datei = nullptr;
    QString text;
    if (passung && FcPatternGetString(passung, FC_FILE, 0, &datei) == FcResultMatch)
        text = QString::fromUtf8(reinterpret_cast<const char *>(datei));
    int stufe = -1;
    if (passung && FcPatternGetInteger(passung, FC_HINT_STYLE, 0, &stufe) == FcResultMatch)
        text += QStringLiteral(" hintstyle %1").arg(stufe);
    if (passung)
        FcPatternDestroy(passung);
    FcPatternDestroy(muster);
    return text;
}

int systemschriften(FcConfig *config)
{
    const FcFontSet *schriften = FcConfigGetFonts(config, FcSetSystem);
    return schriften ? schriften->nfont : -1;
}
#endif

} // namespace

class TestSchriften : public QObject
{
    Q_OBJECT

private slots:
    void readyForTheWindow();
    void sameConfigurationAsFontconfigsOwn();
    void endsWithoutAQApplication();
};

// Once the set-up is done, the designed face is registered with Qt.
void TestSchriften::readyForTheWindow()
{
    { const FontSetup schriften; }
    const QString familie = Application::DesignFamily();
#ifdef Q_OS_WIN
    if (familie.isEmpty())
        QSKIP("under Wine the designed face in the fonts folder beside the test does not register");
#endif
    QVERIFY(!familie.isEmpty());
    QVERIFY(QFontDatabase::families().contains(familie));
}

// The configuration read on the thread decides as fontconfig's own start does.
void TestSchriften::sameConfigurationAsFontconfigsOwn()
{
#ifdef Q_OS_WIN
    QSKIP("Windows lists its fonts without fontconfig; there is no configuration to compare");
#else
    { const FontSetup schriften; }
    FcConfig *eigene = FcInitLoadConfigAndFonts();
    QVERIFY(eigene);
    QVERIFY(systemschriften(nullptr) > 0);
    QCOMPARE(systemschriften(nullptr), systemschriften(eigene));
    for (const char *familie : {"sans-serif", "serif", "monospace", "Arial", "Tahoma"})
        QCOMPARE(bestePassung(nullptr, familie), bestePassung(eigene, familie));
    FcConfigDestroy(eigene);
#endif
}

// A start that ends before the QApplication exists (a refused command line)
// must not wait for the thread forever.
void TestSchriften::endsWithoutAQApplication()
{
    QProcess prozess;
    prozess.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--nur-begonnen")});
    QVERIFY(prozess.waitForFinished(20000));
    QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
    QCOMPARE(prozess.exitCode(), 0);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--nur-begonnen") == 0) {
        beginFontSetup();
        return 0;
    }
    beginFontSetup();
    QApplication app(argc, argv);
    TestSchriften test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_schriften.moc"
