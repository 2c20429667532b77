/* The floors of a carry-out of renames in one directory, shared by the small programs
 * umbenennen_schleife and umbenennen_boden and by the in-process benchmark. Plain C. */
#ifndef RINOLUX_UMBENENNEN_BODEN_H
#define RINOLUX_UMBENENNEN_BODEN_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The names of a list file (one per line) and their new names: every blank becomes "_".
 * Returns the count, or -1; the arrays are malloc'ed and live as long as the process. */
long bodenNamenLesen(const char *liste, char ***alt, char ***neu);

/* Nothing but renameat2(RENAME_NOREPLACE) of each name in the directory. 0 when all worked. */
int bodenSchleife(const char *verz, char *const *alt, char *const *neu, long n);

/* The least a safe carry-out does: one read of the directory for the check that no new
 * name is taken (by an entry or by another row); per name a statx of the source; the
 * records (directory line, new name, old name, kind) written to `journal` a block of 256
 * at a time, ahead of that block's renames, synced once a second and at the end; then the
 * renameat2(RENAME_NOREPLACE). 0 when all worked; stops at the first failure. */
int bodenSicher(const char *verz, char *const *alt, char *const *neu, long n, const char *journal);

#ifdef __cplusplus
}
#endif

#endif
