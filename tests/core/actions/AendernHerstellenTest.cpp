#include "AusfuehrenHilfe.h"

#include "core/actions/RueckListe.h"
#include "core/actions/sub_Aktion_Danach.h"
#include "core/platform/Plattform.h"
#include "core/shell/Dialog.h"
#include "core/shell/DialogText.h"
#include "core/shell/Einstellungen.h"
#include "core/shell/Fortschritt.h"
#include "core/shell/Prozess.h"
#include "core/util/nx_Zeit.h"
#include "support/TestUmgebung.h"

#include <QDir>

#include <gtest/gtest.h>

namespace rinolux::test {
namespace {

class AendernHerstellen : public MitRueckIndex
{
protected:
    // Files hold their own relative path as content, so a swap shows in the contents.
    QString wurzel() const { return tmp.pfad() + unter; }
    void anlegen(const QStringList &namen)
    {
        for (const QString &n : namen) {
            tmp.dateienAnlegen({unter + n});
            if (!n.endsWith(u'/'))
                tmp.dateiSchreiben(unter + n, (unter + n).toUtf8());
        }
    }

    std::vector<Umbenennung> zeilen(const QList<QStringList> &liste)
    {
        std::vector<Umbenennung> z;
        for (const QStringList &r : liste) {
            // {relative directory, old, new, "v" for a directory}
            z.push_back({wurzel() + r[0], r[1], r[2], r.size() > 3 && r[3] == u"v"});
        }
        return z;
    }

    AusfuehrErgebnis ausfuehren(const std::vector<Umbenennung> &plan, QList<QChar> antworten = {},
                                Fortschritt *fort = nullptr, qint64 fehlerAb = 0)
    {
        arbeitsListenBauen(plan, vliste, aliste);
        aufz = std::make_shared<Aufzeichnung>();
        AusfuehrAuftrag a;
        a.arbeit = &vliste;
        a.auswahl = &aliste;
        a.code = 211;
        a.beschreibung = QStringLiteral("Ändern: Test");
        a.rueckAnlegen = aufzeichnen(aufz, fehlerAb);
        dialog = std::make_unique<SkriptDialog>(std::move(antworten));
        StillerFortschritt still;
        return Aktion_AendernHerstellen(a, einst, fort ? *fort : still, *dialog, *index);
    }

    // Undoes the newest entry from its file, as the undo page loads it.
    AusfuehrErgebnis rueckgaengig(int code, AusfuehrModus modus = AusfuehrModus::Rueckgaengig)
    {
        EXPECT_GE(index->anzahl(), 1);
        if (index->anzahl() < 1)
            return {};
        const RueckIndexEintrag &eintrag = index->eintrag(index->anzahl());
        EXPECT_EQ(eintrag.code, code);
        dialog = std::make_unique<SkriptDialog>();
        StillerFortschritt still;
        return eintragRueckgaengig(*index, eintrag, rliste, *dialog, still, einst, modus);
    }

    TestVerzeichnis tmp;
    QString unter; // the scenario's own directory below tmp
    Einstellungen einst;
    ListenDaten vliste{VZelle::Anzahl};
    ListenDaten aliste;
    ListenDaten rliste{7};
    std::shared_ptr<Aufzeichnung> aufz;
    std::unique_ptr<SkriptDialog> dialog;
};

struct Fall
{
    const char *name;
    QStringList vorher;           // created; files hold their own name
    QList<QStringList> plan;      // {dir, old, new[, "v"]}
    QMap<QString, QString> nachher; // name -> content ("v" for a directory); only these are checked
    qint64 erledigt1, erledigt2, belegt;
    QList<QChar> antworten;
    const char *berichtTeil;      // part of the last report, or nullptr for "no report"
};

TEST_F(AendernHerstellen, SzenarienAusfuehrenUndRueckgaengig)
{
    const QStringList sechs = {QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"),
                               QStringLiteral("f4"), QStringLiteral("f5"), QStringLiteral("f6")};
    const std::vector<Fall> faelle = {
        {"Tausch", {"a", "b"}, {{"", "a", "b"}, {"", "b", "a"}}, {{"a", "b"}, {"b", "a"}}, 2, 2, 0, {}, nullptr},
        {"Drehung",
         {"a", "b", "c"},
         {{"", "a", "b"}, {"", "b", "c"}, {"", "c", "a"}},
         {{"a", "c"}, {"b", "a"}, {"c", "b"}},
         3,
         3,
         0,
         {},
         nullptr},
        {"Kette", {"a", "b"}, {{"", "a", "b"}, {"", "b", "c"}}, {{"b", "a"}, {"c", "b"}}, 2, 1, 0, {}, nullptr},
        {"NurSchreibweise", {"a.txt"}, {{"", "a.txt", "A.txt"}}, {{"A.txt", "a.txt"}}, 1, 0, 0, {}, nullptr},
        // Another object whose name differs only in letter case is held, not the row's own.
        {"AnderesObjektGrossKlein",
         {"a.txt", "A.txt"},
         {{"", "a.txt", "A.txt"}},
         {{"a.txt", "a.txt"}, {"A.txt", "A.txt"}},
         0,
         0,
         1,
         {u'n'},
         "Diese neuen Namen sind bereits durch andere Dateien oder Verzeichnisse belegt:\r\n> "},
        {"VerzeichnisMitInhalt",
         {"d/x", "d/y"},
         {{"", "d", "e", "v"}, {"d/", "x", "x2"}, {"d/", "y", "y2"}},
         {{"e", "v"}, {"e/x2", "d/x"}, {"e/y2", "d/y"}},
         3,
         0,
         0,
         {},
         nullptr},
        {"SechsBelegt",
         sechs + QStringList{"g1", "g2", "g3", "g4", "g5", "g6"},
         {{"", "f1", "g1"}, {"", "f2", "g2"}, {"", "f3", "g3"}, {"", "f4", "g4"}, {"", "f5", "g5"}, {"", "f6", "g6"}},
         {{"f1", "f1"}, {"g6", "g6"}},
         0,
         0,
         6,
         {u'n'},
         "\r\n(und 1 weitere)\r\n\r\nSoll der Vorgang nun trotzdem begonnen werden?"},
        // Going on anyway: the held names fail and are reported, the rest is done.
        {"BelegtTrotzdem",
         {"a", "b", "c"},
         {{"", "a", "c"}, {"", "b", "b2"}},
         {{"a", "a"}, {"c", "c"}, {"b2", "b"}},
         1,
         0,
         1,
         {u'j'},
         "Jedoch gab es 1 Fehler.\r\n\r\nDavon sind betroffen:\r\n> "},
        {"Umlaute",
         {"ä", "😀"},
         {{"", "ä", "😀"}, {"", "😀", "ä"}},
         {{"ä", "😀"}, {"😀", "ä"}},
         2,
         2,
         0,
         {},
         nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        frischerIndex();
        unter = QString::fromUtf8(f.name) + u'/';
        anlegen(f.vorher);
        const Baum vorher = baumLesen(wurzel());

        const AusfuehrErgebnis e = ausfuehren(zeilen(f.plan), f.antworten);
        EXPECT_EQ(e.erledigt1, f.erledigt1);
        EXPECT_EQ(e.erledigt2, f.erledigt2);
        EXPECT_EQ(e.belegt, f.belegt);
        if (f.berichtTeil)
            EXPECT_TRUE(e.bericht.contains(QString::fromUtf8(f.berichtTeil))) << e.bericht.toStdString();
        else
            EXPECT_TRUE(dialog->aufrufe.isEmpty()) << dialog->aufrufe.first().text.toStdString();
        const Baum nachher = baumLesen(wurzel());
        EXPECT_FALSE(hatUmwegName(nachher));
        EXPECT_EQ(nachher.size(), vorher.size());
        for (auto it = f.nachher.cbegin(); it != f.nachher.cend(); ++it) {
            if (it.value() == u"v")
                EXPECT_EQ(nachher.value(it.key()), QStringLiteral("v")) << it.key().toStdString();
            else
                EXPECT_EQ(tmp.dateiLesen(unter + it.key()), (unter + it.value()).toUtf8()) << it.key().toStdString();
        }
        // Swaps write their records in two sections.
        EXPECT_EQ(qint64(aufz->erste.size()), f.erledigt1);
        EXPECT_EQ(qint64(aufz->zweite.size()), f.erledigt2);
        EXPECT_EQ(aufz->zweiterAbschnitt, f.erledigt2 > 0);
        if (e.begonnen) {
            EXPECT_TRUE(aufz->geschlossen);
            ASSERT_EQ(index->anzahl(), 1);
            EXPECT_EQ(index->eintrag(1).code, 301);
            EXPECT_EQ(index->eintrag(1).anzahl, f.erledigt1);
            EXPECT_EQ(index->eintrag(1).anzahl2, f.erledigt2);
        } else {
            EXPECT_EQ(index->anzahl(), 0);
        }
        if (f.erledigt1 == 0)
            continue;
        const AusfuehrErgebnis r = rueckgaengig(301);
        EXPECT_EQ(r.fehlerGesamt(), 0) << r.bericht.toStdString();
        EXPECT_EQ(baumLesen(wurzel()), vorher);
    }
}

// Many new names in one directory are checked against one listing of it: a held name is
// still found, a name that only differs in letter case from another object is free on a
// case-sensitive file system, and nothing else is reported.
TEST_F(AendernHerstellen, VieleNeueNamenGegenEineVerzeichnisListe)
{
    QStringList vorher = {QStringLiteral("n7"), QStringLiteral("Gross")};
    QList<QStringList> plan;
    for (int i = 0; i < 300; ++i) {
        vorher << QStringLiteral("a%1").arg(i);
        plan << QStringList{QString(), QStringLiteral("a%1").arg(i), QStringLiteral("n%1").arg(i)};
    }
    plan << QStringList{QString(), QStringLiteral("a299"), QStringLiteral("gross")};
    plan.removeAt(299);
    anlegen(vorher);
    const AusfuehrErgebnis e = ausfuehren(zeilen(plan), {u'j'});
    EXPECT_EQ(e.belegt, 1);
    ASSERT_FALSE(dialog->aufrufe.isEmpty());
    const QString frage = dialog->aufrufe.first().text;
    EXPECT_TRUE(frage.contains(QStringLiteral("belegt:\r\n> ") + wurzel() + QStringLiteral("n7\r\n\r\n")))
        << frage.toStdString();
    EXPECT_EQ(e.erledigt1, 299);
    EXPECT_EQ(tmp.dateiLesen(QStringLiteral("n7")), QByteArray("n7"));
    EXPECT_EQ(tmp.dateiLesen(QStringLiteral("a7")), QByteArray("a7"));
    EXPECT_EQ(tmp.dateiLesen(QStringLiteral("gross")), QByteArray("a299"));
    EXPECT_EQ(tmp.dateiLesen(QStringLiteral("Gross")), QByteArray("Gross"));
}

TEST_F(AendernHerstellen, VerzeichnisUndInhaltAktualisierenDieAuswahl)
{
    anlegen({"d/x", "d/sub/y", "dd/z"});
    // The selection also holds entries below the directory that are not renamed.
    const auto plan = zeilen({{"", "d", "e", "v"}, {"d/", "x", "x2"}});
    arbeitsListenBauen(plan, vliste, aliste);
    for (const auto &[v, n] : {std::pair{"d/sub/", "y"}, std::pair{"dd/", "z"}}) {
        const int a = aliste.ZeilenAnhaengen();
        aliste.ZelleSetzen(a, AZelle::Pfad, tmp.pfad() + QString::fromUtf8(v));
        aliste.ZelleSetzen(a, AZelle::Name, QString::fromUtf8(n));
    }
    AusfuehrAuftrag a;
    a.arbeit = &vliste;
    a.auswahl = &aliste;
    a.code = 211;
    a.rueckAnlegen = aufzeichnen(std::make_shared<Aufzeichnung>());
    SkriptDialog d;
    StillerFortschritt f;
    const AusfuehrErgebnis e = Aktion_AendernHerstellen(a, einst, f, d, *index);
    ASSERT_TRUE(e.allesErledigt());
    // The files inside go first: their record is written before the directory's.
    QStringList pfade;
    for (int z = 1; z <= aliste.Anzahl(); ++z)
        pfade << aliste.Zelle(z, AZelle::Pfad).mid(tmp.pfad().size()) + aliste.Zelle(z, AZelle::Name);
    pfade.sort();
    EXPECT_EQ(pfade, (QStringList{"dd/z", "e", "e/sub/y", "e/x2"}));
}

TEST_F(AendernHerstellen, AbbruchMitUmwegenLaesstKeinenUmwegNamen)
{
    QStringList namen;
    std::vector<Umbenennung> plan;
    for (int i = 0; i < 8; ++i) {
        namen << QStringLiteral("n%1").arg(i);
        plan.push_back({tmp.pfad(), QStringLiteral("n%1").arg(i), QStringLiteral("n%1").arg((i + 1) % 8)});
    }
    anlegen(namen);
    const Baum vorher = baumLesen(tmp.pfad());
    // Eight steps of each check, then three renames of the first phase.
    AbbruchBeiSchritt abbruch(8 + 8 + 4);
    const AusfuehrErgebnis e = ausfuehren(plan, {}, &abbruch);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_LT(e.erledigt1, 8);
    // Every waiting object got its final name, or went back to its old one (and then
    // counts as not changed): none is left between the phases.
    EXPECT_EQ(e.erledigt2, e.erledigt1);
    EXPECT_EQ(e.fehlerGesamt(), 0) << e.bericht.toStdString();
    const Baum nachher = baumLesen(tmp.pfad());
    EXPECT_FALSE(hatUmwegName(nachher));
    EXPECT_EQ(nachher.size(), vorher.size());
    EXPECT_FALSE(e.allesErledigt());
    ASSERT_EQ(index->anzahl(), 1);
    const AusfuehrErgebnis r = rueckgaengig(301);
    EXPECT_EQ(r.fehlerGesamt(), 0);
    EXPECT_EQ(baumLesen(tmp.pfad()), vorher);
}

TEST_F(AendernHerstellen, RueckDateiNichtSchreibbarHaeltVorDerNaechstenAenderung)
{
    anlegen({"a", "b", "c", "d"});
    const Baum vorher = baumLesen(tmp.pfad());
    struct Fall
    {
        const char *name;
        QList<QStringList> plan;
        qint64 fehlerAb;   // write of the undo file that fails
        qint64 erledigt;   // recorded changes left on disk
    };
    const std::vector<Fall> faelle = {
        // The records of a block go out in one write ahead of its renames; the closing lines
        // are the second write.
        {"Abschluss", {{"", "a", "a1"}, {"", "b", "b1"}, {"", "c", "c1"}}, 2, 3},
        {"ErsterSatz", {{"", "a", "a1"}}, 1, 0},
        // Swap: the block of temporary names fails; nothing is renamed.
        {"UmwegErstePhase", {{"", "a", "b"}, {"", "b", "a"}}, 1, 0},
        // The block of the second phase fails: both objects go back from their temporary
        // names, and nothing stays under one.
        {"UmwegZweitePhase", {{"", "c", "d"}, {"", "d", "c"}}, 2, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const AusfuehrErgebnis e = ausfuehren(zeilen(f.plan), {}, nullptr, f.fehlerAb);
        EXPECT_TRUE(e.rueckFehler);
        EXPECT_FALSE(e.allesErledigt());
        EXPECT_TRUE(e.bericht.contains(QStringLiteral("Die Rück-Datei kann nicht geschrieben werden: ")))
            << e.bericht.toStdString();
        EXPECT_TRUE(e.bericht.contains(QStringLiteral("Kein Speicherplatz mehr frei")));
        const Baum nachher = baumLesen(tmp.pfad());
        EXPECT_FALSE(hatUmwegName(nachher));
        // Exactly the recorded changes are on disk: undoing them gives the tree back.
        EXPECT_EQ(e.erledigt1, f.erledigt);
        const AusfuehrErgebnis r = rueckgaengig(301);
        EXPECT_EQ(r.fehlerGesamt(), 0) << r.bericht.toStdString();
        EXPECT_EQ(baumLesen(tmp.pfad()), vorher);
    }
}

TEST_F(AendernHerstellen, TeilweiseFehlgeschlagenesRueckgaengigBehaeltDieOffenenZeilen)
{
    anlegen({"a", "b", "c"});
    ASSERT_TRUE(ausfuehren(zeilen({{"", "a", "a1"}, {"", "b", "b1"}, {"", "c", "c1"}})).allesErledigt());
    // Someone removed one renamed file since.
    ASSERT_TRUE(QFile::remove(tmp.pfad(QStringLiteral("b1"))));
    rueckZeilenBauen(*aufz, 301, rliste);
    AusfuehrAuftrag a;
    a.arbeit = &rliste;
    a.code = 301;
    a.modus = AusfuehrModus::NurPruefen;
    SkriptDialog d({u'j'});
    StillerFortschritt f;
    const AusfuehrErgebnis p = Aktion_AendernHerstellen(a, einst, f, d, *index);
    EXPECT_EQ(p.fehlen, 1);
    EXPECT_TRUE(p.bericht.startsWith(QStringLiteral("Die Prüfung ist durchgeführt worden.\r\n\r\nEs sind 1 Probleme")));
    EXPECT_TRUE(tmp.dateiLesen(QStringLiteral("a1")) == "a"); // check only changes nothing

    a.modus = AusfuehrModus::Rueckgaengig;
    const AusfuehrErgebnis r = Aktion_AendernHerstellen(a, einst, f, d, *index);
    EXPECT_EQ(r.erledigt1, 2);
    EXPECT_EQ(r.fehler1, 1);
    EXPECT_TRUE(r.bericht.contains(QStringLiteral("Das Rückgängig wurde durchgeführt. Jedoch gab es 1 Fehler.")));
    EXPECT_FALSE(r.bericht.contains(QStringLiteral("HINWEIS")));
    const std::vector<int> offen = r.offeneZeilen(rliste);
    ASSERT_EQ(offen.size(), 1u);
    EXPECT_EQ(rliste.Zelle(offen[0], 2), QStringLiteral("b1"));
    // The undo file keeps just that row.
    ASSERT_TRUE(Aktion_RueckAbschliessen(*index, index->anzahl(), rliste, offen).ok());
    ASSERT_EQ(index->anzahl(), 1);
    ListenDaten rest(kRueckZellen);
    static_cast<void>(Aktion_Vorschau_Rueck(index->dateiPfad(index->eintrag(1).nummer), index->eintrag(1), rest));
    ASSERT_EQ(rest.Anzahl(), 1);
    EXPECT_EQ(rest.Zelle(1, kRueckZelleName), QStringLiteral("b1"));
    EXPECT_EQ(rest.Zelle(1, kRueckZelleNeuName), QStringLiteral("b"));
    EXPECT_EQ(tmp.dateiLesen(QStringLiteral("a")), "a");
    EXPECT_EQ(tmp.dateiLesen(QStringLiteral("c")), "c");
}

// A refused rename names its object with the system's reason, in the carry-out and in its
// undo, and the list of possible reasons still follows.
TEST_F(AendernHerstellen, BerichtNenntDenGrundDesSystems)
{
    for (const GrundFall &f : grundFaelle()) {
        SCOPED_TRACE(f.text.toStdString());
        unter = QStringLiteral("g") + QString::number(f.nummer) + u'/';
        anlegen({"a", "b"});
        AusfuehrErgebnis e;
        {
            const Verweigert nein(wurzel() + QStringLiteral("a"), f.nummer);
            e = ausfuehren(zeilen({{"", "a", "a1"}, {"", "b", "b1"}}));
        }
        EXPECT_EQ(e.fehler1, 1);
        EXPECT_EQ(e.erledigt1, 1);
        EXPECT_TRUE(e.bericht.contains(QStringLiteral("> ") + wurzel() + QStringLiteral("a (") + f.text +
                                       QStringLiteral(")\r\n")))
            << e.bericht.toStdString();
        EXPECT_TRUE(e.bericht.contains(Fehler_MoeglicheGruende()));
        EXPECT_EQ(tmp.dateiLesen(unter + QStringLiteral("a")), (unter + QStringLiteral("a")).toUtf8());

        AusfuehrErgebnis r;
        {
            const Verweigert nein(wurzel() + QStringLiteral("b1"), f.nummer);
            r = rueckgaengig(301);
        }
        EXPECT_EQ(r.fehler1, 1);
        EXPECT_TRUE(r.bericht.contains(QStringLiteral("> ") + wurzel() + QStringLiteral("b1 (") + f.text +
                                       QStringLiteral(")\r\n")))
            << r.bericht.toStdString();
        EXPECT_TRUE(r.bericht.contains(Fehler_MoeglicheGruende()));
        EXPECT_EQ(tmp.dateiLesen(unter + QStringLiteral("b1")), (unter + QStringLiteral("b")).toUtf8());
    }
}

// Attributes and times that cannot be set name the object with the reason too.
TEST_F(AendernHerstellen, WerteSetzenNenntDenGrund)
{
    anlegen({"a", "b"});
    for (const AktionsCode code : {AktionsCode(205), AktionsCode(111)}) {
        SCOPED_TRACE(code);
        arbeitsListenBauen(zeilen({{"", "a", ""}, {"", "b", ""}}), vliste, aliste);
        for (int z = 1; z <= 2; ++z)
            vliste.ZelleSetzen(z, code == 205 ? VZelle::NeuAttribute : VZelle::NeuZeit,
                               code == 205 ? QStringLiteral("1") : QStringLiteral("20200102_030405_006_4"));
        AusfuehrAuftrag auftrag;
        auftrag.arbeit = &vliste;
        auftrag.auswahl = &aliste;
        auftrag.code = code;
        auftrag.rueckAnlegen = aufzeichnen(std::make_shared<Aufzeichnung>());
        SkriptDialog d;
        StillerFortschritt fort;
        const Verweigert nein(tmp.pfad(QStringLiteral("b")), EPERM);
        const AusfuehrErgebnis e = Aktion_AendernHerstellen(auftrag, einst, fort, d, *index);
        EXPECT_EQ(e.erledigt1, 1);
        EXPECT_EQ(e.fehler1, 1);
        EXPECT_TRUE(e.bericht.contains(QStringLiteral("> ") + tmp.pfad(QStringLiteral("b")) +
                                       QStringLiteral(" (Operation nicht erlaubt)\r\n")))
            << e.bericht.toStdString();
    }
}

TEST_F(AendernHerstellen, PruefenOhneProblemeMeldetEsUndAendertNichts)
{
    anlegen({"a"});
    ASSERT_TRUE(ausfuehren(zeilen({{"", "a", "b"}})).allesErledigt());
    const AusfuehrErgebnis p = rueckgaengig(301, AusfuehrModus::NurPruefen);
    EXPECT_EQ(p.bericht, QStringLiteral("Die Prüfung ist durchgeführt worden.\r\n\r\nProbleme sind NICHT entdeckt "
                                        "worden.\r\n\r\nDie Rück-Aktion kann durchgeführt werden."));
    EXPECT_TRUE(p.allesErledigt());
    EXPECT_EQ(tmp.dateiLesen(QStringLiteral("b")), "a");
}

TEST_F(AendernHerstellen, AttributeUndZeitenAendernUndZurueck)
{
    anlegen({"a", "b"});
    const QString a = tmp.pfad(QStringLiteral("a"));
    const QString b = tmp.pfad(QStringLiteral("b"));
    // Old values come from the disk, even when the list cells say something else.
    const auto vorherA = plattform::objektLesen(a);
    const auto vorherB = plattform::objektLesen(b);
    ASSERT_TRUE(vorherA && vorherB);
    const QString neueZeit = QStringLiteral("20200102_030405_006_4");
    struct Fall
    {
        AktionsCode code;
        int rueckCode;
        QString wert;
    };
    for (const Fall &f : {Fall{205, 302, QStringLiteral("1")}, Fall{111, 303, neueZeit}, Fall{131, 305, neueZeit}}) {
        SCOPED_TRACE(f.code);
        arbeitsListenBauen(zeilen({{"", "a", ""}, {"", "b", ""}}), vliste, aliste);
        for (int z = 1; z <= 2; ++z) {
            vliste.ZelleSetzen(z, f.code == 205 ? VZelle::NeuAttribute : VZelle::NeuZeit, f.wert);
            aliste.ZelleSetzen(z, AZelle::Attribute, QStringLiteral("99"));
        }
        aufz = std::make_shared<Aufzeichnung>();
        AusfuehrAuftrag auftrag;
        auftrag.arbeit = &vliste;
        auftrag.auswahl = &aliste;
        auftrag.code = f.code;
        auftrag.rueckAnlegen = aufzeichnen(aufz);
        SkriptDialog d;
        StillerFortschritt fort;
        const AusfuehrErgebnis e = Aktion_AendernHerstellen(auftrag, einst, fort, d, *index);
        ASSERT_TRUE(e.allesErledigt()) << e.bericht.toStdString();
        const auto jetzt = plattform::objektLesen(a);
        ASSERT_TRUE(jetzt);
        if (f.code == 205) {
            EXPECT_EQ(jetzt->attribute & plattform::AttrNurLesen, plattform::AttrNurLesen);
            EXPECT_EQ(aufz->erste[0].wert, QString::number(vorherA->attribute));
            EXPECT_EQ(aliste.Zelle(1, AZelle::Attribute), QStringLiteral("1"));
        } else {
            const plattform::DateiZeit z = f.code == 111 ? jetzt->aenderung : jetzt->zugriff;
            EXPECT_EQ(nxAuswahlZeitText(z), neueZeit);
            EXPECT_EQ(aliste.Zelle(1, f.code == 111 ? AZelle::ZeitA : AZelle::ZeitZ), neueZeit);
        }
        ASSERT_EQ(index->eintrag(index->anzahl()).code, f.rueckCode);

        const AusfuehrErgebnis r = rueckgaengig(f.rueckCode);
        EXPECT_TRUE(r.allesErledigt()) << r.bericht.toStdString();
        const auto zurueck = plattform::objektLesen(a);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(zurueck->attribute, vorherA->attribute);
        // Time texts hold milliseconds.
        EXPECT_EQ(nxAuswahlZeitText(zurueck->aenderung), nxAuswahlZeitText(vorherA->aenderung));
    }
    // The creation time cannot be set here: the rows fail and are reported.
    arbeitsListenBauen(zeilen({{"", "a", ""}}), vliste, aliste);
    vliste.ZelleSetzen(1, VZelle::NeuZeit, neueZeit);
    AusfuehrAuftrag auftrag;
    auftrag.arbeit = &vliste;
    auftrag.code = 121;
    auftrag.rueckAnlegen = aufzeichnen(std::make_shared<Aufzeichnung>());
    SkriptDialog d;
    StillerFortschritt fort;
    const AusfuehrErgebnis h = Aktion_AendernHerstellen(auftrag, einst, fort, d, *index);
    EXPECT_EQ(h.fehler1, 1);
    EXPECT_FALSE(h.allesErledigt());
}

TEST_F(AendernHerstellen, ErstelltesLoeschenNurWasPasst)
{
    anlegen({"neu.txt", "leer/", "voll/x"});
    ListenDaten r(7);
    for (const auto &[name, verz] : {std::pair{"neu.txt", false}, std::pair{"leer", true}, std::pair{"voll", true},
                                     std::pair{"fehlt", false}}) {
        const int z = r.ZeilenAnhaengen();
        r.ZelleSetzen(z, 1, tmp.pfad());
        r.ZelleSetzen(z, 2, QString::fromUtf8(name));
        r.ZelleSetzen(z, 4, QStringLiteral("-"));
        r.VerzSetzen(z, verz);
    }
    AusfuehrAuftrag a;
    a.arbeit = &r;
    a.code = 309;
    a.modus = AusfuehrModus::Rueckgaengig;
    SkriptDialog d({u'j'});
    StillerFortschritt f;
    const AusfuehrErgebnis e = Aktion_AendernHerstellen(a, einst, f, d, *index);
    // A created object that is gone leaves nothing to do; a directory that holds something
    // now is named by the check and stays.
    EXPECT_EQ(e.fehlen, 0);
    EXPECT_EQ(e.nichtNoetig, 1);
    EXPECT_EQ(e.erledigt1, 2);
    EXPECT_EQ(e.fehler1, 1);
    ASSERT_FALSE(d.aufrufe.isEmpty());
    EXPECT_TRUE(d.aufrufe.front().text.contains(QStringLiteral("seit dem Herstellen verändert")))
        << d.aufrufe.front().text.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.pfad(QStringLiteral("neu.txt"))));
    EXPECT_FALSE(QFile::exists(tmp.pfad(QStringLiteral("leer"))));
    EXPECT_TRUE(QFile::exists(tmp.pfad(QStringLiteral("voll/x"))));
}

TEST_F(AendernHerstellen, CodesOhneRueckgaengigWerdenAbgelehnt)
{
    anlegen({"a"});
    arbeitsListenBauen(zeilen({{"", "a", "b"}}), vliste, aliste);
    // A creation code is no undo code; 310 (delete, copy, move) cannot be undone here.
    for (const AktionsCode code : {281, 249, 310, 0}) {
        SCOPED_TRACE(code);
        AusfuehrAuftrag a;
        a.arbeit = &vliste;
        a.code = code;
        a.modus = code == 0 ? AusfuehrModus::Normal : AusfuehrModus::Rueckgaengig;
        SkriptDialog d;
        StillerFortschritt f;
        const AusfuehrErgebnis e = Aktion_AendernHerstellen(a, einst, f, d, *index);
        EXPECT_TRUE(e.verweigert);
        EXPECT_FALSE(e.allesErledigt());
        ASSERT_EQ(d.aufrufe.size(), 1);
        EXPECT_TRUE(d.aufrufe[0].text.contains(QStringLiteral("Es ist nichts verändert worden.")));
    }
    EXPECT_TRUE(QFile::exists(tmp.pfad(QStringLiteral("a"))));
    EXPECT_EQ(index->anzahl(), 0);
}

TEST_F(AendernHerstellen, RueckGrenzeLoeschtDieAeltesten)
{
    anlegen({"a"});
    QString name = QStringLiteral("a");
    for (const auto &[grenze, erwartet] : {std::pair{3, 1}, std::pair{3, 2}, std::pair{3, 3}, std::pair{3, 3},
                                           std::pair{0, 0}}) {
        einst.MaxRueck = grenze;
        const QString neu = name + u'x';
        ASSERT_TRUE(ausfuehren(zeilen({{"", name, neu}})).allesErledigt());
        name = neu;
        EXPECT_EQ(index->anzahl(), erwartet);
        EXPECT_EQ(QDir(ProgPfad).entryList({QStringLiteral("Rinol_Rück805_*.cfg")}, QDir::Files).size(), erwartet);
    }
}

TEST(AktionTexte, SicherheitsfrageUndBezeichnung)
{
    EXPECT_EQ(AktionSicherheitsfrageText(QStringLiteral("3 Namen können -> geändert werden.")),
              QStringLiteral("3 Namen sollen  geändert werden.\r\n\r\nWIRKLICH?"));
    Einstellungen aus;
    aus.Sicherheitsfrage = false;
    SkriptDialog d;
    EXPECT_TRUE(Aktion_Sicherheitsfrage(aus, d, QStringLiteral("x")));
    EXPECT_TRUE(d.aufrufe.isEmpty());
    EXPECT_FALSE(Aktion_Sicherheitsfrage(Einstellungen{}, d, QStringLiteral("x")));
    ASSERT_EQ(d.aufrufe.size(), 1);
    for (const auto &[code, text, rueck] : {std::tuple{211, "Ändern", 301}, std::tuple{205, "Ändern", 302},
                                            std::tuple{124, "Ändern", 304}, std::tuple{301, "Rückgängig", 0},
                                            std::tuple{281, "Herstellen", 309}}) {
        EXPECT_EQ(AktionBezeichnung(code), QString::fromUtf8(text)) << code;
        EXPECT_EQ(AktionRueckCode(code), rueck) << code;
    }
}

TEST(AktionDanach, PfadeNachGanzenBestandteilen)
{
    ListenDaten l;
    nxAuswahlListeVorbereiten(l);
    const QStringList pfade = {"/x/a/", "/x/a/b/", "/x/ab/", "/x/A/", "/y/x/a/"};
    for (const QString &p : pfade)
        l.ZelleSetzen(l.ZeilenAnhaengen(), AZelle::Pfad, p);
    Aktion_DanachPfadeAktualisieren(l, QStringLiteral("/x/"), QStringLiteral("a"), QStringLiteral("neu"));
    QStringList aus;
    for (int z = 1; z <= l.Anzahl(); ++z)
        aus << l.Zelle(z, AZelle::Pfad);
    EXPECT_EQ(aus, (QStringList{"/x/neu/", "/x/neu/b/", "/x/ab/", "/x/A/", "/y/x/a/"}));

    sub_AuswahlPfadNummernNeuErmitteln(l);
    QStringList nummern;
    for (int z = 1; z <= l.Anzahl(); ++z)
        nummern << l.Zelle(z, AZelle::PfadNr);
    // Sorted: /x/A/, /x/ab/, /x/neu/, /x/neu/b/, /y/x/a/; equal directories share a number.
    EXPECT_EQ(nummern, (QStringList{"3", "4", "2", "1", "5"}));
}

} // namespace
} // namespace rinolux::test
