/* The bare floor of a carry-out: renameat2(RENAME_NOREPLACE) of each name of a list in one
 * directory, every blank of the name becoming "_". No check, no record.
 *
 *   umbenennen_schleife DIR LISTE      (LISTE: one name per line)
 */
#include "umbenennen_boden.h"

#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fputs("Aufruf: umbenennen_schleife VERZEICHNIS NAMENLISTE\n", stderr);
        return 2;
    }
    char **alt, **neu;
    const long n = bodenNamenLesen(argv[2], &alt, &neu);
    if (n < 0)
        return 2;
    return bodenSchleife(argv[1], alt, neu, n);
}
