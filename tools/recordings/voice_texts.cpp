// Invented stations and the procedure of their voice nets. Digits stand alone so
// that each is spoken as a figure in the table's language.
#include "voice_texts.h"

namespace rec {

namespace {

// The spelling alphabet of the Latin-letter tables, one word per letter in alphabetical order, 26
// entries to match their letter_count of 26; spelled() in voice.cpp draws an entry for each {L},
// so a form such as "{L} {L} {L} {d}" becomes three of these words and a digit.
const char* const phonetic[] = {
    "Alfa",  "Bravo",  "Charlie", "Delta",   "Echo",  "Foxtrot", "Golf",    "Hotel",  "India",
    "Juliett", "Kilo", "Lima",    "Mike",    "November", "Oscar", "Papa",   "Quebec", "Romeo",
    "Sierra", "Tango", "Uniform", "Victor",  "Whiskey", "X-ray", "Yankee",  "Zulu",
};

// The Cyrillic spelling alphabet of the Russian table, 24 entries; its letter_count must stay 24,
// since spelled() indexes letters with a draw below letter_count and a larger count would read
// past the array.
const char* const russian_phonetic[] = {
    "Анна",   "Борис",  "Василий", "Григорий", "Дмитрий", "Елена",  "Женя",   "Зинаида",
    "Иван",   "Константин", "Леонид", "Михаил", "Николай", "Ольга", "Павел",  "Роман",
    "Семён",  "Татьяна", "Ульяна", "Фёдор",   "Харитон", "Цапля",  "Человек", "Шура",
};

} // namespace

// Each row gives service, language, three stations, three call-sign forms, the alphabet and its
// size, then up to three exchanges of up to six turns. A turn starts with the speaker digit and
// one bar: voice.cpp takes said[0] - '0' as the speaker and speaks from said + 2. Turns and
// exchanges left out are null; voice.cpp stops an exchange at its first null turn and skips any
// exchange whose first turn is null, so a table with two exchanges offers two. The French, German
// and Spanish tables borrow the English alphabet, spoken by the table's own voice. Only the
// military tables use speaker 2 and {N}.
const traffic_table traffic_tables[] = {
    {"maritime", "en",
     {"Kestrel Radio", "Norhaven Radio", "Selwick Radio"},
     {"{L} {L} {L} {L}", "{L} {L} {L} {d}", "{L} {L} {L} {L}"},
     phonetic, 26,
     {{"1|{S}, {S}, this is {M}, {M}. Over.",
       "0|{M}, this is {S}. Go ahead, over.",
       "1|{S}, this is {M}. My position five {d} degrees north, zero {d} {d} degrees west. "
       "Course two seven zero, speed one {d} knots. Over.",
       "0|{M}, this is {S}. Roger, your position received. Out."},
      {"1|{S}, this is {M}. Request the latest weather for my area. Over.",
       "0|{M}, this is {S}. Roger. Wind south west, force {d}. Sea moderate, visibility good. "
       "Pressure one zero one {d}, falling slowly. Over.",
       "1|This is {M}. Roger, thank you. Out."},
      {"1|{S}, this is {M}. Radio check, over.",
       "0|{M}, this is {S}. Loud and clear. Out."}}},
    {"aeronautical", "en",
     {"Westmark Radio", "Carrow Control", "Tallis Radio"},
     {"Skyvale {d} {d} {d}", "Aerlin {d} {d} {d}", "Northjet {d} {d}"},
     phonetic, 26,
     {{"1|{S}, {S}, {M}, position. Over.",
       "0|{M}, {S}, go ahead.",
       "1|{M}, position five {d} north, zero {d} zero west, at one {d} one {d}. "
       "Flight level three {d} zero. Estimating the next point at one {d} four {d}. Over.",
       "0|{M}, {S}, roger. Contact the next station on eight eight {F}. Over.",
       "1|Eight eight {F}, {M}. Good day."},
      {"1|{S}, {M}, request a radio check on this frequency. Over.",
       "0|{M}, {S}, reading you five. Over."}}},
    {"military", "en",
     {"Granite Control", "Hawthorn Control", "Copper Base"},
     {"{L} {d} {L}", "{L} {L} {d}", "{L} {d} {d}"},
     phonetic, 26,
     {{"0|{M}, {N}, this is {S}. Radio check. Over.",
       "1|{S}, this is {M}. I read you five by five. Over.",
       "2|{S}, this is {N}. Loud and clear. Over.",
       "0|This is {S}. Roger. Out."},
      {"0|{M}, this is {S}. Message follows. Break. Report to check point {L} {L} at one {d} zero zero. How copy? Over.",
       "1|This is {M}. Roger, wilco. Over.",
       "0|This is {S}. Out."}}},
    {"maritime", "fr",
     {"Kerbrévan Radio", "Port-Sirel Radio", "Ménec Radio"},
     {"{L} {L} {L} {L}", "{L} {L} {L} {d}", "{L} {L} {L} {L}"},
     phonetic, 26,
     {{"1|{S}, {S}, ici {M}, {M}. À vous.",
       "0|{M}, ici {S}. Je vous reçois cinq sur cinq. Transmettez. À vous.",
       "1|{S}, ici {M}. Ma position: quatre {d} degrés nord, zéro {d} {d} degrés ouest. "
       "Cap deux sept zéro, vitesse un {d} nœuds. À vous.",
       "0|{M}, ici {S}. Bien reçu. Terminé."},
      {"1|{S}, ici {M}. Essai radio. À vous.",
       "0|{M}, ici {S}. Je vous reçois fort et clair. Terminé."}}},
    {"maritime", "de",
     {"Hallermund Radio", "Brinkstede Radio", "Ostwarden Radio"},
     {"{L} {L} {L} {L}", "{L} {L} {L} {d}", "{L} {L} {L} {L}"},
     phonetic, 26,
     {{"1|{S}, {S}, hier ist {M}, {M}. Kommen.",
       "0|{M}, hier {S}. Ich höre Sie gut. Kommen.",
       "1|{S}, hier {M}. Erbitte Wetterbericht für mein Seegebiet. Kommen.",
       "0|{M}, hier {S}. Wind Südwest, Stärke {d}. Seegang {d}, Sicht gut, Luftdruck eins null eins {d}. Kommen.",
       "1|Hier {M}. Verstanden, danke. Ende."},
      {"1|{S}, hier {M}. Erbitte Funkprobe. Kommen.",
       "0|{M}, hier {S}. Ich höre Sie laut und klar. Ende."}}},
    {"aeronautical", "es",
     {"Altamar Radio", "Sierra Velada Control", "Montescuro Radio"},
     {"Aerovia {d} {d} {d}", "Transcielo {d} {d}", "Alcor {d} {d} {d}"},
     phonetic, 26,
     {{"1|{S}, {S}, aquí {M}, posición. Cambio.",
       "0|{M}, aquí {S}, adelante.",
       "1|{M}, posición tres {d} norte, cero {d} {d} oeste, a las uno {d} {d} {d}. Nivel de vuelo tres {d} cero. Cambio.",
       "0|{M}, aquí {S}. Recibido. Cambio y fuera."},
      {"1|{S}, {M}, prueba de radio. Cambio.",
       "0|{M}, {S}, le recibo fuerte y claro. Cambio y fuera."}}},
    {"military", "ru",
     {"Гранит", "Берёза", "Ладога"},
     {"Кедр {d} {d}", "Сокол {d} {d}", "Рубин {d} {d}"},
     russian_phonetic, 24,
     {{"0|{M}, {N}, я {S}. Как слышите? Приём.",
       "1|{S}, я {M}. Слышу вас хорошо. Приём.",
       "2|{S}, я {N}. Слышу отлично. Приём.",
       "0|Я {S}. Вас понял. Конец связи."},
      {"0|{M}, я {S}. Выйти в квадрат {L} {L} {d} {d} к {d} часам. Как поняли? Приём.",
       "1|{S}, я {M}. Вас понял, выполняю. Приём.",
       "0|Я {S}. Конец связи."}}},
};

// Counted from the array, so adding a table needs no change here; running_order in voice.cpp walks
// this many.
const int traffic_table_count = sizeof traffic_tables / sizeof traffic_tables[0];

} // namespace rec
