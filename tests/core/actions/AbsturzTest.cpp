// A run of 20,000 renames killed with SIGKILL at points spread over both phases: a plain
// undo of the file it leaves restores every original name.

#include "AusfuehrenHilfe.h"

#include "core/actions/RueckListe.h"
#include "core/shell/Dialog.h"
#include "core/shell/Einstellungen.h"
#include "core/shell/Fortschritt.h"
#include "core/shell/Prozess.h"
#include "support/TestUmgebung.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace rinolux::test {
namespace {

constexpr int kAnzahl = 20000;

// Kills its own process at the n-th step of the work (the rename loops of both phases
// report each row); the checks before are not counted.
class TodBeiSchritt final : public StillerFortschritt
{
public:
    explicit TodBeiSchritt(qint64 n) : m_n(n) {}
    void FortAbschnittNeu(const QString &text, bool, bool) override
    {
        m_arbeit = m_arbeit || text == u"Ändern";
    }
    void FortSchritt(qint64, qint64, qint64, qint64) override
    {
        if (m_arbeit && ++m_schritte == m_n)
            ::kill(::getpid(), SIGKILL);
    }

private:
    qint64 m_n;
    qint64 m_schritte = 0;
    bool m_arbeit = false;
};

// Every name moves one place on: all rows take the detour. Steps 1..20,000 are the first
// phase, 20,001..40,000 the second; 21 points over both.
class Absturz : public ::testing::TestWithParam<qint64>
{
};

INSTANTIATE_TEST_SUITE_P(Punkte, Absturz,
                         ::testing::Values(1, 255, 256, 257, 2000, 5000, 9999, 12345, 16000, 19999, 20000, 20001,
                                           20256, 20257, 24000, 28000, 30000, 33333, 36000, 39000, 39999));

TEST_P(Absturz, PlainUndoRestoresEveryName)
{
    XdgUmleiten();
    ASSERT_TRUE(ProgPfadAnlegen());
    TestVerzeichnis tmp;
    std::vector<Umbenennung> plan;
    const auto name = [](int i) { return QStringLiteral("n%1").arg(i, 5, 10, QChar(u'0')); };
    for (int i = 0; i < kAnzahl; ++i) {
        tmp.dateiSchreiben(name(i), name(i).toUtf8());
        plan.push_back({tmp.pfad(), name(i), name((i + 1) % kAnzahl)});
    }
    const Baum vorher = baumLesen(tmp.pfad());

    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        RueckIndex index(ProgPfad);
        ListenDaten vliste(VZelle::Anzahl), aliste;
        arbeitsListenBauen(plan, vliste, aliste);
        AusfuehrAuftrag a;
        a.arbeit = &vliste;
        a.code = 211;
        SkriptDialog d;
        TodBeiSchritt f(GetParam());
        Einstellungen e;
        static_cast<void>(Aktion_AendernHerstellen(a, e, f, d, index)); // never returns: killed first
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    RueckIndex index(ProgPfad);
    index.IniListeRueck_Lesen();
    ASSERT_EQ(index.anzahl(), 1);
    const RueckIndexEintrag eintrag = index.eintrag(1);
    EXPECT_EQ(eintrag.fehler, -1); // listed as incomplete
    ListenDaten rliste(kRueckZellen);
    SkriptDialog d; // answers every question with "Nein"
    StillerFortschritt f;
    Einstellungen e;
    const AusfuehrErgebnis u = eintragRueckgaengig(index, eintrag, rliste, d, f, e);
    EXPECT_TRUE(u.allesErledigt()) << u.bericht.toStdString();
    const Baum nachher = baumLesen(tmp.pfad());
    EXPECT_FALSE(hatUmwegName(nachher));
    EXPECT_TRUE(nachher == vorher);
    // Everything went back: the entry and its file are gone.
    EXPECT_EQ(index.anzahl(), 0);
}

} // namespace
} // namespace rinolux::test
