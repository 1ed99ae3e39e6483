// Weather broadcasts: the stored bulletins with their date fields, the
// announcements and collection calls, and the reports of random values.
#include "stations/maritime/weather_broadcasts.h"

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/naval_shared.h"
#include "traffic/procedures.h"

const char dayname[7][10] = {"monday", "tuesday", "wednsday", "thursday", "friday", "saturday", "sunday"};

const char wind_dir[16][4] = {"N",   "S",   "E",   "W",   "NE",  "NW",  "SE",  "SW",
                              "ENE", "ESE", "SSW", "NNE", "SSE", "NNW", "WSW", "WNW"};

const char clouds[2][4] = {"BC", "OCR"};

const char apia_obs_stn[8][PLACE_ROW] = {"APIA", "SUVA",  "NUKUALOFA", "NORFOLK ISLAND",
                                         "FILA", "AWANUI", "NUMEA",    "VAVAU"};

namespace {

// A call-up with the call in its fields (S), sent n times.
void callup(const dated_text& form, const char* call, int n)
{
    // Both callers pass forms of "S S S", so the call is printed three times in the line, and
    // send_times repeats the whole line n times.
    fill_dated(str, STR_SIZE, form, 0, call);
    send_times(str, n);
}

void weather_bureau(const dated_text& text, int mode)
{
    station_params(15, 900, 4);
    // The weekday name fills the template's S field: a clock day of 0 (Sunday) gives row (0 + 6) %
    // 7 = 6, "sunday", and 1 gives row 0, "monday".
    fill_dated(str, STR_SIZE, text, 0, dayname[(t.wDayOfWeek + 6) % 7]);
    if (mode == 1) {
        send_stack(str);
        return;
    }
    send(str);
    send_spark("");
}

// The called station a (S) and the caller b (S2) in the form, then the reply.
void collection_call(const dated_text& form, const char* a, const char* b, const char* reply)
{
    station_params(15, 900, 4);
    // a fills the three S fields and b the S2 field, so wx_collect with a "AB" and b "CD" sends
    // "^^  AB AB AB de CD k" before the reply.
    send_dated(form, {{a, b}});
    wait(8);
    send(reply);
    send_stack("");
}

// True only in the given hour with the minute between from and to, both ends included:
// in_window(12, 15, 34) holds from 12:15 through 12:34.
int in_window(int hour, int from, int to) { return t.wHour == hour && t.wMinute >= from && t.wMinute <= to; }

}  // namespace

void nss_wx()
{
    station_params(27, 1000, 4);
    send_times("CQ CQ CQ DE NSS NSS NSS  WX *            ", 2);
    wait(2);
    send_dated(nss_part_one);
    // The date-time group comes from the day and meteo_hour(): day 5 and hour 12 give "051200z"
    // and the group "00512".
    int d = t.wDay, sh = meteo_hour();
    format_text(str, "part three ii gr 248 = asnt nss %02d%02d00z 10001 33388 0%02d%02d x  ", d, sh, d, sh);
    send(str);
    send(nss_1);
    wait(240);
    send(nss_2);
    send_stack("  + DE NSS QRU ]");
}

void gfa()
{
    if (t.wHour % 4 != 0) return;
    station_params(18, 1200, 4);
    send("CQ CQ CQ DE GFA GFA GFA HR WX *");
    wait(3);
    // The bulletin number grows with month and hour: March at 08 gives 3 * 120 + 8 = 368.
    int number = t.wMonth * 120 + t.wHour;
    int d = t.wDay, sh = meteo_hour();
    format_text(str, "NR %d SMEU01 EGRR %02d%02d00 RRC = AAXX %02d%02d4 = ", number, d, sh, d, sh);
    send(str);
    send_stack(gfa_wx);
}

void brasil_wx()
{
    spd = 21;
    int d = t.wDay;
    int n = next_day();
    // The forecast runs from noon of today's date to noon of the date next_day() returns.
    format_text(str, "= PART THREE = WEATHER FCST VALID FM %02d1200 TO %02d1200 = ", d, n);
    send(str);
    send(brasil_wx_4);
    send(brasil_wx_5);
    wait(3);
    send_stack("");
}

void bmb_wx()
{
    station_params(21, 1900, 2);
    send("VVV VVV VVV DE BMB BMB BMB QSW 3641/5909/8117/13560 KHZ HR WX *                    ");
    wait(2);
    // The product month * day goes to send_dated with the bulletin, for example 60 on 15 April.
    send_dated(bmb_bulletin, t.wMonth * t.wDay);
    send_stack("");
}

void japan_wx()
{
    wait(2);
    send("HR WX = ");
    send_dated(japan_wx_tokyo);
    send_dated(japan_wx_nagoya);
    send_dated(japan_wx_kobe);
    send_dated(japan_wx_sendai);
    send(" + DE JMC ]");
    send_stack("");
}

void gka_wx()
{
    station_params(19, 1000, 5);
    send("VVV VVV VVV DE GKB GKB GKB  ");
    send_dated(gka_wx_txt);
    send_stack("");
}

void rlo_wx()
{
    if (t.wMinute > 14) return;
    station_params(18, 1300, 3);
    send("RLO RLO RLO DE RIT RIT QTC");
    wait(4);
    fill_dated(str, STR_SIZE, rlo_template);
    sz = 1;
    send_stack(str);
}

void uswb(int mode) { weather_bureau(naa_template, mode); }

void uswbsf(int mode) { weather_bureau(nph_template, mode); }

void wx_anm(const char* call)
{
    callup({"CQ CQ CQ DE %s %s %s WX *            ", "S S S"}, call, 3);
    send_stack("");
}

void meteo_anm(const char* call)
{
    callup({"CQ CQ CQ DE %s %s %s METEO *            ", "S S S"}, call, 3);
    send_stack("");
}

void wx_anm_hand(const char* call)
{
    // hand is set to 1 before the same announcement wx_anm sends and is not reset here.
    hand = 1;
    wx_anm(call);
}

void meteo_anm_hand(const char* call)
{
    hand = 1;
    meteo_anm(call);
}

void wx_collect(const char* a, const char* b, int) { collection_call({"^^  %s %s %s de %s k", "S S S S2"}, a, b, "qrv k"); }

void wx_transmit(const char* a, const char* b, int)
{
    collection_call({"^^  %s %s %s de %s wx k", "S S S S2"}, a, b, "qrv? k");
}

void wx_plain(const char* call, const char (*list)[PLACE_ROW], int n)
{
    wait(2);
    format_text(str, "HR WX %02d%02d00 ", t.wDay, t.wHour);
    send(str);
    for (int i = 0; i < n; i++) {
        // Each place gets fresh random values, and %04d zero-pads the pressure, so 650 prints
        // "0650". list must hold at least n rows.
        int pressure = 500 + rnd(200);
        const char* dir = wind_dir[rnd(7)];
        int speed = 1 + rnd(10);
        int temp = 15 + rnd(15);
        format_text(str, "= %s PRE %04d WIND %s %d M/S TEMP %d C  ", list[i], pressure, dir, speed, temp);
        send(str);
    }
    format_text(str, " + DE %s ]", call);
    send_stack(str);
}

void apia_wx()
{
    station_params(17, 1222, 1);
    send("QST QST QST DE ZMA ZMA ZMA  WX  ");
    for (const char* place : apia_obs_stn) {
        int inches = 29 + rnd(3);
        int hundredths = rnd(99);
        int h = 75 + rnd(11);
        const char* dir = wind_dir[rnd(15)];
        int force = 1 + rnd(3);
        const char* sky = clouds[rnd(2)];
        // h and h - 1 are printed side by side, so the second reading is always one below the
        // first.
        format_text(str, "%s %d %02d %d %d %s %d %s =  ", place, inches, hundredths, h, h - 1, dir, force, sky);
        send(str);
    }
    send(" ] de zma");
    send_spark("");
}

void vpe_wx()
{
    station_params(16, 1777, 1);
    send("VJD VJD VJD DE VPE VPE VPE  WEATHER    ");
    int inches = 29 + rnd(3);
    int rest = rnd(999);
    const char* dir = wind_dir[rnd(15)];
    // %d%03d joins the two numbers into one group: 30 and 7 print "30007".
    format_text(str, "%d%03d %s 5 gusty and heavy rain =  ] de VPE", inches, rest, dir);
    send(str);
    send_spark("");
}

void jap_code_A(const char* call)
{
    callup({" TTT TTT TTT DE %s %s %s", "S S S"}, call, 1);
    wait(2);
    int d = t.wDay, hh = t.wHour;
    int pressure = 2600 + rnd(300);
    int wind = rnd(17);
    // Day and hour take two digits each and the pressure four: on the 3rd at 09, with pressure
    // 2750 and wind 4, the line reads " 2 03 09 135 32 2750 04 ", sent three times.
    format_text(str, " 2 %02d %02d 135 32 %04d %02d ", d, hh, pressure, wind);
    send_times(str, 3);
    send_stack("");
}

void rcv_bcst()
{
    const char* notice = nullptr;
    // The three windows do not overlap (12:15-12:34, minutes 0-14 of any hour, 14:15-14:34), so at
    // most one assignment takes effect. Outside them notice stays null and nothing is queued.
    if (in_window(12, 15, 34)) notice = rcv_forecast;
    if (t.wMinute <= 14) notice = rcv_warning_1;
    if (in_window(14, 15, 34)) {
        // The dated warning is built in str, so notice points at that buffer and both sends read
        // the same text.
        fill_dated(str, STR_SIZE, rcv_warning_2);
        notice = str;
    }
    if (!notice) return;
    station_params(18, 1000, 3);
    send(notice);
    wait(20);
    send(notice);
    send(" +");
    send_stack("");
}
