// Fill-in tables of the telegrams, the coast telegram tails, the sign-offs and
// the receiving operator's query words.
#include "stations/maritime/radiotelegram.h"

// If there are fewer names than NEXT_PORT_ROWS, the remaining rows are filled with zeros and hold
// empty strings; more names would not compile. The longest entry, DAR ES SALAAM, has 13 characters
// and fits its 16-byte row.
const char next_port[NEXT_PORT_ROWS][16] = {
    "ADELAIDE", "ALGIERS", "ANTWERP", "AQABA", "BALBOA", "BANGKOK", "BARCELONA", "BEIRA",
    "BILBAO", "BOMBAY", "BORDEAUX", "BREMEN", "BRISBANE", "BUENOS AIRES", "CADIZ", "CALLAO",
    "CAPE TOWN", "CASABLANCA", "CHITTAGONG", "COLOMBO", "CONSTANTA", "COPENHAGEN", "DAKAR",
    "DAMMAM", "DAR ES SALAAM", "DJIBOUTI", "DUNKIRK", "DURBAN", "FREETOWN", "GDYNIA", "GENOA",
    "GOTHENBURG", "HALIFAX", "HAMBURG", "HELSINKI", "HONG KONG", "HOUSTON", "JEDDAH", "KARACHI",
    "KOBE", "LA GUAIRA", "LAGOS", "LE HAVRE", "LIMASSOL", "LISBON", "LIVERPOOL", "LOME",
    "MADRAS", "MARSEILLE", "MELBOURNE", "MOMBASA", "MONTEVIDEO", "MONTREAL", "NAPLES",
    "NEW ORLEANS", "NEW YORK", "ODESSA", "OSLO", "PENANG", "PIRAEUS", "PORT SAID", "RIJEKA",
    "RIO GRANDE", "ROTTERDAM", "SANTOS", "SAVANNAH", "SHANGHAI", "SINGAPORE", "SPLIT",
    "STOCKHOLM", "SUEZ", "SYDNEY", "TAKORADI", "TALLINN", "TRIESTE", "TUNIS", "VALPARAISO",
    "VANCOUVER", "VARNA", "VENICE", "YOKOHAMA", "ZADAR",
};

// The bound ORIGIN_ROWS works as for next_port: missing rows become empty strings. SAN FRANCISCO,
// at 13 characters, is the longest entry.
const char origin[ORIGIN_ROWS][16] = {
    "ALEXANDRIA", "AMSTERDAM", "ATHENS", "BALTIMORE", "BARCELONA", "BERGEN", "BOMBAY", "BREMEN",
    "BRUSSELS", "BUENOS AIRES", "CALCUTTA", "CAPE TOWN", "COPENHAGEN", "DUBLIN", "DUNDEE",
    "GDANSK", "GENEVA", "GENOA", "GLASGOW", "HAMBURG", "HAVANA", "HELSINKI", "HONG KONG",
    "ISTANBUL", "JAKARTA", "KARACHI", "LAGOS", "LE HAVRE", "LISBON", "LONDON", "MADRID",
    "MANILA", "MARSEILLE", "MONROVIA", "MONTREAL", "NEW YORK", "OSLO", "PANAMA", "PARIS",
    "PIRAEUS", "RIGA", "ROTTERDAM", "SAN FRANCISCO", "SANTOS", "SINGAPORE", "SOUTHAMPTON",
    "STOCKHOLM", "SYDNEY", "SZCZECIN", "TOKYO", "TRIESTE", "VALLETTA", "WELLINGTON", "YOKOHAMA",
};

// The surnames fit 16-byte rows; VAN DAM contains a blank, so it prints as two words in a
// telegram.
const char name[NAME_ROWS][16] = {
    "ANDERSEN", "BRANDT", "COLLINS", "DEKKER", "EVERSON", "FARRELL", "GRABOWSKI", "HALVORSEN",
    "IVERSEN", "JANSSEN", "KOWALCZYK", "LINDQVIST", "MARTINEZ", "NORDBERG", "OLSEN",
    "PETERSEN", "QUINLAN", "ROSSETTI", "STRAND", "THORNTON", "VAN DAM", "WEBER",
};

// Twelve first names, each far shorter than its 16-byte row; missing rows up to FNAME_ROWS would
// hold empty strings.
const char fname[FNAME_ROWS][16] = {
    "ANNA", "BRUNO", "CARL", "DORIS", "ERIK", "FRANK", "GRETA", "HANS", "INGRID", "JAN",
    "KAREN", "LARS",
};

// Each address row has 51 bytes, room for 50 characters; the longest here, 4 KELP LANE STORNOWAY
// ISLE OF LEWIS, has 35.
const char adr[ADR_ROWS][51] = {
    "12 HARBOUR ROAD BRIXHAM DEVON",
    "4 KELP LANE STORNOWAY ISLE OF LEWIS",
    "27 BEACON STREET SOUTH SHIELDS",
    "9 ANCHOR TERRACE FALMOUTH CORNWALL",
    "HAVNEGADE 14 ESBJERG",
    "STRANDVEJEN 88 HELSINGOR",
    "SJOGATAN 5 GOTEBORG",
    "KAIGATA 21 HAUGESUND",
    "STORGATA 3 FLEKKEFJORD",
    "LOTSENWEG 7 CUXHAVEN",
    "DEICHSTRASSE 40 BREMERHAVEN",
    "AM KAI 11 EMDEN",
    "ZEEKANT 19 VLISSINGEN",
    "HAVENSTRAAT 2 DEN HELDER",
    "KADE 33 HARLINGEN",
    "UL PORTOWA 6 GDYNIA",
    "UL RYBACKA 15 USTKA",
    "UL MORSKA 44 SZCZECIN",
    "VIA DEL MOLO 8 LIVORNO",
    "VIA MARINA 23 TORRE DEL GRECO",
    "CALLE DEL PUERTO 17 VIGO",
    "RUA DO CAIS 5 AVEIRO",
    "ODOS AKTIS 12 PIRAEUS",
    "ODOS LIMANIOU 9 CHIOS",
    "RUE DES PECHEURS 31 CONCARNEAU",
    "QUAI DE LA FOSSE 18 NANTES",
    "112 SHORE DRIVE NEW BEDFORD MASS",
    "45 WATERFRONT AVE ASTORIA OREGON",
    "8 WHARF STREET PORT CHALMERS",
    "21 ESPLANADE FREMANTLE",
    "MERIKATU 6 KOTKA",
    "SADAMA 4 PARNU",
    "",
};

// Six tails begin with " +" and the last with " =". The longest, " + TKS NIL K", has 12 characters
// and fits a 16-byte row.
const char opchat_tail[7][16] = {
    " + HW? K", " + K", " + QSL? K", " + OK? K", " + NIL K", " + TKS NIL K", " = NIL K",
};

// The sign-offs of maritime_bye; S is the station call. Where
// maritime_bye_repeat is not 0 a pause and that text follow.
const dated_text maritime_bye_table[MARITIME_BYE_COUNT] = {
    {"TU SU ee", ""},
    {"TU SU ee", ""},
    {"TU SU ee", ""},
    {"TUSUee", ""},
    {"TU ee", ""},
    {"TUee", ""},
    {"] ee", ""},
    {"SU ee", ""},
    {"TU e e", ""},
    {"73 GB e e", ""},
    {"R FB 73 DE %s ] ee", "S"},
    {"DE %s TKS 73 GB ee", "S"},
    {"DE %s TKS OM 73 GB ee", "S"},
    {"ee", ""},
    {"73 ee", ""},
    {"GB TU ee", ""},
    {"QRU 73 TU SU ee", ""},
    {"TKS OM NEEL 73 GB ee", ""},
    {"R TKS OM NEEL 73 GB ee", ""},
    {"R TKS OM NW NEEL 73 GB ee", ""},
    {"R FB 73 GB DE %s SEE U ee", "S"},
    {"NW QRU 73 TU SU ee", ""},
    {"ERE QRU 73 TU SU ee", ""},
    {"ERE QRU 73 TU SU ee", ""},
    {"EN NW NEEL 73 GB DE %s  TU ee", "S"},
    {"EN NW NEEL 73 GB DE %s  TU ee", "S"},
    {"R NW NIL 73 GB DE %s  TU SU ee", "S"},
    {"TKS NIL 73 SUEE", ""},
    {"TKS NIL 73 SUEE", ""},
    {"73 GB TU SU EE", ""},
    {"73 GB TU SU EE", ""},
    {"NW NIL 73 ]", ""},
    {"HR QRU 73 TU SU ee", ""},
    {"HR NIL 73 TU SU ee", ""},
};

// Text after the pause: 0 none, 1 "ee", 2 "e e".
const int maritime_bye_repeat[MARITIME_BYE_COUNT] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 2, 1, 0, 1, 0,
    1, 0, 0, 0,
};

// PROCEED, ARRIVAL and ABT 4tt have seven characters and fill their eight-byte rows with the NUL,
// so a longer word would fail to compile.
const char rcvg_words[16][8] = {
    "PROCEED", "HV", "TO", "VIA", "MR", "CAPT.", "NO.", "ABT 4tt",
    "RE", "SUPPLY", "YR", "FROM", "NEXT", "IN", "ARRIVAL", "BERTH",
};
