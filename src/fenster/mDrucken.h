#pragma once

// ---- Printing -------------------------------------------------------------------

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QString;
class QWidget;

using TSeitenMalen = std::function<void(QPainter &, QPagedPaintDevice &)>;

enum class TDruck { Abgebrochen, Gedruckt, DruckerFehlt };

// Lets the user choose a printer in Qt's print dialog over `eltern`, the
// paper preset to `seite` unless that is null, then prints the pages
// `malen` draws.
TDruck Drucken(QWidget *eltern, const QString &dokument, const QPageLayout *seite,
               const TSeitenMalen &malen);
