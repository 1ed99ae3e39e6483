/*
 * Formats and keys the station texts that the 8 MHz rows call. Most functions first set the
 * sending state they need, such as stn() or bug(), spd, ton or qsa. They then either format into
 * the shared buffer str and send it, or pass a fixed text straight to a sender. Because str, and
 * str2 in lsi_call, are shared, each text is sent before the next one is formatted into the same
 * buffer.
 */
#include "bandplan/band_8/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_8/texts.h"
#include "bandplan/band_5/texts.h"
#include "bandplan/band_6/texts.h"
#include "bandplan/band_7/texts.h"

void jjh_kana_message()
{
    int d = t.wDay, h = t.wHour;
    format_text(str, "HR HR  NR %d %d %02d %02d00  %c  ", nr, gr, d, h, 15);
    send(str);
    // gr is both the group count written into the header and the number of kana groups sent after
    // it.
    katokana_qtc(4, gr);
}



void rklm_coast() { coast_station_ex(plus_blanks<"DE RKLM TFC LIST QSX 8343.5/8367", 12>, "RKLM", "ARKHANGELSK"); }

void tjc_ship_call()
{
    bug();
    get_vsl();
    format_text(str, "CQ CQ CQ DE TJC TJC TJC QRU? QTC NW %s %s %s QSS 8 MCS K", __vsl, __vsl, __vsl);
    send_stack(str);
}

void ucw4_blind_broadcast()
{
    tfc_anmt(plus_blanks<"CQ CQ CQ DE UCW4/RJFY UCW4/RJFY POWESTKA *", 12>);
    spd = 35;
    int d = t.wDay;
    // mon_rus is indexed from zero, so t.wMonth - 1 turns month 1 into its first entry.
    format_text(str,
                "CQ CQ CQ DE UCW4/RJFY = ZDR WSEM  POWESTKA I BLIND NA %d %s 2TTT MSK = POGODA W PITERE FB  SONXCE TEMP "
                "27 GRAD =    ZDESX BLIND FOR   ",
                d, mon_rus[t.wMonth - 1]);
    send(str);
    rus_blind_tfc();
    send_stack(" + DE UCW4 QRU PSE QSL QSX 2464/4198/6286/8362.5/12470 KGC PSE K");
}

void url_coast()
{
    coast_station_ex(plus_blanks<"CQ CQ CQ DE URL URL URL QSS/QSX 12735/12458 17147/16658 QSS/QSX FONE 6507/6202 12508/12317 "
                                 "17299/16417 KGC K", 11>,
                     "URL", "SEVASTOPOL");
}

void ylq_coast_cq() { coast_station_ex(plus_blanks<"CQ CQ CQ DE YLQ YLQ YLQ QSX 8 MHZ K", 12>, "YLQ", "RIGA"); }

void zrh_cxr_exchange()
{
    stn();
    qsa = 3;
    bug();
    dialog1("CXR CXR CXR DE ZRH ZRH ZRH K");
    dialog2("ZRH DE CXR GD QSA3 QRK4 K");
    dialog1("DE ZRH GD QSA4 QRK4 HR NIL 73 GB ]");
    dialog2("EN NIL GB 73 ]");
    send_stack("");
}

void nine_gx_call()
{
    bug();
    get_vsl();
    format_text(str, "VVV VVV CQ CQ DE 9GX 9GX QRUIZ HR QTC NW FOR  %s %s  QSX PSE 8368/8369 + DE 9GX K", __vsl, __vsl);
    send_stack(str);
}

void kup_call()
{
    stn();
    const char* ship = old_vsl[myrand() % OLD_VSL_ROWS];
    format_text(str, "KUP KUP DE %s %s K", ship, ship);
    send_cond_par(str, 4);
}

void lsi_call()
{
    stn();
    spd = 17;
    // The callsign is copied into str2 because str is formatted with it next; only the first 14
    // entries of arg_vsl_cs are ever drawn.
    compose::copy(str2, sizeof str2, arg_vsl_cs[myrand() % 14]);
    format_text(str, "LSI LSI DE %s %s MSG K", str2, str2);
    send_stack(str);
}

void cut_numbers_100()
{
    stn();
    ton += 800;
    qsa = 1;
    qtc4f_cut(100);
    send_stack("  K");
}

void col_rfnv_exchange()
{
    bug();
    dialog1("RFNV RFNV RFNV DE COL COL ZDR TOW HW? K");
    // bug() and bug_off() alternate so that each voice keeps its own key: COL semi-automatic and
    // RFNV straight.
    bug_off();
    dialog2("COL DE RFNV FB OM BUENAS DIAS AMIGO QSA4 HR NW NIL K");
    bug();
    dialog1("EEETE SPB ERE NEEL DSW ETETE ] EE");
    bug_off();
    dialog2("DSW GB ] EE");
    send_stack("");
}

void denne_qtc_call()
{
    bug();
    // std::rand() % 20 + 2 gives message numbers 2 to 21.
    format_text(str, "DDX DE DENNE QTC%d QRV? K", std::rand() % 20 + 2);
    send_cond(str);
}

void cut_numbers_80()
{
    ton += 800;
    qtc4f_cut(80);
    send_stack(" + K");
}

void numbers_8231()
{
    send_times(plus_blanks<"VVV  CQ  747 AAA 738", 13>, 10);
    send(plus_blanks<"CQ  135     CQ  135      CQ  135  HR 18  HR 18  = =", 2>);
    // Eighteen groups, matching the HR 18 of the call-up.
    for (int i = 0; i < 18; i++) send(group5f());
    send_stack(" AR  AR");
}

void glk_exchange()
{
    bug();
    send("^^^^ NY NY NY DE GLK GLK GLK K");
    wait(7);
    send("XQ WEM DE LN = 1015 BST ZSU L/W ST 578 K");
    wait(12);
    send_stack("WTG FOR WHR +");
}

void rfg_repeat()
{
    // %03d pads nr to three digits, so 7 prints as MK007 in both places.
    format_text(str, "^^^ RTT  RTT  RTT  DE RFG RFG  = = GUHOR GUHOR QSA BD RPT NR MK%03d  ii ii  MK%03d K", nr, nr);
    send_stack(str);
}

