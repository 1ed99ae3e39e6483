// Rows of the call-sign tables of the military nets: NUL-padded calls of up
// to four (net_row5) or five (net_row6) characters. A net generator takes a
// pointer to its row type, so a table of the other width does not compile.
#pragma once

typedef char net_row5[5];
typedef char net_row6[6];
