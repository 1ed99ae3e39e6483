/*
 * Supplies the actions and tests that the 5000-5999 kHz band plan's rows call. Actions build their
 * text, often in the shared buffer str through format_text or fill_dated. dialog1 and dialog2
 * alternate the lines of two stations. send with wait gives one side's lines with fixed pauses.
 * Most actions close with send_stack, often with an empty string after a dialog. Several first
 * call stn() or set spd or ton. Timed texts read the clock t, and numbered ones read nr and gr.
 */
#include "bandplan/band_5/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_5/texts.h"
#include "bandplan/band_2/texts.h"

void rmp_warning() { send_cond_dated(rmp_navip_152); }
void rcv_warnings() { send_cond_dated(rcv_navip); }

void rfx45_exchange()
{
    dialog1("RFX45 RFX45 RFX45 DE RCV RCV K");
    dialog2("RCV DE RFX45 K");
    dialog1("RFX45 DE RCV QTC1 * 2T K");
    dialog2("RFX45 OK K");
    send_stack("");
}

void rjd93_exchange()
{
    dialog1("RJD93 RJD93 RJD93 DE RCC RCC QSA? K");
    dialog2("RCC DE RJD93 QSA4 K");
    dialog1("RJD93 DE RCC QSA4 RK");
    dialog2("RJD93 RK");
    send_stack("");
}

void rbes_storm_exchange()
{
    dialog1("RBES RBES RBES DE RCV RCV QTC K");
    dialog2("RCV DE RBES QRV K");
    // nr is read once, so the dated text and the receipt "RBES R n K" carry the same number.
    int n = nr;
    fill_dated(str, STR_SIZE, rcv_storm, n);
    dialog1(str);
    format_text(str, "RBES R %d K", n);
    dialog2(str);
    dialog1("OK QRU SK");
    send_stack("");
}

void rcig_exchange()
{
    stn();
    dialog1("RCV RCV RCV DE RCIG RCIG QTC K");
    dialog2("RCIG DE RCV QRV K");
    // The hour is shifted by three before formatting: d fills the day field and both day-prefixed
    // groups, and h fills the %02u00 time.
    unsigned d = t.wDay, h = t.wHour + 3;
    format_text(str,
                "RCIG 381 17 %u %02u00 381 = SML FOR RJH45 RJE73 = %02u061 99446 10336 41587 60505 10070 40160 "
                "54000 70011 86523 22282 00110 20101 %02u013 = + RCIG K",
                d, h, d, d);
    dialog1(str);
    dialog2("RCV R381 K");
    dialog1("RCIG QRU SK");
    send_stack("");
}

void bolivia_weather()
{
    stn();
    // nr % 14 indexes the call table, so nr 31 gives entry 3; the chosen call is printed twice.
    const char* call = bolivia_aero[nr % 14];
    format_text(str, "de %s %s hr wx on rq + k", call, call);
    send_stack(str);
}

void yrimm_calls()
{
    send("YRA DE YRIMM K");
    wait(7);
    send("YRA DE YRIMM IMM K");
}

void flight_message()
{
    send(flight_message_5460);
    send_stack("");
}

void time_announcement(const char* call)
{
    int h = t.wHour, m = t.wMinute;
    format_text(str, "%s %s %s  %02d%02d", call, call, call, h, m);
    send_stack(str);
}

void identified_ticks()
{
    // RKM is sent when od() holds, RID otherwise, and ts() follows the identifier.
    send(od() ? "RKM   " : "RID   ");
    ts();
}

void repeated_call(const char* call, int n)
{
    int len = 0;
    // Each pass appends the call and a blank at len. The loop stops after n calls or once len
    // reaches STR_SIZE, so "XYZ" with n 3 gives "XYZ XYZ XYZ ".
    for (int i = 0; i < n && len < STR_SIZE; i++) len += std::snprintf(str + len, STR_SIZE - len, "%s ", call);
    // The "+" is added only if the calls left room; with n 0 the text is just "+".
    if (len < STR_SIZE) std::snprintf(str + len, STR_SIZE - len, "+");
    send_cond(str);
}

void rjf94_dialog()
{
    dialog1("RCB RCB RCB DE RJF94 RJF94 K");
    dialog2("RJF94 DE RCB K");
    dialog1("RCB DE RJF94 QYT9 QSX 8573 K");
    dialog2("RJF94 DE RCB OK QYT9 QWH 8573 K");
    dialog1("RK");
    send_stack("");
}

void gm1a_message()
{
    int h = t.wHour + 3, m = t.wMinute;
    format_text(str, "9121 94950 3854 481312 871075 %02d%02d  RPT     9121 94950 3854 481312 871075 %02d%02d GM1A GM1A AR", h, m, h,
                m);
    send_stack(str);
}

void xvu_exchange()
{
    send("VVV VVV XVU XVU XVU QSA? K");
    wait(11);
    send("XVU QSA 5 K");
    wait(9);
    send("XVU QRV K");
    wait(65);
    send("XVU QSL K");
    wait(4);
    send_stack("XVU ] EE");
}

void sei_ytn_exchange()
{
    send("SEI SEI SEI QSA3 QTC K");
    wait(11);
    send("SEI QRM QSY 82 K");
    wait(9);
    send("SEI ]");
    wait(15);
    send("VVV YTN YTN YTN QSA3 K");
    wait(11);
    send("YTN QTC QRV? K");
    wait(5);
    // nr and gr are read once, so the W count in the header equals the number of group5f() groups
    // the loop sends.
    int n = nr, g = gr;
    unsigned d = t.wDay, h = t.wHour;
    format_text(str, "HR NR %d W %d %u %02u00 = ", n, g, d, h);
    send(str);
    for (int i = 0; i < g; i++) send(group5f());
    send("+ K");
    wait(7);
    send_stack("YTN QRU ]");
}

void wsk_exchange()
{
    send("BZL BZL BZL DE WSK WSK QSA? K");
    wait(16);
    send("BZL DE WSK ZDR QSA4 QRU? QRU K");
    wait(10);
    send("OK SPB DSW ]");
    wait(9);
    send_stack("E E");
}

void bzl_exchange()
{
    send("WSK WSK WSK DE BZL BZL ZDR QSA4 K");
    wait(18);
    send("WSK DE BZL QRU K");
    wait(7);
    send("WSK DE BZL CFM K");
    wait(10);
    send_stack("BZL USPEHOW DSW ] EE");
}

void lkc_exchange()
{
    send("TKL TKL TKL DE LKC LKC GB QRV K");
    wait(60);
    send("TKL DE LKC QSL K");
    wait(5);
    send_stack("TKL DE LKC GB GL SK");
}

void wng_exchange()
{
    send("PKL PKL PKL DE WNG WNG QSA4 K");
    wait(9);
    send("PKL DE WNG QRV K");
    wait(65);
    // %03d pads the number with zeros, so nr 7 goes out as "R 007 K".
    format_text(str, "R %03d K", nr);
    send_stack(str);
}

void q7v_broadcast()
{
    stn();
    spd = 17;
    letter_group_broadcast("Q7V Q7V Q7V QTC", "Q7V = ");
}

void potn_message()
{
    send("QABB QABB DE POTN POTN QTC");
    wait(5);
    unsigned h = t.wHour, m = t.wMinute;
    format_text(str,
                "NR765 GR20 %02u%02u = PWAOI BICKO CQSXH ZBEHY SKKLV UILVH QOSCZ RIXFU NVFIP VMXSI UEHYZ TJVOJ "
                "PALUH MMWAP IBKDH ESSJC MGVWP YIYLE APOZY CVKUA +",
                h, m);
    send_stack(str);
}

void rpr1_call()
{
    send("RPR1 DE ");
    send(call4l());
    send_stack("K");
}

void random_call_qtc()
{
    spd = 21;
    qtc_after(call4l(), 1, 20, 0, 3, 131);
}

void su48_message()
{
    stn();
    ton += 800;
    send("ii ii     48SU =  ");
    // rand() % 40 + 15 gives a group count from 15 to 54.
    qtc4f_cut(std::rand() % 40 + 15);
    send_stack(" + K");
}

void raised_cut_message()
{
    stn();
    ton += 800;
    qtc4f_cut(100);
    send_stack(" + K");
}


void jwn_numbers()
{
    // Masking overwrites nr itself with a value in 0..63. For example, nr 5 gives 6, 14 and 25,
    // printed after a 1 as 106, 114 and 125. The largest values, 64, 72 and 83, stay two digits.
    nr = nr & 63;
    int a = nr + 1, b = nr + 9, c = nr + 20;
    format_text(str, "CQ CQ CQ DE JWN JWN  QTC NR 1%02d QTC NR 1%02d QTC NR 1%02d      ", a, b, c);
    send_still(str);
}

// ---- diplomatic and fixed stations (diplomatic.cpp)


// ---- historic telecom and press, dated exchanges (hist.cpp)

// The Canadian network's hours.
int afternoon() { return in_span(t.wHour, 13, 23); }

int press_hours() { return in_span(t.wHour, 13, 16); }

// ---- air-force markers and military aviation (military.cpp)

int in_months(int from, int to) { return in_span(t.wMonth, from, to); }

int on_days(int from, int to) { return in_span(t.wDay, from, to); }

// ---- numbers stations and army nets (services_numbers.cpp)

int hour_not_third() { return t.wHour % 3 != 0; }

// ---- weather broadcasts and time signals (services_weather.cpp)

int summer_half() { return in_span(t.wMonth, 4, 9); }

// Defined as the negation of summer_half, so each month falls in exactly one of the two halves.
int winter_half() { return !summer_half(); }
