#!/usr/bin/env python3
"""Writes the amateur station tables of stations/services/:

  amateur_tables.cpp     amateur / amateur_op / amateur_qth: 592 stations
  amateur_dx_tables.cpp  dx, contest, amateur_qrp, spe_evnt / spe_qsl,
                         spk_cs / spk_wj

Every call is invented in the prefix block of its country; names are first
names only and places are real towns.  The output depends only on SEED: run
`python3 tools/amateur/make_amateur.py` from the top of the tree and commit
the two files it writes.

The countries below are the reviewable source: each has a name style, its
towns (by call area where the call-area digit names a region) and its call
blocks with the number of stations under each.  The quotas of the QSO
script are checked before anything is written.
"""

import os
import random
import re
import sys

SEED = 5920
ROWS = 592
DRAWN = 591          # rows 0..590 can be drawn
COMPLETE = 451       # rows of 0..590 with a name and a place
NAME_ONLY = 6        # 457 names in all
PLACE_ONLY = 5       # 456 places in all
SLASHED = 16
# Complete rows whose call begins with these letters.
QUOTAS = {"D": 61, "F": 15, "SP": 11, "SM": 10}
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                   "stations", "services")

NAMES = {
    "german": "HANS KLAUS JUERGEN WOLFGANG PETER GUENTER DIETER HORST MANFRED UWE "
              "HELMUT WERNER KARL HEINZ FRANK BERND RAINER JOACHIM ULRICH GERHARD "
              "WALTER FRITZ STEFAN MICHAEL THOMAS JOERG NORBERT ROLF REINHARD VOLKER "
              "ERICH KURT HERBERT OTTO BERNHARD ANDREAS MARTIN RALF DIRK HARALD "
              "ECKHARD ARNO GERD WILLI LOTHAR ALFRED EGON HARTMUT",
    "french": "JEAN PIERRE MICHEL ANDRE JACQUES BERNARD ALAIN GERARD CLAUDE PHILIPPE "
              "FRANCOIS DANIEL PATRICK CHRISTIAN ROGER MARCEL YVES GEORGES LUCIEN HENRI",
    "polish": "JAN ANDRZEJ PIOTR KRZYSZTOF STANISLAW TOMASZ PAWEL JOZEF MAREK MICHAL "
              "ZBIGNIEW JERZY TADEUSZ ADAM RYSZARD WOJCIECH HENRYK KAZIMIERZ LESZEK "
              "BOGDAN WIESLAW JACEK ROMAN JANUSZ",
    "swedish": "LARS ANDERS JAN PER KARL GORAN BENGT LENNART STIG OLOF NILS ERIK BO "
               "SVEN HANS ULF KJELL INGVAR ROLF TORSTEN",
    "english": "JOHN DAVID PETER BRIAN MIKE TONY ALAN IAN GEOFF KEITH COLIN DEREK "
               "ROGER NIGEL TREVOR BOB JIM RAY DES FRANK MALCOLM GRAHAM STEVE PAUL CHRIS",
    "american": "BOB BILL JIM JOHN DON DICK CHUCK TOM JACK ED GEORGE HANK FRANK DAVE "
                "MIKE RON GARY LARRY STEVE AL ART JERRY WALT RUSS KEN DOUG HARRY PHIL "
                "CARL LEE",
    "japanese": "TAKESHI HIROSHI KENJI YOSHIO TADASHI AKIRA MINORU MAKOTO ISAMU SHIGERU "
                "KAZUO OSAMU TORU HIDEO MASAO NOBORU SATOSHI KIYOSHI",
    "russian": "IVAN SERGEY VLADIMIR NIKOLAY ALEKSANDR VIKTOR YURI ANATOLY BORIS OLEG "
               "IGOR VALERY GENNADY MIKHAIL PAVEL ANDREY VITALY DMITRY EVGENY LEONID",
    "ukrainian": "TARAS BOGDAN PETRO MYKOLA IVAN SERGEY VOLODYMYR YURI OLEG ANATOLY",
    "baltic": "ALGIS JONAS VYTAUTAS ROMAS ANTANAS JANIS ANDRIS ULDIS VALDIS TOOMAS "
              "JAAN ANTS PEETER",
    "czech": "JAN JIRI JOSEF PAVEL KAREL MILAN FRANTISEK VACLAV LADISLAV MIROSLAV "
             "ZDENEK JAROSLAV STANISLAV VLADIMIR OTAKAR",
    "hungarian": "LASZLO ISTVAN JOZSEF JANOS ZOLTAN SANDOR GABOR FERENC ATTILA TIBOR "
                 "GYULA IMRE",
    "romanian": "ION GHEORGHE VASILE MIHAI NICOLAE DUMITRU ADRIAN DAN ALEXANDRU",
    "bulgarian": "IVAN GEORGI DIMITAR NIKOLAI PETAR STOYAN TODOR ANGEL HRISTO VASIL",
    "yugoslav": "DRAGAN MILAN ZORAN BRANKO GORAN JOSIP IVICA JANEZ MARKO BOJAN "
                "STJEPAN ZLATKO",
    "italian": "GIUSEPPE GIOVANNI MARIO LUIGI FRANCO ANTONIO PAOLO CARLO ROBERTO "
               "SERGIO GIANNI BRUNO ALDO ENZO FABIO RENATO",
    "spanish": "JOSE ANTONIO MANUEL JUAN FRANCISCO LUIS CARLOS JAVIER MIGUEL PEDRO "
               "RAMON ANGEL PACO JORGE",
    "latin": "JOSE CARLOS JUAN LUIS RAUL ALBERTO OSVALDO HECTOR JORGE MIGUEL PEDRO",
    "portuguese": "JOAO ANTONIO MANUEL JOSE CARLOS PAULO RUI LUIS FERNANDO JORGE",
    "brazilian": "JOAO JOSE CARLOS PAULO ANTONIO MARCOS LUIZ SERGIO ROBERTO EDSON",
    "dutch": "JAN PIET KEES HENK WIM GERRIT JOOP HANS BEN TON ROB FRANS KLAAS",
    "belgian": "JEAN LUC MARC ANDRE WILLY JOZEF ROGER GUY DIRK PATRICK",
    "danish": "JENS POUL NIELS SOREN OLE KNUD BENT HANS ERIK JORGEN",
    "norwegian": "OLE KNUT BJORN ARNE TOR PER EINAR JOHAN SVEIN ODD",
    "finnish": "PEKKA MATTI JUHANI KARI MARKKU TIMO JORMA HEIKKI SEPPO JUHA ESA",
    "greek": "GEORGE NIKOS YANNIS KOSTAS DIMITRIS VASSILIS PANOS SPIROS",
    "turkish": "MEHMET AHMET MUSTAFA ALI HASAN OSMAN KEMAL ERDAL",
    "chinese": "WEI MING JIAN HUA GANG",
    "korean": "YOUNG SUNG JIN MIN",
    "hebrew": "DAVID MOSHE YOSSI AVI DAN EHUD",
    "indian": "RAJ RAVI SURESH ANIL VIJAY",
    "malay": "BOON KIAN HOCK",
    "swiss": "HANS PETER URS BEAT MARKUS FRITZ WALTER RENE",
}
NAMES = {k: v.split() for k, v in NAMES.items()}

# (country, name style, towns, [(prefix, digits, stations), ...]).  Towns are a
# list, or a dict from call-area digit to a list.
COUNTRIES = [
    ("west germany", "german",
     "HAMBURG BREMEN HANNOVER KIEL LUEBECK MUENCHEN NUERNBERG AUGSBURG STUTTGART "
     "KARLSRUHE FREIBURG FRANKFURT WIESBADEN MAINZ KOELN BONN DUESSELDORF ESSEN "
     "DORTMUND BOCHUM MUENSTER BIELEFELD KASSEL GOETTINGEN BRAUNSCHWEIG OSNABRUECK "
     "OLDENBURG AACHEN TRIER SAARBRUECKEN HEIDELBERG MANNHEIM ULM REGENSBURG PASSAU "
     "WUERZBURG BAMBERG BAYREUTH KONSTANZ FLENSBURG WOLFSBURG CELLE LUENEBURG "
     "WILHELMSHAVEN EMDEN PADERBORN SIEGEN KOBLENZ DARMSTADT PFORZHEIM",
     [("DL", "123456789", 30), ("DK", "0123456789", 12), ("DJ", "0123456789", 9),
      ("DF", "123456789", 8), ("DG", "1234", 4), ("DH", "12345678", 3),
      ("DB", "123456789", 2), ("DC", "123456789", 2)]),
    ("france", "french",
     "PARIS LYON MARSEILLE TOULOUSE BORDEAUX NANTES RENNES BREST LILLE STRASBOURG "
     "NANCY METZ DIJON GRENOBLE NICE MONTPELLIER LIMOGES TOURS ORLEANS ROUEN "
     "CAEN AMIENS REIMS PERPIGNAN BAYONNE PAU ANNECY BESANCON",
     [("F", "23568", 18)]),
    ("poland", "polish",
     {"1": ["SZCZECIN", "KOSZALIN", "SLUPSK", "KOLOBRZEG"],
      "2": ["GDANSK", "GDYNIA", "BYDGOSZCZ", "TORUN", "ELBLAG"],
      "3": ["POZNAN", "ZIELONA GORA", "LESZNO", "KALISZ", "PILA"],
      "4": ["BIALYSTOK", "OLSZTYN", "SUWALKI", "LOMZA"],
      "5": ["WARSZAWA", "PLOCK", "SIEDLCE", "CIECHANOW"],
      "6": ["WROCLAW", "LEGNICA", "OPOLE", "WALBRZYCH", "JELENIA GORA"],
      "7": ["LODZ", "KIELCE", "RADOM", "PIOTRKOW TRYBUNALSKI"],
      "8": ["LUBLIN", "RZESZOW", "ZAMOSC", "PRZEMYSL", "CHELM"],
      "9": ["KRAKOW", "KATOWICE", "TARNOW", "NOWY SACZ", "BIELSKO BIALA",
            "CZESTOCHOWA", "GLIWICE"]},
     [("SP", "123456789", 14)]),
    ("sweden", "swedish",
     {"0": ["STOCKHOLM", "SOLNA", "SODERTALJE"], "1": ["VISBY"],
      "2": ["UMEA", "LULEA", "KIRUNA", "SKELLEFTEA"],
      "3": ["SUNDSVALL", "GAVLE", "OSTERSUND"], "4": ["OREBRO", "KARLSTAD", "FALUN"],
      "5": ["UPPSALA", "VASTERAS", "NORRKOPING", "LINKOPING", "ESKILSTUNA"],
      "6": ["GOTEBORG", "BORAS", "TROLLHATTAN", "HALMSTAD"],
      "7": ["MALMO", "LUND", "HELSINGBORG", "KALMAR", "KARLSKRONA", "VAXJO"]},
     [("SM", "01234567", 13), ("SK", "0567", 2)]),
    ("usa", "american",
     {"1": ["BOSTON", "HARTFORD", "PROVIDENCE", "PORTLAND MAINE", "WORCESTER"],
      "2": ["NEW YORK", "ALBANY", "BUFFALO", "ROCHESTER NY", "NEWARK", "TRENTON"],
      "3": ["PHILADELPHIA", "PITTSBURGH", "BALTIMORE", "HARRISBURG"],
      "4": ["ATLANTA", "MIAMI", "CHARLOTTE", "NASHVILLE", "RICHMOND", "TAMPA"],
      "5": ["DALLAS", "HOUSTON", "NEW ORLEANS", "OKLAHOMA CITY", "ALBUQUERQUE"],
      "6": ["LOS ANGELES", "SAN DIEGO", "SAN FRANCISCO", "SACRAMENTO", "FRESNO"],
      "7": ["SEATTLE", "PORTLAND OREGON", "PHOENIX", "SALT LAKE CITY", "BOISE", "RENO"],
      "8": ["DETROIT", "CLEVELAND", "COLUMBUS OHIO", "CHARLESTON WV"],
      "9": ["CHICAGO", "MILWAUKEE", "INDIANAPOLIS", "MADISON"],
      "0": ["DENVER", "MINNEAPOLIS", "ST LOUIS", "KANSAS CITY", "OMAHA", "DES MOINES"]},
     [("K", "0123456789", 28), ("W", "0123456789", 28), ("N", "0123456789", 10),
      ("KA", "0123456789", 5), ("KB", "0123456789", 3), ("WA", "0123456789", 4),
      ("WB", "0123456789", 4), ("AA", "0123456789", 2), ("AB", "0123456789", 1)]),
    ("canada", "american",
     {"1": ["HALIFAX", "MONCTON"], "2": ["MONTREAL", "QUEBEC"],
      "3": ["TORONTO", "OTTAWA", "HAMILTON"], "4": ["WINNIPEG"], "5": ["REGINA"],
      "6": ["CALGARY", "EDMONTON"], "7": ["VANCOUVER", "VICTORIA"]},
     [("VE", "1234567", 9)]),
    ("japan", "japanese",
     {"1": ["TOKYO", "YOKOHAMA", "CHIBA"], "2": ["NAGOYA", "SHIZUOKA"],
      "3": ["OSAKA", "KYOTO", "KOBE"], "4": ["HIROSHIMA", "OKAYAMA"],
      "5": ["MATSUYAMA", "TAKAMATSU"], "6": ["FUKUOKA", "KUMAMOTO", "KAGOSHIMA"],
      "7": ["SENDAI", "AOMORI"], "8": ["SAPPORO", "HAKODATE"],
      "9": ["KANAZAWA", "TOYAMA"], "0": ["NIIGATA", "NAGANO"]},
     [("JA", "0123456789", 16), ("JH", "0123456789", 4), ("JR", "0123456789", 3),
      ("JE", "0123456789", 2)]),
    ("china", "chinese", "BEIJING SHANGHAI GUANGZHOU", [("BY", "145", 2)]),
    ("taiwan", "chinese", "TAIPEI KAOHSIUNG", [("BV", "2", 2)]),
    ("australia", "english",
     {"2": ["SYDNEY", "NEWCASTLE"], "3": ["MELBOURNE", "GEELONG"], "4": ["BRISBANE"],
      "5": ["ADELAIDE"], "6": ["PERTH"], "7": ["HOBART"]},
     [("VK", "234567", 9)]),
    ("new zealand", "english", "AUCKLAND WELLINGTON CHRISTCHURCH DUNEDIN HAMILTON",
     [("ZL", "1234", 5)]),
    ("russia", "russian",
     {"1": ["LENINGRAD", "MURMANSK", "ARKHANGELSK", "VOLOGDA"],
      "3": ["MOSKVA", "TULA", "KALUGA", "YAROSLAVL", "KALININ", "VORONEZH"],
      "4": ["KAZAN", "KUYBYSHEV", "SARATOV", "VOLGOGRAD", "PENZA"],
      "6": ["ROSTOV NA DONU", "KRASNODAR", "SOCHI", "STAVROPOL"],
      "9": ["SVERDLOVSK", "CHELYABINSK", "PERM", "OMSK", "NOVOSIBIRSK", "TOMSK"],
      "0": ["KRASNOYARSK", "IRKUTSK", "KHABAROVSK", "VLADIVOSTOK", "YAKUTSK"]},
     [("UA", "1346", 26), ("UA", "9", 9), ("UA", "0", 5), ("RA", "36", 3)]),
    ("ukraine", "ukrainian", "KIEV KHARKOV ODESSA LVOV DNEPROPETROVSK ZAPOROZHYE POLTAVA",
     [("UB", "5", 8), ("UT", "5", 2), ("UY", "5", 2)]),
    ("byelorussia", "russian", "MINSK GOMEL VITEBSK GRODNO BREST", [("UC", "2", 4)]),
    ("lithuania", "baltic", "VILNIUS KAUNAS KLAIPEDA SIAULIAI", [("UP", "2", 3)]),
    ("latvia", "baltic", "RIGA DAUGAVPILS LIEPAJA", [("UQ", "2", 3)]),
    ("estonia", "baltic", "TALLINN TARTU PARNU", [("UR", "2", 3)]),
    ("kazakhstan", "russian", "ALMA ATA KARAGANDA", [("UL", "7", 2)]),
    ("georgia", "russian", "TBILISI KUTAISI", [("UF", "6", 1)]),
    ("czechoslovakia", "czech",
     {"1": ["PRAHA", "PLZEN", "CESKE BUDEJOVICE", "LIBEREC", "HRADEC KRALOVE"],
      "2": ["BRNO", "OSTRAVA", "OLOMOUC", "ZLIN"],
      "3": ["BRATISLAVA", "KOSICE", "ZILINA", "NITRA", "PRESOV"]},
     [("OK", "123", 20), ("OL", "123", 2)]),
    ("hungary", "hungarian", "BUDAPEST DEBRECEN SZEGED MISKOLC PECS GYOR SOPRON EGER",
     [("HA", "123456789", 11), ("HG", "5", 2)]),
    ("romania", "romanian", "BUCURESTI CLUJ IASI TIMISOARA CONSTANTA BRASOV PLOIESTI",
     [("YO", "2345689", 9)]),
    ("bulgaria", "bulgarian", "SOFIA PLOVDIV VARNA BURGAS RUSE STARA ZAGORA",
     [("LZ", "12", 9)]),
    ("yugoslavia", "yugoslav", "BEOGRAD ZAGREB LJUBLJANA SARAJEVO SKOPJE SPLIT NOVI SAD MARIBOR",
     [("YU", "1234567", 12)]),
    ("italy", "italian",
     "ROMA MILANO TORINO GENOVA BOLOGNA FIRENZE NAPOLI BARI PALERMO VENEZIA "
     "VERONA TRIESTE PADOVA PISA CAGLIARI",
     [("I", "12345678", 15), ("IK", "0123456", 8)]),
    ("spain", "spanish", "MADRID BARCELONA VALENCIA SEVILLA BILBAO ZARAGOZA MALAGA VIGO "
     "SALAMANCA VALLADOLID",
     [("EA", "12345789", 15)]),
    ("portugal", "portuguese", "LISBOA PORTO COIMBRA FARO BRAGA SETUBAL",
     [("CT", "1", 5)]),
    ("england", "english",
     "LONDON BIRMINGHAM MANCHESTER LIVERPOOL LEEDS SHEFFIELD BRISTOL NOTTINGHAM "
     "LEICESTER COVENTRY NORWICH PLYMOUTH SOUTHAMPTON BRIGHTON YORK CAMBRIDGE "
     "OXFORD READING EXETER IPSWICH",
     [("G", "034678", 24)]),
    ("scotland", "english", "EDINBURGH GLASGOW ABERDEEN DUNDEE INVERNESS",
     [("GM", "34", 4)]),
    ("wales", "english", "CARDIFF SWANSEA BANGOR WREXHAM", [("GW", "34", 3)]),
    ("northern ireland", "english", "BELFAST LONDONDERRY", [("GI", "34", 2)]),
    ("ireland", "english", "DUBLIN CORK LIMERICK GALWAY WATERFORD", [("EI", "2345789", 4)]),
    ("netherlands", "dutch", "AMSTERDAM ROTTERDAM DEN HAAG UTRECHT EINDHOVEN GRONINGEN "
     "TILBURG NIJMEGEN ARNHEM ENSCHEDE",
     [("PA", "0123", 14), ("PE", "1", 2)]),
    ("belgium", "belgian", "BRUXELLES ANTWERPEN GENT LIEGE BRUGGE NAMUR LEUVEN CHARLEROI",
     [("ON", "4567", 9)]),
    ("luxembourg", "german", "LUXEMBOURG ESCH SUR ALZETTE", [("LX", "1", 2)]),
    ("switzerland", "swiss", "ZUERICH BERN BASEL GENEVE LAUSANNE LUZERN ST GALLEN LUGANO",
     [("HB", "9", 8)]),
    ("austria", "german", "WIEN GRAZ LINZ SALZBURG INNSBRUCK KLAGENFURT VILLACH",
     [("OE", "1235678", 9)]),
    ("denmark", "danish", "KOBENHAVN AARHUS ODENSE AALBORG ESBJERG RANDERS",
     [("OZ", "1234579", 9)]),
    ("norway", "norwegian", "OSLO BERGEN TRONDHEIM STAVANGER TROMSO KRISTIANSAND BODO",
     [("LA", "1345689", 8)]),
    ("finland", "finnish", "HELSINKI TAMPERE TURKU OULU LAHTI KUOPIO JYVASKYLA VAASA",
     [("OH", "1234678", 12)]),
    ("iceland", "swedish", "REYKJAVIK AKUREYRI", [("TF", "3", 2)]),
    ("greece", "greek", "ATHINAI THESSALONIKI PATRAI IRAKLION", [("SV", "1", 4)]),
    ("turkey", "turkish", "ISTANBUL ANKARA IZMIR", [("TA", "12", 3)]),
    ("brazil", "brazilian", "SAO PAULO RIO DE JANEIRO BELO HORIZONTE CURITIBA PORTO ALEGRE "
     "RECIFE BRASILIA",
     [("PY", "12345", 7), ("PP", "5", 1)]),
    ("argentina", "latin", "BUENOS AIRES CORDOBA ROSARIO MENDOZA LA PLATA", [("LU", "12345789", 6)]),
    ("venezuela", "latin", "CARACAS MARACAIBO VALENCIA", [("YV", "15", 3)]),
    ("cuba", "latin", "LA HABANA SANTIAGO DE CUBA CAMAGUEY", [("CO", "268", 3)]),
    ("chile", "latin", "SANTIAGO VALPARAISO CONCEPCION", [("CE", "35", 2)]),
    ("uruguay", "latin", "MONTEVIDEO", [("CX", "2", 1)]),
    ("mexico", "latin", "MEXICO CITY GUADALAJARA MONTERREY", [("XE", "12", 2)]),
    ("south africa", "english", "JOHANNESBURG CAPE TOWN DURBAN PRETORIA PORT ELIZABETH",
     [("ZS", "1256", 5)]),
    ("korea", "korean", "SEOUL PUSAN TAEGU", [("HL", "15", 2)]),
    ("singapore", "malay", "SINGAPORE", [("9V", "1", 2)]),
    ("israel", "hebrew", "TEL AVIV HAIFA JERUSALEM BEER SHEVA", [("4X", "46", 3), ("4Z", "4", 1)]),
    ("india", "indian", "BOMBAY NEW DELHI BANGALORE MADRAS", [("VU", "2", 2)]),
]

# Portable and mobile rows, and rows worked from another country: (country,
# form) with form "/P", "/M" or the country prefix that goes before the call.
SLASH = [
    ("west germany", "/P"), ("west germany", "/P"), ("west germany", "/M"),
    ("england", "/P"), ("czechoslovakia", "/P"), ("poland", "/P"),
    ("hungary", "/P"), ("finland", "/P"), ("italy", "/P"), ("usa", "/M"),
    ("west germany", "OE/"), ("west germany", "HB0/"), ("netherlands", "LX/"),
    ("england", "EI/"), ("sweden", "LA/"), ("usa", "VE/"),
]
# Towns of the countries worked from.
VISITED = {
    "OE/": ["INNSBRUCK", "KITZBUEHEL", "BREGENZ"], "HB0/": ["VADUZ"],
    "LX/": ["CLERVAUX", "VIANDEN"], "EI/": ["GALWAY", "KILLARNEY"],
    "LA/": ["LILLEHAMMER", "GEILO"], "VE/": ["NIAGARA FALLS", "WINDSOR"],
}

LETTERS = "ABCDEFGHIJKLMNOPRSTUVWXYZ"  # no Q: suffixes never begin like a Q code
BASE = re.compile(r"^([A-Z]{1,2}|[0-9][A-Z])[0-9][A-Z]{1,3}$")


def suffix(r, n):
    return "".join(r.choice(LETTERS) for _ in range(n))


def base_call(r, prefix, digits, taken, longest=6):
    while True:
        n = r.choices([1, 2, 3], [0.4, 8, 16])[0]
        if len(prefix) == 1 and n == 1:
            n = 2
        c = prefix + r.choice(digits) + suffix(r, n)
        if len(c) <= longest and c not in taken:
            return c



MULTI = ["PORTLAND MAINE", "ROCHESTER NY", "NEW YORK", "NEW ORLEANS", "OKLAHOMA CITY",
         "LOS ANGELES", "SAN DIEGO", "SAN FRANCISCO", "PORTLAND OREGON", "SALT LAKE CITY",
         "COLUMBUS OHIO", "CHARLESTON WV", "ST LOUIS", "KANSAS CITY", "DES MOINES",
         "ALMA ATA", "DEN HAAG", "ESCH SUR ALZETTE", "ST GALLEN", "SAO PAULO",
         "RIO DE JANEIRO", "BELO HORIZONTE", "PORTO ALEGRE", "BUENOS AIRES", "LA PLATA",
         "LA HABANA", "SANTIAGO DE CUBA", "MEXICO CITY", "CAPE TOWN", "PORT ELIZABETH",
         "TEL AVIV", "BEER SHEVA", "NEW DELHI", "NOVI SAD", "STARA ZAGORA"]


def town_list(text):
    """Splits a town text into towns, keeping the known multi-word towns whole."""
    for m in MULTI:
        text = text.replace(m, m.replace(" ", "_"))
    return [t.replace("_", " ") for t in text.split()]


def stations(r):
    """Returns [(call, country, name style, place)] sorted by call."""
    by_country = {c[0]: c for c in COUNTRIES}
    taken = set()
    rows = []
    for country, style, towns, blocks in COUNTRIES:
        for prefix, digits, n in blocks:
            for _ in range(n):
                c = base_call(r, prefix, digits, taken)
                taken.add(c)
                rows.append([c, country, style, pick_town(r, towns, c)])
    # The portable, mobile and visiting rows replace home rows of their country.
    for country, form in SLASH:
        style, towns = by_country[country][1], by_country[country][2]
        home = [x for x in rows if x[1] == country and "/" not in x[0]]
        row = r.choice(home)
        longest = 9 - len(form)
        if len(row[0]) > longest:
            taken.discard(row[0])
            prefix = re.match(r"^([A-Z]{1,2}|[0-9][A-Z])", row[0]).group(1)
            digits = row[0][len(prefix)]
            row[0] = base_call(r, prefix, digits, taken, longest)
            taken.add(row[0])
        if form.startswith("/"):
            row[0] += form
        else:
            row[0] = form + row[0]
            row[3] = r.choice(VISITED[form])
    rows.sort(key=lambda x: x[0].encode())
    return rows


def pick_town(r, towns, call):
    if isinstance(towns, str):
        return r.choice(town_list(towns))
    digit = call[len(re.match(r"^([A-Z]{1,2}|[0-9][A-Z])", call).group(1))]
    return r.choice(towns[digit])


def group(call):
    for g in ("SP", "SM", "D", "F"):
        if call.startswith(g):
            return g
    return ""


def fill(r, rows):
    """Chooses which rows keep a name and a place; returns (names, places)."""
    complete = []
    for g, n in QUOTAS.items():
        pool = [i for i in range(DRAWN) if group(rows[i][0]) == g]
        if len(pool) < n:
            raise SystemExit(f"{g}: {len(pool)} rows for a quota of {n}")
        complete += r.sample(pool, n)
    others = [i for i in range(DRAWN) if group(rows[i][0]) == ""]
    complete += r.sample(others, COMPLETE - len(complete))
    rest = [i for i in range(DRAWN) if i not in set(complete)]
    r.shuffle(rest)
    name_only, place_only = rest[:NAME_ONLY], rest[NAME_ONLY:NAME_ONLY + PLACE_ONLY]
    names, places = [""] * ROWS, [""] * ROWS
    for i in complete + name_only:
        names[i] = r.choice(NAMES[rows[i][2]])
    for i in complete + place_only:
        places[i] = rows[i][3]
    return names, places


def check_stations(rows, names, places):
    calls = [c for c, _, _, _ in rows]
    assert len(calls) == ROWS and len(set(calls)) == ROWS
    slashed = [c for c in calls if "/" in c]
    assert len(slashed) == SLASHED, len(slashed)
    for c in calls:
        assert len(c) <= 9, c
        b = c
        if "/" in c:
            a, z = c.split("/")
            b = a if z in ("P", "M") else z
        assert BASE.match(b), c
    assert sum(1 for n in names if n) == COMPLETE + NAME_ONLY
    assert sum(1 for p in places if p) == COMPLETE + PLACE_ONLY
    assert not names[DRAWN] or not places[DRAWN]
    full = [i for i in range(DRAWN) if names[i] and places[i]]
    assert len(full) == COMPLETE
    for g, n in QUOTAS.items():
        got = sum(1 for i in full if calls[i].startswith(g))
        assert got == n, (g, got)
    assert all(len(n) <= 9 for n in names) and all(len(p) <= 24 for p in places)
    # German calls only in the block DA..DR.
    assert all(c[1] <= "R" for c in calls if c[0] == "D")


# --- the tables of the DX, contest, QRP, event and club generators ----------

# Rare entities, each with the call-area part of its prefix; a few are worked
# by visiting operators ("/" calls).
DX_PREFIXES = ["3Y0", "VP8", "ZL9", "FT5X", "VK0", "3B7", "3C0", "A51", "XZ2", "1S1",
               "KH1", "KH5", "ZK3", "T30", "T33", "3D2", "A35", "5W1", "J52", "9U5",
               "9X5", "TT8", "TN8", "D2", "C9", "ZA1", "YA1", "4W1", "P29", "H44",
               "YJ8", "XF4", "S07", "VQ9"]
DX_VISITORS = {"FO0/": "F6", "CE0/": "CE3", "ZD9/": "ZS6", "HK0/": "HK3", "VP8/": "G4"}
CONTEST_PREFIXES = [("K", "0123456789"), ("W", "0123456789"), ("N", "0123456789"),
                    ("DL", "0123456789"), ("DK", "0123456789"), ("DF", "0"), ("OH", "0128"),
                    ("OK", "125"), ("HA", "18"), ("SP", "3589"), ("UA", "13469"), ("G", "035"),
                    ("I", "124"), ("EA", "1357"), ("ON", "45"), ("PA", "03"), ("OZ", "15"),
                    ("SM", "0357"), ("LZ", "19"), ("YU", "17"), ("LU", "18"), ("PY", "25"),
                    ("JA", "136"), ("VE", "36"), ("ZS", "56"), ("OE", "12"), ("YO", "29"),
                    ("LA", "89")]
QRP_PREFIXES = [("DL", "1234567"), ("G", "34"), ("OK", "12"), ("W", "0123456789"),
                ("PA", "03"), ("HB", "9"), ("OH", "26"), ("SP", "69"), ("I", "25"),
                ("F", "56"), ("ON", "47"), ("OE", "16"), ("LA", "48")]
# Special-event stations and their QSL managers (a call or an association).
EVENTS = [("GB4TCW", "RSGB"), ("DR750K", "DARC"), ("SN40ZHR", "SP2ZHR"),
          ("TM6JRB", "REF"), ("OL25SZ", "CRC"), ("II1MOX", "ARI"), ("OH75KA", "SRAL"),
          ("HG28EXP", "MRASZ"), ("PA6ZEE", "VERON"), ("SK100AR", "SSA"),
          ("ON4EVT", "UBA")]
# Club stations by call area, each in one of its area's provinces.
SPK_AREAS = [
    ("1", 6, ["SZ", "KO", "SL"]),
    ("2", 12, ["GD", "BY", "TO", "EL", "WL"]),
    ("3", 12, ["PO", "ZG", "GO", "LE", "KL", "KN", "PI"]),
    ("4", 7, ["BK", "OL", "SU", "LO"]),
    ("5", 12, ["WA", "CI", "OS", "SE", "PL"]),
    ("6", 11, ["WR", "LG", "WB", "JG", "OP"]),
    ("7", 9, ["LD", "KI", "PT", "SI", "RA", "SK"]),
    ("8", 7, ["LU", "RZ", "BP", "CH", "ZA", "KS", "PR", "TG"]),
    ("9", 9, ["KR", "KA", "BB", "CZ", "NS", "TA"]),
]


def dx_tables(r, taken):
    dx = []
    for p in DX_PREFIXES:
        dx.append(p + suffix(r, r.choice([1, 2, 2, 3]) if len(p) < 4 else 1))
    visitors = list(DX_VISITORS.items())
    for k, (pfx, home) in enumerate(visitors):
        dx[len(dx) - 1 - 2 * k] = pfx + home + suffix(r, 9 - len(pfx) - len(home))
    assert len(dx) == 34 and len(set(dx)) == 34 and all(len(c) <= 9 for c in dx)

    contest = set()
    while len(contest) < 42:
        p, digits = r.choice(CONTEST_PREFIXES)
        n = 1 if len(p) == 2 else r.choice([1, 2])
        c = p + r.choice(digits) + suffix(r, n)
        if c not in taken and 3 <= len(c) <= 5:
            contest.add(c)
    contest = sorted(contest)
    qrp = []
    for p, digits in QRP_PREFIXES:
        c = base_call(r, p, digits, taken | set(qrp))
        qrp.append(c)
    assert len(qrp) == 13
    assert all(3 <= len(e) <= 8 and len(m) <= 6 for e, m in EVENTS) and len(EVENTS) == 11

    spk = []
    used = set()
    for digit, n, provinces in SPK_AREAS:
        area = []
        while len(area) < n:
            c = "SP" + digit + r.choice("KPZ") + suffix(r, 2)
            if c not in used and c not in taken:
                used.add(c)
                area.append((c, r.choice(provinces)))
        spk += sorted(area)
    assert len(spk) == 85 and all(len(c) == 6 for c, _ in spk)
    assert [c[2] for c, _ in spk] == sorted(c[2] for c, _ in spk)
    return dx, contest, qrp, spk


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


HEADER = "// Generated by tools/amateur/make_amateur.py; do not edit.\n"


def write(path, text):
    with open(os.path.join(OUT, path), "w", newline="\n") as f:
        f.write(text)


def rows_of(name, decl, items, per_line):
    out = [f"\nconst char {name}{decl} = {{\n"]
    for i in range(0, len(items), per_line):
        out.append("    " + ", ".join(cstr(x) for x in items[i:i + per_line]) + f",  // {i}\n")
    out.append("};\n")
    return "".join(out)


def main():
    r = random.Random(SEED)
    rows = stations(r)
    names, places = fill(r, rows)
    check_stations(rows, names, places)
    calls = [c for c, _, _, _ in rows]
    out = [HEADER, '#include "stations/services/amateur_qso.h"\n']
    out.append(rows_of("amateur", "[AMATEUR_ROWS][10]", calls, 8))
    out.append("\nconst char amateur_op[AMATEUR_ROWS][16] = {\n")
    for i, n in enumerate(names):
        out.append(f"    {cstr(n)},  // {i} {calls[i]}\n")
    out.append("};\n\nconst char amateur_qth[AMATEUR_ROWS][25] = {\n")
    for i, p in enumerate(places):
        out.append(f"    {cstr(p)},  // {i} {calls[i]} {rows[i][1]}\n")
    out.append("};\n")
    write("amateur_tables.cpp", "".join(out))

    dx, contest, qrp, spk = dx_tables(r, set(calls))
    out = [HEADER, '#include "stations/services/amateur_dx.h"\n']
    out.append(rows_of("dx", "[DX_ROWS][11]", dx, 8))
    out.append(rows_of("contest", "[CONTEST_ROWS][6]", contest, 10))
    out.append(rows_of("amateur_qrp", "[QRP_ROWS][10]", qrp, 7))
    out.append(rows_of("spe_evnt", "[EVENT_ROWS][10]", [e for e, _ in EVENTS], 6))
    out.append(rows_of("spe_qsl", "[EVENT_ROWS][7]", [m for _, m in EVENTS], 6))
    out.append(rows_of("spk_cs", "[SPK_ROWS][7]", [c for c, _ in spk], 10))
    out.append(rows_of("spk_wj", "[SPK_ROWS][3]", [w for _, w in spk], 10))
    write("amateur_dx_tables.cpp", "".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
