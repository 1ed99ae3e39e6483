// The call tables of the band plan of 2000-2999 kHz.
#include "bandplan/band_2_stations.h"

const char dom_coast[DOM_COAST_ROWS][5] = {"HIA2", "HIC2", "HIK2", "HIM2", "HIP2", "HIP5"};

const char net_2052[NET_2052_ROWS][6] = {
    "KWA29", "KWA31", "KWA32", "KWA45", "KWA72", "KWA76", "KWA86", "KWA95", "KWB29", "KWB45",
    "KWB73", "KWB90", "KWC32", "KWC48", "KWC63", "KWC89", "KWC95", "KWE25", "KWE26", "KWE38",
    "KWE45", "KWE58", "KWE59", "KWE64", "KWE76", "KWE81", "KWE95", "KWF24", "KWF27", "KWF31",
    "KWF40", "KWF51", "KWF52", "KWF58", "KWF91", "KWI78", "KWI85", "KWI91", "KWJ25", "KWJ28",
    "KWJ30", "KWJ36", "KWJ38", "KWJ39", "KWJ41", "KWJ42", "KWJ49", "KWK28", "KWK46", "KWK59",
    "KWK60", "KWK81", "KWK82", "KWK87", "KWO63", "KWO64", "KWO65", "KWO74",
};

const char usn_pacnet[USN_PACNET_ROWS][5] = {"NBA", "NPC", "NPG", "NPL", "NPM"};
