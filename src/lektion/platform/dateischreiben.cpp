#include "dateischreiben.h"

#include "sysutils.h"

#include <QSaveFile>

void DateiSchreiben(const QString &pfad, const std::function<bool(QIODevice *)> &schreiben,
                    const std::function<QString(TSchreibschritt, const QString &grund)> &meldung)
{
    // Left without commit(), as when `schreiben` raises, QSaveFile removes its file.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        throw EDateifehler(meldung(TSchreibschritt::Anlegen, datei.errorString()));
    const bool geschrieben = schreiben(&datei);
    // commit() alone would not notice if the last buffered bytes could not be written.
    if (!geschrieben || !datei.flush() || datei.error() != QFileDevice::NoError || !datei.commit())
        throw EDateifehler(meldung(TSchreibschritt::Schreiben, datei.errorString()));
}
