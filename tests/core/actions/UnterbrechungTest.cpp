// Small plans of every undo code stopped after each single step (a record write or a change
// on disk), and run with each single write of the undo file failing: a plain undo, as a
// user would start it, always gives back the tree as it was. The same with the stop placed
// inside the undo, followed by a second undo.

#include "AusfuehrenHilfe.h"

#include "core/actions/RueckListe.h"
#include "core/platform/Plattform.h"
#include "core/shell/Dialog.h"
#include "core/shell/Einstellungen.h"
#include "core/shell/Fortschritt.h"
#include "core/shell/Prozess.h"
#include "core/util/nx_Zeit.h"
#include "support/TestUmgebung.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rinolux::test {
namespace {

// Relative path -> what a user would compare: kind and content hash, last-write time in
// milliseconds and the read-only bit (directory times are left out: every rename inside
// changes them).
using Stand = QMap<QString, QString>;

Stand standLesen(const QString &wurzel)
{
    Stand s;
    const Baum b = baumLesen(wurzel);
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        QString wert = it.value();
        if (it.value() != u"v") {
            const ErgebnisWert<plattform::Eintrag> e = plattform::objektLesen(wurzel + it.key());
            if (e)
                wert += QStringLiteral(" t%1 a%2")
                            .arg(e->aenderung.sekunden * 1000 + e->aenderung.nanosekunden / 1000000)
                            .arg(e->attribute & plattform::AttrNurLesen);
        }
        s.insert(it.key(), wert);
    }
    return s;
}

// Times in whole milliseconds, as undo files store them.
void zeitSetzen(const QString &pfad, qint64 ms)
{
    ASSERT_TRUE(plattform::zeitSetzen(pfad, u'a', plattform::DateiZeit{ms / 1000, qint32(ms % 1000) * 1000000, true}));
}

struct Plan
{
    const char *name;
    AktionsCode code;
    // Makes the objects in the (empty) directory w ending in "/".
    std::function<void(const QString &w)> anlegen;
    // Fills the work list (and the selection list it links to) for w.
    std::function<void(const QString &w, ListenDaten &vliste, ListenDaten &aliste)> liste;
};

void PrintTo(const Plan &p, std::ostream *os)
{
    *os << p.name;
}

void datei(const QString &pfad, const QByteArray &inhalt, qint64 ms = 1600000000123)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    zeitSetzen(pfad, ms);
}

std::function<void(const QString &, ListenDaten &, ListenDaten &)>
umbenennungen(std::vector<std::tuple<QString, QString, QString, bool>> zeilen)
{
    return [zeilen](const QString &w, ListenDaten &vliste, ListenDaten &aliste) {
        std::vector<Umbenennung> plan;
        for (const auto &[verz, alt, neu, istVerz] : zeilen)
            plan.push_back({w + verz, alt, neu, istVerz});
        arbeitsListenBauen(plan, vliste, aliste);
    };
}

// Rows that change one value of each object: attributes (cell 10) or the last-write time
// (cell 9).
std::function<void(const QString &, ListenDaten &, ListenDaten &)> werte(QStringList namen, int zelle,
                                                                          QString wert)
{
    return [namen, zelle, wert](const QString &w, ListenDaten &vliste, ListenDaten &aliste) {
        std::vector<Umbenennung> plan;
        for (const QString &n : namen)
            plan.push_back({w, n, n, false});
        arbeitsListenBauen(plan, vliste, aliste);
        for (int z = 1; z <= vliste.Anzahl(); ++z)
            vliste.ZelleSetzen(z, zelle, wert);
    };
}

const std::vector<Plan> &plaene()
{
    static const std::vector<Plan> p = {
        {"Tausch", 211,
         [](const QString &w) {
             datei(w + QStringLiteral("a"), "A");
             datei(w + QStringLiteral("b"), "B");
         },
         umbenennungen({{"", "a", "b", false}, {"", "b", "a", false}})},
        {"Ring", 211,
         [](const QString &w) {
             datei(w + QStringLiteral("a"), "A");
             datei(w + QStringLiteral("b"), "B");
             datei(w + QStringLiteral("c"), "C");
         },
         umbenennungen({{"", "a", "b", false}, {"", "b", "c", false}, {"", "c", "a", false}})},
        {"Kette", 211,
         [](const QString &w) {
             datei(w + QStringLiteral("x"), "X");
             datei(w + QStringLiteral("y"), "Y");
         },
         umbenennungen({{"", "x", "y", false}, {"", "y", "z", false}})},
        {"Schreibweise", 211, [](const QString &w) { datei(w + QStringLiteral("Readme.TXT"), "R"); },
         umbenennungen({{"", "Readme.TXT", "readme.TXT", false}})},
        {"VerzeichnisMitInhalt", 211,
         [](const QString &w) {
             ASSERT_TRUE(QDir().mkpath(w + QStringLiteral("d/u")));
             datei(w + QStringLiteral("d/f"), "F");
             datei(w + QStringLiteral("d/g"), "G");
             datei(w + QStringLiteral("d/u/h"), "H");
         },
         // f and g swap inside d, u and d get new names: contents first, as the order puts it.
         umbenennungen({{"d/", "f", "g", false},
                        {"d/", "g", "f", false},
                        {"d/u/", "h", "h2", false},
                        {"d/", "u", "u2", true},
                        {"", "d", "e", true}})},
        // Two directories swap their names, and inside one of them two files do: the
        // contents wait under temporary names inside a directory that waits itself.
        {"VerzeichnisTausch", 211,
         [](const QString &w) {
             ASSERT_TRUE(QDir().mkpath(w + QStringLiteral("p")));
             ASSERT_TRUE(QDir().mkpath(w + QStringLiteral("q")));
             datei(w + QStringLiteral("p/x"), "X");
             datei(w + QStringLiteral("p/y"), "Y");
             datei(w + QStringLiteral("q/z"), "Z");
         },
         umbenennungen({{"p/", "x", "y", false},
                        {"p/", "y", "x", false},
                        {"", "p", "q", true},
                        {"", "q", "p", true}})},
        {"Attribut", 205,
         [](const QString &w) {
             datei(w + QStringLiteral("a"), "A");
             datei(w + QStringLiteral("b"), "B");
         },
         werte({QStringLiteral("a"), QStringLiteral("b")}, VZelle::NeuAttribute, QStringLiteral("1"))},
        {"Zeit", 111,
         [](const QString &w) {
             datei(w + QStringLiteral("a"), "A", 1500000000007);
             datei(w + QStringLiteral("b"), "B", 1500000001009);
         },
         werte({QStringLiteral("a"), QStringLiteral("b")}, VZelle::NeuZeit,
               nxAuswahlZeitText(plattform::DateiZeit{1700000000, 250000000, true}))},
        {"Kopien", 271,
         [](const QString &w) {
             datei(w + QStringLiteral("q1"), QByteArray(70000, 'x'));
             datei(w + QStringLiteral("q2"), "kurz");
             ASSERT_TRUE(QDir().mkpath(w + QStringLiteral("ziel")));
         },
         [](const QString &w, ListenDaten &vliste, ListenDaten &aliste) {
             std::vector<Umbenennung> plan{{w, QStringLiteral("q1"), QString()}, {w, QStringLiteral("q2"), QString()}};
             arbeitsListenBauen(plan, vliste, aliste);
             for (int z = 1; z <= vliste.Anzahl(); ++z) {
                 vliste.ZelleSetzen(z, VZelle::NeuPfad, w + QStringLiteral("ziel/"));
                 vliste.ZelleSetzen(z, VZelle::NeuName, QStringLiteral("k") + QString::number(z));
                 vliste.LinkSetzen(z, 0);
             }
         }},
    };
    return p;
}

AusfuehrErgebnis planAusfuehren(const Plan &plan, const QString &w)
{
    RueckIndex index(ProgPfad);
    index.IniListeRueck_Lesen();
    ListenDaten vliste(VZelle::Anzahl), aliste;
    plan.liste(w, vliste, aliste);
    AusfuehrAuftrag a;
    a.arbeit = &vliste;
    a.auswahl = &aliste;
    a.code = plan.code;
    SkriptDialog d;
    StillerFortschritt f;
    Einstellungen e;
    return Aktion_AendernHerstellen(a, e, f, d, index);
}

// The newest entry undone plainly: every question answered "Nein". Entries that are left
// (a file the run never got to write) are no concern of the tree.
AusfuehrErgebnis neuestesRueckgaengig(QString *bericht = nullptr)
{
    RueckIndex index(ProgPfad);
    index.IniListeRueck_Lesen();
    if (index.anzahl() == 0)
        return {};
    ListenDaten rliste(kRueckZellen);
    SkriptDialog d;
    StillerFortschritt f;
    Einstellungen e;
    const AusfuehrErgebnis u = eintragRueckgaengig(index, index.eintrag(index.anzahl()), rliste, d, f, e);
    if (bericht)
        for (const auto &a : d.aufrufe)
            *bericht += a.text + QStringLiteral("\n---\n");
    return u;
}

// Runs f in a child process that the seam ends after step k; true when it was ended there
// (false: f ran to its end before step k).
bool imKindBeenden(qint64 k, const std::function<void()> &f)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        plattform::testNahtSetzen(plattform::TestNaht{k, 0, 0, 0});
        f();
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == plattform::kNahtEndeStatus;
}

class Unterbrechung : public ::testing::TestWithParam<Plan>
{
protected:
    // A fresh data directory and plan directory; returns the plan directory.
    QString frisch()
    {
        XdgUmleiten();
        EXPECT_TRUE(ProgPfadAnlegen());
        m_tmp = std::make_unique<TestVerzeichnis>();
        const QString w = m_tmp->pfad();
        GetParam().anlegen(w);
        m_vorher = standLesen(w);
        return w;
    }

    void istWieVorher(const QString &w, const QString &fall)
    {
        const Stand jetzt = standLesen(w);
        EXPECT_EQ(jetzt, m_vorher) << fall.toStdString();
    }

    std::unique_ptr<TestVerzeichnis> m_tmp;
    Stand m_vorher;
};

INSTANTIATE_TEST_SUITE_P(Plaene, Unterbrechung, ::testing::ValuesIn(plaene()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(Unterbrechung, StopAfterEveryStepIsUndonePlainly)
{
    for (qint64 k = 1;; ++k) {
        const QString w = frisch();
        const bool beendet = imKindBeenden(k, [&] { static_cast<void>(planAusfuehren(GetParam(), w)); });
        QString bericht;
        const AusfuehrErgebnis u = neuestesRueckgaengig(&bericht);
        const QString fall = QStringLiteral("Stopp nach Schritt %1").arg(k);
        if (u.begonnen)
            EXPECT_TRUE(u.allesErledigt()) << fall.toStdString() << "\n" << bericht.toStdString();
        istWieVorher(w, fall + u'\n' + bericht);
        if (!beendet)
            break; // the run ended before step k: every step was tried
        ASSERT_LT(k, 200);
    }
}

TEST_P(Unterbrechung, StoppedUndoIsFinishedBySecondUndo)
{
    for (qint64 k = 1;; ++k) {
        const QString w = frisch();
        const AusfuehrErgebnis lauf = planAusfuehren(GetParam(), w);
        ASSERT_TRUE(lauf.allesErledigt()) << lauf.bericht.toStdString();
        const bool beendet = imKindBeenden(k, [] { static_cast<void>(neuestesRueckgaengig()); });
        RueckIndex index(ProgPfad);
        index.IniListeRueck_Lesen();
        const bool uebrig = index.anzahl() > 0; // stopped before the entry went
        QString bericht;
        const AusfuehrErgebnis u = neuestesRueckgaengig(&bericht);
        const QString fall = QStringLiteral("Rückgängig gestoppt nach Schritt %1").arg(k);
        if (uebrig) {
            EXPECT_TRUE(u.begonnen) << fall.toStdString();
            EXPECT_TRUE(u.allesErledigt()) << fall.toStdString() << "\n" << bericht.toStdString();
        }
        istWieVorher(w, fall + u'\n' + bericht);
        if (!beendet)
            break;
        ASSERT_LT(k, 200);
    }
}

struct SchreibFehler
{
    const char *name;
    int fehler;
    qint64 kurz;
};

TEST_P(Unterbrechung, FailedUndoFileWriteStopsAndPlainUndoFinishes)
{
    for (const SchreibFehler sf : {SchreibFehler{"Voll", ENOSPC, 0}, SchreibFehler{"EA", EIO, 0},
                                   SchreibFehler{"Kurz", ENOSPC, 7}}) {
        for (qint64 k = 1;; ++k) {
            const QString w = frisch();
            plattform::testNahtSetzen(plattform::TestNaht{0, k, sf.fehler, sf.kurz});
            const AusfuehrErgebnis lauf = planAusfuehren(GetParam(), w);
            const qint64 schreibvorgaenge = plattform::testSchreibvorgaenge();
            plattform::testNahtSetzen({});
            const QString fall = QStringLiteral("%1, Schreibvorgang %2").arg(QLatin1String(sf.name)).arg(k);
            // The failure is told, never taken for a success.
            if (k <= schreibvorgaenge)
                EXPECT_FALSE(lauf.allesErledigt()) << fall.toStdString();
            // What waited under a temporary name is put back where it really is.
            EXPECT_FALSE(hatUmwegName(baumLesen(w))) << fall.toStdString() << "\n" << lauf.bericht.toStdString();
            QString bericht;
            const AusfuehrErgebnis u = neuestesRueckgaengig(&bericht);
            if (u.begonnen)
                EXPECT_TRUE(u.allesErledigt()) << fall.toStdString() << "\n" << bericht.toStdString();
            EXPECT_FALSE(hatUmwegName(baumLesen(w))) << fall.toStdString();
            istWieVorher(w, fall + u'\n' + bericht);
            if (k > schreibvorgaenge)
                break;
            ASSERT_LT(k, 200);
        }
    }
}

// A run stopped after its records went out, before its first rename: the check names the
// rows as not carried out and does not advise against the undo, which then has nothing to
// do and exits cleanly.
TEST(UnterbrechungPruefen, NichtDurchgefuehrteZeilenSindKeinProblem)
{
    const Plan &kette = plaene()[2];
    ASSERT_STREQ(kette.name, "Kette");
    XdgUmleiten();
    ASSERT_TRUE(ProgPfadAnlegen());
    TestVerzeichnis tmp;
    kette.anlegen(tmp.pfad());
    const Stand vorher = standLesen(tmp.pfad());
    // Step 1 writes the head of the undo file, step 2 the block of records.
    ASSERT_TRUE(imKindBeenden(2, [&] { static_cast<void>(planAusfuehren(kette, tmp.pfad())); }));
    RueckIndex index(ProgPfad);
    index.IniListeRueck_Lesen();
    ASSERT_EQ(index.anzahl(), 1);
    ListenDaten rliste(kRueckZellen);
    SkriptDialog d;
    StillerFortschritt f;
    Einstellungen e;
    const AusfuehrErgebnis p =
        eintragRueckgaengig(index, index.eintrag(1), rliste, d, f, e, AusfuehrModus::NurPruefen);
    ASSERT_EQ(d.aufrufe.size(), 1);
    const QString bericht = d.aufrufe.front().text;
    EXPECT_TRUE(bericht.contains(QStringLiteral("nicht durchgeführt"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Probleme sind NICHT entdeckt worden."))) << bericht.toStdString();
    EXPECT_FALSE(bericht.contains(QStringLiteral("NEIN"))) << bericht.toStdString();
    EXPECT_EQ(p.nichtNoetig, 2);
    const AusfuehrErgebnis u = neuestesRueckgaengig();
    EXPECT_TRUE(u.allesErledigt()) << u.bericht.toStdString();
    EXPECT_EQ(standLesen(tmp.pfad()), vorher);
    index.IniListeRueck_Lesen();
    EXPECT_EQ(index.anzahl(), 0);
}

// A creation of new directories and of copies of a file of a few megabytes, stopped after
// each of its steps: no half-written or unrecorded object is left under any name, and the
// undo removes exactly what was made.
TEST(UnterbrechungHerstellen, NothingHalfWrittenOrUnrecordedStays)
{
    const QByteArray gross(3 * 1024 * 1024 + 17, 'g');
    for (const AktionsCode code : {AktionsCode(291), AktionsCode(271)}) {
        for (qint64 k = 1;; ++k) {
            XdgUmleiten();
            ASSERT_TRUE(ProgPfadAnlegen());
            TestVerzeichnis tmp;
            const QString w = tmp.pfad();
            datei(w + QStringLiteral("quelle"), gross);
            ASSERT_TRUE(QDir().mkpath(w + QStringLiteral("ziel")));
            const Stand vorher = standLesen(w);
            ListenDaten vliste(VZelle::Anzahl), aliste;
            std::vector<Umbenennung> plan;
            for (int i = 0; i < 3; ++i)
                plan.push_back({w, QStringLiteral("quelle"), QString()});
            arbeitsListenBauen(plan, vliste, aliste);
            for (int z = 1; z <= vliste.Anzahl(); ++z) {
                vliste.ZelleSetzen(z, VZelle::NeuPfad, w + QStringLiteral("ziel/"));
                vliste.ZelleSetzen(z, VZelle::NeuName, QStringLiteral("neu%1").arg(z));
                vliste.LinkSetzen(z, 0);
            }
            const bool beendet = imKindBeenden(k, [&] {
                RueckIndex index(ProgPfad);
                index.IniListeRueck_Lesen();
                AusfuehrAuftrag a;
                a.arbeit = &vliste;
                a.code = code;
                SkriptDialog d;
                StillerFortschritt f;
                Einstellungen e;
                static_cast<void>(Aktion_AendernHerstellen(a, e, f, d, index));
            });
            const QString fall = QStringLiteral("Code %1, Stopp nach Schritt %2").arg(code).arg(k);
            // Whatever stands under a final name is whole.
            for (int z = 1; z <= 3 && code == 271; ++z) {
                QFile f(w + QStringLiteral("ziel/neu%1").arg(z));
                if (f.exists()) {
                    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                    EXPECT_EQ(f.readAll(), gross) << fall.toStdString();
                }
            }
            QString bericht;
            const AusfuehrErgebnis u = neuestesRueckgaengig(&bericht);
            if (u.begonnen)
                EXPECT_TRUE(u.allesErledigt()) << fall.toStdString() << "\n" << bericht.toStdString();
            EXPECT_EQ(standLesen(w), vorher) << fall.toStdString() << "\n" << bericht.toStdString();
            if (!beendet)
                break;
            ASSERT_LT(k, 200);
        }
    }
}

} // namespace
} // namespace rinolux::test
