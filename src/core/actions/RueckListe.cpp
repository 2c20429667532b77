#include "core/actions/RueckListe.h"

#include "core/platform/SchreibDatei.h"
#include "core/util/PfadText.h"
#include "core/util/nx_Debug.h"

#include <QDateTime>

#include <cerrno>

namespace rinolux {

QString RueckTextZugriff(const QString &pfad)
{
    return QStringLiteral("Der Zugriff auf die ausgewählte Daten-Datei ist nicht möglich.\r\n\r\n(Name der Daten-Datei: ") +
           pfad + u')';
}

QString RueckTextFehlerhaft()
{
    return QStringLiteral(
        "Die ausgewählte Daten-Datei ist fehlerhaft und kann deshalb nicht vollständig verwendet werden.");
}

QString RueckSpurText(const RueckSpur &spur)
{
    QString t;
    if (spur.identitaet.gueltig())
        t = QString::number(spur.identitaet.geraet) + u':' + QString::number(spur.identitaet.inode);
    for (const QString &n : spur.namen)
        t += u'/' + n;
    return t;
}

RueckSpur RueckSpurLesen(const QString &text)
{
    RueckSpur spur;
    const QStringList teile = text.split(u'/');
    const QString &id = teile.value(0);
    const qsizetype doppel = id.indexOf(u':');
    if (doppel > 0) {
        bool a = false, b = false;
        const plattform::Identitaet i{id.left(doppel).toULongLong(&a), id.mid(doppel + 1).toULongLong(&b)};
        if (a && b)
            spur.identitaet = i;
    }
    for (qsizetype k = 1; k < teile.size(); ++k)
        if (!teile[k].isEmpty() && !spur.namen.contains(teile[k]))
            spur.namen.append(teile[k]);
    return spur;
}

void RueckZeileSaetze(std::vector<RueckSatz> &saetze, std::vector<RueckSatz> &zweite, qint64 nummer,
                      const QString &verzeichnis, const QString &name, const QString &wert, bool istVerzeichnis,
                      const RueckSpur &spur)
{
    saetze.push_back(RueckSatz{verzeichnis, name, wert, istVerzeichnis, false, nummer, spur.identitaet});
    for (const QString &anders : spur.namen) {
        if (anders == name)
            continue;
        zweite.push_back(RueckSatz{verzeichnis, name, anders, istVerzeichnis, true, nummer, spur.identitaet});
        // Without an identity a reader takes one completion only.
        if (!spur.identitaet.gueltig())
            break;
    }
}

RueckLadeStand Aktion_Vorschau_Rueck(const QString &pfad, const RueckIndexEintrag &eintrag, ListenDaten &liste)
{
    DebugSchritt schritt(QStringLiteral("Aktion_Vorschau_Rueck"));
    RueckLadeStand stand;
    liste.Leeren();
    if (liste.ZellenAnzahl() != kRueckZellen)
        liste.ZellenAnzahlSetzen(kRueckZellen);
    auto inhalt = RueckDateiLesen(pfad);
    if (!inhalt) {
        const bool fehlt = inhalt.ergebnis().fehlerNummer() == ENOENT;
        stand.art = fehlt ? RueckLadeStand::Art::Fehlt : RueckLadeStand::Art::Unlesbar;
        stand.meldung = fehlt ? RueckTextZugriff(pfad) : RueckTextFehlerhaft();
        return stand;
    }
    const int code = eintrag.code;
    const int wertZelle = RueckWertZelle(code);
    stand.uebersprungen = inhalt->fehlerhaft;
    if (inhalt->code != code)
        ++stand.uebersprungen;

    // Position of a first-section record in the file -> its row (0: none).
    std::vector<int> zeileVon(1, 0);
    for (const RueckSatz &s : inhalt->saetze) {
        if (s.zweiter) {
            const int zeile = s.nummer >= 1 && size_t(s.nummer) < zeileVon.size() ? zeileVon[size_t(s.nummer)] : 0;
            if (zeile == 0) {
                ++stand.uebersprungen;
                continue;
            }
            // The object may still stand under the name this record leaves (cell 7 is the
            // trace only for names: for a creation it holds the stamp).
            if (code == 301) {
                RueckSpur spur = RueckSpurLesen(liste.Zelle(zeile, kRueckZelleSpur));
                for (const QString &n : {liste.Zelle(zeile, kRueckZelleName), s.wert})
                    if (n != s.name && !spur.namen.contains(n))
                        spur.namen.append(n);
                spur.namen.removeAll(s.name);
                if (s.identitaet.gueltig())
                    spur.identitaet = s.identitaet;
                liste.ZelleSetzen(zeile, kRueckZelleSpur, RueckSpurText(spur));
            }
            liste.ZelleSetzen(zeile, kRueckZellePfad, s.verzeichnis);
            liste.ZelleSetzen(zeile, kRueckZelleName, s.name);
            liste.VerzSetzen(zeile, s.istVerzeichnis);
            continue;
        }
        if (zeileVon.size() <= size_t(s.nummer))
            zeileVon.resize(size_t(s.nummer) + 1, 0);
        const int zeile = liste.ZeilenAnhaengen(1);
        zeileVon[size_t(s.nummer)] = zeile;
        liste.ZelleSetzen(zeile, kRueckZellePfad, s.verzeichnis);
        liste.ZelleSetzen(zeile, kRueckZelleName, s.name);
        liste.VerzSetzen(zeile, s.istVerzeichnis);
        if (code == 309) {
            liste.ZelleSetzen(zeile, wertZelle, QStringLiteral("(wird gelöscht)"));
            if (s.wert != u"-")
                liste.ZelleSetzen(zeile, kRueckZelleStempel, s.wert);
        } else if (code == 310)
            liste.ZelleSetzen(zeile, wertZelle, QStringLiteral("(Rückgängig nicht möglich)"));
        else if (wertZelle > 0)
            liste.ZelleSetzen(zeile, wertZelle, s.wert);
        if (code == 301 && s.identitaet.gueltig())
            liste.ZelleSetzen(zeile, kRueckZelleSpur, RueckSpurText(RueckSpur{s.identitaet, {}}));
    }
    // A closed file that says it holds more records than could be read lost some.
    if (inhalt->vollstaendig && inhalt->anzahl != inhalt->ersteAnzahl && stand.uebersprungen == 0)
        ++stand.uebersprungen;
    if (stand.uebersprungen > 0)
        stand.meldung = RueckTextFehlerhaft();
    return stand;
}

void RueckVerzeichnisKorrektur(ListenDaten &liste, int code)
{
    const int n = liste.Anzahl();
    for (int z = 1; z <= n; ++z)
        liste.ZelleSetzen(z, kRueckZelleNeuPfad, liste.Zelle(z, kRueckZellePfad));
    if (code != 301)
        return;
    for (int z = n; z >= 1; --z) {
        if (!liste.Verz(z))
            continue;
        const QString vorher = liste.Zelle(z, kRueckZelleNeuPfad);
        const QString alt = vorher + liste.Zelle(z, kRueckZelleNeuName) + u'/';
        const QString jetzt = vorher + liste.Zelle(z, kRueckZelleName) + u'/';
        if (alt == jetzt)
            continue;
        for (int oben = z - 1; oben >= 1; --oben) {
            const QString pfad = liste.Zelle(oben, kRueckZelleNeuPfad);
            // alt ends with "/", so a match always ends on a whole path component.
            if (pfad.startsWith(alt))
                liste.ZelleSetzen(oben, kRueckZelleNeuPfad, jetzt + QStringView(pfad).sliced(alt.size()));
        }
    }
}

ErgebnisWert<RueckIndexEintrag> RueckDateiRestSchreiben(const QString &pfad, const RueckIndexEintrag &eintrag,
                                                        const ListenDaten &liste, const std::vector<int> &zeilen)
{
    const int wertZelle = RueckWertZelle(eintrag.code);
    std::vector<RueckSatz> saetze, zweite;
    qint64 nummer = 0;
    for (int z : zeilen) {
        if (z < 1 || z > liste.Anzahl())
            return Ergebnis::Fehler(0, QStringLiteral("Die Zeile %1 gibt es in der Liste nicht.").arg(z));
        QString wert = (eintrag.code == 310 || wertZelle == 0) ? QStringLiteral("-") : liste.Zelle(z, wertZelle);
        RueckSpur spur;
        if (eintrag.code == 309) {
            wert = liste.Zelle(z, kRueckZelleStempel);
            if (wert.isEmpty())
                wert = QStringLiteral("-");
        } else if (eintrag.code == 301) {
            spur = RueckSpurLesen(liste.Zelle(z, kRueckZelleSpur));
        }
        RueckZeileSaetze(saetze, zweite, ++nummer, liste.Zelle(z, kRueckZellePfad), liste.Zelle(z, kRueckZelleName),
                         wert, liste.Verz(z), spur);
    }
    RueckIndexEintrag neu = eintrag;
    neu.anzahl = qint64(saetze.size());
    neu.anzahl2 = qint64(zweite.size());
    saetze.insert(saetze.end(), zweite.begin(), zweite.end());
    // A file that was never closed stays so: its failures were never counted.
    std::optional<RueckSchreiber::Zaehler> schluss;
    if (eintrag.fehler >= 0)
        schluss = RueckSchreiber::Zaehler{neu.anzahl, neu.anzahl2, eintrag.fehler};
    if (Ergebnis e = RueckDateiNeuSchreiben(pfad, RueckKopf{eintrag.zeit, eintrag.code, eintrag.beschreibung}, saetze,
                                            schluss);
        !e)
        return e;
    return neu;
}

Ergebnis Aktion_RueckAbschliessen(RueckIndex &index, int i, const ListenDaten &liste, const std::vector<int> &uebrig)
{
    if (i < 1 || i > index.anzahl())
        return Ergebnis::Fehler(0, QStringLiteral("Den Rückgängig-Eintrag %1 gibt es nicht.").arg(i));
    if (uebrig.empty()) {
        index.IniListeRueck_EinenLoeschen(i);
        return Ergebnis::Ok();
    }
    const RueckIndexEintrag eintrag = index.eintrag(i);
    auto neu = RueckDateiRestSchreiben(index.dateiPfad(eintrag.nummer), eintrag, liste, uebrig);
    if (!neu)
        return neu.ergebnis();
    index.EintragErsetzen(i, *neu);
    return Ergebnis::Ok();
}

} // namespace rinolux
