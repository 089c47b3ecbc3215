/*
 * Runs the application's own initialisation once and then reads back what Qt itself produces: the
 * edit menu, the message box buttons and formatted numbers. The later tests set up no language of
 * their own, so they depend on initTestCase having run first.
 */
#include "platform/application.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Qt's own texts must be German although the tests run under the C locale.
class TestDeutsch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editContextMenuIsGerman();
    void standardButtonsAreGerman_data();
    void standardButtonsAreGerman();
    void numbersAreWrittenTheGermanWay();
};

// Qt Test calls this before the first test and skips the others if it fails.
void TestDeutsch::initTestCase()
{
    // Raises where Qt's German translation (qtbase_de.qm) is missing.
    QVERIFY_THROWS_NO_EXCEPTION(Application::Initialize());
}

void TestDeutsch::editContextMenuIsGerman()
{
    QLineEdit edit(QStringLiteral("-12"));
    // The caller owns this menu. Declared after the line edit, it is destroyed before it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // Separators have no text and would add empty entries to the list.
        if (!action->isSeparator())
            entries << action->text();
    }
    // The key names after the tab come from the same translation.
    const QStringList german{
        QStringLiteral("&Rückgängig\tStrg+Z"),
        QStringLiteral("Wieder&herstellen\tStrg+Y"),
        QStringLiteral("&Ausschneiden\tStrg+X"),
        QStringLiteral("&Kopieren\tStrg+C"),
        QStringLiteral("Einf&ügen\tStrg+V"),
        QStringLiteral("Löschen"),
        QStringLiteral("Alles auswählen\tStrg+A"),
    };
    QCOMPARE(entries, german);
}

void TestDeutsch::standardButtonsAreGerman_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << QMessageBox::Cancel << QStringLiteral("Abbrechen");
    QTest::newRow("Yes") << QMessageBox::Yes << QStringLiteral("&Ja");
    QTest::newRow("No") << QMessageBox::No << QStringLiteral("&Nein");
    QTest::newRow("Close") << QMessageBox::Close << QStringLiteral("Schließen");
    QTest::newRow("Retry") << QMessageBox::Retry << QStringLiteral("Wiederholen");
}

void TestDeutsch::standardButtonsAreGerman()
{
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QString, text);
    // OK is in each box beside the row's button, so both can be looked up; the box is never shown.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tessomat"), QString(),
                    QMessageBox::Ok | button);
    QCOMPARE(box.button(button)->text(), text);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

void TestDeutsch::numbersAreWrittenTheGermanWay()
{
    // A default-constructed QLocale takes the application's default locale, so this checks the
    // grouping dots and, below, the decimal comma.
    QCOMPARE(QLocale().toString(-1234567), QStringLiteral("-1.234.567"));
    QCOMPARE(QLocale().toString(2.5), QStringLiteral("2,5"));
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestDeutsch)
#include "tst_deutsch.moc"
