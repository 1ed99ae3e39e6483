// The stored texts and call tables of the band plan of 2000-2999 kHz.
#include "bandplan/band_2/texts.h"

#include "state/clock.h"
#include "state/text_buffers.h"

const char qtc_501[] =
    "QTC NR 27 HABANA 31 18 1430 = PAPELERA DELMAR CARDENAS = FAVOR ENVIAR URGENTE 400 PLIEGOS CARTULINA "
    "BLANCA SEGUN PEDIDO 118 CONFIRME FECHA EMBARQUE = RUIZ";

const char nato_qtc_1[] = "PLAN SIERRA EFFECTIVE 101230S K";
const char nato_qtc_2[] =
    "HAVE SURVEY DETAIL CONSISTING OF FOUR MEN AND ONE VEHICLE REPORT TO POINT XRAY AT 1320S + K";

const char ovk_bcst_header[] =
    "II II NAWS NAWS DE OVK OVK = BCST NR 214 FOR SHIPS GRP 1 2 3 = BCST NR 215 FOR SHIPS GRP 4 5 6 = "
    "BCST NR 216 FOR SHIPS GRP 7 8 = CHAN 1 2357 4330 6348 8634 = CHAN 2 12718 16804 22432 KHZ =       ";

const char* compose_rmp_navip()
{
    format_text(str,
                "REO REO REO DE RMP RMP qtc 983 71 %u%02u%02u = navip 983 baltijskoe more karta 2205 = "
                "artillerijskie strelby v techenie sutok v rajone shirota 55 12 0 sev dolgota 019 45 0 vost "
                "shirota 55 30 0 sev dolgota 020 10 0 vost shirota 55 05 0 sev dolgota 020 40 0 vost = "
                "rajon zakryt dlya plavaniya sudov + rmp sk",
                unsigned{t.wDay}, (t.wHour + 3u) % 24u, unsigned{t.wMinute});
    return str;
}

const char* compose_rhi86_wx()
{
    format_text(str,
                "RHI86 172 16 %d %02u00 172 = FM RHI86 FOR RJE70 = %02u211 99430 10476 41598 22903 10080 "
                "40150 54000 70100 81030 22200 00040 20000 %02u013 = + RHI86 K",
                int{t.wDay}, t.wHour + 3u, unsigned{t.wDay}, unsigned{t.wDay});
    return str;
}

const char* compose_ayef_qtc()
{
    format_text(str,
                "NR428 GR20 %02u%02u = BFQYZ OVXDD VUGHG JNUDE AQYWQ NRRPA SWCNB OJVLE MFVOD HWYTN FIWJE "
                "FGPQD GUFYO URILZ JUBYG QUYVZ HJLTY RCDDP HKBFP TUSOH  +",
                unsigned{t.wHour}, unsigned{t.wMinute});
    return str;
}

// The call tables.
const char dom_coast[DOM_COAST_ROWS][5] = {"HIA2", "HIC2", "HIK2", "HIM2", "HIP2", "HIP5"};

const char net_2052[NET_2052_ROWS][6] = {
    "KWA29", "KWA31", "KWA32", "KWA45", "KWA72", "KWA76", "KWA86", "KWA95", "KWB29", "KWB45",
    "KWB73", "KWB90", "KWC32", "KWC48", "KWC63", "KWC89", "KWC95", "KWE25", "KWE26", "KWE38",
    "KWE45", "KWE58", "KWE59", "KWE64", "KWE76", "KWE81", "KWE95", "KWF24", "KWF27", "KWF31",
    "KWF40", "KWF51", "KWF52", "KWF58", "KWF91", "KWI78", "KWI85", "KWI91", "KWJ25", "KWJ28",
    "KWJ30", "KWJ36", "KWJ38", "KWJ39", "KWJ41", "KWJ42", "KWJ49", "KWK28", "KWK46", "KWK59",
    "KWK60", "KWK81", "KWK82", "KWK87", "KWO63", "KWO64", "KWO65", "KWO74",
};

const char usn_pacnet[USN_PACNET_ROWS][5] = {"NBA", "NPC", "NPG", "NPL", "NPM"};
