// The band plan of 3000-3999 kHz: message stations, weather, time signals and
// the amateur band; background: teleprinter, fax and voice ranges.
#include "bandplan/band_3/parts.h"

namespace {

// Each row gives a frequency in kHz (one value, one_of or range), an optional call, a when() test
// on the clock t, optional set() values and the act() to run, and section(pred) to end_section()
// adds one shared test to the rows between them. Rows on one frequency are split by disjoint
// tests: on 3171, FYC holds minutes 0-39 and HIA24 minutes 45-59, so 40-44 stay silent. The FPX
// section runs at hours 0-3 and 10-23, so at 10:25 only FPT on 3840 qualifies. In the background,
// rtlx fires on 12 seconds a minute (0, 5, ..., 55) and fax on 9 (0, 7, ..., 56).
constexpr band_row rows[] = {
    heading("message stations, weather, time signals and the amateur band"),
    // cipher and message stations
    at(3848, "CLV").when([] { return cond(4); }).set(24, KEEP, 3).act(clv_message),
    at(3497, "WLM").set(23, KEEP, 1).act([] { send("QST QST QST DE WLM WLM WLM"); wait(2); send_stack(aars_msg_01); }),
    at(one_of<3330, 3355>, "HJZ25").when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HJZ25"); }),
    at(3305, "TEG").when(od).act([] { send_vvv("TEG"); }),
    at(3330, "TEG").when(ed).act([] { send_vvv("TEG"); }),
    at(3158, "VRZ9").act([] { send_cond_bug("ZBB9 ZBB9 ZBB9 DE VRZ9 VRZ9 VRZ9 K"); }),
    at(3162, "HKG34").act([] { send_cond_bug("HKG23 HKG23 DE HKG34 HKG34 ZOH K"); }),
    at(3168, "HIC20").when(oh).act([] { send_cond_bug("HIA22 HIA22 DE HIC20 HIC20 ZOH K"); }),
    otherwise("HIA22").act([] { send_cond_bug("HIP24 HIP24 DE HIA22 HIA22 ZOH? K"); }),
    at(3240, "HIA21").when(oh).act([] { send_cond_bug("HIP22 HIP22 DE HIA21 HIA21 ZHC? ZOH ZOH? K"); }),
    otherwise("HIM20").act([] { send_cond_bug("HIA21 HIA21 DE HIM20 HIM20 K"); }),
    at(3360, "TES2").act([] { send_vvv("TES2"); }),
    at(3500, "TDA3").when([] { return t.wHour < 6 || t.wHour > 11; }).act([] { send_vvv("TDA3"); }),
    at(3160, "PZK31").when(oh).act([] { send_cond_bug("PZJ31 PZJ31 DE PZK31 PZK31 ZOH K"); }),
    at(3160, "PZM31").when([] { return !oh(); }).act([] { send_cond_bug("PZL31 PZL31 DE PZM31 PZM31 ZOH K"); }),
    at(3171, "FYC").when([] { return t.wMinute <= 39; }).set(KEEP, 1222, 3).act([] { telecom_opchat_dx("FYC", "FQN", ""); }),
    at(3171, "HIA24").when([] { return t.wMinute >= 45 && oh(); }).act([] { clg_cond("HIA24", "HIO20", 2); }),
    at(3171, "HIA24").when([] { return t.wMinute >= 45 && !oh(); }).act([] { clg_cond("HIA24", "HIO21", 2); }),
    at(3229).when([] { return cond(8); }).act([] { indicator_qtc(2, 20 + std::rand() % 10, ""); }),
    at(3255).when([] { return od() && night(); }).act(qtc_5f_undef),
    at(3893).when([] { return ed() && night(); }).act(qtc_5f_undef),
    // FPX and its six callers, by the minute
    section([] { return t.wHour < 4 || t.wHour > 9; }),
        at(3840, "FPR").when([] { return t.wMinute <= 9; }).act([] { send_cond_bug("FPX FPX DE FPR FPR K"); }),
        at(3840, "FPS").when([] { return in_span(t.wMinute, 10, 19); }).act([] { send_cond_bug("FPX FPX DE FPS FPS K"); }),
        at(3840, "FPT").when([] { return in_span(t.wMinute, 20, 29); }).act([] { send_cond_bug("FPX FPX DE FPT FPT K"); }),
        at(3840, "FPU").when([] { return t.wMinute >= 50; }).act([] { send_cond_bug("FPX FPX DE FPU FPU K"); }),
        at(3915, "FPV").when([] { return in_span(t.wMinute, 30, 39); }).act([] { send_cond_bug("FPX FPX DE FPV FPV K"); }),
        at(3915, "FPW").when([] { return in_span(t.wMinute, 40, 49); }).act([] { send_cond_bug("FPX FPX DE FPW FPW K"); }),
    end_section(),
    at(3737, "ZOE").act([] { send_vvv("ZOE"); }),
    at(3112, "WJV").act([] { send_vvv("WJV"); }),
    at(3148, "KZU").act([] { send_vvv("KZU"); }),
    // weather call-ups and bulletins
    at(3156, "HMA").when([] { return t.wHour % 6 == 0; }).set(21, 1800, 1).act([] { send_still("VVV VVV CP DE HMA HMA HMA            "); }),
    at(3160, "FQN").when([] { return t.wHour % 4 == 0 && t.wMinute <= 14; }).set(27, 1800, 1)
        .act([] { send_still("CQ CQ CQ DE FQN FQN FQN METEO *          "); }),
    at(3232, "CNO").when([] { return ct(1935, 1955); }).set(17, 1400, 2)
        .act([] { send_still("CQ CQ CQ DE CNO CNO CNO METEO            "); }),
    at(3247, "ZKLF").when([] { return t.wHour % 4 == 0; }).set(21, 1700, 1)
        .act([] { send_still("CQ CQ CQ DE ZKLF ZKLF ZKLF WX *          "); }),
    at(3636).when([] { return in_set(t.wHour, {7, 19, 21}) && ml(30); }).set(21, 800, 3).act(tah_weather),
    at(3641).when([] { return t.wHour % 6 == 4; }).set(24, 1900, 2).act(bmb_wx),
    otherwise("BMB").act([] { send_still("VVV VVV VVV DE BMB BMB BMB QSW 3641/5909/8117/13560 KHZ HR WX *                    "); }),
    at(3770, "RTK2").act([] { send_vvv("RTK2"); }),
    at(3823, "IMA").when([] { return t.wHour % 6 == 0; }).set(24, 1200, 4)
        .act([] { send_still("CQ CQ CQ DE IMA IMA IMA WX *             "); }),
    at(3826).when([] { return t.wHour % 6 == 0; }).act(meteo_warszawa),
    at(3890, "HCQ").when([] { return in_set(t.wHour, {13, 19}); }).set(20, 1200, 2)
        .act([] { send_still("CQ CQ CQ DE HCQ HCQ HCQ WX *             "); }),
    at(3220, "LSV/2/4/5").set(18, 1200, 2).act([] { send_still("VVV VVV VVV DE LSV/2/4/5 LSV/2/4/5 LSV/2/4/5            "); }),
    at(3218, "JMB/2/3").when([] { return t.wHour == 10; }).set(24, 1240, 2)
        .act([] { send_still("CQ CQ CQ DE JMB/2/3 JMB/2/3 JMB/2/3 WX *               "); }),
    at(3730, "VSZ").when([] { return ct(1140, 1145); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "ZJU26", 0); }),
    at(3730, "VSZ").when([] { return ct(1145, 1200); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "ZIT25", 0); }),
    at(3745, "VSZ").when([] { return ct(1145, 1200); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "VQK", 0); }),
    at(3517, "VQA").when([] { return hl(10); }).set(20, 1100, 1).act([] { send_cond("VSP  VSP  VSP DE VQA QTC1 K"); }),
    // time signals
    at(3330).set(KEEP, KEEP, 2).act(ts),
    at(3810, "HD2IOA").when([] { return t.wMinute == 59 && hl(12); }).set(13, 1000, 1).act([] { send_times("HD2IOA   ", 12); }),
    at(3810).when([] { return hl(12); }).act(ts),
    // the amateur band
    at(3505).when([] { return night() && oh(); }).act(amateur_dx),
    at(range(3509, 3511)).when([] { return night() && oh(); }).act(dx_pileup),
    at(3510).when([] { return night() && eh(); }).act(amateur_dx),
    at(one_of<3504, 3515, 3516>).when([] { return night() && eh(); }).act(dx_pileup),
    at(3510).when([] { return day() && eh(); }).act(spe_event),
    at(3515).when([] { return day() && oh(); }).act(spe_event),
    at(3501).when(night).act(cq_dx),
    at(range(3511, 3549)).when([] { return t.wDayOfWeek <= 5 && !(t.wDayOfWeek == 4 && ct(1500, 1700)); }).act(amateur_tfc),
    otherwise().when([] { return t.wDayOfWeek == 6; }).act(contest_qso),
    at(range(3550, 3559)).act(amateur_tfc),
    at(3560).act(qrp_qso),
    at(range(3561, 3578)).when([] { return t.wDayOfWeek == 6; }).act(amateur_tfc),
    at(range(3511, 3549)).when([] { return t.wDayOfWeek == 4 && ct(1500, 1700); }).act(spk),
    at(one_of<3517, 3523, 3529>).act(contest_qso),
    section(odd_minute),
        at(3520, "Q7QQQQ").when([] { return not_3r5_test() && cond(3); }).set(40, KEEP, 4)
            .act([] { send_still("CQ CQ CQ DE Q7QQQQ Q7QQQQ Q7QQQQ K            "); }),
        at(3544, "SQ4ZXJ/QRPP").when([] { return not_3r5_test() && cond(6); }).set(18, 2000, 0)
            .act([] { send_still("CQ CQ CQ DE SQ4ZXJ/QRPP SQ4ZXJ/QRPP SQ4ZXJ/QRPP K                         "); }),
        at(3569, "SO5KZW").when([] { return night() && cond(4); }).set(50, KEEP, 4)
            .act([] { send_stack("SN2QXT  SN2QXT  SN2QXT  DE  SO5KZW  SO5KZW  SO5KZW  K"); }),
        at(3570, "UR8XZ").when([] { return night() && cond(6); }).set(30, KEEP, 3)
            .act([] { send_still("CQ CQ CQ DE UR8XZ UR8XZ PSE K                 "); }),
        at(3575, "UA1QZX").when([] { return night() && cond(4); }).set(22, KEEP, 3)
            .act([] { send_cond_bug("CQ QUA CQ QUA CQ QUA DE UA1QZX UA1QZX UA1QZX PSE K"); }),
        at(3597, "UA4XJQ").when([] { return night() && cond(8); }).set(23)
            .act([] { send_still("CQ CQ CQ DE UA4XJQ UA4XJQ UA4XJQ PSE K            "); }),
        at(3722, "YU8QZ").when([] { return night() && cond(9); }).set(22)
            .act([] { send_still("CQ CQ CQ DE YU8QZ YU8QZ YU8QZ K            "); }),
    end_section(),
    at(3555).when([] { return cond(5); }).act(german_qso),
    at(3519).when([] { return not_3r5_test() && cond(5); }).act(polish_qso),
    at(3579).when([] { return ct(620, 800) || ct(1500, 1800); }).act(propagation_info),
    at(3581, "K6XV").when([] { return night() && eh(); }).set(21, 1400, 1)
        .act([] { send_still("QST QST QST DE K6XV K6XV K6XV *             "); }),
    at(3643).when([] { return ml(30) && (h(12) || h(15)); }).set(24, 1300, 1).act([] { send_stack(tcn_opening); }),
    at(3844, "TIFI").when([] { return hist && sked(223); }).act([] { send_cq_anm("TIFI", " K"); }),

    heading("background: teleprinter, fax and voice ranges"),
    // background: teleprinter, fax and voice over ranges
    bkgnd_section(),
        at(range(3581, 3599)).when([] { return t.wSecond % 5 == 0; }).act([] { rtlx("RYRYRY", 170, 45); }),
        at(range(3731, 3739)).when([] { return t.wSecond % 7 == 0; }).act([] { fax(120, 576); }),
        at(range(3602, 3799)).act([] { fone_cond(3); }),
        at(range(3801, 3998)).when(night).with([] { qsa = std::rand() % 2; }).act([] { fone_cond(10); }),
    end_section(),
};

}  // namespace

// rows has internal linkage through the anonymous namespace, so this constant is the only name by
// which other files reach the table. The array itself is passed as a template argument to
// plan_part, which needs a constant object with static storage; the constexpr definition at
// namespace scope gives both. On 3511-3549, amateur_tfc needs wDayOfWeek at most 5 outside day 4's
// ct(1500, 1700) window, and the later spk row covers exactly that window, so the two never both
// qualify.
const band_rows band_3_amateur = plan_part<rows, 3>;
