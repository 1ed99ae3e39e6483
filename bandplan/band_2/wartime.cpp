// The band plan of 2000-2999 kHz: hist: wartime nets.
#include "bandplan/band_2/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("hist: wartime nets"),
    // hist: wartime nets, all of them on the air or none in a pass
    hist_section([] { return cond(3); }),
        at(2942).act([] { wehrmacht_net(wehrmacht_net_50, 5, 1); }),
        at(2887).act([] { wehrmacht_net(wehrmacht_net_51, 5, 1); }),
        at(2507).act([] { wehrmacht_net(wehrmacht_net_52, 8, 1); }),
        at(2609).act([] { wehrmacht_net(wehrmacht_net_53, 8, 1); }),
        at(2711).act([] { wehrmacht_net(wehrmacht_net_54, 8, 1); }),
        at(one_of<2010, 2165, 2281, 2329, 2405, 2520, 2576, 2601, 2666, 2757, 2785, 2861, 2890, 2922, 2967>).act(wehrmacht_low_level),
        at(2976).when(night).act([] { luftwaffe(luftwaffe_net_09); }),
        at(one_of<2505, 2510, 2574, 2579>).act([] { n0n(1400); }),
        at(one_of<2587, 2593, 2626, 2647>).act([] { n0n(1400); }),
        at(one_of<2719, 2724, 2726, 2758>).act([] { n0n(1400); }),
        at(one_of<2783, 2805, 2900, 2909>).act([] { n0n(1400); }),
        at(one_of<2932, 2950, 2955, 2998>).act([] { n0n(1400); }),
        at(2530, "GK").when(od).act([] { vvs_2ww_ground("GK", "CVG"); }),
        at(2509, "GK").when(ed).act([] { vvs_2ww_ground("GK", "CVG"); }),
        at(2544, "MO").when(od).act([] { vvs_2ww_ground("MO", "JCV"); }),
        at(2504, "MO").when(ed).act([] { vvs_2ww_ground("MO", "JCV"); }),
        at(2632, "BX").when(od).act([] { vvs_2ww_ground("BX", "BN"); }),
        at(2532, "BX").when(ed).act([] { vvs_2ww_ground("BX", "BN"); }),
        at(2646, "DC").when(od).act([] { vvs_2ww_ground("DC", "BAF"); }),
        at(2799, "DC").when(ed).act([] { vvs_2ww_ground("DC", "BAF"); }),
        at(2671, "WO").when(od).act([] { vvs_2ww_ground("WO", "SQH"); }),
        at(2502, "WO").when(ed).act([] { vvs_2ww_ground("WO", "SQH"); }),
        at(2686, "CV").when(od).act([] { vvs_2ww_ground("CV", "MPX"); }),
        at(2875, "CV").when(ed).act([] { vvs_2ww_ground("CV", "MPX"); }),
        at(2811, "NM").when(od).act([] { vvs_2ww_ground("NM", "AHI"); }),
        at(2754, "NM").when(ed).act([] { vvs_2ww_ground("NM", "AHI"); }),
        at(2974, "OV").when(od).act([] { vvs_2ww_ground("OV", "SMW"); }),
        at(2748, "OV").when(ed).act([] { vvs_2ww_ground("OV", "SMW"); }),
        at(2973, "DHF").when(night).act([] { rus_air_army_corps("DHF", "LRY"); }),
        at(2729, "PGJ").when(night).act([] { rus_air_army_corps("PGJ", "NTY"); }),
        at(2605, "WZK").when(od).act([] { send_cond_bug("WAR WAR V WZK WZK K"); }),
        otherwise("WXK").act([] { send_cond_bug("WAR WAR V WXK WXK K"); }),
        at(2460).act([] { usa_linear_net(usarmy_6army_groups_net, 3); }),
        at(2575).act([] { usa_linear_net(usarmy_15corps_net, 5); }),
        at(2235).act([] { usa_linear_net(french_army_2corps_net, 2); }),
        at(2121).act(royal_navy_old),
        at(2951, "SZK").when(night).act([] { polish_army_old("SZK", "ECY"); }),
    end_section(),
};

}  // namespace

const band_rows band_2_wartime = plan_part<rows, 2>;
