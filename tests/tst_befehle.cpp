// The commands around the designed window: context menus, shortcuts, Qt's
// own file dialogs, the print dialog, a dropped file.

#include "mBildausgabe.h"
#include "mTessomat.h"
#include "mVektoren.h"
#include "modal.h"
#include "platform/application.h"
#include "mStunde.h"
#include "programm.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList kEintraege = {
    "Rückgängig\tCtrl+Z",           "Wiederholen\tCtrl+Y",
    "Stunde öffnen …\tCtrl+O",      "Stunde speichern\tCtrl+S", "Stunde speichern unter …\tCtrl+Shift+S",
    "Bild kopieren\tCtrl+C",        "Bild exportieren …\tCtrl+E", "Drucken …\tCtrl+P",
    "Tastbild exportieren …\tCtrl+T",
};

// Runs `action` on the popup menu as soon as one shows, then closes it.
void wennMenue(std::function<void(QMenu *)> action, bool &gesehen)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto runden = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, runden, &gesehen] {
        auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menue || ++*runden > 400) {
            timer->stop();
            timer->deleteLater();
            if (menue) {
                gesehen = true;
                action(menue);
                menue->close();
            }
        }
    });
    timer->start();
}

QStringList eintraege(QMenu *menue)
{
    QStringList text;
    for (QAction *a : menue->actions())
        text << a->text() + u'\t' + a->shortcut().toString();
    return text;
}

} // namespace

class TestBefehle : public TProgrammTest
{
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }
    void init();
    void contextMenuEverywhere_data();
    void contextMenuEverywhere();
    void shortcutsAnswerFromTheLists();
    void openThroughQtsFileDialog();
    void saveAsAddsEndingAndSaveKeepsFile();
    void exportTypeChosenByFilter();
    void printDialogIsQtsOwn();
    void droppedLessonOpens();

private:
    QTemporaryDir ordner;
};

void TestBefehle::init()
{
    TProgrammTest::init();
    StundeAbspielen({PunktSchritt("1", "2", "3"), PunktSchritt("4", "0", "-2"), ZeichnenSchritt(),
                     PaarSchritt(TSchritt::Vektor, 1, 2)});
}

void TestBefehle::contextMenuEverywhere_data()
{
    QTest::addColumn<QString>("wo");
    QTest::addColumn<QString>("wie");
    for (const char *wo : {"Bild", "Punkte", "Vektoren"})
        for (const char *wie : {"Maus", "Menütaste", "Umschalt+F10"})
            QTest::addRow("%s %s", wo, wie) << wo << wie;
}

void TestBefehle::contextMenuEverywhere()
{
    QFETCH(QString, wo);
    QFETCH(QString, wie);
    QWidget *ziel = wo == QLatin1String("Bild")     ? static_cast<QWidget *>(window->ImKoordinatensystem)
                    : wo == QLatin1String("Punkte") ? static_cast<QWidget *>(window->LiBoPunkte)
                                                    : window->LiBoVektoren;
    bool gesehen = false;
    QStringList gezeigt;
    wennMenue([&](QMenu *menue) { gezeigt = eintraege(menue); }, gesehen);
    if (wie == QLatin1String("Maus")) {
        QWidget *flaeche = ziel;
        if (auto *liste = qobject_cast<QListWidget *>(ziel))
            flaeche = liste->viewport();
        QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                flaeche->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(flaeche, &klick);
    } else {
        ziel->setFocus();
        if (wie == QLatin1String("Menütaste"))
            QTest::keyClick(ziel, Qt::Key_Menu);
        else
            QTest::keyClick(ziel, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_VERIFY(gesehen);
    QCOMPARE(gezeigt, kEintraege);
}

void TestBefehle::shortcutsAnswerFromTheLists()
{
    const QString pfad = ordner.filePath(QStringLiteral("kurz.tessomat"));
    StundeSpeichern(pfad);
    QFile::remove(pfad);

    window->LiBoPunkte->setFocus();
    window->LiBoPunkte->setCurrentRow(0);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window->LiBoPunkte, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));

    // The open lesson is saved to its file without a question.
    window->LiBoVektoren->setFocus();
    QTest::keyClick(window->LiBoVektoren, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(pfad));
    QVERIFY(fehler.isEmpty());
}

void TestBefehle::openThroughQtsFileDialog()
{
    const QString pfad = ordner.filePath(QStringLiteral("offen.tessomat"));
    StundeSpeichern(pfad);
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);

    QString filter;
    bool eigener = false;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        eigener = dialog->testOption(QFileDialog::DontUseNativeDialog);
        filter = dialog->nameFilters().join(u';');
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(pfad);
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(eigener);
    QCOMPARE(filter, QStringLiteral("Tessomat-Stunden (*.tessomat)"));
    QCOMPARE(window->windowTitle(), QStringLiteral("offen.tessomat – Tessomat"));
    QCOMPARE(window->LiBoVektoren->count(), 1);
}

void TestBefehle::saveAsAddsEndingAndSaveKeepsFile()
{
    // Without an open file, "Stunde speichern" asks for a name.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(ordner.filePath(QStringLiteral("ohneEndung")));
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    const QString pfad = ordner.filePath(QStringLiteral("ohneEndung.tessomat"));
    QVERIFY(QFile::exists(pfad));
    QCOMPARE(StundenDatei(), pfad);
    QCOMPARE(window->windowTitle(), QStringLiteral("ohneEndung.tessomat – Tessomat"));
}

void TestBefehle::exportTypeChosenByFilter()
{
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->nameFilters().size(), 3);
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        // What a user's choice in the dialog's type box does.
        emit dialog->filterSelected(dialog->nameFilters().at(1));
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(ordner.filePath(QStringLiteral("tafel")));
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    QFile svg(ordner.filePath(QStringLiteral("tafel.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
}

void TestBefehle::printDialogIsQtsOwn()
{
    QString titel;
    whenModal([&](QWidget *modal) {
        QVERIFY(qobject_cast<QPrintDialog *>(modal));
        titel = modal->windowTitle();
        modal->close();
    });
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(titel, QStringLiteral("Drucken"));
    QVERIFY(fehler.isEmpty());
}

void TestBefehle::droppedLessonOpens()
{
    const QString pfad = ordner.filePath(QStringLiteral("gezogen.tessomat"));
    StundeSpeichern(pfad);
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);

    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(pfad)});
    QDragEnterEvent hinein(QPoint(100, 100), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &hinein);
    QVERIFY(hinein.isAccepted());
    QDropEvent ablegen(QPointF(100, 100), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &ablegen);
    QCOMPARE(window->windowTitle(), QStringLiteral("gezogen.tessomat – Tessomat"));
    QCOMPARE(window->LiBoPunkte->count(), 2);
}

QTEST_MAIN(TestBefehle)
#include "tst_befehle.moc"
