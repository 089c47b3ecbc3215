#pragma once

// ---- Printing -------------------------------------------------------------------

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QString;
class QWidget;

using TSeitenMalen = std::function<void(QPainter &, QPagedPaintDevice &)>;

// Lets the user choose a printer in Qt's print dialog over `eltern`, the
// paper preset to `seite` unless that is null, then prints the pages
// `malen` draws. False if the user cancelled; a printer that cannot be
// used raises EDateifehler.
bool Drucken(QWidget *eltern, const QString &dokument, const QPageLayout *seite,
               const TSeitenMalen &malen);
