#include "application.h"

#include "platform/sysutils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>

#include <cmath>

namespace {

Application::ErrorDisplay &errorDisplay()
{
    static Application::ErrorDisplay display;
    return display;
}

QString withFullStop(QString text)
{
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

// Debian's fonts-wine brings an outline clone of "MS Sans Serif", the designed
// face, and Tahoma, its scalable successor: outlines that stay sharp at any
// device pixel ratio, letters of nearly the same widths. The Windows build
// carries the same two files in the fonts folder beside the program, so that
// its captions are the same pixels.
const char *const kDesignSchrift = "ms_sans_serif.ttf";
const char *const kSkalierbareSchrift = "tahoma.ttf";

QString schriftdatei(const char *name)
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/") + QLatin1String(name);
#else
    return QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(name);
#endif
}

// The height a widget's designed face was chosen for.
const char *const kHoehe = "tessomatSchrifthoehe";

QString registriert(const char *name)
{
    const QString pfad = schriftdatei(name);
    if (!QFileInfo::exists(pfad))
        return QString();
    const int id = QFontDatabase::addApplicationFont(pfad);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

// The designed face's bitmaps are drawn one device pixel per font pixel: on a
// screen that scales, the letters keep their size while the spacing grows.
bool bitmapsPassen(const QWidget *widget)
{
    return widget->devicePixelRatioF() == 1.0;
}

// A scalable face standing in for the designed one at the font's size: Tahoma
// where it is installed, else the system's sans-serif, its letters spaced so
// that a line is as long as in the designed face. So every caption and every
// line of text fits where it was laid out.
QFont skalierbar(QFont font)
{
    static const QString tahoma = registriert(kSkalierbareSchrift);
    static QHash<int, qreal> abstaende; // by pixel size
    if (!tahoma.isEmpty())
        font.setFamily(tahoma);
    auto abstand = abstaende.constFind(font.pixelSize());
    if (abstand == abstaende.cend()) {
        // German, with every umlaut and the sharp s.
        const QString probe = QStringLiteral("Zwölf Boxkämpfer jagen Viktor quer über den "
                                             "großen Sylter Deich. 1234567890");
        QFont designed = font;
        designed.setFamily(Application::DesignFamily());
        const qreal soll = QFontMetricsF(designed).horizontalAdvance(probe);
        const qreal ist = QFontMetricsF(font).horizontalAdvance(probe);
        abstand = abstaende.insert(font.pixelSize(), soll > 0 && ist > 0 ? 100 * soll / ist : 100);
    }
    font.setLetterSpacing(QFont::PercentageSpacing, *abstand);
    return font;
}

// A window moved to a screen of another device pixel ratio chooses the face
// of its designed-size texts again.
class TBildschirmwechsel : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ScreenChangeInternal) {
            auto *widget = static_cast<QWidget *>(ziel);
            const bool passen = bitmapsPassen(widget);
            if (widget->property(kHoehe).isValid()
                && passen != (widget->font().family() == Application::DesignFamily()))
                setFontHeight(widget, widget->property(kHoehe).toInt());
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

void beiBildschirmwechsel(QWidget *widget, int height)
{
    static auto *waechter = new TBildschirmwechsel(QCoreApplication::instance());
    widget->setProperty(kHoehe, height);
    widget->installEventFilter(waechter);
}

} // namespace

QString Application::DesignFamily()
{
    static const QString family = registriert(kDesignSchrift);
    return family;
}

void Application::Initialize()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
#ifdef Q_OS_WIN
    // The printed sheets and the tactile print write their ink in DejaVu
    // Sans, which Windows lacks: the build carries it in the fonts folder, so
    // that a sheet is the same from either system.
    for (const char *name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        registriert(name);
#endif
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (!qtTexts->load(QStringLiteral("qtbase_de"), ordner) || !QCoreApplication::installTranslator(qtTexts)) {
        delete qtTexts;
        throw EDateifehler(QStringLiteral("Qts deutsche Texte (qtbase_de.qm) fehlen in „%1“: Knöpfe "
                                          "und Menüs von Qt erscheinen englisch")
                               .arg(QDir::toNativeSeparators(ordner)));
    }
}

QString Application::Title()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    name = name.section(u'.', 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

void Application::setErrorDisplay(ErrorDisplay display)
{
    errorDisplay() = std::move(display);
}

void Application::HandleException(const std::exception &error)
{
    const auto *convertError = dynamic_cast<const EConvertError *>(&error);
    const QString text = withFullStop(convertError ? convertError->Message()
                                                   : QString::fromUtf8(error.what()));
    if (errorDisplay()) {
        errorDisplay()(Title(), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void setTabChain(const QList<QWidget *> &widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void setFontHeight(QWidget *widget, int height)
{
    QFont font = widget->font();
    const QString design = Application::DesignFamily();
    // A face a parent took for its own size is no guide for this one.
    if (!design.isEmpty()) {
        font.setFamily(QGuiApplication::font().family());
        font.setLetterSpacing(QGuiApplication::font().letterSpacingType(),
                              QGuiApplication::font().letterSpacing());
    }
    if (height < 0) {
        font.setPixelSize(-height);
        // The designed face comes as bitmaps, and Qt finds it in one size
        // only: it is taken where it has the character height asked for and
        // the screen does not scale; every other height keeps the system's
        // sans-serif, which scales.
        QFont designed = font;
        designed.setFamily(design);
        if (!design.isEmpty() && QFontMetrics(designed).ascent() == -height) {
            font = bitmapsPassen(widget) ? designed : skalierbar(font);
            beiBildschirmwechsel(widget, height);
        }
    } else if (height > 0) {
        // Scale the character height so that the whole cell fits the height.
        font.setPixelSize(100);
        const qreal cell = QFontMetricsF(font).height();
        font.setPixelSize(std::max(1, int(std::floor(height * 100 / cell))));
    }
    widget->setFont(font);
}
