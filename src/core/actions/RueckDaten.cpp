#include "core/actions/RueckDaten.h"

#include "core/actions/sub_Aktion_Herstellen.h"

#include "core/platform/Plattform.h"
#include "core/platform/SchreibDatei.h"
#include "core/util/PfadText.h"
#include "core/util/nx_DateiText.h"
#include "core/util/nx_Debug.h"
#include "core/util/nx_Format.h"
#include "core/util/nx_ZeichenEinfach.h"
#include "core/util/nx_Zeit.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace rinolux {

namespace {

const QByteArray kZeilenEnde = QByteArrayLiteral("\r\n");
const QString kNummernZeichen = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr qint64 kZehnStellenMax = 9999999999LL;
// The closing lines: ":::" CR LF, three ten-digit counts, CR LF.
constexpr qint64 kSchlussLaenge = 37;

bool enthaeltZeilenTrenner(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

QString zehnStellen(qint64 zahl)
{
    return QStringLiteral("%1").arg(zahl, 10, 10, QLatin1Char('0'));
}

// The counts are ten digits each; a text of anything else is no count.
std::optional<qint64> zifferZahl(const QString &text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 wert = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

QByteArray artZeile(bool istVerzeichnis, const plattform::Identitaet &id)
{
    QByteArray b(1, istVerzeichnis ? 'v' : 'd');
    if (id.gueltig())
        b += ' ' + QByteArray::number(id.geraet) + ':' + QByteArray::number(id.inode);
    return b;
}

Ergebnis zeilenPruefen(const QString &verzeichnis, const QString &name, const QString &wert)
{
    for (const QString *t : {&verzeichnis, &name, &wert})
        if (enthaeltZeilenTrenner(*t))
            return Ergebnis::Fehler(0, QStringLiteral("Der Name \"%1\" enthält einen Zeilenwechsel und kann "
                                                      "nicht in die Rück-Datei geschrieben werden. Benenne "
                                                      "das Objekt zuerst von Hand um.")
                                           .arg(*t));
    return Ergebnis::Ok();
}

QByteArray kopfText(const RueckKopf &kopf)
{
    QString text = kopf.beschreibung;
    // Line 2 is split at TABs; a line break would end it.
    for (QChar &c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    return kRueckWarnZeile.toUtf8() + kZeilenEnde + kopf.zeit.toUtf8() + '\t' + QByteArray::number(kopf.code) + '\t' +
           text.toUtf8() + kZeilenEnde;
}

QByteArray schlussText(const RueckSchreiber::Zaehler &z)
{
    return QByteArrayLiteral(":::") + kZeilenEnde +
           (zehnStellen(z.erste) + zehnStellen(z.zweite) + zehnStellen(z.fehler)).toUtf8() + kZeilenEnde;
}

// The directory of the record before in the file: a record names its own only when it
// differs.
struct LetztesVerz
{
    QString verz;
    bool gesetzt = false;
};

// Appends the lines of one record.
void satzText(QByteArray &b, const RueckSatz &s, LetztesVerz &letztes)
{
    if (s.zweiter)
        b += QByteArray::number(s.nummer) + kZeilenEnde;
    if (!letztes.gesetzt || s.verzeichnis != letztes.verz) {
        b += ':' + kZeilenEnde + nameZuBytes(s.verzeichnis) + kZeilenEnde;
        letztes.verz = s.verzeichnis;
        letztes.gesetzt = true;
    }
    // Names go in as the bytes the file system holds, so a name that is no valid UTF-8
    // reads back as the very same name.
    b += nameZuBytes(s.name) + kZeilenEnde + nameZuBytes(s.wert) + kZeilenEnde + artZeile(s.istVerzeichnis, s.identitaet) +
         kZeilenEnde;
}

class RueckDatei final : public RueckSchreiber
{
public:
    RueckDatei(std::unique_ptr<plattform::SchreibDatei> datei, RueckKopf kopf)
        : m_datei(std::move(datei)), m_kopf(std::move(kopf))
    {
        m_seitSync.start();
    }

    Ergebnis kopfSchreiben() { return roh(kopfText(m_kopf)); }

    qint64 satz(const QString &verzeichnis, const QString &name, const QString &wert, bool istVerzeichnis,
                const plattform::Identitaet &identitaet) override
    {
        Q_ASSERT(!m_zweiter);
        Eintrag e;
        e.s = RueckSatz{verzeichnis, name, wert, istVerzeichnis, false, ++m_erste, identitaet};
        m_saetze.push_back(std::move(e));
        return qint64(m_saetze.size());
    }

    void zweiterAbschnitt() override
    {
        if (!m_zweiter) {
            m_zweiter = true;
            m_zweiterAb = m_saetze.size();
        }
    }

    qint64 abschluss(qint64 zu, const QString &verzeichnis, const QString &name, const QString &wert,
                     bool istVerzeichnis, const plattform::Identitaet &identitaet) override
    {
        Q_ASSERT(m_zweiter && zu >= 1 && size_t(zu) <= m_saetze.size() && !m_saetze[size_t(zu - 1)].s.zweiter);
        Eintrag e;
        e.s = RueckSatz{verzeichnis, name, wert, istVerzeichnis, true, m_saetze[size_t(zu - 1)].s.nummer, identitaet};
        e.zu = zu;
        m_saetze.push_back(std::move(e));
        return qint64(m_saetze.size());
    }

    Ergebnis schreiben() override
    {
        if (m_geschrieben == m_saetze.size() && !(m_zweiter && !m_zweiterGeschrieben && m_zweiterAb == m_geschrieben))
            return Ergebnis::Ok();
        QByteArray b;
        for (size_t i = m_geschrieben; i < m_saetze.size(); ++i) {
            const RueckSatz &s = m_saetze[i].s;
            if (Ergebnis e = zeilenPruefen(s.verzeichnis, s.name, s.wert); !e) {
                m_kaputt = true;
                return e;
            }
            if (m_zweiter && !m_zweiterGeschrieben && i == m_zweiterAb) {
                b += QByteArrayLiteral("::") + kZeilenEnde;
                m_zweiterGeschrieben = true;
            }
            satzText(b, s, m_letztes);
        }
        if (m_zweiter && !m_zweiterGeschrieben && m_zweiterAb == m_saetze.size()) {
            b += QByteArrayLiteral("::") + kZeilenEnde;
            m_zweiterGeschrieben = true;
        }
        m_geschrieben = m_saetze.size();
        return roh(b);
    }

    void verwerfen(qint64 handle) override
    {
        if (handle >= 1 && size_t(handle) <= m_saetze.size()) {
            m_saetze[size_t(handle - 1)].verworfen = true;
            m_neuSchreiben = true;
        }
    }

    Ergebnis ergaenzen(qint64 zu, const QString &wert, bool sofort) override
    {
        if (zu < 1 || size_t(zu) > m_saetze.size() || size_t(zu) > m_geschrieben)
            return Ergebnis::Fehler(0, QStringLiteral("Der Satz %1 passt nicht zur Rück-Datei \"%2\".")
                                           .arg(zu)
                                           .arg(m_datei->pfad()));
        RueckSatz &s = m_saetze[size_t(zu - 1)].s;
        s.wert = wert;
        m_neuSchreiben = true;
        if (!sofort)
            return Ergebnis::Ok();
        // The same object once more, now with its stamp: a reader takes the later value.
        QByteArray b;
        RueckSatz kopie = s;
        kopie.zweiter = false;
        satzText(b, kopie, m_letztes);
        return roh(b);
    }

    ErgebnisWert<Zaehler> schliessen(qint64 fehler) override
    {
        if (Ergebnis e = schreiben(); !e)
            return e;
        if (fehler < 0 || fehler > kZehnStellenMax)
            return Ergebnis::Fehler(0, QStringLiteral("Die Anzahl %1 passt nicht in die Rück-Datei \"%2\".")
                                           .arg(fehler)
                                           .arg(m_datei->pfad()));
        Zaehler z;
        z.fehler = fehler;
        if (!m_neuSchreiben) {
            for (const Eintrag &e : m_saetze)
                ++(e.s.zweiter ? z.zweite : z.erste);
            if (Ergebnis e = roh(schlussText(z)); !e)
                return e;
            m_kaputt = true; // nothing may follow the closing lines
            if (Ergebnis e = m_datei->schliessen(); !e)
                return e;
            return z;
        }
        // Records left out or completed: the file is written anew from what was done. The
        // first-section numbers close up over the records left out.
        std::vector<RueckSatz> saetze;
        std::vector<qint64> neueNummer(m_saetze.size() + 1, 0);
        for (size_t i = 0; i < m_saetze.size(); ++i) {
            const Eintrag &e = m_saetze[i];
            if (e.verworfen)
                continue;
            if (!e.s.zweiter) {
                neueNummer[i + 1] = ++z.erste;
                RueckSatz s = e.s;
                s.nummer = z.erste;
                saetze.push_back(std::move(s));
            } else if (e.zu >= 1 && neueNummer[size_t(e.zu)] > 0) {
                RueckSatz s = e.s;
                s.nummer = neueNummer[size_t(e.zu)];
                saetze.push_back(std::move(s));
                ++z.zweite;
            }
        }
        m_kaputt = true;
        const Ergebnis zu = m_datei->schliessen();
        if (Ergebnis e = RueckDateiNeuSchreiben(m_datei->pfad(), m_kopf, saetze, z); !e)
            return e;
        if (!zu)
            return zu;
        return z;
    }

private:
    struct Eintrag
    {
        RueckSatz s;
        qint64 zu = 0; // second section: handle of the record it completes
        bool verworfen = false;
    };

    // One write: the system holds it even when the program dies right after. The sync
    // follows at the latest with the first write a second after the last sync.
    Ergebnis roh(const QByteArray &b)
    {
        if (m_kaputt)
            return Ergebnis::Fehler(0, QStringLiteral("Die Rück-Datei \"%1\" kann nicht weiter geschrieben werden.")
                                           .arg(m_datei->pfad()));
        Ergebnis e = m_datei->schreiben(b);
        if (e && m_seitSync.elapsed() >= 1000) {
            e = m_datei->synchronisieren();
            m_seitSync.restart();
        }
        // After a failed write the file may end inside a record: nothing more goes in.
        if (!e)
            m_kaputt = true;
        return e;
    }

    std::unique_ptr<plattform::SchreibDatei> m_datei;
    RueckKopf m_kopf;
    QElapsedTimer m_seitSync;
    std::vector<Eintrag> m_saetze;
    size_t m_geschrieben = 0;
    LetztesVerz m_letztes;
    qint64 m_erste = 0;
    bool m_zweiter = false;
    size_t m_zweiterAb = 0;
    bool m_zweiterGeschrieben = false;
    bool m_neuSchreiben = false;
    bool m_kaputt = false;
};

// Lines split at LF, one CR before it dropped; each line decoded on its own, so a broken
// character (a cut in the middle of one) spoils only its line.
std::vector<QByteArray> byteZeilen(const QByteArray &bytes)
{
    std::vector<QByteArray> zeilen;
    qsizetype anfang = 0;
    while (anfang < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', anfang);
        qsizetype ende = lf < 0 ? bytes.size() : lf;
        qsizetype bis = ende;
        if (bis > anfang && bytes[bis - 1] == '\r')
            --bis;
        zeilen.push_back(bytes.mid(anfang, bis - anfang));
        if (lf < 0)
            break;
        anfang = lf + 1;
    }
    return zeilen;
}

bool nameGueltig(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !enthaeltZeilenTrenner(name) &&
           nameZuBytes(name).size() <= 255;
}

// An absolute directory with one trailing "/" and neither "." nor ".." nor empty parts:
// a record can only ever name an object inside the directory it states.
bool verzeichnisGueltig(const QString &verz)
{
    if (!verz.startsWith(u'/') || !verz.endsWith(u'/') || enthaeltZeilenTrenner(verz))
        return false;
    if (verz.size() == 1)
        return true;
    const QStringView innen = QStringView(verz).sliced(1, verz.size() - 2);
    for (QStringView teil : innen.split(u'/'))
        if (teil.isEmpty() || teil == u"." || teil == u"..")
            return false;
    return true;
}

bool wertGueltig(int code, const QString &wert)
{
    // A value is one line: what could not be written back as one is no value.
    if (enthaeltZeilenTrenner(wert))
        return false;
    switch (code) {
    case 301:
        return nameGueltig(wert);
    case 302: {
        const auto z = zifferZahl(wert);
        return z && *z <= 0xFFFFFFFFLL;
    }
    case 303:
    case 304:
    case 305:
        return wert.isEmpty() || wert == kZeitTextUngueltig || nxDatumAusZeitText(wert).has_value();
    case 309:
        return HerstellWertGueltig(wert) || (wert.startsWith(kHerstellVorlaeufig) &&
                                             nameGueltig(wert.mid(kHerstellVorlaeufig.size())));
    default:
        return true;
    }
}

int nummernZeichenRang(QChar c)
{
    return int(kNummernZeichen.indexOf(c));
}

bool nummerVor(const QString &a, const QString &b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        const int ra = nummernZeichenRang(a[i]);
        const int rb = nummernZeichenRang(b[i]);
        if (ra != rb)
            return ra < rb;
    }
    return a.size() < b.size();
}

QString nurText(const QByteArray &b)
{
    return nxTextAusDatei(b);
}

} // namespace

ErgebnisWert<std::unique_ptr<RueckSchreiber>> RueckDateiAnlegen(const QString &pfad, int rueckCode,
                                                               const QString &beschreibung)
{
    if (!RueckCodeBekannt(rueckCode))
        return Ergebnis::Fehler(0, QStringLiteral("Der Rück-Code %1 ist unbekannt.").arg(rueckCode));
    auto datei = plattform::SchreibDatei::exklusivAnlegen(pfad);
    if (!datei)
        return datei.ergebnis();
    auto schreiber = std::make_unique<RueckDatei>(
        std::move(*datei), RueckKopf{nxZeitTextAusDatum(QDateTime::currentDateTime()), rueckCode, beschreibung});
    if (Ergebnis e = schreiber->kopfSchreiben(); !e) {
        schreiber.reset();
        static_cast<void>(plattform::dateiLoeschen(pfad)); // ours, and holding no record
        return e;
    }
    return std::unique_ptr<RueckSchreiber>(std::move(schreiber));
}

QByteArray RueckDateiText(const RueckKopf &kopf, const std::vector<RueckSatz> &saetze,
                          const std::optional<RueckSchreiber::Zaehler> &schluss)
{
    QByteArray b = kopfText(kopf);
    LetztesVerz letztes;
    bool zweiter = false;
    for (const RueckSatz &s : saetze) {
        if (s.zweiter && !zweiter) {
            b += QByteArrayLiteral("::") + kZeilenEnde;
            zweiter = true;
        }
        satzText(b, s, letztes);
    }
    if (schluss)
        b += schlussText(*schluss);
    return b;
}

Ergebnis RueckDateiNeuSchreiben(const QString &pfad, const RueckKopf &kopf, const std::vector<RueckSatz> &saetze,
                                const std::optional<RueckSchreiber::Zaehler> &schluss)
{
    for (const RueckSatz &s : saetze)
        if (Ergebnis e = zeilenPruefen(s.verzeichnis, s.name, s.wert); !e)
            return e;
    return plattform::dateiErsetzen(pfad, RueckDateiText(kopf, saetze, schluss));
}

bool RueckCodeBekannt(int code)
{
    return (code >= 301 && code <= 305) || code == 309 || code == 310;
}

int RueckWertZelle(int code)
{
    switch (code) {
    case 301:
    case 309:
        return 4;
    case 302:
        return 5;
    case 303:
    case 304:
    case 305:
        return 6;
    case 310:
        return 7;
    default:
        return 0;
    }
}

std::optional<QString> RueckNummerAusDateiName(const QString &name)
{
    const qsizetype vorsatz = kRueckDateiVorsatz.size();
    if (name.size() != vorsatz + 14 || !name.startsWith(kRueckDateiVorsatz) || !name.endsWith(u".cfg"))
        return std::nullopt;
    const QString nummer = name.mid(vorsatz, 10);
    for (QChar c : nummer)
        if (nummernZeichenRang(c) < 0)
            return std::nullopt;
    return nummer;
}

namespace {

// The kind line: "v" or "d", then perhaps a blank and the identity "device:inode".
bool artLesen(const QByteArray &zeile, bool &istVerzeichnis, plattform::Identitaet &id)
{
    if (zeile.isEmpty() || (zeile[0] != 'v' && zeile[0] != 'd'))
        return false;
    istVerzeichnis = zeile[0] == 'v';
    id = {};
    if (zeile.size() == 1)
        return true;
    if (zeile[1] != ' ')
        return false;
    const QByteArray rest = zeile.mid(2);
    const qsizetype doppel = rest.indexOf(':');
    if (doppel <= 0)
        return false;
    bool a = false, b = false;
    id.geraet = rest.left(doppel).toULongLong(&a);
    id.inode = rest.mid(doppel + 1).toULongLong(&b);
    return a && b && id.gueltig();
}

} // namespace

ErgebnisWert<RueckDateiInhalt> RueckDateiLesen(const QString &pfad)
{
    auto bytes = nxDateiBytesGanzLesen(pfad, kRueckLeseGrenze);
    if (!bytes)
        return bytes.ergebnis();
    std::vector<QByteArray> roh = byteZeilen(*bytes);
    RueckDateiInhalt inhalt;
    // Every line is written whole with its line end: a last line without one is what a
    // cut-off write left.
    if (!bytes->isEmpty() && !bytes->endsWith('\n') && roh.size() > 2) {
        roh.pop_back();
        inhalt.abgerissen = true;
    }
    // Record lines are names as the file system holds them (bytes that are no UTF-8 kept).
    const auto zeile = [&](size_t i) -> QString {
        return roh[i].size() > kRueckZeilenGrenze ? QString() : nameAusBytes(roh[i]);
    };
    const auto zuLang = [&](size_t i) { return roh[i].size() > kRueckZeilenGrenze; };

    const QStringList kopf =
        roh.size() >= 2 && roh[1].size() <= kRueckZeilenGrenze ? nurText(roh[1]).split(u'\t') : QStringList();
    bool codeOk = false;
    if (kopf.size() >= 3)
        inhalt.code = kopf[1].toInt(&codeOk);
    if (kopf.size() < 3 || !codeOk || !RueckCodeBekannt(inhalt.code))
        return Ergebnis::Fehler(0, QStringLiteral("Die Datei \"%1\" ist keine lesbare Rück-Datei.").arg(pfad));
    inhalt.zeit = kopf[0];
    inhalt.beschreibung = kopf[2];

    const size_t n = roh.size();
    size_t i = 2;
    QString verz;
    bool verzOk = false;
    bool zweiter = false;
    qint64 position = 0;            // first-section records met, readable or not
    // Per position: never readable, or completed by a record without identity; a further
    // record for it would complete something else.
    std::vector<bool> abgeschlossen;
    std::vector<size_t> satzVon;    // per position: index in saetze + 1 (0: unreadable)
    const auto istTrenner = [&](size_t k) { return roh[k] == "::" || roh[k] == ":::"; };

    while (i < n) {
        if (roh[i] == ":::") {
            if (i + 1 < n && roh[i + 1].size() == 30) {
                const QString z = nurText(roh[i + 1]);
                const auto a = zifferZahl(z.mid(0, 10)), b = zifferZahl(z.mid(10, 10)), c = zifferZahl(z.mid(20, 10));
                if (a && b && c) {
                    inhalt.vollstaendig = true;
                    inhalt.anzahl = *a;
                    inhalt.anzahl2 = *b;
                    inhalt.fehler = *c;
                }
            }
            break;
        }
        if (roh[i] == "::") {
            if (zweiter)
                ++inhalt.fehlerhaft;
            zweiter = true;
            ++i;
            continue;
        }
        RueckSatz s;
        s.zweiter = zweiter;
        bool ok = true;
        if (zweiter) {
            const auto nr = zuLang(i) ? std::nullopt : zifferZahl(zeile(i));
            ok = nr && *nr >= 1 && *nr <= position && !abgeschlossen[size_t(*nr - 1)];
            if (ok)
                s.nummer = *nr;
            ++i;
        }
        if (i < n && roh[i] == ":") {
            ++i;
            if (i >= n) {
                if (!inhalt.abgerissen)
                    ++inhalt.fehlerhaft;
                break;
            }
            verz = zeile(i);
            verzOk = !zuLang(i) && verzeichnisGueltig(verz);
            ++i;
        }
        // A record lacking lines (the file ends, or a section mark comes early) is skipped;
        // reading goes on at the mark. At the end of a file that was never closed it is
        // the write the run was stopped in, and no fault of the file.
        size_t fehlend = 0;
        while (fehlend < 3 && i + fehlend < n && !istTrenner(i + fehlend))
            ++fehlend;
        if (fehlend < 3) {
            const bool amEnde = i + fehlend >= n;
            if (!(amEnde && (inhalt.abgerissen || !inhalt.vollstaendig)))
                ++inhalt.fehlerhaft;
            if (!zweiter) {
                ++position;
                abgeschlossen.push_back(true);
                satzVon.push_back(0);
            }
            i += fehlend;
            continue;
        }
        s.verzeichnis = verz;
        s.name = zeile(i);
        s.wert = zeile(i + 1);
        const bool artOk = artLesen(roh[i + 2], s.istVerzeichnis, s.identitaet);
        ok = ok && verzOk && artOk && !zuLang(i) && !zuLang(i + 1) && nameGueltig(s.name) &&
             (zweiter ? nameGueltig(s.wert) : wertGueltig(inhalt.code, s.wert));
        i += 3;
        if (!zweiter) {
            // A created object's stamp completes the record written before it was made.
            if (ok && inhalt.code == 309 && !satzVon.empty() && satzVon.back() > 0) {
                RueckSatz &vorher = inhalt.saetze[satzVon.back() - 1];
                if (vorher.wert.startsWith(kHerstellVorlaeufig) && vorher.verzeichnis == s.verzeichnis &&
                    vorher.name == s.name && !s.wert.startsWith(kHerstellVorlaeufig)) {
                    vorher.wert = s.wert;
                    if (s.identitaet.gueltig())
                        vorher.identitaet = s.identitaet;
                    continue;
                }
            }
            ++position;
            abgeschlossen.push_back(!ok);
            s.nummer = position;
            if (ok) {
                ++inhalt.ersteAnzahl;
                inhalt.saetze.push_back(std::move(s));
                satzVon.push_back(inhalt.saetze.size());
            } else {
                satzVon.push_back(0);
                ++inhalt.fehlerhaft;
            }
            continue;
        }
        if (ok) {
            // Without an identity nothing could tell a second completion from a stray one.
            if (!s.identitaet.gueltig())
                abgeschlossen[size_t(s.nummer - 1)] = true;
            inhalt.saetze.push_back(std::move(s));
        } else {
            ++inhalt.fehlerhaft;
        }
    }
    return inhalt;
}

RueckIndex::RueckIndex(QString verzeichnis) : m_verzeichnis(std::move(verzeichnis))
{
    if (!m_verzeichnis.endsWith(u'/'))
        m_verzeichnis += u'/';
}

QString RueckIndex::dateiPfad(const QString &nummer) const
{
    return m_verzeichnis + kRueckDateiVorsatz + nummer + QStringLiteral(".cfg");
}

void RueckIndex::IniListeRueck_Lesen()
{
    DebugSchritt schritt(QStringLiteral("IniListeRueck_Lesen"));
    m_eintraege.clear();
    QStringList nummern;
    static_cast<void>(plattform::verzeichnisLesen( // a missing data directory holds no undo files
        m_verzeichnis, plattform::Details::Keine, [&](const plattform::Eintrag &e) {
            if (e.art == plattform::ObjektArt::Datei)
                if (auto nr = RueckNummerAusDateiName(e.name))
                    nummern.append(*nr);
            return true;
        }));
    std::sort(nummern.begin(), nummern.end(), nummerVor);

    for (const QString &nummer : nummern) {
        const QString pfad = dateiPfad(nummer);
        const QByteArray anfang = nxDateiBytesLesen(pfad, 1, 64 * 1024);
        const std::vector<QByteArray> zeilen = byteZeilen(anfang);
        if (zeilen.size() < 2 || zeilen[1].size() > kRueckZeilenGrenze)
            continue;
        const QStringList felder = nurText(zeilen[1]).split(u'\t');
        bool codeOk = false;
        const int code = felder.size() >= 3 ? felder[1].toInt(&codeOk) : 0;
        // A file of unknown code would be undone by rules it was not written for.
        if (felder.size() < 3 || !codeOk || !RueckCodeBekannt(code))
            continue;
        RueckIndexEintrag e;
        e.zeit = felder[0];
        e.code = code;
        e.beschreibung = felder[2];
        e.nummer = nummer;

        const qint64 groesse = QFileInfo(pfad).size();
        const QByteArray ende = groesse >= kSchlussLaenge
                                    ? nxDateiBytesLesen(pfad, groesse - kSchlussLaenge + 1, kSchlussLaenge)
                                    : QByteArray();
        std::optional<qint64> a, b, c;
        if (ende.size() == kSchlussLaenge && ende.startsWith(":::\r\n") && ende.endsWith("\r\n")) {
            const QString z = QString::fromLatin1(ende.mid(5, 30));
            a = zifferZahl(z.mid(0, 10));
            b = zifferZahl(z.mid(10, 10));
            c = zifferZahl(z.mid(20, 10));
        }
        if (a && b && c) {
            e.anzahl = *a;
            e.anzahl2 = *b;
            e.fehler = *c;
        } else {
            nxDebugZeile(QStringLiteral("IniListeRueck_Lesen: Datei ist unvollständig: ") + pfad);
            auto inhalt = RueckDateiLesen(pfad);
            e.anzahl = inhalt ? inhalt->ersteAnzahl : 0;
            e.anzahl2 = 0;
            e.fehler = -1;
        }
        m_eintraege.push_back(std::move(e));
    }
}

ErgebnisWert<QString> RueckIndex::Aktion_NeueRueckDateiNr() const
{
    DebugSchritt schritt(QStringLiteral("Aktion_NeueRueckDateiNr"));
    QString nummer = m_eintraege.empty() ? QStringLiteral("0000000001")
                                         : QString::fromStdU32String(nxZeichenZaehlenStandard(
                                               m_eintraege.back().nummer.toStdU32String(), 1));
    int versuche = 1;
    // A number that outgrew its ten characters would name a file the index never finds.
    while (nummer.size() == 10 && plattform::vorhanden(dateiPfad(nummer))) {
        if (versuche >= kRueckNummerVersuche) {
            nummer.clear();
            break;
        }
        nummer = QString::fromStdU32String(nxZeichenZaehlenStandard(nummer.toStdU32String(), 1));
        ++versuche;
    }
    nxDebugZeile(QStringLiteral("Aktion_NeueRueckDateiNr: NeueNr=") + nummer + QStringLiteral(", Versuche=") +
                 nxZahlText(versuche));
    if (nummer.size() != 10)
        return Ergebnis::Fehler(0, QStringLiteral("Für die Rückgängig-Daten ist keine Nummer mehr frei. Lösche oder "
                                                  "verschiebe die Dateien \"%1*.cfg\" im Verzeichnis \"%2\", die "
                                                  "nicht von Rinolux stammen, und versuche es noch einmal.")
                                       .arg(kRueckDateiVorsatz, m_verzeichnis));
    return nummer;
}

void RueckIndex::IniListeRueck_EinenAnhaengen(const QString &nummer, int code, const QString &beschreibung,
                                             bool trimmen, int maxRueck, qint64 fehler, qint64 anzahl2,
                                             qint64 anzahl)
{
    DebugSchritt schritt(QStringLiteral("IniListeRueck_EinenAnhaengen"));
    RueckIndexEintrag e;
    e.zeit = nxZeitTextAusDatum(QDateTime::currentDateTime());
    e.code = code;
    e.beschreibung = beschreibung;
    e.anzahl = anzahl;
    e.anzahl2 = anzahl2;
    e.fehler = fehler;
    e.nummer = nummer;
    m_eintraege.push_back(std::move(e));
    if (trimmen) {
        const size_t grenze = size_t(std::clamp(maxRueck, 0, kRueckMaxGrenze));
        if (m_eintraege.size() > grenze) {
            const size_t weg = m_eintraege.size() - grenze;
            for (size_t k = 0; k < weg; ++k)
                static_cast<void>(plattform::dateiLoeschen(dateiPfad(m_eintraege[k].nummer))); // errors ignored
            m_eintraege.erase(m_eintraege.begin(), m_eintraege.begin() + qsizetype(weg));
        }
    }
    nxDebugZeile(QStringLiteral("IniListeRueck_EinenAnhaengen, jetzige Anzahl=") + QString::number(this->anzahl()));
}

void RueckIndex::IniListeRueck_EinenLoeschen(int i)
{
    DebugSchritt schritt(QStringLiteral("IniListeRueck_EinenLoeschen"));
    if (i >= 1 && i <= anzahl()) {
        // A file already removed from outside leaves nothing to do.
        static_cast<void>(plattform::dateiLoeschen(dateiPfad(m_eintraege[size_t(i - 1)].nummer)));
        m_eintraege.erase(m_eintraege.begin() + (i - 1));
    }
    nxDebugZeile(QStringLiteral("IniListeRueck_EinenLoeschen, jetzige Anzahl=") + QString::number(anzahl()));
}

void RueckIndex::EintragErsetzen(int i, const RueckIndexEintrag &eintrag)
{
    if (i >= 1 && i <= anzahl())
        m_eintraege[size_t(i - 1)] = eintrag;
}

} // namespace rinolux
