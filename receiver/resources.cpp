// The statistics record and the resource listing of the debug log.
#include "receiver/resources.h"

#include <cstdio>

#include "background/background.h"
#include "bandplan/beacons.h"
#include "state/debug_log.h"
#include "stations/maritime/vessels.h"

void get_statistics()
{
    if (!debug) return;
    FILE* f = std::fopen("RX_LOG.TXT", "a");
    if (!f) return;
    std::fprintf(f, "\n RX1 Version: %d.%02d\n Resource statistics\n Background: %d\n Beacons: %d",
                 ZELVARIN_VERSION_MAJOR, ZELVARIN_VERSION_MINOR, background_pairs(), NDB_ROWS);
    std::fclose(f);
}

void List_Resources()
{
    if (!debug) return;
    FILE* f = std::fopen("RX_LOG.TXT", "a");
    if (!f) return;
    std::fputs("\n Main Vessel Database\n", f);
    for (int row = 0; row < VSL_ROWS; row++) std::fprintf(f, "\n %04d  %.24s/%.5s ", row, qra[row], vsl[row]);
    // The amateur rows and the navy counts join the listing with their tables.
    std::fputs("\n Amateur Database\n", f);
    std::fclose(f);
}
