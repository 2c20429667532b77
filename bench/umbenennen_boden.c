/* The safe floor of a carry-out: the renames of umbenennen_schleife with what a safe
 * carry-out cannot leave out (see bodenSicher in umbenennen_boden.h): one read of the
 * directory for the new-name check, a statx of each source, and the records written ahead
 * of their renames, a block at a time, to JOURNAL (which must not exist yet).
 *
 *   umbenennen_boden DIR LISTE JOURNAL      (LISTE: one name per line)
 */
#include "umbenennen_boden.h"

#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc != 4) {
        fputs("Aufruf: umbenennen_boden VERZEICHNIS NAMENLISTE JOURNAL\n", stderr);
        return 2;
    }
    char **alt, **neu;
    const long n = bodenNamenLesen(argv[2], &alt, &neu);
    if (n < 0)
        return 2;
    return bodenSicher(argv[1], alt, neu, n, argv[3]);
}
