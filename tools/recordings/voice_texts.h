// The texts of the sideband voice traffic: one table per service and language.
#pragma once

namespace rec {

// Fields: {S} the fixed station, {M} and {N} the mobiles (or out-stations) and
// {F} a group of two figures, each the same throughout an exchange; {d} a fresh
// digit and {L} a fresh letter of the table's spelling alphabet at each place.
constexpr int traffic_exchanges = 3;

struct traffic_table {
    const char* service;              // "maritime", "aeronautical", "military"
    const char* language;             // the synthesiser's language
    const char* stations[3];          // invented fixed stations
    const char* mobiles[3];           // call-sign forms for {M} and {N}
    const char* const* letters;       // spelling alphabet
    int letter_count;
    // Exchanges of up to six turns, each "0|...", "1|..." or "2|...": the speaker
    // ({S} is speaker 0's station) and what is said.
    const char* exchanges[traffic_exchanges][6];
};

extern const traffic_table traffic_tables[];
extern const int traffic_table_count;

} // namespace rec
