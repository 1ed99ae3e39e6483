// Message boxes: a text, one OK button and, when asked for, the exclamation icon.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>

#include "platform/window_internal.h"

namespace {

// The same font and size measure the text in MessageBoxA and draw it in box_text, so the measured
// size fits the drawn text; change both together.
const Fl_Font BOX_FONT = FL_HELVETICA;
const Fl_Fontsize BOX_FONT_SIZE = 13;
const int MARGIN = 14;
const int ICON_SIZE = 34;
const int BUTTON_W = 75;
const int BUTTON_H = 23;
const int MIN_WIDTH = 180;

// A yellow warning triangle with an exclamation mark.
class exclamation_icon : public Fl_Widget {
public:
    exclamation_icon(int x, int y) : Fl_Widget(x, y, ICON_SIZE, ICON_SIZE) {}
    void draw() override
    {
        // The triangle stops 3 pixels above the widget's bottom; r is the last column inside the
        // widget, because the width counts from x().
        int l = x(), t = y(), r = x() + w() - 1, b = y() + h() - 3;
        int mid = x() + w() / 2;
        fl_color(fl_rgb_color(250, 205, 20));
        fl_polygon(mid, t, r, b, l, b);
        fl_color(FL_BLACK);
        fl_loop(mid, t, r, b, l, b);
        fl_font(FL_HELVETICA_BOLD, 22);
        // The mark is centred in the area that starts 6 pixels below the apex, so it sits in the
        // wider lower part of the triangle.
        fl_draw("!", l, t + 6, w(), h() - 6, FL_ALIGN_CENTER, nullptr, 0);
    }
};

// The text, drawn as it is (no symbols, no shortcuts).
class box_text : public Fl_Widget {
public:
    box_text(int x, int y, int w, int h, const char* text) : Fl_Widget(x, y, w, h), text_(text) {}
    void draw() override
    {
        fl_font(BOX_FONT, BOX_FONT_SIZE);
        fl_color(FL_BLACK);
        fl_draw(text_, x(), y(), w(), h(), FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE, nullptr, 0);
    }

private:
    // Only the pointer is kept: MessageBoxA's text stays alive for as long as its box exists.
    const char* text_;
};

// Serves both the window's own callback (close box or Escape), where as_window() is set, and the
// OK button, whose window() is the box; hiding the box ends the loop in MessageBoxA.
void close_box(Fl_Widget* w, void*)
{
    Fl_Window* win = w->as_window() ? w->as_window() : w->window();
    if (win) win->hide();
}

}  // namespace

// Returns IDOK on every path, whether or not a display is open.
int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned type)
{
    if (!text) text = "";
    if (!caption) caption = "Error";
    if (!display_is_open) {
        std::fprintf(stderr, "%s: %s\n", caption, text);
        return IDOK;
    }

    bool icon = (type & MB_ICONMASK) == MB_ICONEXCLAMATION;
    fl_font(BOX_FONT, BOX_FONT_SIZE);
    int tw = 0, th = 0;
    // A wrap width of 0 measures without wrapping: tw is the longest line and th the height of all
    // lines.
    fl_measure(text, tw, th, 0);
    int text_x = MARGIN + (icon ? ICON_SIZE + MARGIN : 0);
    int body_h = std::max(th, icon ? ICON_SIZE : 0);
    // Worked example with the icon, tw 200 and th 16: text_x 62, body_h 34, width max(180, 276) =
    // 276, height 99, and the text's top is at 14 + (34 - 16) / 2 = 23.
    int width = std::max(MIN_WIDTH, text_x + tw + MARGIN);
    int height = MARGIN + body_h + MARGIN + BUTTON_H + MARGIN;

    Fl_Window box(width, height);
    // Both the title and the icon label are set to the caption.
    box.label(caption, caption);
    box.xclass("#32770");  // the dialog class of the desktop
    box.callback(close_box);
    if (icon) new exclamation_icon(MARGIN, MARGIN);
    new box_text(text_x, MARGIN + (body_h - th) / 2, tw, th, text);
    Fl_Button* ok = new Fl_Button((width - BUTTON_W) / 2, height - MARGIN - BUTTON_H, BUTTON_W, BUTTON_H, "OK");
    ok->shortcut(FL_Enter);
    ok->callback(close_box);
    box.end();
    // Centres the box on the screen.
    box.position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
    // An owned box takes the owner's input away until it is closed.
    if (live_window(owner))
        box.set_modal();
    else
        box.set_non_modal();
    box.show();

    // Posted messages of the other windows keep being dispatched while the box is open, so their
    // work goes on; a posted quit ends the box but stays posted for GetMessageA.
    while (box.shown() && !quit_is_posted()) {
        if (take_end_request()) close_main_windows();
        dispatch_pending();
        // A dispatched message may post the quit, so the test is repeated before waiting.
        if (!box.shown() || quit_is_posted()) break;
        Fl::wait(1e20);
    }
    // The widgets made with new between the window's construction and end() belong to the box and
    // go with it when it leaves scope.
    box.hide();
    return IDOK;
}
