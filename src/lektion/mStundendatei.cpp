#include "mStundendatei.h"

#include "mArten.h"
#include "platform/sysutils.h"

#include <QStringDecoder>

#include <optional>

namespace {

// A piece of a line quoted in a message: short, and free of control characters.
QString zitat(QString text)
{
    constexpr int kLaenge = 40;
    // A text of 41 characters keeps 40 and gains the ellipsis; one of 40 stays whole.
    if (text.size() > kLaenge)
        text = text.left(kLaenge) + u'…';
    for (QChar &c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(0xFFFD);
    return u'„' + text + u'“';
}

// Returns only for an accepted coordinate; otherwise it throws, so callers need no result.
void pruefeKoordinate(const QString &text)
{
    switch (KoordinateBeurteilen(text)) {
    case TKoordinate::Erlaubt:
        return;
    case TKoordinate::ZuGross:
        throw EDateifehler(
            QStringLiteral("%1 ist größer als %2").arg(zitat(text)).arg(MaxKoordinate));
    case TKoordinate::KeineZahl:
        throw EDateifehler(QStringLiteral("%1 ist kein gültiger Integerwert").arg(zitat(text)));
    }
}

TSchritt punkt(const QString &rest)
{
    const QStringList texte = rest.split(u'|');
    if (texte.size() != 3)
        throw EDateifehler(
            QStringLiteral("Ein Punkt braucht drei Koordinaten, durch „|“ getrennt"));
    for (const QString &text : texte)
        pruefeKoordinate(text);
    return PunktSchritt(texte[0], texte[1], texte[2]);
}

int punktnummer(const QString &text, const TLektion &z)
{
    // Nine digits reach 999999999 at most, which fits an int, so toInt below cannot overflow.
    // Signs, blanks and digits of other scripts are refused; "01" counts as 1.
    bool alleZiffern = !text.isEmpty() && text.size() <= 9;
    for (QChar c : text)
        alleZiffern = alleZiffern && c >= u'0' && c <= u'9';
    if (!alleZiffern)
        throw EDateifehler(QStringLiteral("%1 ist keine Punktnummer").arg(zitat(text)));
    const int nr = text.toInt();
    if (nr < 1 || nr > z.Anzahl())
        throw EDateifehler(QStringLiteral("Einen Punkt %1 gibt es nicht: aufgelistet sind %2")
                               .arg(nr)
                               .arg(z.Anzahl() == 1 ? QStringLiteral("1 Punkt")
                                                  : QStringLiteral("%1 Punkte").arg(z.Anzahl())));
    return nr;
}

// Whether kind K may come at all at this moment, before its numbers are read.
template <class K>
void pruefeZeitpunkt(const TLektion &z)
{
    const QString einwand = K::Zeitpunkt(z);
    if (!einwand.isEmpty())
        throw EDateifehler(einwand);
}

template <class K>
TSchritt mitSlots(const QString &rest, const TLektion &z)
{
    const QString befehl = QLatin1String(K::Wort);
    const QStringList nummern = rest.split(u' ');
    if (nummern.size() != K::Slots)
        throw EDateifehler(K::Slots == 2
                               ? QStringLiteral("„%1“ braucht zwei Punktnummern, durch ein "
                                                "Leerzeichen getrennt")
                                     .arg(befehl)
                               : QStringLiteral("„%1“ braucht drei Punktnummern, durch Leerzeichen "
                                                "getrennt")
                                     .arg(befehl));
    TSchritt s;
    s.Art = K::Art;
    int *stellen[3] = {&s.Von, &s.Nach, &s.Dritter};
    for (int i = 0; i < K::Slots; ++i)
        *stellen[i] = punktnummer(nummern[i], z);
    const QString einwand = z.Einwand(s);
    if (!einwand.isEmpty())
        throw EDateifehler(einwand);
    return s;
}

// The step of kind K that `zeile` holds, checked against what the lesson
// allows at that moment; none when the line is not of kind K.
template <class K>
std::optional<TSchritt> alsArt(const QString &zeile, const TLektion &z)
{
    if constexpr (K::Form == TZeilenform::Keine) {
        return std::nullopt;
    } else if constexpr (K::Form == TZeilenform::NurWort) {
        if (zeile != QLatin1String(K::Wort))
            return std::nullopt;
        pruefeZeitpunkt<K>(z);
        TSchritt s;
        s.Art = K::Art;
        return s;
    } else {
        const QLatin1String befehl(K::Wort);
        if (!zeile.startsWith(befehl) || zeile.size() <= befehl.size() || zeile[befehl.size()] != u' ')
            return std::nullopt;
        const QString rest = zeile.mid(befehl.size() + 1);
        pruefeZeitpunkt<K>(z);
        if constexpr (K::Form == TZeilenform::DreiTexte)
            return punkt(rest);
        else
            return mitSlots<K>(rest, z);
    }
}

// One step, checked against what the lesson allows at that moment. No
// kind's word begins another's line, so the kinds are asked in any order.
TSchritt schritt(const QString &zeile, const TLektion &z)
{
    std::optional<TSchritt> s;
    ArtenDurchgehen([&]<class K>() {
        if (!s)
            s = alsArt<K>(zeile, z);
    });
    if (s)
        return *s;
    throw EDateifehler(QStringLiteral("Unbekannter Befehl %1").arg(zitat(zeile.section(u' ', 0, 0))));
}

// The line of a step of kind K, its end included; none for a kind never in
// a file.
template <class K>
QString zeile(const TSchritt &s)
{
    if constexpr (K::Form == TZeilenform::Keine) {
        return {};
    } else {
        QString text = QLatin1String(K::Wort);
        if constexpr (K::Form == TZeilenform::DreiTexte)
            text += QStringLiteral(" %1|%2|%3").arg(s.X, s.Y, s.Z);
        const std::array<int, 3> stellen = {s.Von, s.Nach, s.Dritter};
        for (int i = 0; i < K::Slots; ++i)
            text += u' ' + QString::number(stellen[std::size_t(i)]);
        return text + u'\n';
    }
}

// The # must be the first character; a line with a blank before it is taken as a command and
// refused.
bool nichtssagend(const QString &zeile)
{
    return zeile.trimmed().isEmpty() || zeile.startsWith(u'#');
}

} // namespace

TStunde StundeLesen(const QByteArray &bytes)
{
    // Lines count from 1, so 0 stands for no line. The message spells the limit out and must
    // change along with MaxStundenGroesse.
    if (bytes.size() > MaxStundenGroesse)
        throw EDateifehler(QStringLiteral("Die Datei ist größer als 1 MiB"), 0);
    QByteArrayView rest(bytes);
    // Editors on Windows begin UTF-8 with a byte-order mark.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);

    TStunde stunde;
    // The lesson so far, followed without any window, says what may come next.
    TLektion zustand;
    int nr = 0;
    // A line break at the very end starts no further line: "a\nb" and "a\nb\n" both have two
    // lines.
    while (!rest.isEmpty()) {
        ++nr;
        const qsizetype ende = rest.indexOf('\n');
        QByteArrayView roh = ende < 0 ? rest : rest.first(ende);
        rest = ende < 0 ? QByteArrayView() : rest.sliced(ende + 1);
        // Must come before the blanks are cut, since in a Windows file the carriage return stands
        // behind them.
        if (roh.endsWith('\r'))
            roh.chop(1);
        // Editors leave blanks and tabs at a line's end, and nobody sees them.
        while (roh.endsWith(' ') || roh.endsWith('\t'))
            roh.chop(1);
        // A new decoder for each line, stateless, so a character cut off at the line's end is an
        // error there. A byte-order mark inside the file is kept as a character and not silently
        // dropped.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                     | QStringDecoder::Flag::ConvertInitialBom);
        const QString zeile = utf8.decode(roh);
        // Decoding happens when the result becomes a QString, so the error can be asked for only
        // after that.
        if (utf8.hasError())
            throw EDateifehler(QStringLiteral("Die Zeile ist kein UTF-8-Text"), nr);
        if (nr == 1) {
            // Nothing may stand before this line, not even a remark or an empty line.
            if (zeile != QLatin1String(StundenKopf))
                throw EDateifehler(QStringLiteral("Eine Tessomat-Stunde beginnt mit der Zeile „%1“")
                                       .arg(QLatin1String(StundenKopf)),
                                   nr);
            continue;
        }
        if (nichtssagend(zeile))
            continue;
        try {
            stunde << schritt(zeile, zustand);
            // Without this, the checks for later lines would see an empty lesson: "Vektor 1 2"
            // passes only after two points and "Punkte zeichnen" have been carried out.
            zustand.Ausfuehren(stunde.constLast());
        } catch (const EDateifehler &abbruch) {
            // The step says what is wrong; the line is known here.
            throw EDateifehler(abbruch.Text(), nr);
        }
    }
    // Reached with 0 only if there were no bytes, or just the byte-order mark. A file with nothing
    // but the head line gives a lesson without steps.
    if (nr == 0)
        throw EDateifehler(QStringLiteral("Die Datei ist leer"), 1);
    return stunde;
}

QByteArray StundeSchreiben(const TStunde &stunde, const QString &bemerkung)
{
    QString text = QLatin1String(StundenKopf) + u'\n';
    if (!bemerkung.isEmpty())
        text += QStringLiteral("# %1\n").arg(bemerkung);
    for (const TSchritt &s : stunde)
        text += ArtAufrufen(s.Art, [&s]<class K>() { return zeile<K>(s); });
    return text.toUtf8();
}
