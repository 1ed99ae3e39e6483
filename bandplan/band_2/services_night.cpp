// The band plan of 2000-2999 kHz: night and regional day and night groups;
// weather calls; the time signal station at 2500 kHz.
#include "bandplan/band_2/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("night and regional day and night groups"),
    section(night),
        at(2362, "EXG4").set(16, KEEP, 2).act([] {
            send_times("EXG4              ", 10);
            wait(3);
            send("EXG4 DE LQFI QTN");
            wait(3);
            send_times("EXG4              ", 20);
            send_stack("");
        }),
        at(2650, "GTK").act([] { send_cond_bug("VVVV DE GTK GTK K"); }),
        at(2676).when(od).act(qtc_5f_undef),
        at(2849).when(ed).act(qtc_5f_undef),
        at(2852, "OUFL").set(16, KEEP, 2).act([] {
            send_times("OUFL              ", 30);
            send_stack("");
        }),
    end_section(),
    section(reg1rus_night),
        at(2002, "KD7X").act([] { send_cond("W3ZV W3ZV W3ZV DE KD7X KD7X KD7X K"); }),
        at(2847, "UFC").set(24, KEEP, 4).act([] { send_cond_par("UAL UAL DE UFC UFC K", 3); }),
    end_section(),
    section(reg2_night),
        at(2112, "XFIG").act([] { send_cond_bug("XFID XFID DE XFIG K"); }),
        at(2180, "WBF").when(od).act([] { ufc("WBF", "YNQ"); }),
        at(2280, "WBF").when(ed).act([] { ufc("WBF", "YNQ"); }),
        at(2305, "XFIL").act([] { send_cond_bug("XFAJ XFAJ DE XFIL XFIL  2 K"); }),
        at(2315, "PJB").when(oh).act([] { send_cond_bug("PJI2 PJI2 DE PJB PJB K"); }),
        otherwise("PJL2").act([] { send_cond_bug("PJB PJB DE PJL2 PJL2 K"); }),
        at(2612, "KKH41").when(oh).act([] {
            stn();
            send_cond_bug_f1("vvvv KKH41 KKH41 K");
        }),
        otherwise("KEA35").act([] {
            stn();
            send_cond_bug_f1("vvvv KEA35 KEA35 K");
        }),
        at(2612, "KKA35").act([] {
            stn();
            send_cond_bug_f1("vvvv KKA35 KKA35 K");
        }),
        at(2740, "HJS91").act([] { send_vvv("HJS91"); }),
        at(2746, "VPM").act([] { send_vvv("VPM"); }),
        at(2790, "CLH").act([] { send_vvv("CLH"); }),
        at(2795, "HRV").when([] { return ml(30); }).act([] { send_cond_bug("HRT HRT DE HRV HRV ZOH K"); }),
        at(2795, "HRK").when([] { return mh(29); }).act([] { send_cond_bug("HRP HRP DE HRK HRK K"); }),
        at(2842, "NHB").act([] {
            stn();
            send_cond_bug_f1("VVVV DE NHB NHB  K");
        }),
        at(2847, "VRZ5").act([] { send_cond_bug("VQH5 VQH5 DE VRZ5 VRZ5 K"); }),
    end_section(),
    section(reg3m_night),
        at(2151, "HD").when(oh).act([] { send_cond_bug("AD AD DE HD HD K"); }),
        otherwise("WR").act([] { send_cond_bug("OD OD DE WR WR K"); }),
        at(2372, "RG").act([] { send_cond_bug("RG3 RG3 DE RG RG K"); }),
        at(2494, "RG").act([] { send_cond_bug("RG4 RG4 DE RG RG K"); }),
    end_section(),
    section(reg3m_day),
        at(one_of<2257, 2528, 2820>, "KC").act([] { send_cond_bug("LH LH DE KC KC K"); }),
        at(one_of<2355, 2768>, "KC").act([] { send_cond_bug("QT QT DE KC KC K"); }),
        at(one_of<2377, 2837>, "KC").act([] { send_cond_bug("KM KM DE KC KC K"); }),
        at(2221, "KC").act([] { send_cond_bug("KC4 KC4 DE KC KC K"); }),
        at(2776, "KC").act([] { send_cond_bug("KC6 KC6 DE KC KC K"); }),
        at(2248, "KC").act([] { send_cond_bug("KC7 KC7 DE KC KC K"); }),
        at(2552, "QT").act([] { send_cond_bug("QT5 QT5 DE QT QT K"); }),
    end_section(),
    heading("weather calls"),
    at(2422, "LOK").when([] { return ct(1625, 1645); }).set(19, 900, 1)
        .act([] { send_still("CQ CQ CQ DE LOK LOK LOK  NAV WNG AND WX *        "); }),
    at(2636, "CAN6D").when([] { return t.wHour % 3 == 0 || !ml(30); }).set(23, 2222, 1)
        .act([] { send_still("CQ CQ CQ DE CAN6D CAN6D CAN6D WX *            "); }),
    at(2895).when([] { return t.wHour % 4 == 0; }).act(meteo_warszawa),
    at(2954, "7XR").when([] { return t.wHour % 4 == 0 && ml(30); }).set(21, 1600, 2)
        .act([] { send_still("CQ CQ CQ DE 7XR 7XR 7XR WX *            "); }),
    heading("the time signal station at 2500 kHz"),
    at(2500).set(KEEP, KEEP, 2).act([] { n0n(1500); }),
    at(2500, "OMA").set(14, 800, 4).act([] { send_still("OMA   "); }),
    at(2500, "MSF").set(KEEP, KEEP, 3).act([] { ts3("MSF"); }),
};

}  // namespace

const band_rows band_2_services_night = plan_part<rows, 2>;
