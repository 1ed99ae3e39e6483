// Actions of the band plan of 1000-1999 kHz: the loop over its radio beacons.
#include "bandplan/band_1/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_1/texts.h"

// Every beacon of the tuned kHz whose second holds, each looped at strength 0;
// the second is read again for each row, after the previous beacon's draws.
void beacon_loop()
{
    for (int i = 0; i < NDB_ROWS; i++) {
        if (ndb_khz[i] != freq || t.wSecond % 5 != 0) continue;
        spd = 12 + std::rand() % 3;
        ton = 1500 + std::rand() % 500;
        (void)std::rand();
        qsa = 0;
        format_text(str, "%s               ", ndb_ident[i]);
        send_still(str);
    }
}
