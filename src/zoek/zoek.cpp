// Text search: normalisation, match rule and synonym groups.
//
// Normalising runs for every candidate on every frame while a search field is
// shown, so plain ASCII (nearly all symbol names and most queries) is handled
// with one table lookup per byte and never reaches ICU. Only a non-ASCII
// character costs an ICU case-mapping call, one character at a time: mapping
// each character on its own keeps the result independent of its neighbours
// (a final sigma folds like any other sigma), so a word normalises the same
// inside a long name as in a short query.
#include "zoek/zoek.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <cstdint>

#include "utf8/utf8.h"

namespace vd {

namespace {

// ---------------------------------------------------------------------------
// ASCII
// ---------------------------------------------------------------------------

// Every ASCII byte's normalised form: upper case to lower case, the
// separators and the white-space characters (tab to carriage return) to a
// space, all else unchanged.
constexpr std::array<char, 128> make_ascii_map() {
    std::array<char, 128> m{};
    for (int c = 0; c < 128; ++c) m[static_cast<std::size_t>(c)] = static_cast<char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) m[static_cast<std::size_t>(c)] = static_cast<char>(c - 'A' + 'a');
    for (char c : {' ', '\'', '(', ')', ',', '-', '.', '/', '_', '\t', '\n', '\v', '\f', '\r'}) {
        m[static_cast<unsigned char>(c)] = ' ';
    }
    return m;
}

constexpr std::array<char, 128> kAsciiMap = make_ascii_map();

// Builds the normalised text: separators only mark that a space is due, and
// the space is written before the next word, so there is never one at either
// end nor two in a row.
class WordJoiner {
public:
    explicit WordJoiner(std::string& out) : out_(out) {}

    void separator() { space_due_ = true; }

    void put(char c) {
        if (space_due_ && !out_.empty()) out_ += ' ';
        space_due_ = false;
        out_ += c;
    }

    void put_ascii(unsigned char c) {
        const char m = kAsciiMap[c];
        if (m == ' ') {
            separator();
        } else {
            put(m);
        }
    }

    void put_code_point(char32_t cp) {
        if (cp < 0x80) {
            put_ascii(static_cast<unsigned char>(cp));
            return;
        }
        char buf[4];
        std::size_t n = 0;
        if (cp < 0x800) {
            buf[n++] = static_cast<char>(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            buf[n++] = static_cast<char>(0xE0 | (cp >> 12));
            buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        } else {
            buf[n++] = static_cast<char>(0xF0 | (cp >> 18));
            buf[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        if (space_due_ && !out_.empty()) out_ += ' ';
        space_due_ = false;
        out_.append(buf, n);
    }

    void put_text(std::string_view s) {
        for (char c : s) put(c);
    }

private:
    std::string& out_;
    bool space_due_ = false;
};

// ---------------------------------------------------------------------------
// Non-ASCII
// ---------------------------------------------------------------------------

// The accent folding of a lower-case character; empty when it has none.
std::string_view folded(char32_t cp) {
    switch (cp) {
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return "a";
        case 0xE6: return "ae";
        case 0xE7: return "c";
        case 0xE8: case 0xE9: case 0xEA: case 0xEB: return "e";
        case 0xEC: case 0xED: case 0xEE: case 0xEF: return "i";
        case 0xF1: return "n";
        case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: return "o";
        case 0xF9: case 0xFA: case 0xFB: case 0xFC: return "u";
        case 0xFF: return "y";
        case 0x153: return "oe";
        default: return {};
    }
}

// One lower-case character (not ASCII: that went through the table).
void put_lower(WordJoiner& out, char32_t cp) {
    if (cp == 0x2019 || u_isUWhiteSpace(static_cast<UChar32>(cp))) {
        out.separator();
        return;
    }
    if (const std::string_view f = folded(cp); !f.empty()) {
        out.put_text(f);
        return;
    }
    out.put_code_point(cp);
}

// Lower-cases one non-ASCII character with the full mapping of the root
// locale (one character may become several, as "İ" becomes "i" and a
// combining dot) and adds the result.
void put_non_ascii(WordJoiner& out, char32_t cp) {
    UChar src[2];
    int32_t src_len = 0;
    U16_APPEND_UNSAFE(src, src_len, static_cast<UChar32>(cp));
    UChar dst[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t dst_len = u_strToLower(dst, 8, src, src_len, "", &status);
    if (U_FAILURE(status) || dst_len > 8) {
        put_lower(out, cp);
        return;
    }
    for (int32_t k = 0; k < dst_len;) {
        UChar32 c = 0;
        U16_NEXT(dst, k, dst_len, c);
        if (c < 0x80) {
            out.put_ascii(static_cast<unsigned char>(c));
        } else {
            put_lower(out, static_cast<char32_t>(c));
        }
    }
}

bool is_ascii(std::string_view s) {
    unsigned char any = 0;
    for (char c : s) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

std::size_t count_code_points(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------
// Synonym groups
// ---------------------------------------------------------------------------

constexpr std::string_view kSockets[] = {
    "contactdoos", "contactdozen", "stopcontact", "stopcontacten", "stopkontakt",
    "stekker", "stekkerdoos", "priz", "prise", "prises", "prise de courant", "socket",
    "wandcontactdoos", "usb"};
constexpr std::string_view kLights[] = {
    "lichtpunt", "licht", "lichten", "lamp", "lampen", "lampje", "verlichting", "armatuur",
    "plafondlamp", "wandlamp", "luster", "spot", "spots", "lampe", "lampes", "luminaire",
    "eclairage", "point lumineux", "lumiere", "plafonnier", "applique", "lustre", "ampoule",
    "projecteur"};
constexpr std::string_view kSwitches[] = {
    "schakelaar", "schakelaars", "knop", "knopje", "drukknop", "wissel", "kruis", "dimmer",
    "aansteking", "interrupteur", "interrupteurs", "bouton", "poussoir", "bouton poussoir",
    "va et vient", "permutateur", "variateur", "double allumage"};
constexpr std::string_view kDetectors[] = {
    "bewegingsmelder", "beweging", "detector", "sensor", "melder", "detecteur", "mouvement",
    "capteur"};
constexpr std::string_view kEmergency[] = {
    "noodverlichting", "nood", "noodlamp", "secours", "eclairage de secours"};
constexpr std::string_view kCookers[] = {
    "kookfornuis", "kookplaat", "fornuis", "kookvuur", "inductie", "cuisiniere", "taque",
    "plaque de cuisson", "induction"};
constexpr std::string_view kOvens[] = {"oven", "four", "microgolf", "microgolfoven", "micro ondes"};
constexpr std::string_view kWashers[] = {
    "wasmachine", "wasmachien", "wassen", "lave linge", "machine a laver"};
constexpr std::string_view kDryers[] = {
    "droogkast", "droger", "droogtrommel", "seche linge", "sechoir"};
constexpr std::string_view kDishwashers[] = {
    "vaatwasser", "afwasmachine", "vaatwasmachine", "lave vaisselle"};
constexpr std::string_view kFridges[] = {"koelkast", "frigo", "ijskast", "refrigerateur"};
constexpr std::string_view kFreezers[] = {"diepvriezer", "diepvries", "vriezer", "congelateur"};
constexpr std::string_view kBoilers[] = {
    "boiler", "warmwater", "warm water", "chauffe eau", "ballon"};
constexpr std::string_view kHeating[] = {
    "verwarming", "radiator", "convector", "kachel", "chauffage", "radiateur", "convecteur"};
constexpr std::string_view kCooling[] = {
    "airco", "airconditioning", "klimaat", "koeling", "climatisation", "clim"};
constexpr std::string_view kHeatPumps[] = {"warmtepomp", "pompe a chaleur"};
constexpr std::string_view kChargers[] = {
    "laadpaal", "laadstation", "wallbox", "elektrische auto", "borne", "borne de recharge",
    "recharge", "voiture"};
constexpr std::string_view kSolar[] = {
    "omvormer", "zonnepanelen", "zonnepaneel", "onduleur", "panneaux", "solaire",
    "photovoltaique"};
constexpr std::string_view kBatteries[] = {"thuisbatterij", "batterij", "batterie", "accu"};
constexpr std::string_view kVentilation[] = {
    "ventilator", "ventilatie", "afzuiging", "dampkap", "ventilateur", "ventilation", "hotte"};
constexpr std::string_view kShutters[] = {
    "rolluik", "rolluiken", "screen", "zonnewering", "volet", "volet roulant", "store"};
constexpr std::string_view kBells[] = {"bel", "deurbel", "sonnette", "sonnerie"};
constexpr std::string_view kHomeAutomation[] = {
    "domotica", "domoticamodule", "domotique", "module domotique"};
constexpr std::string_view kBoards[] = {
    "bord", "zekeringkast", "verdeelkast", "verdeelbord", "tableau", "coffret"};
constexpr std::string_view kMeters[] = {"teller", "meter", "kwh", "compteur"};
constexpr std::string_view kJunctionBoxes[] = {
    "aftakdoos", "doos", "boite de derivation", "boite"};

// Whether the normalised query (of `query_chars` characters) hits a word.
bool hits_word(std::string_view query, std::size_t query_chars, std::string_view word) {
    if (query_chars > 2 && word.starts_with(query)) return true;  // "stopc" -> "stopcontact"
    if (word == query) return true;
    return count_code_points(word) > 3 && query.starts_with(word);  // "lampen kelder" -> "lamp"
}

}  // namespace

const std::array<SynonymGroup, 26> SynonymGroups = {
    SynonymGroup(kSockets),     SynonymGroup(kLights),      SynonymGroup(kSwitches),
    SynonymGroup(kDetectors),   SynonymGroup(kEmergency),   SynonymGroup(kCookers),
    SynonymGroup(kOvens),       SynonymGroup(kWashers),     SynonymGroup(kDryers),
    SynonymGroup(kDishwashers), SynonymGroup(kFridges),     SynonymGroup(kFreezers),
    SynonymGroup(kBoilers),     SynonymGroup(kHeating),     SynonymGroup(kCooling),
    SynonymGroup(kHeatPumps),   SynonymGroup(kChargers),    SynonymGroup(kSolar),
    SynonymGroup(kBatteries),   SynonymGroup(kVentilation), SynonymGroup(kShutters),
    SynonymGroup(kBells),       SynonymGroup(kHomeAutomation), SynonymGroup(kBoards),
    SynonymGroup(kMeters),      SynonymGroup(kJunctionBoxes),
};

std::string search_normalize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    WordJoiner joiner(out);
    if (is_ascii(text)) {
        for (char c : text) joiner.put_ascii(static_cast<unsigned char>(c));
        return out;
    }
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            joiner.put_ascii(b);
            ++i;
            continue;
        }
        put_non_ascii(joiner, static_cast<char32_t>(next_code_point(text, i)));
    }
    return out;
}

bool search_matches(std::string_view text, std::string_view query) {
    if (count_code_points(query) > 4) return text.find(query) != std::string_view::npos;
    for (std::size_t pos = text.find(query); pos != std::string_view::npos;
         pos = text.find(query, pos + 1)) {
        if (pos == 0 || text[pos - 1] == ' ') return true;
    }
    return false;
}

SearchQuery build_search_query(std::string_view query) {
    SearchQuery q;
    q.text = search_normalize(query);
    if (q.text.empty()) return q;
    const std::size_t chars = count_code_points(q.text);
    for (const SynonymGroup& group : SynonymGroups) {
        for (const std::string_view word : group) {
            if (hits_word(q.text, chars, word)) {
                q.synonyms.insert(q.synonyms.end(), group.begin(), group.end());
                break;
            }
        }
    }
    return q;
}

bool search_query_matches(const SearchQuery& query, std::string_view text) {
    if (query.text.empty()) return true;
    const std::string normalized = search_normalize(text);
    if (search_matches(normalized, query.text)) return true;
    for (const std::string& synonym : query.synonyms) {
        if (search_matches(normalized, synonym)) return true;
    }
    return false;
}

}  // namespace vd
