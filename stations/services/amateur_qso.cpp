// The amateur stations: the pair finder, the strength of distant stations,
// the band entry and the QSO script, and the national QSOs.
#include "stations/services/amateur_qso.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"

// Keeps the two stations of an amateur contact in shared globals (rows, calls, names and QTHs)
// that find_pair fills from the amateur database, and scripts their exchanges. amateur_tfc gates
// on the clock and picks tuning, a CQ or a full QSO; amateur_qso writes the whole contact through
// compose::say and then restores station 1 with a new partner, so the next call continues from
// that station. The national QSOs share one routine that fills a per-language over with the pair's
// calls, station 1's name and two temperatures.
const char amateur_wx[6][16] = {"SUNNY", "CLOUDY", "RAIN"};
const char amateur_ant[10][16] = {
    "DIPOLE", "DELTA", "YAGI", "LW", "W3DZZ", "G5RV", "GP", "ZEPP", "WINDOM", "FD4",
};

// These are the rows of stations 1 and 2, plus am_nr, the row amateur_qso holds over for station
// 1.
int am1_nr, am2_nr, am_nr;
char am_1[10], am_2[10];
char name_1[16], name_2[16];
char qth_1[25], qth_2[25];

namespace {
// The field list names the passed strings (S, S2, S3) and numbers (NR, NR2) in format order, so
// each of the two temperatures appears twice in the evening text.
const dated_text german_evening = {
    "%s DE %s  ALLES OK LBR %s = = HIER TEMP IST %d/%d %d/%d GRAD = = VIELEN DANK FUER "
    "DAS NETTE QSO HEUTE ABEND = QSL IST OK VIA BUERO = NOCH EINEN SCHOENEN ABEND = = "
    "73 AWDH %s DE %s K",
    "S S2 S3 NR NR2 NR NR2 S S2"};
}  // namespace

const national_over german_over = {
    "D",
    {"%s DE %s ALLES OK LBR %s = HIER TEMP IST %d %d GRAD = = VLN DNK FUER NETTE QSO = "
     "QSL IST OK UEBER BUERO = 73 UND 55 AWDH  %s DE %s K",
     "S S2 S3 NR NR S S2"},
    &german_evening,
};
// A null evening makes national_qso use the over at every hour.
const national_over polish_over = {
    "SP",
    {"%s DE %s OK DZIEKUJE ZA INFO DR OM %s = U NAS POGODA SLONECZNA  TEMP  %d C  %d C = "
     "DZIEKUJE ZA MILE QSO = = DO USLYSZENIA = 73 73 GB GL ES MNI DX  %s DE %s K",
     "S S2 S3 NR NR S S2"},
    nullptr,
};
const national_over french_over = {
    "F",
    {"%s DE %s TRES BIEN %s = = ICI TEMP %d C  %d C  MCI PR LE QSO 73 73 BON WEEKEND GB  "
     "%s DE %s K",
     "S S2 S3 NR NR S S2"},
    nullptr,
};
const national_over swedish_over = {
    "SM",
    {"%s DE %s OK %s TACK FOER RAPPORTEN = HAER AER DET MULET OCH BLAASIGT = TEMP %d C  "
     "%d C = TACK FOER TREVLIG QSO OCH VI HOERS = 73  %s DE %s K",
     "S S2 S3 NR NR S S2"},
    nullptr,
};

namespace {

// Row `row` of the database into one station of the pair.
void take(int row, char* call, char* name, char* qth)
{
    compose::copy(call, sizeof amateur[row], amateur[row]);
    compose::copy(name, sizeof amateur_op[row], amateur_op[row]);
    compose::copy(qth, sizeof amateur_qth[row], amateur_qth[row]);
}

// An empty prefix compares zero characters and so matches every call.
bool begins(const char* call, const char* prefix)
{
    return std::strncmp(call, prefix, std::strlen(prefix)) == 0;
}

// 579 / 57N or 589 / 58N.
int report() { return 7 + std::rand() % 2; }

void national_qso(const national_over& o)
{
    stn();
    int temp = 7 + rnd(15);
    // The return value is ignored: if no pair matches within the draws, the last pair drawn is
    // used as it stands.
    find_pair(o.prefix, NATIONAL_PAIR_DRAWS);
    const dated_text& text = o.evening && t.wHour >= 18 ? *o.evening : o.over;
    // The over goes from am_2 to am_1 and addresses name_1, giving temp and temp - 2.
    fill_dated(str, STR_SIZE, text, {{am_1, am_2, name_1}, {temp, temp - 2}});
    send_stack(str);
}

}  // namespace

int find_pair(const char* prefix, int draws)
{
    for (int k = 0; k < draws; k++) {
        am1_nr = rnd(AMATEUR_DRAWN);
        am2_nr = rnd(AMATEUR_DRAWN);
        take(am1_nr, am_1, name_1, qth_1);
        take(am2_nr, am_2, name_2, qth_2);
        // A pair needs two different rows, filled-in names and QTHs, and both calls under the
        // prefix; otherwise the function redraws up to draws times and then returns 0, leaving the
        // last rejected pair in the globals.
        if (am1_nr != am2_nr && name_1[0] && name_2[0] && qth_1[0] && qth_2[0] && begins(am_1, prefix) &&
            begins(am_2, prefix))
            return 1;
    }
    return 0;
}

void find_2stns() { find_pair("", PAIR_DRAWS); }

void amateur_prop()
{
    // At 7000 and above the strength is left as the caller set it.
    if (freq >= 7000) return;
    static const char* const far[] = {"9V", "CO", "HL", "LU", "PY", "YV", "ZS", "UA0"};
    // am_1[0] is tested first because strchr also finds the terminator, which would treat an empty
    // call as a match.
    if (am_1[0] && std::strchr("ABJKNVW", am_1[0])) qsa = 1;
    else if (begins(am_1, "UA9")) qsa = 2;
    else
        for (const char* p : far)
            if (begins(am_1, p)) qsa = 1;
}

void amateur_tfc()
{
    stn();
    spd1 -= 1;
    spd2 -= 1;
    // At night one call in two goes on (even milliseconds), and by day one in five (milliseconds
    // divisible by 5); the rest queue nothing.
    if (night() ? (t.wMilliseconds & 1) != 0 : t.wMilliseconds % 5 != 0) return;
    // Second 13 is reserved for tuning on odd minutes and a VVV on even ones.
    if (t.wSecond == 13) {
        if (t.wMinute & 1) tuning();
        else random_vvv();
        return;
    }
    find_2stns();
    amateur_prop();
    // Odd seconds run a full QSO, while even seconds send a CQ five times.
    if (t.wSecond & 1) {
        amateur_qso();
        return;
    }
    format_text(str, "CQ CQ CQ DE %s %s %s K                 ", am_1, am_1, am_1);
    send_times(str, 5);
    send_stack("");
}

void amateur_qso()
{
    hello();
    char greeting[16];
    format_text(greeting, "%s", str2);

    if (t.wMilliseconds % 5 != 0) compose::say(1, "CQ CQ CQ DE %s %s %s K  ", am_1, am_1, am_1);
    else compose::say(1, "QRZ? DE %s K", am_1);
    compose::say(2, "%s DE %s %s K", am_1, am_2, am_2);
    // report() gives 7 or 8, so r = 8 reads "UR RST 589 58N".
    int r = report();
    compose::say(1, "%s DE %s %s UR RST 5%d9 5%dN MY NAME %s %s QTH %s %s HW? %s DE %s K", am_2, am_1, greeting, r, r,
         name_1, name_1, qth_1, qth_1, am_2, am_1);
    r = report();
    compose::say(2, "%s DE %s CFM %s UR RST 5%d9 5%dN NAME %s %s ES QTH %s %s HW? %s DE %s K", am_1, am_2, name_1, r, r,
         name_2, name_2, qth_2, qth_2, am_1, am_2);

    // Odd minutes close at once, and station 1 then calls CQ twice; even minutes first exchange
    // power, antenna and weather.
    if (t.wMinute & 1) {
        compose::say(1, "%s DE %s RR TKS FOR INFO AND NICE QSO DR OM %s HR QRU = HPE CUAGN = GL ES MNI DX 73 %s DE %s ] ee",
             am_2, am_1, name_2, am_2, am_1);
        compose::say(2, "ROK %s DE %s TNX FOR QSO %s CUL 73 ES DX + %s DE %s ] ee", am_1, am_2, name_1, am_1, am_2);
    } else {
        for (int station = 1; station <= 2; station++) {
            // pwr 1 to 6 is sent as "%d00", giving 100 to 600 W; the weather draw reaches only
            // SUNNY or CLOUDY.
            int pwr = 1 + std::rand() % 6;
            const char* ant = amateur_ant[std::rand() % 9];
            const char* wx = amateur_wx[std::rand() % 2];
            int temp = 1 + std::rand() % 29;
            if (station == 1)
                compose::say(1, "R %s DE %s MY PWR IS %d00 W ES ANT IS %s = MY WX IS %s ES TEMP %d C + HW? %s DE %s K",
                     am_2, am_1, pwr, ant, wx, temp, am_2, am_1);
            else
                compose::say(2, "ROK %s DE %s HR PWR %d00 WATTS ANT %s WX %s TEMP %d C OK? + %s DE %s K", am_1, am_2,
                     pwr, ant, wx, temp, am_1, am_2);
        }
        compose::say(1, "RR %s DE %s TKS FOR INFO AND NICE QSO %s = QRU = HPECUAGN = GL ES MNI DX 73 %s DE %s ] ee", am_2,
             am_1, name_2, am_2, am_1);
        compose::say(2, "ROK %s DE %s TNX FOR QSO %s SEE U AGN SN ES 73 ES DX = GB + %s DE %s ] ee", am_1, am_2, name_1,
             am_1, am_2);
    }
    dialog1("TU e e");
    wait(2);
    if (t.wMinute & 1) {
        format_text(str, "CQ CQ CQ DE %s %s %s K            ", am_1, am_1, am_1);
        send_times(str, 2);
    }

    // Station 1 stays and works a new partner next time.
    am_nr = am1_nr;
    // find_2stns overwrites both stations, so station 1 is restored from am_nr on each try; after
    // PAIR_DRAWS tries the partner may still be the same row.
    for (int k = 0; k < PAIR_DRAWS; k++) {
        find_2stns();
        am1_nr = am_nr;
        take(am1_nr, am_1, name_1, qth_1);
        if (am2_nr != am1_nr) break;
    }
    send_stack("");
}

void german_qso() { national_qso(german_over); }
void polish_qso() { national_qso(polish_over); }
void french_qso() { national_qso(french_over); }
void swedish_qso() { national_qso(swedish_over); }

int not_3r5_test()
{
    // Returns 0 on day of week 6 and on day 4 while ct(1500, 1700) holds, and 1 otherwise.
    if (t.wDayOfWeek == 6) return 0;
    if (t.wDayOfWeek == 4 && ct(1500, 1700)) return 0;
    return 1;
}
