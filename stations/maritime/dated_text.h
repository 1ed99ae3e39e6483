// Stored texts whose fields are filled from the clock as last refreshed.
#pragma once

// A stored format and the codes of its fields, blank-separated, in order:
//   D day, N next day (next_day), M month name, MM month number, Y year,
//   YY year in two figures, h hour, mi minute, SH synoptic hour,
//   NR the number and S the text given to fill_dated.
// A literal percent sign stands as %%.
struct dated_text {
    const char* format;
    const char* fields;
};

// Fills `text` into `out` (at most size - 1 characters), the fields computed
// left to right as they stand. Returns the length written.
int fill_dated(char* out, int size, const dated_text& text, int number = 0, const char* name = "");
// Fills `text` into str and appends it to the open signal.
void send_dated(const dated_text& text, int number = 0, const char* name = "");
