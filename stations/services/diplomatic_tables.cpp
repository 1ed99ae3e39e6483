// The exile government's net tables and the stored diplomatic texts.
#include "stations/services/diplomatic_nets.h"

// The exile nets, selected by the tens digit of a station code; the units
// digit selects the row.
const char plg_qga_net[7][3] = {"FV", "WQ", "9T", "ML", "RP", "KV", "LC"};
// Each table holds two-character calls plus a terminator; its length must equal the rows given for
// it in exile_nets.
const char plg_qja_net[4][3] = {"TC", "JW", "Z6", "HF"};
// Net 2: codes 20 to 22.
const char plg_qkx_net[3][3] = {"HY", "AF", "K3"};
// Eight rows, the longest table: codes 30 to 37.
const char plg_qgf_net[8][3] = {"OQ", "BV", "7Q", "S6", "YB", "VC", "CB", "DG"};
const char plg_qgg_net[5][3] = {"YR", "NP", "JK", "2O", "GL"};
const char plg_qgh_net[5][3] = {"MW", "F4", "BX", "SQ", "GO"};
const char plg_qgl_net[7][3] = {"7L", "UR", "YW", "5V", "Q7", "SK", "I3"};
// Net 7 has two rows: codes 70 and 71.
const char plg_qgn_net[2][3] = {"UG", "X3"};
const char plg_qgr_net[7][3] = {"KW", "PI", "8S", "TM", "3Z", "EA", "6K"};
const char plg_qgz_net[5][3] = {"Q2", "YJ", "LK", "AH", "K8"};
// A single-station net: of codes 100 to 109, only 100 names a station.
const char plg_qg321_net[1][3] = {"LF"};

// The index is the tens digit of a station code, so the order here fixes which table each code
// reaches. Each rows value bounds the units digit in exile_call, so a count larger than its table
// would let exile_call read past it. There are eleven entries, matching EXILE_NETS.
const exile_net exile_nets[EXILE_NETS] = {
    {plg_qga_net, 7}, {plg_qja_net, 4}, {plg_qkx_net, 3}, {plg_qgf_net, 8}, {plg_qgg_net, 5},   {plg_qgh_net, 5},
    {plg_qgl_net, 7}, {plg_qgn_net, 2}, {plg_qgr_net, 7}, {plg_qgz_net, 5}, {plg_qg321_net, 1},
};

// Embassy cables: header, addressees, text, signature, closing.
const char us_diplo_qtc001[] =
    "NR 240517 II R II 141630Z MAR 79 FM AMEMBASSY OSLO TO SECSTATE WASHDC INFO AMEMBASSY STOCKHOLM "
    "= SUBJ NORWEGIAN FISHERIES TALKS STOP MINISTRY OF FOREIGN AFFAIRS TOLD EMBASSY TODAY THAT "
    "SECOND ROUND WITH SOVIET DELEGATION WILL OPEN IN OSLO ON 22 APRIL STOP NORWEGIANS EXPECT NO "
    "AGREEMENT ON GREY ZONE BEFORE THE SUMMER STOP EMBASSY WILL REPORT AFTER MEETING WITH STATE "
    "SECRETARY ON FRIDAY STOP SIG TREADWELL + K";

// The cables share one layout: NR and six figures, a precedence letter between II signs, a
// date-time group, FM and TO with optional INFO addressees, = SUBJ, sentences split by STOP, then
// SIG and a closing.
const char us_diplo_qtc002[] =
    "NR 311208 II P II 021145Z NOV 81 FM AMEMBASSY ANKARA TO SECSTATE WASHDC IMMEDIATE INFO AMCONSUL "
    "ISTANBUL AMCONSUL IZMIR AMCONSUL ADANA USMISSION USNATO = SUBJ EARTHQUAKE RELIEF EASTERN "
    "PROVINCES STOP GOVERNOR OF ERZURUM REPORTS HEAVY DAMAGE IN SIX VILLAGES NORTH OF HORASAN STOP "
    "ROADS ARE CLOSED BY SNOW AND RED CRESCENT TEAMS ARE MOVING FROM KARS STOP MINISTRY OF INTERIOR "
    "ASKS FOR TENTS BLANKETS AND FIELD KITCHENS FOR ABOUT FOUR THOUSAND PEOPLE IN ALL STOP EMBASSY "
    "RECOMMENDS RELEASE OF DISASTER FUNDS UNDER SECTION 491 AND AIRLIFT FROM INCIRLIK AS SOON AS "
    "WEATHER PERMITS STOP DEFENSE ATTACHE IS IN CONTACT WITH TURKISH GENERAL STAFF ON LANDING RIGHTS "
    "AT ERZURUM STOP PLEASE ADVISE BY FLASH REPLY STOP SIG PENBURY +K";

// The closings differ between cables (+ K, +K, +KK), and each cable is sent whole as stored.
const char us_diplo_qtc003[] =
    "NR 118604 II R II 270930Z JUN 83 FM AMEMBASSY LISBON TO SECSTATE WASHDC INFO AMEMBASSY MADRID "
    "AMCONSUL PONTA DELGADA = SUBJ AZORES BASE AGREEMENT STOP DIRECTOR GENERAL OF POLITICAL AFFAIRS "
    "TOLD THE DCM THIS MORNING THAT THE GOVERNMENT WILL PRESENT ITS DRAFTS ON ECONOMIC ASSISTANCE "
    "BEFORE END OF JULY STOP PORTUGUESE SIDE WANTS FIRST MEETING OF JOINT COMMISSION IN LISBON AND "
    "SECOND IN WASHINGTON STOP REGIONAL GOVERNMENT IN PONTA DELGADA HAS ASKED TO SEND ONE OBSERVER "
    "TO EACH MEETING OF THE COMMISSION STOP EMBASSY SEES NO OBJECTION STOP REQUEST GUIDANCE BEFORE "
    "15 JULY STOP SIG ASHCOMBE +KK";

// The shortest cable; each of the six is a plain null-terminated array whose length comes from its
// literal.
const char us_diplo_qtc004[] =
    "NR 402291 II R II 090815Z JAN 80 FM AMEMBASSY REYKJAVIK TO SECSTATE WASHDC = SUBJ VISIT OF "
    "CODEL POSTPONED UNTIL 14 MAY STOP HOTEL RESERVATIONS NOW CANCELLED STOP SIG CORLISS +K";

const char us_diplo_qtc005[] =
    "NR 207733 II R II 181500Z SEP 78 FM AMEMBASSY ATHENS TO SECSTATE WASHDC INFO AMEMBASSY NICOSIA "
    "AMEMBASSY ANKARA = SUBJ CYPRUS TALKS STOP FOREIGN MINISTRY SPOKESMAN SAID TODAY THAT GREECE "
    "SUPPORTS A FRESH ROUND UNDER UN AUSPICES IN VIENNA STOP NO DATE WAS GIVEN STOP PRESS IS QUIET "
    "STOP EMBASSY WILL SEND FULL TEXT OF STATEMENT BY POUCH STOP SIG VANDERMEER + K";

// It holds no format specifiers, so, like the other cables, it needs no fields filled before
// sending.
const char us_diplo_qtc006[] =
    "NR 355020 II R II 231010Z FEB 82 FM AMEMBASSY RABAT TO SECSTATE WASHDC INFO AMCONSUL CASABLANCA "
    "AMCONSUL TANGIER = SUBJ PHOSPHATE PRICES STOP EXPORT BOARD CONFIRMED NEW PRICE LIST FROM 15 "
    "APRIL STOP INCREASE IS ABOUT SIX PERCENT FOR ALL GRADES STOP CONSULATE CASABLANCA WILL REPORT "
    "ON PORT LOADINGS AT SAFI AND JORF LASFAR STOP SIG HALLSWORTH + K";

// The order gives the index drawn by us_diplo_qtc through rnd(US_DIPLO_CABLES). The array size is
// fixed by US_DIPLO_CABLES, so a seventh cable needs the constant raised as well.
const char* const us_diplo_cables[US_DIPLO_CABLES] = {
    us_diplo_qtc001, us_diplo_qtc002, us_diplo_qtc003, us_diplo_qtc004, us_diplo_qtc005, us_diplo_qtc006,
};

// From the foreign ministry to its embassy in Mexico.
const char qtc_managua_001[] =
    "para embajada de nicaragua ciudad de mexico de cancilleria managua = no 214 = 1. confirmamos "
    "llegada del vicecanciller el martes 12 de marzo en vuelo de la tarde stop 2. favor coordinar "
    "reunion con secretaria de relaciones exteriores para el miercoles 13 a las diez horas stop 3. "
    "enviar por valija informe sobre conferencia de cancilleres stop = fin = ramirez ochoa director "
    "general + k";

// A ceremony at the Elysee; each field is filled with the sign of the national letter.
const dated_text morrocan_diplo_001 = {
    "A L AMBASSADE DU MAROC A PARIS DU MINISTERE DES AFFAIRES ETRANG%cRES RABAT = LA C%cR%cMONIE DE "
    "REMISE DES LETTRES DE CR%cANCE DU NOUVEL AMBASSADEUR AURA LIEU AU PALAIS DE L ELYS%cE LE 14 "
    "MARS A 11 HEURES STOP PRI%cRE CONFIRMER LA LISTE DES PERSONNES QUI ACCOMPAGNERONT L AMBASSADEUR "
    "STOP LA R%cCEPTION SERA DONN%cE A L H%cTEL DE LA R%cSIDENCE STOP TENUE DE SOIR%cE",
    "NR NR NR NR NR NR NR NR NR NR NR"};
