#!/usr/bin/env python3
"""Writes the vessel tables of stations/maritime/:

  vessel_table.cpp   vsl / qra: 1857 merchant ships, calls in byte order
  ship_types.cpp     the ten ship-type lists (calls of vsl)
  soviet_ships.cpp   rus_vsl_cs / rus_vsl_qra
  historic_ships.cpp old_vsl / old_qra / old_coast

All ships, names and ports are invented.  The output depends only on SEED:
run `python3 tools/maritime/make_vessels.py` from the top of the tree and
commit the four files it writes.

The fleets below are the reviewable source: each is a nation with its name
style and its two-character call prefixes with the number of ships under
each.  The fleet windows that the ship pickers use (a prefix and a row count
starting at the first call with that prefix) are checked before anything is
written.
"""

import os
import random
import sys

SEED = 1857
ROWS = 1857
RUS_VSL_ROWS = 136
OLD_VSL_ROWS = 137
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                   "stations", "maritime")

# Calls that must stand in the table (fixed rows, assigned-series channels,
# ships the other generators name) and calls that must not.
FIXED_FIRST = ("2ETI8", "PIXY MARZO")
FIXED_LAST = "ZUCV"
REQUIRED = [
    # assigned series
    "C6NW6", "WLCP", "KAAH", "WLBO", "KAKL", "KYFX", "WZJF", "KCMV", "KSGK",
    "WELN", "KHRC", "KAAQ", "KEHL", "WOOH", "WHDN", "WJNA", "WLDP", "KGBD",
    "KGXA", "KAEE", "KFCV", "WCHF", "KCOJ", "KHRD", "KNKW", "KCNX", "KIRF",
    "KAFV", "WKGM", "KCOA", "WMBK", "KIRH", "WHML",
    # ships named by greetings, keying and traffic lists
    "UACX", "SMFU", "SPKB", "FNAH", "HNZW", "GBTT",
]
ABSENT = {"KGYE", "YTFZ"}
ABSENT_PREFIXES = {"CQ"}

# (nation, name style, five-character share, [(prefix, ships), ...])
FLEETS = [
    ("uk_2e", "english", 1.0, [("2E", 2)]),
    ("panama", "mixed", 1.0, [("3E", 28), ("3F", 32)]),
    ("azerbaijan", "slavic", 0.0, [("4J", 4)]),
    ("israel", "hebrew", 0.0, [("4X", 14)]),
    ("libya", "arabic", 0.0, [("5A", 6)]),
    ("cyprus", "greek", 0.9, [("5B", 38)]),
    ("korea", "korean", 0.0, [("6K", 2), ("6L", 2), ("6M", 1), ("6N", 1)]),
    ("algeria", "arabic", 0.0, [("7T", 6)]),
    ("malta", "mixed", 0.9, [("9H", 30)]),
    ("kuwait", "arabic", 0.0, [("9K", 8)]),
    ("malaysia", "malay", 0.0, [("9M", 6)]),
    ("singapore", "mixed", 0.9, [("9V", 30)]),
    ("malaysia", "malay", 0.0, [("9W", 3)]),
    ("oman", "arabic", 0.0, [("A4", 3)]),
    ("qatar", "arabic", 0.0, [("A7", 3)]),
    ("liberia", "mixed", 0.9, [("A8", 20)]),
    ("bahrain", "arabic", 0.0, [("A9", 3)]),
    ("pakistan", "indian", 0.0, [("AQ", 4)]),
    ("india", "indian", 0.0, [("AT", 6), ("AU", 6)]),
    ("china", "chinese", 0.0, [("BA", 3), ("BO", 10), ("BP", 6), ("BQ", 6), ("BR", 6)]),
    ("nauru", "english", 0.0, [("C2", 2)]),
    ("cyprus", "greek", 0.9, [("C4", 10)]),
    ("bahamas", "english", 0.9, [("C6", 26)]),
    ("chile", "spanish", 0.0, [("CB", 4), ("CC", 3)]),
    ("cuba", "spanish", 0.0, [("CL", 8), ("CM", 5), ("CO", 3)]),
    ("portugal", "portuguese", 0.0, [("CS", 14)]),
    ("uruguay", "spanish", 0.0, [("CX", 4)]),
    ("germany", "german", 0.0, [("DA", 10), ("DC", 6), ("DD", 8), ("DE", 10),
                                ("DF", 6), ("DG", 8), ("DH", 6), ("DI", 12),
                                ("DK", 6), ("DL", 5), ("DN", 3)]),
    ("korea", "korean", 0.0, [("DS", 6), ("DT", 4)]),
    ("philippines", "philippine", 0.0, [("DU", 10), ("DV", 4), ("DY", 3), ("DZ", 3)]),
    ("spain", "spanish", 0.0, [("EA", 8), ("EB", 3), ("EC", 4), ("ED", 2),
                               ("EE", 2), ("EF", 1), ("EG", 1), ("EH", 1)]),
    ("ireland", "english", 0.0, [("EI", 6)]),
    ("liberia", "mixed", 0.0, [("EL", 54)]),
    ("iran", "persian", 0.0, [("EP", 3), ("EQ", 3)]),
    ("ethiopia", "english", 0.0, [("ET", 3)]),
    ("france", "french", 0.0, [("FN", 40), ("FO", 8), ("FQ", 12)]),
    ("uk", "english", 0.0, [("GB", 30), ("GD", 10), ("GF", 8), ("GJ", 14), ("GK", 10),
                            ("GL", 10), ("GM", 10), ("GN", 8), ("GP", 10), ("GQ", 8),
                            ("GS", 6), ("GT", 8), ("GU", 10), ("GV", 6), ("GW", 8),
                            ("GX", 6), ("GY", 6), ("GZ", 4)]),
    ("switzerland", "german", 0.0, [("HB", 5)]),
    ("ecuador", "spanish", 0.0, [("HC", 5)]),
    ("colombia", "spanish", 0.0, [("HK", 3)]),
    ("korea", "korean", 0.0, [("HL", 2)]),
    ("dprk", "korean", 0.0, [("HM", 5)]),
    ("iraq", "arabic", 0.0, [("HN", 2)]),
    ("panama", "mixed", 0.0, [("HO", 22), ("HP", 23)]),
    ("thailand", "thai", 0.0, [("HS", 5)]),
    ("saudi", "arabic", 0.0, [("HZ", 3)]),
    ("italy", "italian", 0.0, [("IB", 10), ("IC", 6), ("ID", 4), ("IG", 4), ("IL", 4),
                               ("IQ", 2), ("IT", 2)]),
    ("stvincent", "mixed", 1.0, [("J8", 14)]),
    ("japan", "japanese", 0.0, [("JA", 12), ("JB", 8), ("JC", 6), ("JD", 10), ("JF", 8),
                                ("JG", 10), ("JH", 6), ("JI", 10), ("JJ", 4), ("JK", 6),
                                ("JL", 4), ("JM", 4), ("JP", 2), ("JQ", 2)]),
    ("jordan", "arabic", 0.0, [("JY", 2)]),
    ("usa", "american", 0.0, [("KA", 18), ("KB", 4), ("KC", 12), ("KD", 6), ("KE", 6),
                              ("KF", 8), ("KG", 10), ("KH", 10), ("KI", 8), ("KJ", 4),
                              ("KL", 4), ("KM", 4), ("KN", 6), ("KO", 2), ("KP", 2),
                              ("KR", 2), ("KS", 4), ("KW", 2), ("KY", 2)]),
    ("norway", "norwegian", 0.0, [("LA", 6), ("LB", 4), ("LC", 4), ("LD", 4), ("LE", 2),
                                  ("LF", 2), ("LG", 2), ("LH", 3), ("LI", 3), ("LJ", 3),
                                  ("LK", 3), ("LL", 1), ("LM", 1), ("LN", 1)]),
    ("argentina", "spanish", 0.0, [("LO", 3), ("LQ", 3), ("LR", 3), ("LS", 2), ("LW", 2)]),
    ("luxembourg", "german", 0.0, [("LX", 2)]),
    ("lithuania", "slavic", 0.0, [("LY", 4)]),
    ("bulgaria", "slavic", 0.0, [("LZ", 13)]),
    ("uk", "english", 0.0, [("MA", 4), ("MB", 4), ("MC", 4), ("ML", 6), ("MN", 4),
                            ("MQ", 4), ("MS", 4), ("MT", 2), ("MY", 2)]),
    ("peru", "spanish", 0.0, [("OA", 4)]),
    ("lebanon", "arabic", 0.0, [("OD", 4)]),
    ("finland", "finnish", 0.0, [("OJ", 5)]),
    ("czechoslovakia", "slavic", 0.0, [("OL", 4)]),
    ("belgium", "dutch", 0.0, [("ON", 6), ("OO", 2), ("OP", 2), ("OT", 1)]),
    ("denmark", "danish", 0.0, [("OU", 3), ("OW", 3), ("OX", 5), ("OY", 5), ("OZ", 5)]),
    ("cyprus", "greek", 0.9, [("P3", 10)]),
    ("dprk", "korean", 0.0, [("P5", 3)]),
    ("netherlands", "dutch", 0.0, [("PC", 8), ("PD", 6), ("PE", 6), ("PF", 4), ("PG", 4),
                                   ("PH", 4), ("PI", 2)]),
    ("indonesia", "malay", 0.0, [("PK", 3), ("PL", 2), ("PM", 2), ("PN", 2)]),
    ("brazil", "portuguese", 0.0, [("PP", 7), ("PQ", 2), ("PR", 2), ("PS", 2), ("PT", 2),
                                   ("PU", 2)]),
    ("bangladesh", "indian", 0.0, [("S2", 3)]),
    ("sweden", "swedish", 0.0, [("SD", 3), ("SE", 3), ("SF", 3), ("SG", 2), ("SH", 2),
                                ("SI", 2), ("SJ", 2), ("SK", 2), ("SL", 1), ("SM", 1)]),
    ("poland", "polish", 0.0, [("SP", 34), ("SQ", 25), ("SR", 10)]),
    ("egypt", "arabic", 0.0, [("SS", 3), ("SU", 2)]),
    ("greece", "greek", 0.0, [("SV", 24), ("SW", 12), ("SX", 12), ("SY", 12), ("SZ", 12)]),
    ("turkey", "turkish", 0.0, [("TC", 31)]),
    ("iceland", "icelandic", 0.0, [("TF", 6)]),
    ("ussr", "russian", 0.0, [("UA", 14), ("UB", 8), ("UC", 8), ("UD", 6), ("UE", 6),
                              ("UF", 8), ("UG", 6), ("UH", 10), ("UI", 8), ("UJ", 8),
                              ("UK", 6), ("UL", 8), ("UM", 4), ("UN", 4), ("UO", 6),
                              ("UP", 4), ("UQ", 5)]),
    ("ussr", "russian", 0.0, [("UR", 4), ("US", 3), ("UT", 3), ("UU", 3), ("UV", 2),
                              ("UW", 2), ("UZ", 2)]),
    ("marshall", "mixed", 1.0, [("V7", 6)]),
    ("australia", "english", 0.0, [("VJ", 4), ("VK", 2), ("VL", 3)]),
    ("hongkong", "mixed", 0.0, [("VR", 14)]),
    ("india", "indian", 0.0, [("VV", 8), ("VW", 19)]),
    ("usa", "american", 0.0, [("WA", 6), ("WB", 2), ("WC", 3), ("WD", 2), ("WE", 3),
                              ("WF", 2), ("WH", 4), ("WJ", 2), ("WK", 2), ("WL", 5),
                              ("WM", 2), ("WO", 2), ("WS", 2), ("WT", 2), ("WZ", 2)]),
    ("mexico", "spanish", 0.0, [("XC", 4)]),
    ("vietnam", "vietnamese", 0.0, [("XV", 5)]),
    ("indonesia", "malay", 0.0, [("YB", 4), ("YC", 3)]),
    ("syria", "arabic", 0.0, [("YK", 2)]),
    ("romania", "romanian", 0.0, [("YQ", 5), ("YR", 4)]),
    ("yugoslavia", "slavic", 0.0, [("YT", 5), ("YU", 7)]),
    ("venezuela", "spanish", 0.0, [("YV", 3), ("YY", 2)]),
    ("albania", "slavic", 0.0, [("ZA", 2)]),
    ("newzealand", "english", 0.0, [("ZK", 4), ("ZL", 1), ("ZM", 1)]),
    ("southafrica", "english", 0.0, [("ZS", 4), ("ZT", 1), ("ZU", 1)]),
]

# The windows that the ship pickers address: (prefix, rows).
WINDOWS = [
    ("5A", 6), ("7T", 6), ("9M", 6), ("9W", 3), ("AQ", 4), ("CB", 7), ("CL", 16),
    ("DA", 80), ("DU", 20), ("EA", 22), ("EP", 3), ("FN", 60), ("GB", 172),
    ("HC", 5), ("HK", 3), ("HL", 2), ("6K", 6), ("HM", 5), ("P5", 3), ("HS", 5),
    ("HZ", 3), ("IB", 32), ("JA", 92), ("KA", 114), ("WA", 41), ("LA", 39),
    ("LO", 13), ("LY", 4), ("LZ", 13), ("OJ", 5), ("ON", 11), ("OU", 21),
    ("PC", 34), ("PL", 2), ("YB", 7), ("PP", 17), ("SD", 21), ("SP", 69),
    ("SS", 5), ("SV", 72), ("TC", 31), ("TF", 6), ("UA", 119), ("UR", 19),
    ("VJ", 9), ("AT", 12), ("VV", 27), ("XC", 4), ("XV", 5), ("BA", 31),
    ("HN", 2), ("YQ", 9), ("YT", 12), ("YV", 5), ("ZA", 2), ("ZK", 6),
    ("ZS", 6), ("OL", 4), ("HK", 3), ("LZ", 13), ("5A", 6),
]

# Ship-type lists: (name, rows, filled rows, preferred nations or None).
TYPE_LISTS = [
    ("vsl_type_motorcargo", 190, 190, None),
    ("vsl_type_ore", 92, 92, None),
    ("vsl_type_motortanker", 51, 51, None),
    ("vsl_type_steamcargo", 16, 16, None),
    ("vsl_type_cc", 9, 9, None),
    ("vsl_type_refrigatedcargo", 16, 16, None),
    ("vsl_type_steamtanker", 25, 24, None),
    ("vsl_type_motorpassanger", 13, 13, None),
    ("vsl_type_steampassanger", 18, 18, None),
    ("vsl_type_trawler", 23, 23, {"ussr", "japan", "poland", "norway", "spain",
                                  "iceland", "korea", "uk", "denmark"}),
]

# --- name styles ------------------------------------------------------------
# Each style builds names from a few word lists and from invented place names
# made of syllables.

W = {
    "en_adj": "NORTHERN SOUTHERN EASTERN WESTERN GOLDEN SILVER ATLANTIC PACIFIC "
              "ROYAL BRAVE STEADY SWIFT GALLANT LOYAL BRIGHT GREY BLUE CRIMSON "
              "CORAL OCEAN POLAR TROPIC HIGHLAND ISLAND COASTAL LONE".split(),
    "en_noun": "STAR TRADER VENTURE PIONEER SPIRIT ENDEAVOUR CRUSADER MARINER "
               "NAVIGATOR RANGER PROSPECT HARVEST EMPRESS MONARCH HERALD COURIER "
               "VOYAGER PILGRIM SENTINEL BEACON CREST GLORY MERCHANT DAWN TIDE "
               "CHIEFTAIN ENTERPRISE FORTUNE HOPE PRIDE".split(),
    "en_pre": "BRAN HOL ASH KEN MOR LAN DUN GLEN CAR STAN WEN FEL TOR BRID "
              "ELM OAK THORN RAVEN HAWK SAND STONE".split(),
    "en_suf": "WICK MERE DALE TON WORTH FORD HAM PORT STOKE SHIRE LEY COMBE "
              "MOUTH BURY HAVEN".split(),
    "de_pfx": "NORD SUED OST WEST HANSA ELB WESER HOLSTEN FRIES SEE STROM "
              "KLIPPEN STERN MOEWEN WAL DUENEN LOTSEN".split(),
    "de_sfx": "STERN FELS LAND WIND MEER TOR BURG HAFEN KOGGE FALKE LICHT "
              "WARTE SAND STEIN BRISE".split(),
    "de_syl": "HOL TEN BUR GEN WER DEN STEIN BACH FEL MAR LIN RODE HAUS WIK "
              "LOH KIRCH TRA".split(),
    "no_syl": "BERG TIND HAV STRAND NES VIK FJELL SOL LYS DAL ROS TRO MO SKOG "
              "HEI ODD BRA".split(),
    "no_sfx": "FJORD VIK NES HAVN SUND FOSS TIND".split(),
    "sv_sfx": "BORG HOLM VIKEN SUND STAD NAS".split(),
    "da_sfx": "HOLM BORG SKOV LUND STRAND GAARD".split(),
    "nl_syl": "ZEE HOOG WAL STER BROEK VEEN KAMP DAM LAND MEER HOLT GOUW".split(),
    "nl_sfx": "DIJK BORG GRACHT KERK STROOM BURCHT".split(),
    "fi_syl": "SAA RI LAH TI AAL TO MEI RA KUU SI VEN LA NII".split(),
    "fr_word": "ETOILE MISTRAL ALIZE AURORE OCEANE FREGATE CORMORAN ALBATROS "
               "GOELAND MOUETTE CORSAIRE PROVENCE ARMOR SAINTONGE".split(),
    "fr_syl": "MAR VIL LON BEAU CHAM PONT RO SAC LAN TER MONT BEL VAU RIC".split(),
    "it_word": "STELLA AURORA ALBA VELA ONDA LUCE MARINA SPERANZA FORTUNA "
               "CORALLO DELFINO GABBIANO LEVANTE PONENTE".split(),
    "it_syl": "SAN TA RO MAR LIA VEL GIO RI NA CAR BO LUN TE".split(),
    "es_word": "ESTRELLA AURORA BRISA MAREA OLA PALOMA GAVIOTA SOL LUNA ALBA "
               "SIERRA COSTA RIBERA".split(),
    "es_syl": "SAN TA RO MAR VAL VER DE LO NA CAR BO AL ME RIA".split(),
    "pt_word": "ESTRELA AURORA BRISA MARE ONDA GAIVOTA SOL LUA ALVORADA "
               "SERRA COSTA RIBEIRA".split(),
    "gr_word": "ELPIS ASTERI THALASSA AVRA GALINI ERMIS NEFELI KYMA PELAGOS "
               "AIGLI NIKI AKTI IRINI OREA ANEMOS".split(),
    "gr_syl": "KA LI MA NO SI RA THE O PE TRA NI KO LA VRA".split(),
    "ru_adj": "SEVERNYY VOSTOCHNYY ZAPADNYY YUZHNYY POLYARNYY MORSKOY TIKHIY "
              "BELYY ZOLOTOY SINIY YANTARNYY STEPNOY".split(),
    "ru_noun": "VETER BEREG MAYAK PORT ZALIV OKEAN MYS PROLIV LES GORIZONT "
               "PUT OSTROV PARUS".split(),
    "ru_word": "SIBIR TAYGA ARKTIKA ANGARA KAMA ONEGA LADOGA PECHORA DVINA "
               "KUBAN ALTAY TUNDRA".split(),
    "sl_syl": "VAR NA BO RO SLA VI MI LE GRA DO PRI MOR RA KO".split(),
    "pl_word": "ZIEMIA ZATOKA MORZE BURSZTYN ZAGLE FALA ORZEL".split(),
    "ro_syl": "MA RE CA LA TI BRA DU NA VO LE SI".split(),
    "jp_syl": "KAI YO SHIN TOKU FUKU EI KO TAI HO SEI MEI WA KYO RYU ZUI".split(),
    "cn_w1": "HONG JIN HAI FENG YU SHAN DA MING HUA CHANG TIAN QING".split(),
    "cn_w2": "HAI SHAN HE JIANG XING MEN CHENG FENG YUN LIN".split(),
    "ko_syl": "HAN DONG SAM KUM NAM YANG SEO CHUN PUSAN WOO".split(),
    "ar_word": "NASR AMAL BADR NOOR FAJR HILAL SALAM KHALIJ BAHR SAFA ZAHRA".split(),
    "tr_word": "DENIZ YILDIZ GUNES AY ULKU BARIS KARTAL MARMARA EGE TOROS".split(),
    "in_word": "JALA SAGAR VIJAY PRABHA DEEP GANGA KIRAN".split(),
    "ma_word": "BINTANG SAMUDRA MUTIARA CAHAYA BAHTERA PELANGI NUSA".split(),
    "fa_word": "SETAREH DARYA NOOR KHORSHID ABI".split(),
    "he_word": "YAM GALIM OFEK SHACHAR TAMAR KINNERET".split(),
    "th_word": "THAI SIAM CHAO RATANA SUKHA".split(),
    "vn_word": "SONG BIEN HAI MAI HONG".split(),
    "ic_word": "FOSS JOKULL HEKLA SNAEFELL DETTI".split(),
    "ph_word": "MARIA ISLA LUZON VISAYAS MINDORO".split(),
    "roman": "II III IV V VI VII VIII IX X".split(),
}


def place(r, syl, n=(2, 3)):
    """An invented place name: distinct syllables of one style."""
    if syl == "en_syl":
        return r.choice(W["en_pre"]) + r.choice(W["en_suf"])
    k = r.randint(*n)
    return "".join(r.sample(W[syl], k))


def make_name(r, style):
    c = r.random()
    if style in ("english", "american"):
        if c < 0.4:
            return f"{r.choice(W['en_adj'])} {r.choice(W['en_noun'])}"
        if c < 0.65:
            return f"{place(r, 'en_syl')} {r.choice(W['en_noun'])}"
        if c < 0.8:
            return f"CAPE {place(r, 'en_syl')}"
        return f"{place(r, 'en_syl')}"
    if style == "mixed":
        pick = r.choice(["english", "greek", "english", "italian"])
        return make_name(r, pick)
    if style == "german":
        if c < 0.6:
            return r.choice(W["de_pfx"]) + r.choice(W["de_sfx"])
        return place(r, "de_syl")
    if style == "norwegian":
        return place(r, "no_syl", (1, 2)) + r.choice(W["no_sfx"])
    if style == "swedish":
        return place(r, "no_syl", (1, 2)) + r.choice(W["sv_sfx"])
    if style == "danish":
        return place(r, "no_syl", (1, 2)) + r.choice(W["da_sfx"])
    if style == "icelandic":
        return r.choice(W["ic_word"]) + r.choice(["FOSS", "VIK", "NES", "FELL"])
    if style == "finnish":
        return place(r, "fi_syl", (3, 4))
    if style == "dutch":
        return place(r, "nl_syl", (1, 2)) + r.choice(W["nl_sfx"])
    if style == "french":
        if c < 0.4:
            return f"VILLE DE {place(r, 'fr_syl')}"
        if c < 0.6:
            return f"CAP {place(r, 'fr_syl')}"
        return r.choice(W["fr_word"]) if c < 0.8 else f"{r.choice(W['fr_word'])} {r.choice(W['roman'])}"
    if style == "italian":
        if c < 0.5:
            return f"{r.choice(W['it_word'])} {place(r, 'it_syl')}"
        return place(r, "it_syl", (3, 4))
    if style in ("spanish", "philippine"):
        if style == "philippine" and c < 0.4:
            return f"{r.choice(W['ph_word'])} {place(r, 'es_syl')}"
        if c < 0.3:
            return f"CABO {place(r, 'es_syl')}"
        if c < 0.55:
            return f"PUNTA {place(r, 'es_syl')}"
        return f"{r.choice(W['es_word'])} DEL {place(r, 'es_syl', (2, 2))}"
    if style == "portuguese":
        if c < 0.5:
            return f"{r.choice(W['pt_word'])} {place(r, 'es_syl')}"
        return f"CABO {place(r, 'es_syl')}"
    if style == "greek":
        if c < 0.35:
            return f"{r.choice(W['gr_word'])} {r.choice(W['roman'])}"
        if c < 0.6:
            return f"NISSOS {place(r, 'gr_syl')}"
        return f"{r.choice(W['gr_word'])} {place(r, 'gr_syl')}"
    if style == "russian":
        if c < 0.55:
            return f"{r.choice(W['ru_adj'])} {r.choice(W['ru_noun'])}"
        if c < 0.75:
            return r.choice(W["ru_word"])
        return place(r, "sl_syl", (3, 4)) + "SK"
    if style == "slavic":
        return place(r, "sl_syl", (3, 4))
    if style == "polish":
        if c < 0.5:
            return f"{r.choice(W['pl_word'])} {place(r, 'sl_syl')}SKA"
        return place(r, "sl_syl", (3, 4))
    if style == "romanian":
        return place(r, "ro_syl", (3, 4))
    if style == "japanese":
        m = f"{place(r, 'jp_syl', (2, 2))} MARU"
        return m if c < 0.8 else m + f" NO {r.randint(2, 18)}"
    if style == "chinese":
        return f"{r.choice(W['cn_w1'])} {r.choice(W['cn_w2'])}" + ("" if c < 0.6 else f" {r.randint(1, 30)}")
    if style == "korean":
        return f"{r.choice(W['ko_syl'])}{r.choice(W['ko_syl'])} {r.choice(['STAR', 'PIONEER', 'HO', 'GLORY'])}"
    if style == "arabic":
        return f"AL {r.choice(W['ar_word'])}" + ("" if c < 0.6 else f" {r.choice(W['roman'])}")
    if style == "turkish":
        return f"{r.choice(W['tr_word'])} {r.choice(W['tr_word'])}" if c < 0.6 else r.choice(W["tr_word"]) + " " + r.choice(W["roman"])
    if style == "indian":
        return r.choice(W["in_word"]) + place(r, "gr_syl", (1, 2))
    if style == "malay":
        return f"{r.choice(W['ma_word'])} {place(r, 'it_syl', (2, 2))}"
    if style == "persian":
        return f"IRAN {r.choice(W['fa_word'])}"
    if style == "hebrew":
        return f"{r.choice(W['he_word'])} {r.choice(W['roman'])}" if c < 0.5 else r.choice(W["he_word"])
    if style == "thai":
        return f"{r.choice(W['th_word'])} {place(r, 'it_syl', (2, 2))}"
    if style == "vietnamese":
        return f"{r.choice(W['vn_word'])} {r.choice(W['vn_word'])} {r.randint(1, 20)}"
    raise ValueError(style)


LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def make_calls(r):
    """Returns [(call, nation, style)] in byte order."""
    required = {}
    for call in REQUIRED + [FIXED_FIRST[0], FIXED_LAST]:
        required.setdefault(call[:2], []).append(call)
    taken = set()
    rows = []
    for nation, style, five, prefixes in FLEETS:
        for px, count in prefixes:
            calls = list(required.get(px, []))
            if len(calls) > count:
                raise SystemExit(f"{px}: more required calls than ships")
            while len(calls) < count:
                body = px + r.choice(LETTERS) + r.choice(LETTERS)
                if r.random() < five:
                    body += r.choice("23456789")
                if (body in taken or body in calls or body in ABSENT
                        or body < FIXED_FIRST[0] or body > FIXED_LAST):
                    continue
                calls.append(body)
            for call in calls:
                taken.add(call)
                rows.append((call, nation, style))
    rows.sort(key=lambda x: x[0].encode())
    return rows


def check(rows):
    calls = [c for c, _, _ in rows]
    assert len(rows) == ROWS, len(rows)
    assert calls[0] == FIXED_FIRST[0] and calls[-1] == FIXED_LAST
    assert len(set(calls)) == ROWS
    assert not ABSENT & set(calls)
    assert not any(c[:2] in ABSENT_PREFIXES for c in calls)
    assert all(c in calls for c in REQUIRED)
    for px, n in WINDOWS:
        f = next(i for i, c in enumerate(calls) if c.startswith(px))
        assert f + n <= ROWS, px
        nations = {rows[i][1] for i in range(f, f + n)}
        assert nations == {rows[f][1]}, (px, n, nations)
    four = sum(len(c) == 4 for c in calls)
    assert 0.80 * ROWS < four < 0.90 * ROWS, four


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


HEADER = "// Generated by tools/maritime/make_vessels.py; do not edit.\n"


def write(path, text):
    with open(os.path.join(OUT, path), "w", newline="\n") as f:
        f.write(text)


def vessel_table(rows, names):
    out = [HEADER, '#include "stations/maritime/vessels.h"\n\n']
    out.append("const char vsl[VSL_ROWS][6] = {\n")
    for i in range(0, ROWS, 10):
        chunk = ", ".join(cstr(c) for c, _, _ in rows[i:i + 10])
        out.append(f"    {chunk},  // {i}\n")
    out.append("};\n\nconst char qra[VSL_ROWS + 1][25] = {\n")
    for i, (c, nation, _) in enumerate(rows):
        out.append(f"    {cstr(names[i])},  // {i} {c} {nation}\n")
    out.append('    "",\n};\n')
    write("vessel_table.cpp", "".join(out))


def type_lists(r, rows):
    out = [HEADER, '#include "stations/maritime/vessels.h"\n']
    free = [i for i in range(ROWS)]
    r.shuffle(free)
    used = set()
    # A few British ships stay in no list, so that they carry no type prefix.
    for i, (c, _, _) in enumerate(rows):
        if c in ("GBTT",):
            used.add(i)
    for name, size, filled, nations in TYPE_LISTS:
        pool = [i for i in free if i not in used
                and (nations is None or rows[i][1] in nations)]
        pick = sorted(pool[:filled])
        used.update(pick)
        out.append(f"\nconst char {name}[{size}][6] = {{\n")
        for k in range(0, filled, 10):
            chunk = ", ".join(cstr(rows[i][0]) for i in pick[k:k + 10])
            out.append(f"    {chunk},\n")
        if size > filled:
            out.append('    "",\n')
        out.append("};\n")
    write("ship_types.cpp", "".join(out))


# Soviet ships: names in Latin letters with the national letters keyed by the
# signs that the Morse table gives them: # SH, $ CH, @ YU, ! YA, \ E (reversed),
# V ZH, W V, J short I, Y hard Y, X soft sign, C TS, Q SHCH, H KH.
RUS_ADJ = ["SEWERNYJ", "WOSTO$NYJ", "ZAPADNYJ", "@VNYJ", "POL!RNYJ", "MORSKOJ",
           "TIHIJ", "BELYJ", "ZOLOTOJ", "SINIJ", "!NTARNYJ", "STEPNOJ", "DALXNIJ",
           "SWETLYJ"]
RUS_NOUN = ["WETER", "BEREG", "MA!K", "PORT", "ZALIW", "OKEAN", "MYS", "PROLIW",
            "LES", "GORIZONT", "PUTX", "OSTROW", "PARUS"]
RUS_WORD = ["SIBIRX", "TAJGA", "ARKTIKA", "ANGARA", "KAMA", "ONEGA", "LADOGA",
            "PE$ORA", "DWINA", "KUBANX", "ALTAJ", "TUNDRA", "\\KSPRESS", "UGOLX",
            "#TORM", "$AJKA", "VURAWLX", "@NOSTX", "QIT", "ZAR!", "SO$I", "HIBINY",
            "KOLYMA", "INDIGIRKA", "SELENGA", "ZAPOL!RXE", "ZWEZDA", "ISKRA",
            "NADEVDA", "DRUVBA", "WOLNA", "PRIBOJ", "METELX", "PURGA", "BURAN",
            "SAHALIN", "KAM$ATKA", "$UKOTKA", "TAJMYR", "!MAL"]
RUS_TOWN_SYL = ["WOL", "GO", "ROD", "NO", "WA", "KRAS", "LES", "BOR", "SKO", "MIR",
                "GRAD", "!R", "ZA", "RE$"]


def soviet(r):
    calls = ["EMRN", "ENUO", "EOEM", "EOIA"]
    mid = set()
    while len(mid) < 115:
        px = r.choice(["EO", "ER", "ES", "EW", "UA", "UB", "UC", "UF", "UH", "UI",
                       "UJ", "UK", "UL", "UP", "UQ", "UR"])
        c = px + r.choice(LETTERS) + r.choice(LETTERS)
        if "EOIA" < c < "URCM":
            mid.add(c)
    last = set()
    while len(last) < 15:
        c = r.choice(["UR", "US", "UT", "UU", "UW", "UY", "UZ"]) + r.choice(LETTERS) + r.choice(LETTERS)
        if "URCM" < c < "UZYL":
            last.add(c)
    calls += sorted(mid) + ["URCM"] + sorted(last) + ["UZYL"]
    assert len(calls) == RUS_VSL_ROWS and calls == sorted(calls)
    assert len(set(calls)) == RUS_VSL_ROWS
    names = []
    seen = set()
    while len(names) < 137:
        c = r.random()
        if len(names) == 1:
            n = "MAR#AL GRE$KO"
        elif c < 0.45:
            n = f"{r.choice(RUS_ADJ)} {r.choice(RUS_NOUN)}"
        elif c < 0.75:
            n = r.choice(RUS_WORD)
        else:
            n = "".join(r.choice(RUS_TOWN_SYL) for _ in range(r.randint(2, 3))) + "SK"
        if n in seen or len(n) > 19:
            continue
        seen.add(n)
        names.append(n)
    out = [HEADER, '#include "stations/maritime/vessels.h"\n\n']
    out.append("const char rus_vsl_cs[140][5] = {\n")
    for i in range(0, RUS_VSL_ROWS, 10):
        out.append("    " + ", ".join(cstr(c) for c in calls[i:i + 10]) + f",  // {i}\n")
    out.append("};\n\nconst char rus_vsl_qra[137][20] = {\n")
    for i, n in enumerate(names):
        tag = calls[i] if i < RUS_VSL_ROWS else "(no call)"
        out.append(f"    {cstr(n)},  // {i} {tag}\n")
    out.append("};\n")
    write("soviet_ships.cpp", "".join(out))
    return calls


OLD_PFX = ["K", "W", "G", "M", "D", "F", "N", "O", "P", "S"]
OLD_NAMES_1 = ["CITY OF", "PRINCESS OF", "QUEEN OF", "STAR OF", "PRIDE OF"]
OLD_WORDS = ["CALEDONIAN", "ARCADIAN", "IBERIAN", "NUMIDIAN", "LUSITANIAN",
             "HESPERIAN", "BOREALIS", "AUSTRALIS", "ORIENTAL", "OCCIDENTAL",
             "CONTINENTAL", "COLUMBIAN", "MERIDIAN", "AEOLIAN", "ATHENIAN",
             "CORINTHIAN", "DORIAN", "IONIAN", "LYDIAN", "PHRYGIAN", "TYRIAN"]


def historic(r, modern):
    calls = ["BDZZ"]
    while len(calls) < OLD_VSL_ROWS:
        c = r.choice(OLD_PFX) + "".join(r.choice(LETTERS) for _ in range(3))
        if c not in calls and c not in modern:
            calls.append(c)
    names = []
    while len(names) < OLD_VSL_ROWS:
        c = r.random()
        if c < 0.35:
            n = f"{r.choice(OLD_NAMES_1)} {place(r, 'en_syl')}"
        elif c < 0.7:
            n = r.choice(OLD_WORDS)
            n = n if n not in names else f"{n} {r.choice(W['roman'])}"
        else:
            n = f"{r.choice(W['de_pfx'])}{r.choice(W['de_sfx'])}"
        if n not in names and len(n) <= 23:
            names.append(n)
    out = [HEADER, '#include "stations/maritime/vessels.h"\n\n']
    out.append("const char old_vsl[OLD_VSL_ROWS][5] = {\n")
    for i in range(0, OLD_VSL_ROWS, 10):
        out.append("    " + ", ".join(cstr(c) for c in calls[i:i + 10]) + f",  // {i}\n")
    out.append("};\n\nconst char old_qra[OLD_VSL_ROWS][24] = {\n")
    for i, n in enumerate(names):
        out.append(f"    {cstr(n)},  // {i} {calls[i]}\n")
    out.append("};\n\nconst char old_coast[4][16] = {\"SAB\", \"KPH\", \"VCS\", \"WCC\"};\n")
    write("historic_ships.cpp", "".join(out))


def main():
    r = random.Random(SEED)
    rows = make_calls(r)
    check(rows)
    names, seen = [], set()
    for i, (c, _, style) in enumerate(rows):
        if i == 0:
            n = FIXED_FIRST[1]
        else:
            for k in range(400):
                n = make_name(r, style).strip()
                if k >= 200:  # a small style runs out: sister ships
                    n = f"{n} {r.choice(W['roman'])}"
                if n not in seen and len(n) <= 24:
                    break
            else:
                raise SystemExit(f"no name for {c}")
        seen.add(n)
        names.append(n)
    vessel_table(rows, names)
    type_lists(r, rows)
    rus = soviet(r)
    historic(r, set(c for c, _, _ in rows) | set(rus))
    return 0


if __name__ == "__main__":
    sys.exit(main())
