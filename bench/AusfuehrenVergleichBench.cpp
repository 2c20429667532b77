// Carrying out "blanks to _" on 100,000 files "Mein Urlaub NNNNNN.jpg", end to end as whole
// processes, each beside the others in every iteration:
//
//   Schleife      bench/umbenennen_schleife.c: nothing but renameat2(RENAME_NOREPLACE)
//   Boden         bench/umbenennen_boden.c: the safe floor (one read of the directory for
//                 the check, a statx per source, records written a block of 256 ahead of
//                 their renames, synced once a second and at the end)
//   Rename        rename 's/ /_/g' (perl), the names on stdin
//   Mmv           mmv '* * *' '#1_#2_#3'
//   RinoluxRegel  rinolux-regel --regel "Ändern: alle Leerzeichen durch _ ersetzen"
//                 --verzeichnis DIR --ausfuehren, its undo files in a directory of its own
//
//   RINOLUX_BENCH_VERZ=/var/tmp build-rel/bench/AusfuehrenVergleichBench
//   RINOLUX_BENCH_VERZ=/var/tmp build-rel/bench/AusfuehrenVergleichBench --benchmark_filter=/10000$
//
// The time of each is the wall time from fork to the end of the wait; each iteration starts
// with the next tool in turn. Untimed after each run: the names are put back by a plain
// loop, which also checks that every name was changed. Reported (medians over the iterations, in ms): each tool, and the ratios
// boden_schleife = Boden / Schleife and regel_rename_mmv = RinoluxRegel / min(Rename, Mmv).
// The names, the floor's journal and the undo files all lie where RINOLUX_BENCH_VERZ says
// (tmpfs otherwise).

#include "BenchNamen.h"
#include "BenchProzess.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace rinolux;

namespace {

enum Werkzeug { Schleife, Boden, Rename, Mmv, RinoluxRegel, WerkzeugAnzahl };
const char *const kNamen[WerkzeugAnzahl] = {"schleife", "boden", "rename", "mmv", "regel"};

struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    std::string verz;    // the names, with trailing "/"
    std::string liste;   // one name per line
    std::string journal; // the safe floor's records
    std::string konfig;  // rinolux-regel's data directory
    std::string protokoll;
    std::vector<std::string> alt, neu; // full paths
};

Bestand &bestand(int anzahl)
{
    static std::map<int, Bestand> alle;
    Bestand &b = alle[anzahl];
    if (b.dir)
        return b;
    b.dir = bench::benchVerzeichnis();
    const std::string basis = QFile::encodeName(b.dir->path()).toStdString();
    b.verz = basis + "/namen/";
    b.liste = basis + "/namen.txt";
    b.journal = basis + "/journal.txt";
    b.konfig = basis + "/konfig";
    b.protokoll = basis + "/protokoll.txt";
    if (::mkdir(b.verz.c_str(), 0700) != 0 || ::mkdir(b.konfig.c_str(), 0700) != 0)
        qFatal("%s kann nicht angelegt werden", basis.c_str());
    std::string liste;
    char name[64];
    for (int i = 0; i < anzahl; ++i) {
        const int n = std::snprintf(name, sizeof name, "Mein Urlaub %06d.jpg", i);
        b.alt.push_back(b.verz + name);
        std::string neu(name, size_t(n));
        std::replace(neu.begin(), neu.end(), ' ', '_');
        b.neu.push_back(b.verz + neu);
        const int fd = ::open(b.alt.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            qFatal("%s kann nicht angelegt werden", b.alt.back().c_str());
        ::close(fd);
        liste.append(name, size_t(n)).push_back('\n');
    }
    FILE *f = std::fopen(b.liste.c_str(), "w");
    if (!f || std::fwrite(liste.data(), 1, liste.size(), f) != liste.size() || std::fclose(f) != 0)
        qFatal("%s kann nicht geschrieben werden", b.liste.c_str());
    return b;
}

std::vector<std::string> befehl(Werkzeug w, const Bestand &b)
{
    switch (w) {
    case Schleife:
        return {RINOLUX_SCHLEIFE_PROGRAMM, b.verz, b.liste};
    case Boden:
        return {RINOLUX_UMBENENNEN_BODEN_PROGRAMM, b.verz, b.liste, b.journal};
    case Rename:
        return {"rename", "s/ /_/g"};
    case Mmv:
        return {"mmv", "* * *", "#1_#2_#3"};
    case RinoluxRegel:
        return {RINOLUX_REGEL_PROGRAMM, "--regel", "Ändern: alle Leerzeichen durch _ ersetzen",
                "--verzeichnis",        b.verz,    "--ausfuehren"};
    case WerkzeugAnzahl:
        break;
    }
    return {};
}

// Puts the names back; false when a name was not changed (or cannot be put back).
bool zurueck(const Bestand &b)
{
    bool ok = true;
    for (size_t i = 0; i < b.alt.size(); ++i)
        ok = ::renameat2(AT_FDCWD, b.neu[i].c_str(), AT_FDCWD, b.alt[i].c_str(), RENAME_NOREPLACE) == 0 && ok;
    return ok;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void AusfuehrenEndeZuEnde(benchmark::State &state)
{
    Bestand &b = bestand(int(state.range(0)));
    const std::vector<std::pair<std::string, std::string>> umgebung = {
        {"XDG_CONFIG_HOME", b.konfig}, {"XDG_DATA_HOME", b.konfig + "/daten"}};
    std::array<std::vector<double>, WerkzeugAnzahl> ms;
    int runden = 0;
    for (auto _ : state) {
        double runde = 0;
        // Each iteration starts with the next tool, so none always follows the same one.
        for (int k = 0; k < WerkzeugAnzahl; ++k) {
            const int w = (k + runden) % WerkzeugAnzahl;
            ::unlink(b.journal.c_str());
            const bench::ProzessLauf l = bench::prozessLaufen(
                befehl(Werkzeug(w), b), b.verz, b.protokoll,
                w == RinoluxRegel ? umgebung : decltype(umgebung){}, w == Rename ? b.liste : std::string());
            const bool geaendert = zurueck(b);
            if (!l.ok() || !geaendert) {
                state.SkipWithError((std::string(kNamen[w]) +
                                     (l.ok() ? ": nicht alle Namen geändert" : ": ") +
                                     bench::protokollEnde(b.protokoll))
                                        .c_str());
                return;
            }
            ms[size_t(w)].push_back(l.sekunden * 1000);
            runde += l.sekunden;
        }
        ++runden;
        state.SetIterationTime(runde);
    }
    for (int w = 0; w < WerkzeugAnzahl; ++w)
        state.counters[std::string(kNamen[w]) + "_ms"] = median(ms[size_t(w)]);
    const double schleife = median(ms[Schleife]);
    const double beste = std::min(median(ms[Rename]), median(ms[Mmv]));
    state.counters["boden_schleife"] = schleife > 0 ? median(ms[Boden]) / schleife : 0;
    state.counters["regel_schleife"] = schleife > 0 ? median(ms[RinoluxRegel]) / schleife : 0;
    state.counters["regel_rename_mmv"] = beste > 0 ? median(ms[RinoluxRegel]) / beste : 0;
}
BENCHMARK(AusfuehrenEndeZuEnde)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
