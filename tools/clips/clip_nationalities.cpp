// Nationality prefixes of the clip names and the language each speaks.
#include "clip_texts.h"

namespace rec {

// Thai and unpointed Hebrew are not intelligible from the synthesiser: no texts.
const nationality nationalities[] = {
    {"af", "af", "en"},  {"alg", "ar", "fr"}, {"arg", "es", "es"}, {"asc", "en", "en"}, {"atg", "en", "en"},
    {"aus", "en", "en"}, {"aut", "de", "en"}, {"azr", "pt", "es"}, {"b", "pt-BR", "es"}, {"bdi", "rn", "fr"},
    {"bel", "nl", "fr"}, {"ben", "fr", "fr"}, {"bfa", "fr", "fr"}, {"blz", "en", "en"}, {"brb", "en", "en"},
    {"bul", "bg", "ru"}, {"caf", "fr", "fr"}, {"can", "en", "en"}, {"cbg", "km", "fr"}, {"chl", "es", "es"},
    {"cln", "si", "en"}, {"cme", "fr", "fr"}, {"cog", "fr", "fr"}, {"com", "fr", "fr"}, {"cti", "fr", "fr"},
    {"ctr", "es", "es"}, {"cub", "es", "es"}, {"cyp", "el", "en"}, {"d", "de", "en"},   {"dah", "fr", "fr"},
    {"ddr", "de", "ru"}, {"dji", "fr", "fr"}, {"dnk", "da", "en"}, {"dom", "es", "es"}, {"e", "es", "es"},
    {"egy", "ar", "en"}, {"eqa", "es", "es"}, {"eth", "am", "en"}, {"f", "fr", "fr"},   {"fin", "fi", "en"},
    {"fro", "fo", "en"}, {"g", "en", "en"},   {"gab", "fr", "fr"}, {"gdl", "fr", "fr"}, {"gha", "en", "en"},
    {"gib", "en", "en"}, {"gmb", "en", "en"}, {"gne", "es", "es"}, {"grc", "el", "en"}, {"grd", "en", "en"},
    {"gtb", "en", "en"}, {"guf", "fr", "fr"}, {"gui", "fr", "fr"}, {"gum", "en", "en"}, {"guy", "en", "en"},
    {"hkg", "yue", "en"}, {"hnd", "es", "es"}, {"hng", "hu", "en"}, {"hol", "nl", "en"}, {"i", "it", "en"},
    {"ins", "id", "en"}, {"irl", "en", "en"}, {"irq", "ar", "en"}, {"isl", "is", "en"}, {"isr", "he", "en"},
    {"j", "ja", "en"},   {"jmc", "en", "en"}, {"lbn", "ar", "fr"}, {"lbr", "en", "en"}, {"lca", "en", "en"},
    {"lso", "st", "en"}, {"mco", "fr", "fr"}, {"mex", "es", "es"}, {"mlt", "mt", "en"}, {"moz", "pt", "en"},
    {"mrt", "fr", "fr"}, {"ncg", "es", "es"}, {"ncl", "fr", "fr"}, {"nor", "nb", "en"}, {"npl", "ne", "en"},
    {"nzl", "en", "en"}, {"oma", "ar", "en"}, {"pak", "ur", "en"}, {"png", "tpi", "en"}, {"pnr", "es", "es"},
    {"pnz", "en", "en"}, {"pol", "pl", "ru"}, {"por", "pt", "es"}, {"prg", "es", "es"}, {"pru", "es", "es"},
    {"ptr", "es", "es"}, {"rou", "ro", "fr"}, {"rus", "ru", "ru"}, {"s", "sv", "en"},   {"sap", "es", "es"},
    {"scn", "en", "en"}, {"sen", "fr", "fr"}, {"sma", "en", "en"}, {"som", "so", "en"}, {"sui", "de", "fr"},
    {"sur", "nl", "en"}, {"svb", "nb", "en"}, {"syr", "ar", "fr"}, {"tca", "en", "en"}, {"tch", "fr", "fr"},
    {"tgo", "fr", "fr"}, {"tha", "th", "en"}, {"tmp", "pt", "en"}, {"trd", "en", "en"}, {"twn", "cmn-latn-pinyin", "en"},
    {"tza", "sw", "en"}, {"ukr", "uk", "ru"}, {"urg", "es", "es"}, {"urs", "ru", "ru"}, {"usa", "en", "en"},
    {"vir", "en", "en"}, {"vtn", "vi", "fr"}, {"yug", "sr", "ru"}, {"zai", "fr", "fr"}, {"zmb", "en", "en"},
    {"zwe", "en", "en"},
};

// Defined in this file, after the table, because the header declares the array with no bound, so
// other files cannot apply sizeof to it and read this count instead. Dividing the array's byte
// size by one entry's size gives 121 for the table above, and the count follows any row added or
// removed. A namespace-scope const would normally be local to this file; the header's extern
// declaration, seen first through the include, is what lets other files link to it. The rows run
// in alphabetical order of prefix.
const int nationality_count = sizeof nationalities / sizeof nationalities[0];

} // namespace rec
