// The information box.
#include <cstdio>

#include "platform/window.h"
#include "receiver/receiver.h"
#include "traffic/toolkit.h"

namespace {

// Caption of the information box, passed to MessageBoxA as its title.
const char info_title[] = " ZLVR Info                Zelvarin               = Q9QQ / Q7QQQQ = ";

// Body of the box. The adjacent literals join into one string, which info() places after the name
// and version lines.
const char info_text[] =
    "A simulated shortwave communications receiver, 1000 to 10000 kHz in steps\n"
    "of 1 kHz. Coast stations and ships, naval, military and diplomatic nets,\n"
    "number stations, weather broadcasts, aeronautical stations and radio amateurs\n"
    "of a century of radio key their traffic over the noise of the band.\n"
    "\n"
    "BUTTONS/KEYS:\n"
    "OFF ...................... Quit\n"
    "Cursors................. Frequency tuning (also PgUp,PgDwn, middle buttons)\n"
    "SCAN ................... Scaning (nonstop)\n"
    "ATT ...................... Attenuator on/off\n"
    "FLT1/2 ................. Filter 1 kHz or 2 kHz\n"
    "LOW ..................... Sets lowest Receiver frequency\n"
    "MID ...................... Sets middle Receiver frequency\n"
    "HIGH .................... Sets highest Receiver frequency\n"
    "HIST ..................... Historical stations (before 1950s) on/off (most)\n"
    "CLIP ..................... Audio clips on/off\n"
    "BGND ................... Background stations (AM, SSB, RTLX,FAX etc..) on/off\n"
    "QRN ..................... Background noise on/off\n"
    "INFO .................... This info box\n"
    "SMPL .................... Sampling factor 4 or 2 (pitch)\n"
    "M1-M12 ............... One time memory\n"
    "\n"
    "The stations keep to the UTC clock of this computer: what is on the air\n"
    "depends on the frequency, the hour, the day and chance. Every tuning\n"
    "composes fresh traffic.\n"
    "\n"
    "The Zelvarin developers";

}  // namespace

// Builds the box text in the shared scratch buffer str, so whatever str held before is
// overwritten, and snprintf cuts the text at sizeof str bytes. The minor version is padded to two
// digits, so major 1 and minor 5 read "1.05".
void info(HWND w)
{
    std::snprintf(str, sizeof str, "Zelvarin\n\nVersion:  %d.%02d\n\n%s", ZELVARIN_VERSION_MAJOR,
                  ZELVARIN_VERSION_MINOR, info_text);
    // The box has a single OK button and belongs to w.
    MessageBoxA(w, str, info_title, MB_OK);
}
