// The stored texts of the numbered naval broadcasts.
#include "stations/maritime/naval_numbered.h"

const char marker_4xz[] = "VVV VVV VVV DE 4XZ 4XZ 4XZ = =  ";
const char marker_hfv[] = "VVV VVV VVV DE HFV HFV HFV +        ";

// A fleet analysis in figure code: the header, seven sections of five-figure
// groups (3, 5, 19, 14, 10, 9 and 1), the header again.
const dated_text fm46_template = {
    "  nw qtc 1 nr %d ==  nr %d qm z %s 03%c%c%c%c %s wnc ==  "
    "10001 33330 0%02u12 =  "
    "99900 81004 62150 11028 40533 =  "
    "99911 66312 45170 66118 48165 66022 51158 22937 53142 22845 "
    "55130 22753 57121 33661 58110 33562 60098 33464 61085 =  "
    "99922 00512 47150 00516 49140 00520 51128 00526 53115 00532 "
    "55102 00540 56090 00548 =  "
    "99933 81996 43160 82004 45148 82010 47135 82016 49120 80090 =  "
    "99944 10112 46155 10116 48142 10120 50129 10126 52116 =  "
    "19191 ==  "
    "nr %d qm z %s 03%c%c%c%c %s wnc ++  ",
    "NR NR S NR2 NR3 NR4 NR5 S2 D NR S NR2 NR3 NR4 NR5 S2"};
