// The tables and stored texts of the naval odds and fixed nets.
#include "stations/maritime/naval_odds.h"

// Each entry holds a three-letter call plus its terminating NUL in four bytes.
const char skorea_net_1[SKOREA_NET_1_ROWS][4] = {
    "HLE", "HLC", "HLK", "HLM", "HLN", "HLP", "HLU", "HLY",
};

// Ships; HRCB, the last row, is never drawn.
const char skorea_net_2[SKOREA_NET_2_ROWS][6] = {
    "6KCM",  "6KCS",  "6KCT",  "6KCU",  "6KYF",  "6LDM",  "6LHA",  "6LHV",  "6LTT",  "6MAA",
    "6NEZ",  "6NKI",  "DSDR7", "DSDY9", "DTAC6", "DTAJ5", "DTFA",  "HLHK",  "HLHT",  "HLHU",
    "HLHX",  "HLJC",  "HLLF",  "HLLV",  "HLOV",  "HLPE",  "HLWR",  "HLUA",  "HRCB",
};

// Every call here is four letters, which fills the five-byte rows with the terminating NUL.
const char rn_vsl[RN_VSL_ROWS][5] = {
    "GBML", "GCFQ", "GCJG", "GCQN", "GFYA", "GGCN", "GGFP", "GGGR", "GGGV", "GGJD",
    "GGJX", "GGLC", "GGLQ", "GGNS", "GGQZ", "GGRT", "GGSM", "GGSX", "GGTN", "GKXS",
    "GKYS", "GKYV", "GNWC", "GXBH", "GXSL", "GXTK", "GXVN", "MDSQ", "MMWS", "MRXK",
    "MVDF", "MVDG", "MWSM", "MWSN", "MWSQ", "MWTB",
};

// Row 0 is the net control.
const char usaf_net_1[USAF_NET_1_ROWS][6] = {
    "AFC2",  "AFC4",  "AFC6",  "AFD5",  "AFD6",  "AFE8",  "AFF3",  "AFF6",  "AFF7",  "AFF11",
    "AFG36", "AFH2",  "AFH4",  "AFH8",  "AFH9",  "AGA",   "AKA",   "AKB",   "AKD",   "AKO",
    "AKC5",
};

// The first eleven rows match usaf_net_1, so AFC2 is row 0 again; then AFG38 is added, AKC is
// added before AKD, and AKO is dropped, which makes 21 + 2 - 1 = 22 rows. The longest calls, AFF11
// and AFG36, need all six bytes.
const char usaf_net_2[USAF_NET_2_ROWS][6] = {
    "AFC2",  "AFC4",  "AFC6",  "AFD5",  "AFD6",  "AFE8",  "AFF3",  "AFF6",  "AFF7",  "AFF11",
    "AFG36", "AFG38", "AFH2",  "AFH4",  "AFH8",  "AFH9",  "AGA",   "AKA",   "AKB",   "AKC",
    "AKD",   "AKC5",
};

// A ship's telegram in a five-letter commercial code: number, date, time.
const char kor_msg_001[] =
    "0417 1208 1430 = YDUAO BFMIQ CQFDZ YNHWD XWZYV YBVVC LBWFS MIENR TPBGV WDYQX LUUNJ TSCAP "
    "ACQSM SNDSA MMFRB XSLWP QNZVM VEFQK FQLEU YQUAK QYZVV WXASZ MXAVX LMRZZ NCBJN GXSKY DTHSU "
    "OOONR JOGCT QILNL GORXV CGTHG BTVPF EASRW PSVSW ZLVLT PAFEH BLHPK XJIOL QOHRO QAJEE WVHSP "
    "GMYZZ EQMFI RGISK UPKJY CYPOQ BEAZO PZJGB GXGHO CIKQK";

// An address reported in press code (T the, O of, ES and, HV have, WL will).
const char philips_code_uspx_2[] =
    "WASHN JUNE TEN = PRES IN ADRS TO JOINT SESSION O CONG TDA SED QTE WE HV CM THRU T LONGEST "
    "WINTER O OUR HISTORY ES T NATION STANDS RDY TO BUILD AGN = T SHIPS O OUR MERCHANT FLEET WL "
    "CARRY T GRAIN O T WEST TO T HUNGRY O EVY SHORE ES T PORTS O T ATLANTIC ES T PACIFIC WL NT BE "
    "IDLE WHL MEN WAIT FR BREAD = I ASK T CONG FR NO NEW POWERS BT FR T MEANS TO KEEP T PROMISES "
    "WE HV MADE TO OUR ALLIES ES TO OURSELVES = LET US GO FWD TGR WID CONFIDENCE IN T WRK O OUR "
    "HANDS ES T JUSTICE O OUR CAUSE UNQTE = SPEECH WS HRD BY LG CRWD ON CAPITOL GROUNDS ES "
    "CARRIED BY ALL NETWORKS = MR ";

// The rows rise by last_hour up to 23, so each UTC hour from 0 to 23 matches a row. For example,
// hours 6 and 7 fall through to the row ending at 8, and hour 3 gives nine calls. The rows for 8
// and 9 carry the same list.
const rn_coast_row rn_coast_schedule[RN_COAST_ROWS] = {
    {1, "CKN VHK VHM VIS ZLO"},
    {2, "ARM CKN VHK VHM VIS ZLO"},
    {3, "ARL ARM CKN GXO VHK VHM VIS VTF ZLO"},
    {4, "ARL ARM GXO VHK VHM VIS VTF ZSJ ZLO"},
    {5, "ARL ARM GKS GXO VHK VHM VIS VTF ZSJ ZLO"},
    {8, "ARL ARM GKS GXO VTF ZSJ"},
    {9, "ARL ARM GKS GXO VTF ZSJ"},
    {10, "ARL ARM CFH GKS GXO VTF ZSJ"},
    {12, "ARL CFH GKS GXO VTF ZSJ"},
    {13, "CFH GKS GXO ZSJ"},
    {16, "CFH CKN GKS GXO"},
    {18, "CFH CKN GKS GXO ZLO"},
    {20, "CFH CKN GXO VHM ZLO"},
    {23, "CFH CKN VHM VIS ZLO"},
};
