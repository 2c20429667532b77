/* The two floors of a carry-out; see umbenennen_boden.h. */
#define _GNU_SOURCE
#include "umbenennen_boden.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { Block = 256 };

long bodenNamenLesen(const char *liste, char ***alt, char ***neu)
{
    FILE *f = fopen(liste, "r");
    if (!f) {
        perror(liste);
        return -1;
    }
    long n = 0, platz = 1024;
    char **a = malloc((size_t)platz * sizeof *a), **b = malloc((size_t)platz * sizeof *b);
    char *zeile = NULL;
    size_t laenge = 0;
    ssize_t gelesen;
    while (a && b && (gelesen = getline(&zeile, &laenge, f)) > 0) {
        if (zeile[gelesen - 1] == '\n')
            zeile[--gelesen] = 0;
        if (gelesen == 0)
            continue;
        if (n == platz) {
            platz *= 2;
            a = realloc(a, (size_t)platz * sizeof *a);
            b = realloc(b, (size_t)platz * sizeof *b);
            if (!a || !b)
                break;
        }
        a[n] = strdup(zeile);
        b[n] = strdup(zeile);
        if (!a[n] || !b[n])
            break;
        for (char *c = b[n]; *c; ++c)
            if (*c == ' ')
                *c = '_';
        ++n;
    }
    free(zeile);
    fclose(f);
    if (!a || !b) {
        fputs("kein Speicher\n", stderr);
        return -1;
    }
    *alt = a;
    *neu = b;
    return n;
}

int bodenSchleife(const char *verz, char *const *alt, char *const *neu, long n)
{
    const int d = open(verz, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) {
        perror(verz);
        return 1;
    }
    int fehler = 0;
    for (long i = 0; i < n; ++i)
        if (renameat2(d, alt[i], d, neu[i], RENAME_NOREPLACE) != 0)
            fehler = 1;
    close(d);
    return fehler;
}

/* A set of names: open addressing over FNV-1a hashes. */
struct menge
{
    const char **platz;
    size_t maske;
};

static uint64_t hashVon(const char *s)
{
    uint64_t h = 1469598103934665603ull;
    for (; *s; ++s)
        h = (h ^ (unsigned char)*s) * 1099511628211ull;
    return h;
}

/* 0 when the name was new, 1 when it was there already. */
static int einfuegen(struct menge *m, const char *name)
{
    size_t i = (size_t)hashVon(name) & m->maske;
    while (m->platz[i]) {
        if (strcmp(m->platz[i], name) == 0)
            return 1;
        i = (i + 1) & m->maske;
    }
    m->platz[i] = name;
    return 0;
}

static int enthaelt(const struct menge *m, const char *name)
{
    size_t i = (size_t)hashVon(name) & m->maske;
    while (m->platz[i]) {
        if (strcmp(m->platz[i], name) == 0)
            return 1;
        i = (i + 1) & m->maske;
    }
    return 0;
}

static double sekunden(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int allesSchreiben(int fd, const char *p, size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w <= 0)
            return -1;
        p += w;
        n -= (size_t)w;
    }
    return 0;
}

int bodenSicher(const char *verz, char *const *alt, char *const *neu, long n, const char *journal)
{
    const int d = open(verz, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) {
        perror(verz);
        return 1;
    }
    /* The check: no new name may be held by an entry of the directory (unless it is the
     * row's own name), and no two rows may get the same one. */
    DIR *dir = fdopendir(dup(d));
    if (!dir) {
        perror(verz);
        close(d);
        return 1;
    }
    char *namen = NULL;
    size_t namenPlatz = 0, namenBelegt = 0;
    size_t *ab = NULL, anzahl = 0, abPlatz = 0;
    struct dirent *e;
    while ((e = readdir(dir)) != NULL) {
        const size_t l = strlen(e->d_name) + 1;
        if (namenBelegt + l > namenPlatz) {
            namenPlatz = (namenPlatz + l) * 2;
            namen = realloc(namen, namenPlatz);
        }
        if (anzahl == abPlatz) {
            abPlatz = abPlatz ? abPlatz * 2 : 4096;
            ab = realloc(ab, abPlatz * sizeof *ab);
        }
        if (!namen || !ab)
            break;
        memcpy(namen + namenBelegt, e->d_name, l);
        ab[anzahl++] = namenBelegt;
        namenBelegt += l;
    }
    closedir(dir);
    /* At most a quarter full, so a probe ends soon. */
    size_t groesse = 1024;
    while (groesse < ((size_t)n > anzahl ? (size_t)n : anzahl) * 4)
        groesse *= 2;
    struct menge eintraege = {calloc(groesse, sizeof(char *)), groesse - 1};
    struct menge neue = {calloc(groesse, sizeof(char *)), groesse - 1};
    int fehler = !eintraege.platz || !neue.platz || !namen || !ab;
    for (size_t i = 0; !fehler && i < anzahl; ++i)
        einfuegen(&eintraege, namen + ab[i]);
    for (long i = 0; !fehler && i < n; ++i) {
        if (einfuegen(&neue, neu[i])) {
            fprintf(stderr, "%s: zwei Zeilen bekommen denselben Namen\n", neu[i]);
            fehler = 1;
        }
    }
    for (long i = 0; !fehler && i < n; ++i) {
        /* A row that keeps its name holds it itself. */
        if (enthaelt(&eintraege, neu[i]) && strcmp(neu[i], alt[i]) != 0) {
            fprintf(stderr, "%s: neuer Name schon vorhanden\n", neu[i]);
            fehler = 1;
        }
    }
    if (fehler) {
        close(d);
        return 1;
    }

    const int j = open(journal, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (j < 0) {
        perror(journal);
        close(d);
        return 1;
    }
    const size_t verzLaenge = strlen(verz);
    char *puffer = NULL;
    size_t pufferPlatz = 0;
    double letzterSync = sekunden();
    for (long anfang = 0; !fehler && anfang < n; anfang += Block) {
        const long ende = anfang + Block < n ? anfang + Block : n;
        size_t belegt = 0;
        for (long i = anfang; i < ende; ++i) {
            struct statx sx;
            if (statx(d, alt[i], AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                      STATX_TYPE | STATX_MODE | STATX_INO, &sx) != 0) {
                perror(alt[i]);
                fehler = 1;
                break;
            }
            const size_t l1 = strlen(neu[i]), l2 = strlen(alt[i]);
            const size_t bedarf = belegt + verzLaenge + l1 + l2 + 16;
            if (bedarf > pufferPlatz) {
                pufferPlatz = bedarf * 2;
                puffer = realloc(puffer, pufferPlatz);
                if (!puffer) {
                    fehler = 1;
                    break;
                }
            }
            char *p = puffer + belegt;
            memcpy(p, verz, verzLaenge), p += verzLaenge, *p++ = '\r', *p++ = '\n';
            memcpy(p, neu[i], l1), p += l1, *p++ = '\r', *p++ = '\n';
            memcpy(p, alt[i], l2), p += l2, *p++ = '\r', *p++ = '\n';
            *p++ = S_ISDIR(sx.stx_mode) ? 'v' : 'd', *p++ = '\r', *p++ = '\n';
            belegt = (size_t)(p - puffer);
        }
        if (fehler || allesSchreiben(j, puffer, belegt) != 0) {
            fehler = 1;
            break;
        }
        const double jetzt = sekunden();
        if (jetzt - letzterSync >= 1.0) {
            if (fsync(j) != 0) {
                fehler = 1;
                break;
            }
            letzterSync = jetzt;
        }
        for (long i = anfang; i < ende; ++i) {
            if (renameat2(d, alt[i], d, neu[i], RENAME_NOREPLACE) != 0) {
                perror(alt[i]);
                fehler = 1;
                break;
            }
        }
    }
    if (fsync(j) != 0 || close(j) != 0)
        fehler = 1;
    close(d);
    free(puffer);
    free(namen);
    free(ab);
    free(eintraege.platz);
    free(neue.platz);
    return fehler;
}
