// The front panel: the 35 controls, the frequency display and the meter.
#include <cstdio>

#include "receiver/panel.h"
#include "receiver/receiver.h"

namespace {

// One control: its id, its class ("button" or "static"), its caption, and its position and size in
// the parent's client area.
struct control_row {
    int id;
    const char* cls;
    const char* caption;
    int x, y, w, h;
};

// In the order of creation.
const control_row controls[] = {
    {ID_OFF, "button", "OFF", 20, 30, 50, 25},
    {102, "button", "M1", 600, 90, 50, 25},
    {103, "button", "M2", 660, 90, 50, 25},
    {104, "button", "M3", 720, 90, 50, 25},
    {105, "button", "M4", 600, 130, 50, 25},
    {106, "button", "M5", 660, 130, 50, 25},
    {107, "button", "M6", 720, 130, 50, 25},
    {108, "button", "M7", 600, 170, 50, 25},
    {109, "button", "M8", 660, 170, 50, 25},
    {110, "button", "M9", 720, 170, 50, 25},
    {111, "button", "M10", 600, 210, 50, 25},
    {112, "button", "M11", 660, 210, 50, 25},
    {113, "button", "M12", 720, 210, 50, 25},
    {ID_SCAN, "button", "SCAN", 20, 90, 50, 25},
    {ID_ATT, "button", "ATT", 80, 90, 50, 25},
    {ID_FLT, "button", "FLT2", 140, 90, 50, 25},
    {ID_LOW, "button", "LOW", 20, 130, 50, 25},
    {ID_MID, "button", "MID", 80, 130, 50, 25},
    {ID_HIGH, "button", "HIGH", 140, 130, 50, 25},
    {ID_HIST, "button", "HIST", 20, 170, 50, 25},
    {ID_CLIP, "button", "CLIP", 80, 170, 50, 25},
    {ID_BGND, "button", "BGND", 140, 170, 50, 25},
    {ID_QRN, "button", "QRN", 20, 210, 50, 25},
    {ID_INFO, "button", "INFO", 80, 210, 50, 25},
    {ID_SMPL, "button", "SMPL", 140, 210, 50, 25},
    {ID_FREQ, "static", "", 345, 30, 110, 20},
    {ID_METER, "static", " > > > > > ", 700, 30, 70, 20},
    {ID_DOWN_1K, "button", "< 1k", 345, 90, 50, 25},
    {ID_UP_1K, "button", "1k >", 405, 90, 50, 25},
    {ID_DOWN_10K, "button", "< 10k", 345, 130, 50, 25},
    {ID_UP_10K, "button", "10k >", 405, 130, 50, 25},
    {ID_DOWN_100K, "button", "<100k", 345, 170, 50, 25},
    {ID_UP_100K, "button", "100k>", 405, 170, 50, 25},
    {ID_DOWN_1M, "button", "< 1M", 345, 210, 50, 25},
    {ID_UP_1M, "button", "1M >", 405, 210, 50, 25},
};
// Holds the table at 35 rows, so adding or removing a row must change this count too.
static_assert(sizeof controls / sizeof controls[0] == 35);

}  // namespace

// Makes every control even after one fails, and returns 1 only when all were made, else 0.
int create_controls(HWND w)
{
    int made = 1;
    for (const control_row& c : controls)
        if (!CreateWindowExA(WS_EX_CLIENTEDGE, c.cls, c.caption, WS_CHILD | WS_VISIBLE, c.x, c.y, c.w, c.h, w, c.id))
            made = 0;
    return made;
}

// Example: f 7030 gives "   7030.0 kHz"; the text is cut to size, and digits holds any int.
void freq_text(int f, char* text, int size)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", f);
    std::snprintf(text, static_cast<size_t>(size), "   %s.0 kHz", digits);
}

// The new text leaves the window to be painted, so the loop later returns one WM_PAINT for it.
void show_freq(HWND w)
{
    char text[32];
    freq_text(freq, text, sizeof text);
    SetDlgItemTextA(w, ID_FREQ, text);
}
