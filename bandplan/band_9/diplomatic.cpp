// The 9 MHz band plan: diplomatic, numbers and agent stations.
#include "bandplan/band_9/parts.h"

namespace {

// Several rotas split one action over days. fav22 runs on day of the month 10, 21, 14, 24 and 27,
// each on its own frequency. The Italian net has one frequency for each dow() value 1 to 6, and
// for dow() 0 it uses 9106 or 9294 depending on em() and om(). Managua's rows all also need
// cond(9); dow() 0..2 share 9236 and 5..6 share 9946. SPP321 has rows for dow() 0..2, 4 and 5..6,
// none for 3. BAWAR fires when t.wMinute % 8 == 0, at minutes 0, 8, up to 56. std::rand() % 10 +
// 20 passes it a value from 20 to 29.
constexpr band_row rows[] = {
    heading("diplomatic, numbers and agent stations"),
    // calls of government and military fixed stations
    at(9006, "DHM95").act([] { send_vvv("DHM95"); }),
    at(9989, "DHJ48").when(eh).act([] { send_vvv("DHJ48"); }),
    at(9874, "DHJ48").when(ed).act([] { send_cond("DHM95 DHM95 DE DHJ48 DHJ48 QTC K"); }),
    at(9871, "ONY27").when(oh).act([] { send_cond("DHJ48 DHJ48 DE ONY27 ONY27 K"); }),
    at(9942, "ONN36").when(od).act([] { send_vvv("ONN36"); }),
    // numbers on one day of the month each, and a flash message
    at(9084).when([] { return t.wDay == 10; }).act(fav22),
    at(9141).when([] { return t.wDay == 21; }).act(fav22),
    at(9167).when([] { return t.wDay == 14; }).act(fav22),
    at(9295).when([] { return t.wDay == 24; }).act(fav22),
    at(9381).when([] { return t.wDay == 27; }).act(fav22),
    at(9346).act([] { xxx_flash("RKS RKS RDL RDL", 1); }),
    at(9095, "9EA73").when(oh).act([] { send_vvv("9EA73"); }),
    otherwise("9EB88").act([] { send_vvv("9EB88"); }),
    at(9088).act([] { send_cond("!!!!! 667 ! 63708 K"); }),
    at(9088, "ONN41").when(eh).act([] { send_cond_bug("VVV DE ONN41 ONN41 K"); }),
    at(one_of<9142, 9228, 9350>, "NW").when(ed).act([] { send_cond("VVV NW NW"); }),
    at(one_of<9055, 9160, 9316, 9358>, "NW").when(od).act([] { send_cond("VVV NW NW"); }),
    at(9055, "3P5").when(eh).act([] { send_cond("OMZ OMZ OMZ DE 3P5 3P5 3P5 K"); }),
    at(9278, "DFY").act([] { send_cond("DE DFY DFY QRV K"); }),
    at(9997, "GOJ").when(day).act([] { send_cond_bug("MWD MWD DE GOJ GOJ K"); }),
    at(9274, "YML2").when(oh).act([] { send_cond_bug("TAD TAD DE YML2 YML2 QTC K"); }),
    at(9198, "ONN33").act([] { send_cond("V5G V5G DE ONN33 ONN33 K"); }),
    // QSA exchanges
    at(9934, "SJV23").when([] { return od() && cond(6); }).act([] { qsa_exchange("SJY23", "SJV23", 2); }),
    at(9120, "SJV23").when([] { return ed() && cond(6); }).act([] { qsa_exchange("SJY23", "SJV23", 2); }),
    // embassy and foreign-ministry nets
    at(9114, "KNY32").act([] { bul_emba("KNY32"); }),
    at(9273, "OMZ").when(oh).set(27, 950, 3).act([] { send_still("QRA QRA QRA DE OMZ OMZ OMZ "); }),
    at(9380, "OMZ").when(eh).set(27, 950, 3).act([] { send_still("QRA QRA QRA DE OMZ OMZ OMZ "); }),
    at(9273, "LJA74").when(eh).act([] { send_cond("LJA30 LJA30 DE LJA74 LJA74 QSA? K"); }),
    at(9040, "HGX22").act([] { clg_cond("HGX21", "HGX22", 3); }),
    at(9051, "HGX23").act([] { clg_cond("HGX21", "HGX23", 3); }),
    at(9257, "HGX26").act([] { clg_cond("HGX21", "HGX26", 3); }),
    at(9117, "PCW2").when(ed).act([] { clg_cond("PCW1", "PCW2", 4); }),
    at(9115, "PCW1").set(KEEP, KEEP, 3).act([] { sitor_marker(1600, 15, "PCW1"); }),
    at(9956).when(eh).act(iranian_diplo),
    at(one_of<9160, 9180>, "IPG71").when([] { return dow() != 5; })
        .act([] { send_cond("IPG20 IPG20 IPG20 DE IPG71 IPG71 IPG71 K"); }),
    at(9191).when(od).act(italian_diplo),
    // the Italian net's weekly rota
    at(9085).when([] { return dow() == 1; }).act(italian_diplo),
    at(9126).when([] { return dow() == 2; }).act(italian_diplo),
    at(9333).when([] { return dow() == 3; }).act(italian_diplo),
    at(9075).when([] { return dow() == 4; }).act(italian_diplo),
    at(9180).when([] { return dow() == 5; }).act(italian_diplo),
    at(9426).when([] { return dow() == 6; }).act(italian_diplo),
    at(9106).when([] { return dow() == 0 && em(); }).act(italian_diplo),
    at(9294).when([] { return dow() == 0 && om(); }).act(italian_diplo),
    // Managua's rota
    at(9236).when([] { return cond(9) && in_set<"0..2">(dow()); }).act(managua_msg),
    at(9341).when([] { return cond(9) && dow() == 3; }).act(managua_msg),
    at(9327).when([] { return cond(9) && dow() == 4; }).act(managua_msg),
    at(9946).when([] { return cond(9) && in_set<"5..6">(dow()); }).act(managua_msg),
    at(9110).when([] { return eh() && ct(600, 1200); }).act(snn299),
    at(9291).when(eh).act(snn299),
    at(9291).when(oh).act(pol_diplo_old),
    at(9913).when(oh).act(snn299),
    at(9913).when(eh).act(pol_diplo_old),
    at(9363).when(od).act(snn299),
    at(9453).when(oh).act(snn299),
    // the Polish diplomatic net in its hour windows
    at(9919, "AND6").when([] { return t.wHour % 10 == 7; }).act([] { polish_diplo("AND6"); }),
    at(9929, "SPP314").when([] { return h(18); }).act([] { polish_diplo("SPP314"); }),
    at(9286, "SPP316").when(oh).act([] { polish_diplo("SPP316"); }),
    at(9045, "SPP321").when([] { return in_set<"0..2">(dow()) && spp321_hours(); }).act([] { polish_diplo("SPP321"); }),
    at(9072, "SPP321").when([] { return dow() == 4 && spp321_hours(); }).act([] { polish_diplo("SPP321"); }),
    at(9067, "SPP321").when([] { return in_set<"5..6">(dow()) && spp321_hours(); }).act([] { polish_diplo("SPP321"); }),
    at(9198, "SPP322").when([] { return h(11); }).act([] { polish_diplo("SPP322"); }),
    at(9046, "SPP348").when([] { return h(13) || h(9) || h(11); }).act([] { polish_diplo("SPP348"); }),
    at(9046, "SPP353").when([] { return h(12) || h(8) || h(10); }).act([] { send_cond("SPP299 SPP299 DE SPP353 SPP353 QTC K"); }),
    at(9297, "SPP349").when([] { return ml(30) && ct(1800, 2200); }).act([] { polish_diplo("SPP349"); }),
    at(9234, "SPP355").when([] { return t.wHour % 10 == 7; }).act([] { polish_diplo("SPP355"); }),
    at(9278, "SPP357").act([] { polish_diplo("SPP357"); }),
    // the simplex embassy net in ten-minute windows
    at(9165, "ONN38").when([] { return ms10(0); }).act([] { send_vvv("ONN38"); }),
    at(9167, "HBD22").when([] { return ms10(50); }).act([] { diplo_simplex("HBD20", "HBD22", ""); }),
    at(9168, "HBD54").when([] { return ms10(30); }).act([] { diplo_simplex("HBD20", "HBD54", ""); }),
    // QRA markers and an indicator message
    at(9224, "KWL90").set(15, 1900, 3).act([] { send_still(plus_blanks<"QRA QRA QRA DE KWL90 KWL90 KWL90 QSX 5/7/10/14 K", 41>); }),
    at(9773, "BAWAR").when([] { return t.wMinute % 8 == 0; }).act([] { indicator_qtc(2, std::rand() % 10 + 20, "BAWAR"); }),
    at(9430, "3MA").when(reg3f_day).set(21, 1500, 3)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE 3MA 3MA 3MA QSW 9430/13766/14685/15878/19680/22850", 27>); }),
};

}  // namespace

// Only band_9_diplomatic is exported, built by plan_part with 9 as its second template argument.
// The rows array stays local to this file through the anonymous namespace, as in the other band
// files.
const band_rows band_9_diplomatic = plan_part<rows, 9>;
