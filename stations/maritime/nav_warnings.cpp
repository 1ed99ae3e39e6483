// Navigational and meteorological warnings: CQ call, pause, the stored
// warning with its date fields, closing.
#include "stations/maritime/nav_warnings.h"

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"

namespace {

// This file-local buffer holds only the filled metarea_xx text, so that text does not go through
// str.
char metarea_buf[METAREA_SIZE];

// The shape of most warnings: speed, the CQ line with the call in its
// fields (S), a pause, the warning and the closing with the call.
void area_warning(int speed, const dated_text& cq, const char* call, int pause, const dated_text& text,
                  const dated_text& closing)
{
    // Speed is set before the CQ line is queued. The CQ line and the closing get the call in their
    // S fields, while the warning body is filled with no call. send_stack("") then closes the
    // signal.
    spd = speed;
    send_dated(cq, 0, call);
    wait(pause);
    send_dated(text);
    send_dated(closing, 0, call);
    send_stack("");
}

}  // namespace

void navarea_i()
{
    spd = 18;
    // This one uses the traffic announcement with a fixed call instead of a filled CQ line.
    tfc_anmt("CQ CQ CQ DE GKA GKA GKA WX AND NAVAREA I *            ");
    send_dated(navarea_i_text);
    send_stack("");
}

void navarea_ii()
{
    spd = 21;
    tfc_anmt("CQ CQ CQ DE FFL FFL FFL NAVAREA II SVP *          ");
    send_dated(navarea_ii_text);
    // The closing goes in as the final text of send_stack instead of through a separate send.
    send_stack("+ DE FFL ]");
}

void navarea_iii()
{
    // Empty field strings leave the call out of the CQ line and the closing, and the pause is 3 s
    // rather than 2.
    area_warning(20, {"CQ CQ CQ DE EBA EBA = = NAVAREA THREE", ""}, "EBA", 3, navarea_iii_text, {" + NIL DE EBA ]", ""});
}

void navarea_iv(const char* call)
{
    area_warning(18, {"CQ CQ CQ DE %s %s %s NAVAREA iv =", "S S S"}, call, 2, navarea_iv_text, {" DE %s QRU ]", "S"});
}

void navarea_v(const char* call)
{
    area_warning(18, {"CQ CQ CQ DE %s %s %s NAVAREA V", "S S S"}, call, 2, navarea_v_text, {" + DE %s QRU +", "S"});
}

void navarea_vii(const char* call)
{
    // ed() decides which of the two stored warnings is sent.
    const dated_text& text = ed() ? navarea_vii_text : navarea_vii_2_text;
    area_warning(18, {"CQ CQ CQ DE %s %s %s HR NAVAREA SEVEN", "S S S"}, call, 2, text, {" + DE %s QRU ]", "S"});
}

void navarea_viii(const char* call)
{
    area_warning(17, {"CQ CQ CQ DE %s %s %s NAVAREA EIGHT", "S S S"}, call, 2, navarea_viii_text, {" + DE %s QRU ]", "S"});
}

void navarea_ix(const char* call)
{
    area_warning(18, {"CQ CQ CQ DE %s %s %s NAVAREA NINE", "S S S"}, call, 2, navarea_ix_text, {" + DE %s NIL ]", "S"});
}

void navarea_x(const char* call)
{
    area_warning(18, {"CQ CQ CQ DE %s %s %s NAVAREA X", "S S S"}, call, 2, navarea_x_text, {" + DE %s NIL ]", "S"});
}

void navarea_xi(const char* call)
{
    // Tone and strength are also set. The message numbers are fixed, and the text goes out through
    // plain send, not fill_dated.
    spd = 19;
    ton = 1500;
    qsa = 3;
    format_text(str, "CQ CQ CQ DE %s %s %s NAVAREA XI NR 430 429 428 427 = ", call, call, call);
    send(str);
    send(navarea_xi_text);
    send_stack("");
}

void navarea_xii(const char* call)
{
    area_warning(19, {"CQ CQ CQ DE %s %s %s NAVAREA XII =", "S S S"}, call, 2, navarea_xii_text, {" DE %s NIL ]", "S"});
}

void navarea_xiii(const char* call)
{
    area_warning(24, {"CQ CQ CQ DE %s %s %s NAVAREA XIII =", "S S S"}, call, 2, navarea_xiii_text, {" DE %s NIL ]", "S"});
}

void navarea_xiv(const char* call)
{
    area_warning(18, {"CQ CQ CQ DE %s %s %s NAVAREA XIV = ", "S S S"}, call, 2, navarea_xiv_text, {"+ DE %s ]", "S"});
}

void metarea_xx()
{
    // No speed is set here, so the signal uses whatever spd already holds.
    fill_dated(metarea_buf, METAREA_SIZE, metarea_xx_text);
    send(metarea_buf);
    send_stack("");
}

void xsg_nw()
{
    spd = 24;
    send("CQ CQ CQ DE XSG XSG N/W *");
    wait(4);
    // The third argument is three times the day of the month, 30 on the 10th. The filled text
    // becomes the closing of send_stack.
    fill_dated(str, STR_SIZE, xsg_nw_text, 3 * t.wDay);
    send_stack(str);
}
