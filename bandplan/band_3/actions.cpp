// The actions of single stations of the band plan of 3000-3999 kHz.
#include "bandplan/band_3/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_3/texts.h"
#include "bandplan/band_2/texts.h"

void pbc_broadcast() { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }
void pbc_tape() { send_still("VVV VVV VVV DE PBC PBC PBC N13A N13A N13A                  "); }
void uce5_coast() { coast_station_ex("DE UCE5 UCE5 K         ", "UCE5", ""); }

// The cipher school's lesson: 99 letter groups, counted in nr.
void fav22_lesson()
{
    send("VVV VVV VVV DE FAV22 FAV22 FAV22 QLH 3881/6825 KHZ. vitesses annoncees l%gerement superieure. "
         "lecon 01-1/1 vitesse 480 cod% BT ");
    for (nr = 1; nr <= 99; nr++) send(group5l(2));
    send_stack(" + ]");
}

void lgd_calls()
{
    call_of_the_day_up({"LGD LGD LGD LGD LGD DE %s %s %s QSA? QTC K", "S S S"}, 8);
    format_text(str, "%s = AFRCS KSWNC YSJUK DLSAM LURID CUCKQ = QSL? K", call_of_the_day());
    send(str);
    wait(7);
    send_stack("OK ]ee");
}

void opk_message()
{
    call_of_the_day_up({"OPK OPK OPK OPK OPK DE %s %s %s QSA? K", "S S S"}, 7);
    send(intel_qtc_466);
    send(" + K");
    wait(7);
    send_stack("]ee");
}

void lgd_answer()
{
    call_of_the_day_up({"%s %s %s DE LGD LGD LGD QSA2 QRV K", "S S S"}, 60);
    send("LGD RR QRU K");
    wait(4);
    send_stack("]EE");
}

// CLV's cipher message: 10 + rand() % 70 figure groups.
void clv_message()
{
    gr = 10 + std::rand() % 70;
    int number = nr % 64;
    int d = t.wDay, h = t.wHour;
    format_text(str, "CLV = NR %02d GR %d %d %02d00 = ", number, gr, d, h);
    send(str);
    send_group_run(group5f, gr);
    send(" + DE CLV K");
    wait(5);
    send_stack("CLV ]");
}

// The weather bulletin of Istanbul Radio, dated twice.
void tah_weather()
{
    send_dated(tah_bulletin);
    send_stack("");
}

// The artillery weather message: fifteen fresh numbers, five to a part.
void artillery_weather()
{
    fill_dated(str, STR_SIZE, artillery_met);
    send_cond_par(str, 3);
}

void vmow_qtc()
{
    send("BAPX BAPX DE VMOW VMOW QTC");
    wait(5);
    send_dated(vmow_message);
    send_stack("");
}

// RJP99 passes its weather report to RJD56, one signal in two voices.
void rjp99_exchange()
{
    dialog1("RJD56 RJD56 RJD56 DE RJP99 RJP99 QTC QSA? K");
    dialog2("RJP99 DE RJD56 QSA4 QRV K");
    fill_dated(str, STR_SIZE, rjp99_report);
    sz = 1;
    dialog1(str);
    sz = 0;
    dialog2("RJD56 R422 K");
    dialog1("OK SK");
    send_stack("");
}
