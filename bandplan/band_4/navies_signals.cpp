// The 4 MHz clandestine, wartime and naval signals, and the Soviet
// aeronautical night group.
#include "bandplan/band_4/parts.h"

namespace {

// One heading covers every row, and the V calls are bracketed between step().set(21, 1900, 1) and
// step(stn). SUBSANK's t.wMinute % 13 == 0 holds at minutes 0, 13, 26, 39 and 52, five times an
// hour. The 4712 rows use twelve ms offsets, 0 to 55 in steps of five, while 4728 has seven: 0 to
// 40 by tens, then 45 and 50. The five-frequency row adds 600 to ton through with and passes 1 as
// its third set value, keeping the first two.
constexpr band_row rows[] = {
    heading("clandestine and naval signals"),
    // V calls, keyed with the settings of the step before them
    step().set(21, 1900, 1),
    at(4567).act([] { send_still(plus_blanks<"V LKMQ LKMQ LKMQ DE PW4Z PW4Z", 5>); }),
    at(4590).act([] { send_still(plus_blanks<"V 8RTU 8RTU 8RTU DE KD2N KD2N", 5>); }),
    at(4474).when([] { return t.wMinute % 2 != 0; }).act([] { send_still(plus_blanks<"V ZW5S ZW5S ZW5S DE M3HA M3HA", 5>); }),
    otherwise().act(cut_message),
    at(4771).when(om).act([] { send_still(plus_blanks<"V QAE7 QAE7 QAE7 DE 2BNX 2BNX", 5>); }),
    at(4771).when(em).act([] { send_still(plus_blanks<"V 6JDF 6JDF 6JDF DE TYC9 TYC9", 5>); }),
    at(4860).when(oh).act([] { send_still(plus_blanks<"V RX4 RX4 RX4 DE 7NG 7NG", 5>); }),
    at(4225).act([] { send_still(plus_blanks<"V HB3L HB3L HB3L DE E9KW E9KW", 5>); }),
    at(4874).act([] { send_still(plus_blanks<"V CV8M CV8M CV8M DE U5FJ U5FJ", 5>); }),
    step(stn),
    // wartime and cold-war naval signals
    at(4000).act(uboot),
    at(one_of<4487, 4532, 4629, 4719, 4827>).when([] { return cond(9); }).set(KEEP, KEEP, 1).with([] { ton += 600; })
        .act([] { qtc4f_cut(100); send_stack(" K"); }),
    at(4512, "0A").when(oh).set(19, 900, 3).act([] { send_still(plus_blanks<"41L 83A DE 0A ZBO ii O ii +", 10>); }),
    at(4939).act(old_polish_navy),
    at(4106).act(old_polish_navy_rcvr),
    at(4340, "SUBSANK").when([] { return t.wMinute % 13 == 0; }).set(16, 1900, 0).act([] { send_still(plus_blanks<"SUBSANK", 12>); }),
    at(4154).when([] { return night() && t.wDayOfWeek == 1; }).act(spanish_navy),
    at(4024).when([] { return night() && t.wDayOfWeek == 2; }).act(spanish_navy),
    at(4158).when([] { return night() && t.wDayOfWeek == 3; }).act(spanish_navy),
    at(4311).when([] { return night() && t.wDayOfWeek == 4; }).act(spanish_navy),
    at(4261).when([] { return night() && min_period(15, 45); }).act(spanish_navy),
    at(4147).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(4, 3); }),
    at(4521).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(4, 3); }),
    at(4896).when([] { return cond(6); }).act(russian_navy_2ww_nf_bf),
    at(4098).act(russian_navy_2ww),
    at(4607, "72HVY").when([] { return night() && min_period(5, 10); }).act([] { clg_cond("78KLP", "72HVY", 2); }),
    at(4607, "36FXL").when([] { return sked(215); }).act([] { clg_cond("", "36fxl", 2); }),
    at(one_of<4029, 4806>).when([] { return cond(5); }).act(rand_jap_mil_call),
    at(4552).when(od).act(rn_drill_msg),
    at(4784).when(ed).act(rn_drill_msg),
    at(4481).act(german_navy),
    at(4254).when([] { return night() && t.wDayOfWeek == 4; }).act(undef_naval_nato),
    at(4525, "C9E").when(night).act([] { send_vvv("C9E"); }),

    // the Soviet aeronautical night group
    section(reg1rus_night),
        at(4710, "RBFI").act([] { aeroflot("RBFS", "RBFI"); }),
        at(4820, "RBDT").when(oh).act([] { aeroflot("RBFI", "RBDT"); }),
        at(4840, "RBDT").when(eh).act([] { aeroflot("RBFI", "RBDT"); }),
        at(4880, "RBYO").act([] { aeroflot("UMZ", "RBYO"); }),
        at(4800, "UEV").when(oh).act([] { aeroflot("UDZ", "UEV"); }),
        at(4860, "UEV").when(eh).act([] { aeroflot("ULC", "UEV"); }),
        at(4660).act([] {
            // First of three exchanges keyed in this order within one act, each passing 3. UCIJ
            // calls here and is called again by ROMW at the end.
            qsa_exchange("UCIJ", "RLE8", 3);
            // RFQU and RENB appear in no other 4660 exchange. RFQU is also called by UCIJ in the
            // 4712 row under ms(10).
            qsa_exchange("RFQU", "RENB", 3);
            // Closes the sequence with UCIJ as the second station, the reverse of its role in the
            // first exchange.
            qsa_exchange("ROMW", "UCIJ", 3);
        }),
        at(4663, "RDFG").when([] { return ms(10) || ms(40); }).set(30, 1800).act([] { aero_wx("RDFG"); }),
        at(4669).act([] { qsa_exchange("RDFG", "RZH8", 3); qsa_exchange("UUB", "UYT4", 3); }),
        at(4672).act([] { qsa_exchange("UFAE", "RAP", 3); qsa_exchange("UTD", "UFAE", 3); }),
        at(4696).act([] {
            // First of four exchanges in fixed order, each passing 3. RAF8 and RBJ8 occur nowhere
            // else in the group.
            qsa_exchange("RAF8", "RBJ8", 3);
            // UUB leads this exchange and the next, so it is keyed twice in a row with different
            // partners, RNAD and then UIJ5.
            qsa_exchange("UUB", "RNAD", 3);
            // The same UUB and UIJ5 pair is also keyed on 4728 when ms(30) holds.
            qsa_exchange("UUB", "UIJ5", 3);
            // UTD closes the sequence. It also calls UFAE on 4672 and UKZ8 on 4728.
            qsa_exchange("UTD", "UKW", 3);
        }),
        at(4712).when([] { return ms(0); }).act([] { qsa_exchange("RFNV", "RCT", 3); }),
        at(4712).when([] { return ms(5); }).act([] { qsa_exchange("UYJ", "RFFQ", 3); }),
        at(4712).when([] { return ms(10); }).act([] { qsa_exchange("UCIJ", "RFQU", 3); }),
        at(4712).when([] { return ms(15); }).act([] { qsa_exchange("RQCI", "RGO9", 3); }),
        at(4712).when([] { return ms(20); }).act([] { qsa_exchange("RFNV", "RLAP", 3); }),
        at(4712).when([] { return ms(25); }).act([] { qsa_exchange("RLB9", "RLAQ", 3); }),
        at(4712).when([] { return ms(30); }).act([] { qsa_exchange("RFNV", "RRM", 3); }),
        at(4712).when([] { return ms(35); }).act([] { qsa_exchange("RQCI", "RTW7", 3); }),
        at(4712).when([] { return ms(40); }).act([] { qsa_exchange("RQCI", "UARJ", 3); }),
        at(4712).when([] { return ms(45); }).act([] { qsa_exchange("RFNV", "UBV", 3); }),
        at(4712).when([] { return ms(50); }).act([] { qsa_exchange("RFFQ", "URF", 3); }),
        at(4712).when([] { return ms(55); }).act([] { qsa_exchange("RFNV", "UYJ", 3); }),
        at(4728).when([] { return ms(0); }).act([] { qsa_exchange("RAP", "EZA", 3); }),
        at(4728).when([] { return ms(10); }).act([] { qsa_exchange("UKZ8", "RAP", 3); }),
        at(4728).when([] { return ms(20); }).act([] { qsa_exchange("RZH8", "RDFG", 3); }),
        at(4728).when([] { return ms(30); }).act([] { qsa_exchange("UUB", "UIJ5", 3); }),
        at(4728).when([] { return ms(40); }).act([] { qsa_exchange("UTD", "UKZ8", 3); }),
        at(4728).when([] { return ms(45); }).act([] { qsa_exchange("UARJ", "UTD", 3); }),
        at(4728).when([] { return ms(50); }).act([] { qsa_exchange("UKZ8", "UYG", 3); }),
        // the weather of the stations, keyed at this speed
        step().set(30),
        at(4755, "RFNV").when([] { return ms(0) || ms(30); }).set(KEEP, 1100).act([] { aero_wx("RFNV"); }),
        at(4755, "RSNW").when([] { return ms(5) || ms(35); }).set(KEEP, 1500).act([] { aero_wx("RSNW"); }),
        at(4755, "RLAP").when([] { return ms(10) || ms(40); }).set(KEEP, 1700).act([] { aero_wx("RLAP"); }),
        at(4755, "RFFQ").when([] { return ms(15) || ms(45); }).set(KEEP, 1700).act([] { aero_wx("RFFQ"); }),
    end_section(),
};

}  // namespace

// Publishes the navies table through plan_part with 4, like its siblings. Its rows end with the
// end_section that closes the reg1rus_night group.
const band_rows band_4_navies_signals = plan_part<rows, 4>;
