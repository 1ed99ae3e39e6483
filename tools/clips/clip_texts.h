// The spoken announcements of the audio clips: which language a clip's
// nationality prefix speaks, and per language the invented broadcasters, their
// identifications and short programme lines.
#pragma once

namespace rec {

// A nationality prefix and its language; the fallback (English, French,
// Spanish or Russian) speaks where the synthesiser or our texts have none.
struct nationality { const char* prefix; const char* language; const char* fallback; };

extern const nationality nationalities[];
extern const int nationality_count;

// Fields: {s} the broadcaster, {k} the kHz.
struct announcement_texts {
    const char* language;             // the synthesiser's language
    const char* stations[3];          // invented broadcasters
    const char* idents[2];            // station identifications
    const char* lines[4];             // programme lines
};

extern const announcement_texts announcement_tables[];
extern const int announcement_table_count;

// The figures that a language writes its kHz in where the synthesiser does not
// read 0 to 9 in it.
struct language_figures { const char* language; const char* digits[10]; };

extern const language_figures figure_tables[];
extern const int figure_table_count;

} // namespace rec
