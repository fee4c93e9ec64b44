/*
 * Holds the release notes as marked-up text in two languages, turns such text into a list of
 * versions with their changes, and decides whether a start should show them. The text picked by
 * language code is meant to go through the parser, which copies what it keeps, so the resulting
 * notes do not depend on the text they came from. The start-up rule works apart from both and
 * touches only the preferences passed to it.
 */
#include "app/whats_new.h"

#include <cstddef>

namespace vd {
namespace {

// Kept as content: the wording is for users, the headings follow the form
// the parser reads. Newest version first.
constexpr std::string_view kChangelogNl =
    "# Wat is er nieuw in Velduran\n"
    "\n"
    "## 0.3.17 \u2014 17 december 2026\n"
    "- Nieuw: kopieer een verdieping van het situatieplan. De muren, deuren, ramen en punten komen mee; "
    "de kopie krijgt een eigen naam en komt als nieuwe verdieping na de gekozen verdieping.\n"
    "- Het menu Bestand toont 'Bewaar als eigen project' zolang je aan een voorbeeld werkt.\n"
    "\n"
    "## 0.3.16 \u2014 16 december 2026\n"
    "- Ongedaan maken groepeert snelle wijzigingen kort na elkaar tot \u00e9\u00e9n stap.\n"
    "- Een tweede start van het programma opent het bestand in het venster dat al openstaat.\n"
    "\n"
    "## 0.3.15 \u2014 14 december 2026\n"
    "- De statusbalk toont het aantal fouten en twijfels van de AREI-controle; een klik brengt je naar de controle.\n"
    "\n"
    "## 0.3.14 \u2014 13 december 2026\n"
    "- Bij opslaan wordt de bestandsnaam veilig gemaakt en wordt nooit ongemerkt een ander bestand overschreven.\n"
    "\n"
    "## 0.3.13 \u2014 12 december 2026\n"
    "- Een onleesbaar voorkeurenbestand wordt apart bewaard, zodat je eigen profielen niet verloren gaan.\n";

constexpr std::string_view kChangelogFr =
    "# Nouveaut\u00e9s de Velduran\n"
    "\n"
    "## 0.3.17 \u2014 17 d\u00e9cembre 2026\n"
    "- Nouveau : copiez un \u00e9tage du plan de situation. Les murs, portes, fen\u00eatres et points sont copi\u00e9s ; "
    "la copie re\u00e7oit son propre nom et devient un nouvel \u00e9tage apr\u00e8s l'\u00e9tage choisi.\n"
    "- Le menu Fichier propose \u00ab Garder comme projet personnel \u00bb tant que vous travaillez sur un exemple.\n"
    "\n"
    "## 0.3.16 \u2014 16 d\u00e9cembre 2026\n"
    "- Annuler regroupe en une seule \u00e9tape les modifications faites coup sur coup.\n"
    "- Un deuxi\u00e8me lancement du programme ouvre le fichier dans la fen\u00eatre d\u00e9j\u00e0 ouverte.\n"
    "\n"
    "## 0.3.15 \u2014 14 d\u00e9cembre 2026\n"
    "- La barre d'\u00e9tat affiche le nombre de fautes et de doutes du contr\u00f4le RGIE ; un clic vous y m\u00e8ne.\n"
    "\n"
    "## 0.3.14 \u2014 13 d\u00e9cembre 2026\n"
    "- \u00c0 l'enregistrement, le nom du fichier est rendu s\u00fbr et aucun autre fichier n'est \u00e9cras\u00e9 sans le dire.\n"
    "\n"
    "## 0.3.13 \u2014 12 d\u00e9cembre 2026\n"
    "- Un fichier de pr\u00e9f\u00e9rences illisible est mis de c\u00f4t\u00e9, pour que vos profils ne soient pas perdus.\n";

constexpr std::string_view kEmDash = "\u2014";

// Returns a view into `s`, empty when it holds only whitespace.
std::string_view trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(kSpace);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::vector<ReleaseNote> parse_changelog(std::string_view text) {
    std::vector<ReleaseNote> notes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // Without a final newline the last line is still parsed, and the emptied view then ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string_view line = trim(raw);
        if (line.empty()) continue;
        if (line.starts_with("## ")) {
            const std::string_view rest = line.substr(3);
            ReleaseNote note;
            if (const std::size_t dash = rest.find(kEmDash); dash != std::string_view::npos) {
                note.version = std::string(trim(rest.substr(0, dash)));
                // Skips the dash by its encoded size, as it is several bytes in UTF-8: "0.3.17 —
                // 17 december 2026" gives "0.3.17" and "17 december 2026".
                note.date = std::string(trim(rest.substr(dash + kEmDash.size())));
            } else {
                note.version = std::string(trim(rest));
            }
            notes.push_back(std::move(note));
        } else if (line.starts_with("- ")) {
            // A change before the first version heading has no entry to join and is dropped.
            if (!notes.empty()) notes.back().changes.emplace_back(trim(line.substr(2)));
        } else if (line.starts_with("#")) {
            // Tested after "## ", which would match here too and be lost.
            continue;
        } else if (!notes.empty() && !notes.back().changes.empty()) {
            std::string& change = notes.back().changes.back();
            change += ' ';
            change += line;
        }
    }
    return notes;
}

std::string_view changelog_text(std::string_view language_code) {
    return language_code == "fr" ? kChangelogFr : kChangelogNl;
}

NewsStart news_start_rule(Prefs& prefs) {
    if (prefs.news_seen == kProgramVersion) return {};
    NewsStart start;
    // Must be read before `news_seen` is overwritten below. With neither value set, as in fresh
    // preferences, nothing is shown, yet the version is recorded.
    start.show = prefs.news_seen.has_value() || prefs.user.has_value();
    prefs.news_seen = std::string(kProgramVersion);
    start.prefs_changed = true;
    return start;
}

}  // namespace vd
