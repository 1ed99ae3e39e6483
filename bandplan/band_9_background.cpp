// The 9 MHz band plan: its background block, with the broadcast carriers.
#include "background/background.h"
#include "bandplan/band_9_parts.h"
#include "bandplan/evaluator.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "stations/services/mixed_signals.h"
#include "traffic/procedures.h"

namespace {

// Returns 1 when t.wSecond is a multiple of ten, such as 0, 10 or 50, and 0 otherwise. Combined
// with oh or eh, it limits the random VVV rows to those seconds.
int second_tenth() { return t.wSecond % 10 == 0; }
// True at hours 0, 3, 6 and so on. The rows that test t.wHour % 3 != 0, such as the 1100 carrier
// group and 9396/9895, take the complement and are off at exactly these hours.
int every_3rd_hour() { return t.wHour % 3 == 0; }
// True at hours 0, 4, 8, 12, 16 and 20. BAC instead tests t.wHour % 8 != 0, so it is off only at
// 0, 8 and 16.
int every_4th_hour() { return t.wHour % 4 == 0; }
// True at hours 0, 5, 10, 15 and 20. If hours run 0 to 23, the gap from 20 round to 0 is four
// hours rather than five.
int every_5th_hour() { return t.wHour % 5 == 0; }
// True at hours 0, 6, 12 and 18. YZA, BJZ and 9MY58 use it.
int every_6th_hour() { return t.wHour % 6 == 0; }
// This is an exact comparison with t.wHour with no range check, so a value such as 24 or -1 never
// matches.
int hour_is(int h0) { return t.wHour == h0; }

// A teleprinter at 850 Hz and 50 Bd, as long as BGND is on.
void rtlx_850(const char* text) { rtlx(text, 850, 50); }
// The 300-baud circuits: no recording plays.
void rtlx_300(const char* text) { rtlx(text, 6000, 300); }
// Fixes the call GYA and the values 1000 and 75 passed to rtlx_cond, so each row supplies only the
// last argument. The GYA rows pass 3 or 4.
void gya(int period) { rtlx_cond("GYA", 1000, 75, period); }

constexpr band_row rows[] = {
    heading("background"),
    bkgnd_section(),
        // tuning carriers and random VVV calls
        at(9093).when(oh).act(tuning),
        at(9974).when(eh).act(tuning),
        at(one_of<9119, 9882>).when([] { return oh() && second_tenth(); }).act(random_vvv),
        at(one_of<9246, 9339>).when([] { return eh() && second_tenth(); }).act(random_vvv),
        at(9792).when([] { return oh() && second_tenth(); }).act(random_vvv_bug),
        at(9444).when([] { return eh() && second_tenth(); }).act(random_vvv_bug),
        // teleprinters: press agencies, post and telegraph, military stations
        at(9417, "BZP59").when([] { return in_set<"0..1,17..18,23">(t.wHour); }).act([] { rtlx("RYRYRY BZP59", 425, 50); }),
        at(9491, "BZR69").when([] { return in_set<"0..1,17..18,23">(t.wHour); }).act([] { rtlx("RYRYRY BZR69", 425, 50); }),
        at(9193, "BAA23").when(every_4th_hour).act([] { rtlx_850("BAA23"); }),
        at(9395, "HMK21").when([] { return hour_is(18); }).act([] { rtlx_850("HMK21 RYRYRY"); }),
        at(9395, "HMF84").when([] { return hour_is(16); }).act([] { rtlx_850("HMF84 RYRYRY"); }),
        at(one_of<9942, 9302>, "IBA").when(oh).act([] { rtlx("IBA", 850, 75); }),
        at(one_of<9160, 9898>, "NSY").act([] { rtlx_300("NSY RYRYRY"); }),
        at(9898, "NSY").act([] { rtlx_cond("NSY", 850, 75, 4); }),
        at(9082, "MKG").act([] { rtlx_300("MKG RYRYRY"); }),
        at(one_of<9226, 9113, 9243>, "GYU").act([] { rtlx_300("GYU RYRYRY"); }),
        at(one_of<9263, 9254>, "MKK").act([] { rtlx_300("MKK RYRYRY"); }),
        at(one_of<9136, 9280, 9100, 9368>, "MKD").act([] { rtlx_300("MKD RYRYRY"); }),
        at(9436, "GXQ").act([] { rtlx_300("GXQ RYRYRY"); }),
        at(9797, "YOJ27").when([] { return hour_is(10); }).act([] { rtlx_850("YOJ27"); }),
        at(9463, "JYF4").when([] { return hour_is(17); }).act([] { rtlx_850("JYF4"); }),
        at(9430, "ZAT").when([] { return in_set<"7..11,15,19">(t.wHour); }).act([] { rtlx("ZAT RYRYRY", 425, 50); }),
        at(9197, "A9M41").when([] { return hour_is(7); }).act([] { rtlx("A9M41", 425, 75); }),
        at(9133, "ZAA6").when([] { return in_set<"7..11">(t.wHour); }).act([] { rtlx_850("ZAA6"); }),
        at(9114, "HGG31").when([] { return hour_is(11); }).act([] { rtlx_850("HGG31"); }),
        at(one_of<9935, 9018>, "FUM").when(eh).act([] { rtlx("FUM", 850, 75); }),
        at(one_of<9290, 9375>, "FUV").when(oh).act([] { rtlx("FUV", 850, 75); }),
        at(9075, "FUB").act([] { rtlx("FUB", 425, 192); }),
        at(9060, "RCU73").when(oh).act([] { rtlx_850("RCU73"); }),
        at(9025, "AIF").act([] { rtlx_cond("AIF", 850, 125, 5); }),
        at(one_of<9301, 9070, 9077>, "YKA").act([] { rtlx_cond("YKA", 850, 50, 7); }),
        at(one_of<9445, 9370>, "UPOL").act([] { rtlx_cond("UPOL", 850, 50, 10); }),
        at(one_of<9285, 9240, 9296, 9943>, "HBE").act([] { rtlx_cond("HBE", 425, 50, 7); }),
        at(one_of<9275, 9245>, "AWC").act([] { rtlx_cond("AWC", 850, 50, 12); }),
        at(9208, "6XM8").when(oh).act([] { rtlx("6XM8", 425, 100); }),
        at(9208, "OAG2").act([] { rtlx_cond("OAG2", 850, 50, 5); }),
        at(one_of<9934, 9115, 9105, 9210, 9171, 9087, 9254, 9838, 9362, 9885, 9963>, "BAC")
            .when([] { return t.wHour % 8 != 0; }).act([] { rtlx_850("BAC"); }),
        at(one_of<9955, 9828, 9838, 9844, 9855>, "RYRYRY").when(every_4th_hour).act([] { rtlx_850("RYRYRY"); }),
        at(one_of<9330, 9125, 9132>, "XVN").when(every_4th_hour).act([] { rtlx_850("XVN"); }),
        at(one_of<9950, 9035>, "YZA").when(every_6th_hour).act([] { rtlx_850("YZA"); }),
        at(9480, "BJZ").when(every_6th_hour).act([] { rtlx_850("BJZ"); }),
        at(one_of<9041, 9420>, "BZC").when(every_4th_hour).act([] { rtlx_850("BZC"); }),
        at(one_of<9388, 9440, 9968>, "ZAA").when(every_5th_hour).act([] { rtlx("ZAA", 425, 50); }),
        at(9052, "yav").act([] { rtlx_cond("de yav testing rys ryryry", 850, 50, 8); }),
        at(one_of<9164, 9087, 9890>, "WARSZAWA").act([] { rtlx_cond("PTT WARSZAWA", 850, 50, 5); }),
        at(one_of<9050, 9145, 9027>, "ONY70").act([] { rtlx_cond("ONY70", 850, 50, 11); }),
        at(9267, "PWB33").act([] { rtlx_cond("PWB33", 850, 50, 6); }),
        at(one_of<9297, 9240>, "PVJ").act([] { rtlx_cond("PVJ", 850, 50, 6); }),
        at(9830, "A4C").act([] { rtlx_cond("A4C", 850, 50, 9); }),
        // the press agency's circuits
        at(9320, "TASS").when([] { return ct(2100, 500); }).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9850, "TASS").when(every_3rd_hour).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9420, "TASS").when(every_3rd_hour).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9315, "TASS").when(day).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9240, "TASS").when(every_3rd_hour).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9145, "TASS").when(every_3rd_hour).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9140, "TASS").when(every_3rd_hour).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9125, "TASS").when(every_3rd_hour).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9110, "TASS").when([] { return oh() && ct(600, 1200) && ml(45); }).act([] { rtlx_850("TASS MOSCOW"); }),
        at(9090, "LQB").when(every_5th_hour).act([] { rtlx_850("LQB"); }),
        at(9143, "9MY58").when(every_6th_hour).act([] { rtlx_850("9MY58"); }),
        at(9109, "HGG21").when(eh).act([] { rtlx_850("HGG21"); }),
        // GYA's circuits every third or fourth minute
        at(one_of<9084, 9053, 9147>, "GYA").act([] { gya(3); }),
        at(one_of<9228, 9061>, "GYA").act([] { gya(4); }),
        at(one_of<9215, 9205>, "GYA").act([] { gya(3); }),
        at(one_of<9263, 9241, 9262>, "GYA").act([] { gya(4); }),
        at(one_of<9343, 9380, 9238>, "GYA").act([] { gya(3); }),
        at(one_of<9425, 9436, 9435>, "GYA").act([] { gya(4); }),
        at(one_of<9485, 9934, 9437>, "GYA").act([] { gya(3); }),
        at(one_of<9092, 9992>, "GYA").act([] { gya(3); }),
        // circuits with no recording of their speed
        at(9003, "GGGG").act([] { rtlx_cond("GGGG", 170, 100, 6); }),
        at(9029, "RYRY").act([] { rtlx_cond("RYRY", 170, 100, 13); }),
        at(9122, "MINURSO").act([] { rtlx_cond("MINURSO", 170, 100, 11); }),
        at(9948, "EAE3220").act([] { rtlx_cond("EAE3220", 170, 100, 6); }),
        // data bursts
        at(one_of<9063, 9176, 9232>).act([] { data(200, 2); }),
        at(9120, "RYRYRY").act([] { rtlx_cond("RYRYRY", 500, 200, 2); }),
        at(9336).when(oh).act([] { data(100, 1); }),
        at(one_of<9401, 9964>).when(eh).act([] { data(100, 1); }),
        at(9248).act(qyt4),
        // the band's table, then the fax
        step([] { get_background(235, background_tab_09, prob_tab_09); }),
        at(one_of<9373, 9975, 9382>).when(oh).act([] { fax(120, 576); }),
        // broadcast carriers, at a strength of 3 to 5 drawn on every pass
        step().with([] { qsa = static_cast<int>(myrand() % 3) + 3; }),
        at(one_of<9770, 9620, 9750, 9505, 9535, 9650, 9675>).act([] { n0n(700); }),
        at(one_of<9515, 9560, 9585, 9605, 9635, 9670, 9680, 9740>).act([] { n0n(800); }),
        at(one_of<9530, 9565, 9575, 9615, 9645, 9705, 9725>).act([] { n0n(900); }),
        at(one_of<9510, 9580, 9590, 9600, 9630, 9715, 9735>).act([] { n0n(1200); }),
        at(one_of<9520, 9545, 9625, 9640, 9665, 9685, 9695, 9710>).when(eh).act([] { n0n(1000); }),
        at(one_of<9595, 9540, 9555, 9570, 9655, 9690, 9700, 9730>).when(oh).act([] { n0n(1000); }),
        at(one_of<9745, 9525, 9550, 9610, 9660, 9720, 9765, 9780, 9805>).when([] { return t.wHour % 3 != 0; })
            .act([] { n0n(1100); }),
        // strength 2 or 3 for one group under a chance
        step().with([] { qsa = static_cast<int>(myrand() % 2) + 2; }),
        at(one_of<9501, 9503, 9523, 9536, 9544, 9606, 9616>).when([] { return cond(8); }).act([] { n0n(1700); }),
        // other carriers at 1 to 3, the radar and the interference
        step().with([] { qsa = static_cast<int>(myrand() % 3) + 1; }),
        at(9410).set(KEEP, KEEP, 4).act([] { n0n(900); }),
        at(9320).when([] { return ct(1300, 2000); }).act([] { n0n(1500); }),
        at(one_of<9250, 9200, 9105, 9148>).when(oh).act([] { n0n(1500); }),
        at(one_of<9265, 9125, 9180, 9905, 9210>).when(eh).act([] { n0n(1600); }),
        at(one_of<9290, 9185, 9095, 9354, 9490, 9340, 9436, 9465, 9835, 9900>).when(oh).act([] { n0n(1400); }),
        at(one_of<9260, 9345, 9380, 9165, 9445, 9830, 9195, 9488, 9892, 9920>).when(eh).act([] { n0n(700); }),
        at(one_of<9090, 9005, 9350, 9940, 9300>).when(every_3rd_hour).act([] { n0n(600); }),
        at(9423).when([] { return hour_is(14); }).act([] { n0n(1600); }),
        at(one_of<9425, 9435, 9455, 9495>).when(oh).act([] { n0n(1300); }),
        at(one_of<9825, 9815, 9775, 9760, 9915>).when(eh).act([] { n0n(1150); }),
        at(one_of<9396, 9895>).when([] { return t.wHour % 3 != 0; }).act([] { n0n(1400); }),
        at(9370).act([] { n0n(1600); }),
        at(9460).act([] { n0n(1600); }),
        at(9820).when([] { return in_set<"0..5">(t.wHour); }).act([] { n0n(1600); }),
        at(9009).when([] { return t.wHour % 16 == 4; }).act([] { n0n(1700); }),
        at(one_of<9064, 9170>).when([] { return in_set<"0..15,21..23">(t.wHour); }).act([] { n0n(1550); }),
        at(9548).when(oh).act([] { n0n(1600); }),
        at(9860).act([] { n0n(1000); }),
        at(9949).act(radar),
        at(9020).when(ed).act(undef_qrm),
        at(9890).when(od).act(undef_qrm),
    end_section(),
};

}  // namespace

// This is the last of the seven parts that plan.cpp lists, after band_9_nets.
const band_rows band_9_background = plan_part<rows, 9>;
