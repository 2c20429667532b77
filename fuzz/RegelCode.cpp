// The rule record: reading never fails in an undefined way, and every record it accepts is
// written back so that it reads the same again, field by field as it was read.

#include "FuzzUmgebung.h"

#include "core/engine/RegelCode.h"

#include <algorithm>

using namespace rinolux;
using rinolux::fuzz::Pruefen;
using rinolux::fuzz::Sichtbar;

namespace {

// A field as the writer spells a number: without leading zeros, "-0" as "0". Other texts stay.
QString ohneNullen(const QString &feld)
{
    const bool negativ = feld.startsWith(u'-');
    QString ziffern = negativ ? feld.mid(1) : feld;
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (ziffern.isEmpty() || !std::all_of(ziffern.cbegin(), ziffern.cend(), ziffer))
        return feld;
    while (ziffern.size() > 1 && ziffern.front() == u'0')
        ziffern.remove(0, 1);
    return negativ && ziffern != u"0" ? QStringLiteral("-") + ziffern : ziffern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QString code = QString::fromUtf8(fuzz::Eingabe(daten, groesse));
    const RegelLeseErgebnis gelesen = RegelLesen(code);
    if (!gelesen.gueltig()) {
        Pruefen(gelesen.regel.teile.isEmpty(), "eine unbrauchbare Regel hat Teil-Regeln", Sichtbar(code));
        Pruefen(!gelesen.grund.isEmpty() && gelesen.feld >= 0 && gelesen.feld <= code.count(u'\t') + 2,
                "eine unbrauchbare Regel ohne Grund oder mit falschem Feld", Sichtbar(code));
        return 0;
    }
    Pruefen(!gelesen.regel.teile.isEmpty(), "eine gültige Regel ohne Teil-Regel", Sichtbar(code));

    const QString geschrieben = RegelSchreiben(gelesen.regel);
    const RegelLeseErgebnis wieder = RegelLesen(geschrieben);
    Pruefen(wieder.gueltig(), "die geschriebene Regel ist nicht lesbar",
            Sichtbar(code) + QStringLiteral("\n-> ") + Sichtbar(geschrieben) + QStringLiteral("\n") +
                wieder.grund);
    Pruefen(wieder.regel == gelesen.regel, "die Regel ändert sich beim Schreiben und Lesen",
            Sichtbar(code) + QStringLiteral("\n-> ") + Sichtbar(geschrieben));
    Pruefen(RegelSchreiben(wieder.regel) == geschrieben, "die geschriebene Regel wird anders geschrieben",
            Sichtbar(geschrieben));
    // Only line breaks, which no field may hold, are dropped on the way out; apart from them the
    // record keeps every field, but for the count in field 1 and the spelling of numbers.
    if (!code.contains(u'\r') && !code.contains(u'\n')) {
        const QStringList alt = code.split(u'\t');
        const QStringList neu = geschrieben.split(u'\t');
        bool gleich = alt.size() == neu.size();
        for (qsizetype i = 1; gleich && i < alt.size(); ++i)
            gleich = ohneNullen(alt[i]) == ohneNullen(neu[i]);
        Pruefen(gleich, "die gelesene Regel wird anders geschrieben",
                Sichtbar(code) + QStringLiteral("\n-> ") + Sichtbar(geschrieben));
    }
    return 0;
}
