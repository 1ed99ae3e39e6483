// Invariants of the telegram catalogues and fill-in tables that the telegram
// generators rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/telegram_fill.h"
#include "stations/maritime/vessels.h"
#include "traffic/toolkit.h"

namespace {

// 's' for a text conversion, 'n' for a number, one per conversion of the format;
// "%%" is no conversion. An unknown conversion gives '?'.
std::string conversions(const char* format)
{
    std::string kinds;
    for (const char* p = format; *p; p++) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            p++;
            continue;
        }
        const char* q = p + 1;
        while (*q && std::strchr("-+ #0123456789.", *q)) q++;
        char c = *q;
        kinds += c == 's' ? 's' : (c == 'd' || c == 'u' || c == 'i') ? 'n' : '?';
        if (!*q) break;
        p = q;
    }
    return kinds;
}

std::vector<std::string> tokens(const char* fields)
{
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = fields; ; p++) {
        if (*p == ' ' || *p == 0) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            if (!*p) break;
        } else {
            cur += *p;
        }
    }
    return out;
}

bool random_code(const std::string& c)
{
    if (c.size() < 2 || (c[0] != 'm' && c[0] != 'a' && c[0] != 'R') || !isdigit((unsigned char)c[1]))
        return false;
    size_t i = 1;
    bool zero = true;  // K of 0: only a takes it
    for (; i < c.size() && isdigit((unsigned char)c[i]); i++) zero = zero && c[i] == '0';
    if (zero && c[0] != 'a') return false;
    if (i == c.size()) return true;
    if (c[i] != '+' || i + 1 == c.size()) return false;
    for (i++; i < c.size(); i++)
        if (!isdigit((unsigned char)c[i])) return false;
    return true;
}

// The kinds of the field codes, or "" with a failure when a code is unknown.
std::string field_kinds(const char* fields, const std::set<std::string>& text_codes,
                        const std::set<std::string>& number_codes)
{
    std::string kinds;
    for (const std::string& c : tokens(fields)) {
        if (text_codes.count(c)) kinds += 's';
        else if (number_codes.count(c) || random_code(c)) kinds += 'n';
        else {
            ADD_FAILURE() << "unknown field code " << c;
            kinds += '?';
        }
    }
    return kinds;
}

const std::set<std::string> ship_texts = {"N", "C", "P1", "P2", "S1", "S2", "F", "O", "M"};
const std::set<std::string> ship_numbers = {"D1", "M1", "D4", "M4", "H", "D", "MM", "h"};
const std::set<std::string> coast_texts = {"O", "N", "C", "STN", "P", "S1", "S2", "F"};
const std::set<std::string> coast_numbers = {"NR", "D", "MM", "h", "mi"};

// An operator's word count: every blank-separated group holding a letter, a
// figure or a field.
int word_count(const char* text)
{
    int n = 0;
    bool counted = false;
    for (const char* p = text; ; p++) {
        if (*p == ' ' || *p == 0) {
            counted = false;
            if (!*p) break;
        } else if (!counted && (isalnum((unsigned char)*p) || *p == '%')) {
            n++;
            counted = true;
        }
    }
    return n;
}

template <size_t W>
void expect_rows_terminated(const char (*rows)[W], int n, const char* what)
{
    for (int i = 0; i < n; i++) EXPECT_NE(std::memchr(rows[i], 0, W), nullptr) << what << " row " << i;
}

}  // namespace

TEST(TelegramCatalogue, SixtySixMessagesInTheirSlots)
{
    std::vector<int> filled;
    for (int k = 0; k < QTC_MESSAGES; k++) {
        bool has = qtc_table[k] != nullptr;
        if (has) filled.push_back(k);
        EXPECT_EQ(has, qtc_fields[k] != nullptr) << "fields of message " << k;
        EXPECT_EQ(has, qtc_ck[k] > 0) << "check of message " << k;
        if (has) {
            EXPECT_TRUE(qtc_ads[k] == 200 || qtc_ads[k] == 201) << "address flag of " << k;
        } else {
            EXPECT_EQ(qtc_ads[k], 0) << k;
        }
    }
    std::vector<int> want;
    for (int k = 0; k <= 59; k++) want.push_back(k);
    for (int k : {70, 80, 81, 82, 90, 91}) want.push_back(k);
    EXPECT_EQ(filled, want);
    for (int k = QTC_MESSAGES; k < 112; k++) EXPECT_EQ(qtc_ads[k], 0);
    EXPECT_EQ(qtc_ck[0], 10);
    EXPECT_EQ(qtc_ck[38], 143);
    EXPECT_STREQ(qtc_table[6], "VSL %s ETA %d/%d/ %02d00 %s = RGDS MASTER");
}

TEST(TelegramCatalogue, EveryFormatTakesExactlyItsFields)
{
    for (int k = 0; k < QTC_MESSAGES; k++) {
        if (!qtc_table[k]) continue;
        EXPECT_EQ(conversions(qtc_table[k]), field_kinds(qtc_fields[k], ship_texts, ship_numbers))
            << "message " << k << ": " << qtc_table[k];
    }
    for (int k = 0; k < COAST_QTC_TEXTS; k++) {
        EXPECT_EQ(conversions(coast_qtc_table[k]),
                  field_kinds(coast_qtc_fields[k], coast_texts, coast_numbers))
            << "coast text " << k << ": " << coast_qtc_table[k];
    }
}

TEST(TelegramCatalogue, FieldListsAsTheCompositionGivesThem)
{
    // A sample of the lists the composition passes; the rest follow the same table.
    struct {
        int k;
        const char* fields;
    } cases[] = {
        {0, "N D1 H"}, {1, "D1 H a7+2 D1"}, {6, "N D1 M1 H P1"}, {11, "N P1 D1 M1 H P2 m25+20"},
        {15, "M D P1 P1 M D1 M1"}, {20, "P1 D4 M4"}, {28, "h P1 D1 MM H P1"}, {37, "D1 R11+1"},
        {42, ""}, {44, "O R10+2 D S1 N"}, {48, "D M h R10+40 R999+0"}, {52, "C"},
        {70, ""}, {80, ""}, {81, "N D1 D1"}, {82, ""}, {90, "h P1 D1 MM H"},
        {91, "D MM h m11+10 m11+20 m9+0 m21+50 m11+20"},
    };
    for (auto& c : cases) EXPECT_STREQ(qtc_fields[c.k], c.fields) << "message " << c.k;
    // Messages used as a value (message 36 in the historic telegram) hold no field.
    EXPECT_EQ(std::strchr(qtc_table[36], '%'), nullptr);
    for (int k = COAST_QTC_NORWEGIAN; k <= COAST_QTC_DUTCH; k++)
        EXPECT_STREQ(coast_qtc_fields[k], "D h mi N C STN");
    EXPECT_STREQ(coast_qtc_fields[11], "O NR D h mi N STN S1");
}

TEST(TelegramCatalogue, CheckIsTheWordCount)
{
    for (int k = 0; k < QTC_MESSAGES; k++) {
        if (!qtc_table[k]) continue;
        EXPECT_EQ(qtc_ck[k], word_count(qtc_table[k])) << "message " << k;
    }
}

TEST(TelegramCatalogue, UpperCaseExceptThePolishPrivateTelegrams)
{
    for (int k = 0; k < QTC_MESSAGES; k++) {
        if (!qtc_table[k]) continue;
        bool lower = false, upper = false;
        for (const char* p = qtc_table[k]; *p; p++) {
            if (p[0] == '%') {
                p++;
                while (*p && !isalpha((unsigned char)*p)) p++;
                continue;
            }
            lower |= islower((unsigned char)*p) != 0;
            upper |= isupper((unsigned char)*p) != 0;
        }
        if (k == 80 || k == 82) {
            EXPECT_FALSE(upper) << k;
        } else {
            EXPECT_FALSE(lower) << k;
        }
    }
}

TEST(StoredTelegrams, SentAsTheyStand)
{
    std::set<std::string> calls;
    for (int i = 0; i < QTC_700_COUNT; i++) {
        const char* text = qtc_700_tab[i];
        ASSERT_NE(text, nullptr);
        size_t len = std::strlen(text);
        EXPECT_GE(len, 73u) << i;
        EXPECT_LE(len, 389u) << i;
        EXPECT_EQ(std::strchr(text, '%'), nullptr) << i;
        EXPECT_EQ(std::strncmp(text, "NR ", 3), 0) << i;
        // Its check is the word count after the preamble, as the operator counts it.
        int ck = -1;
        EXPECT_EQ(std::sscanf(text, "NR %*d CK %d", &ck), 1) << i;
        const char* after = std::strchr(text, '=');
        ASSERT_NE(after, nullptr) << i;
        EXPECT_EQ(ck, word_count(after + 1)) << i;
        size_t cl = std::strlen(qtc_700_cs[i]);
        EXPECT_TRUE(cl == 4 || cl == 5) << i;
        calls.insert(qtc_700_cs[i]);
    }
    EXPECT_EQ(calls.size(), static_cast<size_t>(QTC_700_COUNT));
}

TEST(StoredTelegrams, EveryShipIsInTheVesselTable)
{
    for (int i = 0; i < QTC_700_COUNT; i++) {
        bool found = false;
        for (int r = 0; r < VSL_ROWS && !found; r++) found = std::strcmp(vsl[r], qtc_700_cs[i]) == 0;
        EXPECT_TRUE(found) << qtc_700_cs[i];
    }
}

TEST(FillInTables, FormAndCount)
{
    auto sorted = [](const char (*rows)[16], int n) {
        for (int i = 1; i < n; i++)
            if (std::strcmp(rows[i - 1], rows[i]) >= 0) return false;
        return true;
    };
    EXPECT_TRUE(sorted(next_port, NEXT_PORT_ROWS));
    EXPECT_STREQ(next_port[0], "ADELAIDE");
    EXPECT_STREQ(next_port[NEXT_PORT_ROWS - 1], "ZADAR");
    EXPECT_TRUE(sorted(origin, ORIGIN_ROWS));
    EXPECT_STREQ(origin[0], "ALEXANDRIA");
    EXPECT_STREQ(origin[ORIGIN_ROWS - 1], "YOKOHAMA");
    expect_rows_terminated(next_port, NEXT_PORT_ROWS, "next_port");
    expect_rows_terminated(origin, ORIGIN_ROWS, "origin");
    expect_rows_terminated(name, NAME_ROWS, "name");
    expect_rows_terminated(fname, FNAME_ROWS, "fname");
    expect_rows_terminated(adr, ADR_ROWS, "adr");
    for (int i = 0; i < NAME_ROWS; i++) EXPECT_GT(std::strlen(name[i]), 0u);
    for (int i = 0; i < FNAME_ROWS; i++) EXPECT_GT(std::strlen(fname[i]), 0u);
    for (int i = 0; i < 32; i++) EXPECT_GT(std::strlen(adr[i]), 0u) << i;
    EXPECT_STREQ(adr[32], "");
    const char* tails[7] = {" + HW? K", " + K", " + QSL? K", " + OK? K", " + NIL K", " + TKS NIL K", " = NIL K"};
    for (int i = 0; i < 7; i++) EXPECT_STREQ(opchat_tail[i], tails[i]);
    EXPECT_STREQ(rcvg_words[0], "PROCEED");
    EXPECT_STREQ(rcvg_words[7], "ABT 4tt");
    EXPECT_STREQ(rcvg_words[15], "BERTH");
    // No format character where a table is printed as a value.
    for (int i = 0; i < ADR_ROWS; i++) EXPECT_EQ(std::strchr(adr[i], '%'), nullptr);
    for (int i = 0; i < NEXT_PORT_ROWS; i++) EXPECT_EQ(std::strchr(next_port[i], '%'), nullptr);
}

TEST(SignOffs, ThirtyFourWithAtMostTheCall)
{
    for (int i = 0; i < MARITIME_BYE_COUNT; i++) {
        std::string conv = conversions(maritime_bye_table[i].format);
        EXPECT_TRUE(conv == "" || conv == "s") << i;
        EXPECT_TRUE(maritime_bye_repeat[i] >= 0 && maritime_bye_repeat[i] <= 2) << i;
    }
    EXPECT_STREQ(maritime_bye_table[19].format, "R TKS OM NW NEEL 73 GB ee");
    EXPECT_STREQ(maritime_bye_table[24].format, "EN NW NEEL 73 GB DE %s  TU ee");
    std::vector<int> with_pause;
    for (int i = 0; i < MARITIME_BYE_COUNT; i++)
        if (maritime_bye_repeat[i]) with_pause.push_back(i);
    EXPECT_EQ(with_pause, (std::vector<int>{19, 20, 23, 25, 26, 28, 30}));
    EXPECT_EQ(maritime_bye_repeat[25], 2);  // "e e"
}

namespace {

// The widest values any field can take.
char widest_name[25] = "XXXXXXXXXXXXXXXXXXXXXXXX";
int widest(const char* code, int len, fill_value* v)
{
    std::string c(code, len);
    v->text = nullptr;
    v->number = 99999;
    if (c == "N") v->text = widest_name;
    else if (c == "C") v->text = "XXXXX";
    else if (c == "STN") v->text = " XXXXXXXXXXXXXXXRADIO ";
    else if (c == "P1" || c == "P2" || c == "P" || c == "S1" || c == "S2" || c == "F" || c == "O" ||
             c == "M")
        v->text = "XXXXXXXXXXXXXXX";
    return 1;
}

// The field A is "ABC"; every other code but the random ones is unknown.
int abc_for_a(const char* code, int len, fill_value* v)
{
    if (!is_code(code, len, "A")) return 0;
    v->text = "ABC";
    return 1;
}

// A format's fields as filled, and what the filler prints.
struct FillCase {
    const char* format;
    const char* fields;
    const char* out;
};

}  // namespace

TEST(TelegramCatalogue, EveryTelegramFitsItsBuffer)
{
    static char out[STR_SIZE];
    // Preamble (about 80), two separators and the widest address line beside each text.
    const int around = 120 + 50 + 6 + 30;
    for (int k = 0; k < QTC_MESSAGES; k++) {
        if (!qtc_table[k]) continue;
        int n = fill_telegram(out, STR_SIZE, qtc_table[k], qtc_fields[k], widest);
        EXPECT_LT(n + around, STR_SIZE) << k;
        EXPECT_EQ(static_cast<int>(std::strlen(out)), n);
    }
    for (int k = 0; k < COAST_QTC_TEXTS; k++) {
        int n = fill_telegram(out, STR_SIZE, coast_qtc_table[k], coast_qtc_fields[k], widest);
        EXPECT_LT(n + 20, STR_SIZE) << k;
    }
    for (int i = 0; i < QTC_700_COUNT; i++)
        EXPECT_LT(static_cast<int>(std::strlen(qtc_700_tab[i])) + 80, STR_SIZE);
}

TEST(FillTelegram, FieldsInTurnAndNothingForAMissingOne)
{
    static char out[64];
    auto value = [](const char* code, int len, fill_value* v) -> int {
        std::string c(code, len);
        if (c == "A") {
            v->text = "ABC";
            return 1;
        }
        if (c == "B") {
            v->text = nullptr;
            v->number = 7;
            return 1;
        }
        return 0;
    };
    fill_telegram(out, sizeof out, "X %s %02d00 %d%% Y", "A B", value);
    EXPECT_STREQ(out, "X ABC 0700 % Y");
    // A format whose fields have no values prints them as nothing.
    fill_telegram(out, sizeof out, "X %s %d Y", "", value);
    EXPECT_STREQ(out, "X   Y");
    // A number where a text is expected prints the number, never reads it as text.
    fill_telegram(out, sizeof out, "%s|%d", "B A", value);
    EXPECT_STREQ(out, "7|ABC");
    // Random fields stay in their ranges.
    for (int i = 0; i < 50; i++) {
        fill_telegram(out, sizeof out, "%d %d %d", "m7+3 a3+2 R10+40", value);
        int a, b, c;
        ASSERT_EQ(std::sscanf(out, "%d %d %d", &a, &b, &c), 3);
        EXPECT_TRUE(a >= 3 && a <= 9) << a;
        EXPECT_TRUE(b >= 2 && b <= 5) << b;
        EXPECT_TRUE(c >= 40 && c <= 49) << c;
    }
    // Cut at the end of the buffer.
    static char small[8];
    EXPECT_EQ(fill_telegram(small, sizeof small, "ABCDEF %s", "A", value), 7);
    EXPECT_STREQ(small, "ABCDEF ");
}

// Past the bounds of the stored texts' check (a width or a precision of three
// figures, a K or a B of ten) a conversion prints nothing and uses up its code;
// within them it prints as ever.
TEST(FillTelegram, ConversionsPastTheBoundsPrintNothing)
{
    static char out[64];
    const FillCase cases[] = {
        {"<%999999999d> %s", "R1 A", "<> ABC"},
        {"<%.999999999s> %s", "A A", "<> ABC"},
        {"<%100s> %s", "A A", "<> ABC"},
        {"<%-0100d>", "R1", "<>"},
        {"<%5.100s>", "A", "<>"},
        {"<%100.5s> %s", "A A", "<> ABC"},  // the precision goes with the width
        {"<%.99s|%-5s|%03d>", "A A R1+7", "<ABC|ABC  |007>"},
        {"<%--+-5d>", "R1+7", "<+7   >"},  // a flag repeated
        {"<%d>", "m4294967296", "<>"},
        {"<%d>", "a4294967295", "<>"},
        {"<%d>", "R1+4294967296", "<>"},
        {"<%d>", "R1+0000000007", "<>"},
        {"<%d>", "R1+999999999", "<999999999>"},
        {"<%d>", "R000000001+7", "<7>"},
    };
    for (const FillCase& c : cases) {
        fill_telegram(out, sizeof out, c.format, c.fields, abc_for_a);
        EXPECT_STREQ(out, c.out) << c.format << " / " << c.fields;
    }
}

// A K of 0: myrand() & 0 is 0, so aK+B prints B; m and R would divide by it,
// so m0 and R0 are no random codes and print nothing (their code is used up).
TEST(FillTelegram, RandomCodesOfKZero)
{
    static char out[64];
    const FillCase cases[] = {
        {"<%d> %s", "a0+7 A", "<7> ABC"},
        {"<%d> %s", "a0 A", "<0> ABC"},
        {"<%d> %s", "a000000000+7 A", "<7> ABC"},
        {"<%d> %s", "m0 A", "<> ABC"},
        {"<%d> %s", "R0 A", "<> ABC"},
        {"<%d> %s", "m0+3 A", "<> ABC"},
        {"<%d> %s", "R00+3 A", "<> ABC"},
    };
    for (int round = 0; round < 20; round++)  // a0+B prints B whatever is drawn
        for (const FillCase& c : cases) {
            fill_telegram(out, sizeof out, c.format, c.fields, abc_for_a);
            EXPECT_STREQ(out, c.out) << c.fields;
        }
}
