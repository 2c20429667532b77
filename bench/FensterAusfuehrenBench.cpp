// Carrying out in the window beside the command line: 20,000 and 100,000 marked names of one
// directory, rule "Ändern: alle Leerzeichen durch _ ersetzen" on the page "Regeln", "Regel
// anwenden ..." answered with "Ja"; in the same iteration rinolux-regel --ausfuehren on the
// same files. Needs an X server, since the round trips to it are what the window pays:
//
//   RINOLUX_BENCH_VERZ=/var/tmp xvfb-run -a build-rel/bench/FensterAusfuehrenBench
//   RINOLUX_BENCH_VERZ=/var/tmp xvfb-run -a build-rel/bench/FensterAusfuehrenBench --benchmark_filter=/20000
//
// "fenster_ms" runs from the click on "Ja" until the action has returned, the lists are
// updated and painted; "regel_ms" is the whole process rinolux-regel (listing, preview,
// carry-out, undo file), from fork to exit. Each keeps its undo files in a directory of its
// own beside the names. Untimed between the runs: the names are put back by a plain loop
// (which also checks that every name was changed), the directory is listed anew in the
// window, all entries marked and the preview computed. Reported per iteration mean:
// fenster_ms, regel_ms and verhaeltnis = fenster / regel.

#include "BenchNamen.h"
#include "BenchProzess.h"
#include "WidgetBench.h"
#include "core/engine/RegelListe.h"
#include "core/shell/Prozess.h"
#include "gui/app/Ablauf.h"
#include "gui/app/Form_Anfang.h"
#include "gui/controls/TNxRotListe.h"
#include "gui/pages/AListeBedienung.h"
#include "gui/pages/AktionsSeite.h"
#include "gui/pages/AuswahlSeite.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace rinolux;

namespace {

const QString kRegel = QStringLiteral("Ändern: alle Leerzeichen durch _ ersetzen");

// Answers the safety question with "Ja" and starts the clock at that moment; any later
// message is answered with OK (or Nein) and kept, so the run can be told apart from a
// refused one.
class JaSager final : public QObject
{
public:
    explicit JaSager(QElapsedTimer &uhr) : m_uhr(uhr)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }
    QStringList texte;

private:
    void tick()
    {
        QWidget *dd = QApplication::activeModalWidget();
        if (!dd || dd->objectName() != QStringLiteral("dd"))
            return;
        QString t;
        for (auto *feld : dd->findChildren<QTextEdit *>(QStringLiteral("RiDialogBlock")))
            t += feld->toPlainText();
        texte << t;
        QPushButton *b = nullptr;
        if (texte.size() == 1) {
            b = dd->findChild<QPushButton *>(QStringLiteral("BuJa"));
            m_uhr.start();
        }
        for (const char *ersatz : {"BuNein", "BuOK"})
            if (!b)
                b = dd->findChild<QPushButton *>(QString::fromLatin1(ersatz));
        if (b)
            b->click();
    }

    QElapsedTimer &m_uhr;
    QTimer m_timer;
};

bool umbenennen(const std::vector<QByteArray> &von, const std::vector<QByteArray> &nach)
{
    bool ok = true;
    for (size_t i = 0; i < von.size(); ++i)
        ok =
            ::renameat2(AT_FDCWD, von[i].constData(), AT_FDCWD, nach[i].constData(), RENAME_NOREPLACE) == 0 &&
            ok;
    return ok;
}

void FensterGegenKommandozeile(benchmark::State &state)
{
    const int n = int(state.range(0));
    // Names and both data directories on the same file system (RINOLUX_BENCH_VERZ).
    bench::Namen namen;
    bench::namenAnlegen(namen, n);
    const std::unique_ptr<QTemporaryDir> konfigFenster = bench::benchVerzeichnis();
    const std::unique_ptr<QTemporaryDir> konfigRegel = bench::benchVerzeichnis();
    std::vector<QByteArray> alt, neu;
    for (const QByteArray &zeile : namen.zeilen.split('\n')) {
        if (zeile.isEmpty())
            continue;
        QByteArray n2 = zeile;
        alt.push_back(QFile::encodeName(namen.pfad) + zeile);
        neu.push_back(QFile::encodeName(namen.pfad) + n2.replace(' ', '_'));
    }
    namen.auswahl.Leeren(); // the window lists the directory itself

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfigFenster->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(konfigFenster->path() + QStringLiteral("/daten")));
    ProzessWerteSetzen();
    if (!ProgPfadAnlegen())
        qFatal("Daten-Verzeichnis");
    Taa aa;
    AblaufSchritteAnmelden(aa);
    aa.Startwerte();
    aa.Ablauf().Ausfuehren(StartSchritt::RueckIndexLaden);
    aa.RegHaupt_OnClick(1);
    aa.resize(1280, 900);
    aa.show();
    aa.Einst().Sicherheitsfrage = true;
    QApplication::processEvents();

    AListeBedienung *liste = aa.SeiteVon<TAuswahlSeite>()->Liste();
    auto *seite = aa.SeiteVon<TAktionsSeite>();
    GespeicherteRegeln() = StandardRegeln();
    const int regel = int(GespeicherteRegeln().beschreibungen().indexOf(kRegel));
    if (regel < 0)
        qFatal("keine Standard-Regel %s", qPrintable(kRegel));
    GespeicherteRegeln().waehlen(regel);
    auto *vorschau = aa.findChild<QPushButton *>(QStringLiteral("BuVorschauSchalter"));
    auto *aktion = aa.findChild<QPushButton *>(QStringLiteral("BuAktion"));

    const std::string ort = namen.pfad.toStdString();
    const std::string protokoll = konfigRegel->filePath(QStringLiteral("protokoll.txt")).toStdString();
    const std::vector<std::string> befehl = {RINOLUX_REGEL_PROGRAMM, "--regel", kRegel.toStdString(),
                                             "--verzeichnis",        ort,       "--ausfuehren"};
    const std::vector<std::pair<std::string, std::string>> umgebung = {
        {"XDG_CONFIG_HOME", konfigRegel->path().toStdString()},
        {"XDG_DATA_HOME", konfigRegel->filePath(QStringLiteral("daten")).toStdString()}};

    double fensterMs = 0, regelMs = 0;
    for (auto _ : state) {
        // Untimed: list, mark, preview on the page "Regeln".
        aa.RegHaupt_OnClick(1);
        liste->VerzeichnisListen(namen.pfad);
        liste->AlleAuswaehlen();
        aa.RegHaupt_OnClick(4);
        vorschau->click();
        QApplication::processEvents();
        if (!aktion->isEnabled() || seite->VListe()->Daten().Anzahl() != n) {
            state.SkipWithError("die Vorschau gibt nicht alle Namen frei");
            return;
        }

        QElapsedTimer uhr;
        {
            JaSager ja(uhr);
            aktion->click();
            QApplication::processEvents();
            liste->Liste()->viewport()->repaint();
            seite->VListe()->viewport()->repaint();
            fensterMs += double(uhr.nsecsElapsed()) / 1e6;
            if (ja.texte.size() != 1) {
                state.SkipWithError(
                    qPrintable(QStringLiteral("Meldungen: ") + ja.texte.join(QStringLiteral(" | "))));
                return;
            }
        }
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        // Every name must have been changed, or the figures are worthless.
        if (!umbenennen(neu, alt)) {
            state.SkipWithError("das Fenster hat nicht alle Namen geändert");
            return;
        }

        const bench::ProzessLauf l = bench::prozessLaufen(befehl, ort, protokoll, umgebung);
        if (!l.ok()) {
            state.SkipWithError(("rinolux-regel: " + bench::protokollEnde(protokoll)).c_str());
            return;
        }
        regelMs += l.sekunden * 1000;
        if (!umbenennen(neu, alt)) {
            state.SkipWithError("rinolux-regel hat nicht alle Namen geändert");
            return;
        }
    }
    const double k = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fenster_ms"] = fensterMs / k;
    state.counters["regel_ms"] = regelMs / k;
    state.counters["verhaeltnis"] = regelMs > 0 ? fensterMs / regelMs : 0;
}
BENCHMARK(FensterGegenKommandozeile)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen never pays the round trips to the X server that cost the time here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "Dieser Vergleich braucht einen X-Server: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    return rinolux::bench::widgetBenchmarksLaufen(argc, argv);
}
