// The call-sign tables of the army fixed nets and the stored texts of the
// fixed and training nets.
#include "stations/services/usarmy_nets.h"

// These are the fixed data read by usarmy_fixed_net and the training exchanges: call-sign tables
// whose declared lengths are the n passed with them, and stored message texts. In each table row 0
// is the net control. One-row tables reach only the broadcast forms, and two-row tables always
// call row 1. WVT appears as an outstation in table 02 and alone in table 31, where three
// broadcast draws in eight send its stored message.
const net_row5 usarmy_fixed_net_01[21] = {
    "WAR", "WTJ", "WTS", "WTZ", "WUG", "WUM", "WUY", "WUZ", "WVB", "WVW", "WZG", "WYG", "WYN",
    "WYO", "WYY", "WZAB", "WZL", "WZB", "WZM", "WZO", "WZP",
};
const net_row5 usarmy_fixed_net_02[18] = {
    "WAR", "WLE", "WLH", "WLN", "WLQ", "WLR", "WLT", "WLU", "WLV", "WLY", "WTW", "WVB", "WVO",
    "WVP", "WVR", "WVT", "WVU", "WVZ",
};
const net_row5 usarmy_fixed_net_03[18] = {
    "WAR", "WTJ", "WTS", "WTZ", "WUG", "WUM", "WUZ", "WVB", "WVW", "WYN", "WYO", "WYY", "WYZ",
    "WZB", "WZL", "WZM", "WZO", "WZP",
};
const net_row5 usarmy_fixed_net_06[4] = {"WUE", "WUJ", "WTI", "WVX"};
const net_row5 usarmy_fixed_net_07[7] = {"WTC", "WUM", "WYG", "WYN", "WYO", "WYY", "WYZ"};
const net_row5 usarmy_fixed_net_08[5] = {"WLX", "WTX", "WVC", "WZN", "WZQ"};
const net_row5 usarmy_fixed_net_09[4] = {"WTI", "WUE", "WUJ", "WVX"};
const net_row5 usarmy_fixed_net_10[4] = {"WVL", "WXB", "WXR", "WZF"};
const net_row5 usarmy_fixed_net_11[6] = {"WLX", "WTX", "WVC", "WXE", "WYS", "WZQ"};
const net_row5 usarmy_fixed_net_12[2] = {"WVZ", "WYD"};
const net_row5 usarmy_fixed_net_13[6] = {"WTC", "WUM", "WYN", "WYO", "WYY", "WYZ"};
const net_row5 usarmy_fixed_net_14[2] = {"WUI", "WVN"};
const net_row5 usarmy_fixed_net_15[2] = {"WVR", "WZC"};
const net_row5 usarmy_fixed_net_16[2] = {"WVO", "WZC"};
const net_row5 usarmy_fixed_net_22[2] = {"WVZ", "WYD"};
const net_row5 usarmy_fixed_net_23[3] = {"WUI", "WVB", "WYN"};
const net_row5 usarmy_fixed_net_24[2] = {"WAR", "WXH"};
const net_row5 usarmy_fixed_net_25[2] = {"WVM", "WVU"};
const net_row5 usarmy_fixed_net_26[2] = {"WVR", "WZC"};
const net_row5 usarmy_fixed_net_27[6] = {"WAR", "WTA", "WTJ", "WTU", "WVD", "WVY"};
const net_row5 usarmy_fixed_net_28[1] = {"WVY"};
const net_row5 usarmy_fixed_net_29[1] = {"WVD"};
const net_row5 usarmy_fixed_net_30[1] = {"WVC"};
const net_row5 usarmy_fixed_net_31[1] = {"WVT"};
const net_row5 usarmy_fixed_net_32[1] = {"WZE"};
const net_row5 usarmy_fixed_net_33[1] = {"WXH"};
const net_row5 usarmy_fixed_net_34[1] = {"WVM"};
const net_row5 usarmy_fixed_net_35[1] = {"WVU"};
const net_row5 usarmy_fixed_net_36[1] = {"WVO"};
const net_row5 usarmy_fixed_net_37[1] = {"WVB"};
const net_row5 usarmy_fixed_net_42[2] = {"WTG", "WXP"};
const net_row5 usarmy_fixed_net_43[2] = {"WZA", "WXH"};

// The stored message is sent whole between "<" and "+ WVT K" by usarmy_fixed_spec_msg, and only
// for call WVT.
const char usarmy_wvt_001[274] =
    "NR201 ii Z ii SAN DIEGO CALIF 1420 MARCH 4 1936 GR28 = COMMANDANT TWELFTH NAVAL DISTRICT SAN FRANCISCO = "
    "TWO MINESWEEPERS AND ONE TUG LEAVE THIS PORT SIXTEEN HUNDRED TODAY FOR MARE ISLAND ARRIVE SIXTH REQUEST "
    "BERTHS FOR THREE SHIPS AND FUEL NINE THOUSAND GALLONS ON ARRIVAL";

// us_mil_tng_tfc picks these texts by exchange number, so draw 0 sends this one, 1 the next and 2
// the third.
const char usarmy_qtc_001[68] = "FOLLOWING NEEDED 50 K RATIONS 600 ROUND CAL 30 AND 2 BOXES 5 SHELLS";
const char usarmy_qtc_002[92] =
    "LAY SMOKE SCREEN AT 0735C PERIOD CARRY OUT PLAN ZEBRA PAREN EXCEPT PHASE TWO PAREN AT 0750C";
const char usarmy_qtc_003[82] = "ONE HUNDRED ENEMY TANKS MOVING NORTH ON ROUTE 18 HEAD OF COLUMN HILL 609 AT 1500C";
