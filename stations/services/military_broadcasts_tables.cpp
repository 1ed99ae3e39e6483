// Tables of the military and government broadcasts.
#include "stations/services/military_broadcasts.h"

const char a2a_net[A2A_NET_ROWS][4] = {
    "A3P", "A6N", "B5O", "B8M", "C2Y", "C7N", "D4X", "D9M", "E2L", "E3Z", "F4K", "G8I", "G9U",
    "H6J", "H7T", "I1H", "J3R", "J8G", "K1P", "K3F", "L5E", "M6L", "M7D", "N4K", "N9C", "O2B",
    "P4A", "P8W", "P9I", "Q2J", "R7H", "U1C", "V1R", "Y2A", "Z6C", "X4B", "T3F", "L8O", "V8D",
};

const dated_text mkl_taf = {
    "= PP TAFS = EGQK %02d00 24015 9999 SCT025 BKN080 TEMPO 7000 SHRA BKN012 BECMG 20015G28 4000 DZ BKN008 "
    "= EGVN 0918 27012 8000 BKN030 BECMG 1215 9999 SCT035 PROB30 TEMPO 1518 3000 SHRA BKN010 = + DE MKL",
    "h"};

// 0 T, then W A AE K UE M OE R for the figures 1..8.
const char japanese_msg_digits[10] = "TWA!K@M$R";
