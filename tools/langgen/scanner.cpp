/*
 * Cuts C++ source into tokens and picks out the translation calls, so that their literal keys and
 * Dutch texts end up in a ScanResult. Control starts in scan_source: CallReader drains the Lexer
 * into a token list when it is built, and run then walks that list and hands each matching call to
 * one of two readers. Both readers write into the same result, which the caller of CallReader
 * owns. A literal that cannot be decoded carries its fault on the token, and this becomes a
 * reported fault only when a call is found to use that literal.
 */
#include "langgen/scanner.h"

#include <cstdint>

#include "utf8/utf8.h"

namespace vd::langgen {

namespace {

// The default kind is End, so a token returned before anything is filled in marks the end of the
// source. Char and Number tokens keep an empty text, because the call reader needs only their
// place in the sequence.
struct Token {
    enum class Kind : std::uint8_t { Identifier, String, Char, Number, Punct, End };
    Kind kind = Kind::End;
    std::string text;       // identifier, punctuation, or a string's decoded value
    std::string prefix;     // of a string literal: "", "u8", "L", ...
    std::string fault;      // a string literal that cannot be read, and why
    // Taken after the leading space is skipped and before the token is read, so a raw string
    // spanning several lines reports the line it opens on.
    std::size_t line = 0;
};

// ASCII letters only. A byte of a UTF-8 sequence outside literals and comments fails this test and
// comes out as a one-byte Punct token.
bool is_ident_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool is_ident_char(char c) { return is_ident_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }


// Makes a single forward pass over the source. It keeps a view, so the source must outlive the
// lexer, while the tokens own copies of their text. Once the end is reached, further calls to next
// keep returning End.
class Lexer {
public:
    explicit Lexer(std::string_view source) : src_(source) {}

    Token next() {
        skip_space_and_comments();
        Token t;
        t.line = line_;
        if (pos_ >= src_.size()) return t;
        const char c = src_[pos_];
        if (is_ident_start(c)) {
            const std::size_t begin = pos_;
            while (pos_ < src_.size() && is_ident_char(src_[pos_])) ++pos_;
            const std::string_view word = src_.substr(begin, pos_ - begin);
            // A prefix counts only when the quote follows at once: u8"abc" is one String token,
            // but L "abc" with a space is the identifier L and then a plain string.
            if (pos_ < src_.size() && is_literal_prefix(word) &&
                (src_[pos_] == '"' || src_[pos_] == '\'')) {
                if (src_[pos_] == '\'') {
                    skip_char_literal();
                    t.kind = Token::Kind::Char;
                    return t;
                }
                t.prefix = std::string(word);
                read_string(t);
                return t;
            }
            t.kind = Token::Kind::Identifier;
            t.text = std::string(word);
            return t;
        }
        // The look at the next character separates .5, a number, from the dot of obj.tr, which
        // must stay a Punct token for is_member_access.
        if (is_digit(c) || (c == '.' && pos_ + 1 < src_.size() && is_digit(src_[pos_ + 1]))) {
            skip_number();
            t.kind = Token::Kind::Number;
            return t;
        }
        if (c == '"') {
            read_string(t);
            return t;
        }
        if (c == '\'') {
            skip_char_literal();
            t.kind = Token::Kind::Char;
            return t;
        }
        t.kind = Token::Kind::Punct;
        // The two-character tokens :: and -> are kept whole because is_member_access looks at the
        // single token before a name. Other operators arrive one character at a time, so >> gives
        // two tokens.
        if (c == ':' && pos_ + 1 < src_.size() && src_[pos_ + 1] == ':') {
            t.text = "::";
            pos_ += 2;
        } else if (c == '-' && pos_ + 1 < src_.size() && src_[pos_ + 1] == '>') {
            t.text = "->";
            pos_ += 2;
        } else {
            t.text = std::string(1, c);
            ++pos_;
        }
        return t;
    }

private:
    static bool is_literal_prefix(std::string_view w) {
        return w == "R" || w == "u8" || w == "u" || w == "U" || w == "L" || w == "u8R" ||
               w == "uR" || w == "UR" || w == "LR";
    }

    // The one place where line_ changes, so text that may hold line breaks has to be crossed with
    // it or later tokens report too low a line. Needs pos_ inside the source.
    void advance() {
        if (src_[pos_] == '\n') ++line_;
        ++pos_;
    }

    void skip_space_and_comments() {
        while (pos_ < src_.size()) {
            const char c = src_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                advance();
            } else if (c == '\\' && pos_ + 1 < src_.size() &&
                       (src_[pos_ + 1] == '\n' || src_[pos_ + 1] == '\r')) {
                // Steps over the backslash alone; the line break behind it is taken as white space
                // in the next round.
                advance();  // a line continuation outside a literal
            } else if (src_.substr(pos_, 2) == "//") {
                // Stops on the line feed without taking it, so the outer loop counts it.
                while (pos_ < src_.size() && src_[pos_] != '\n') {
                    if (src_[pos_] == '\\' && pos_ + 1 < src_.size() && src_[pos_ + 1] == '\n')
                        advance();  // the comment goes on on the next line
                    advance();
                }
            } else if (src_.substr(pos_, 2) == "/*") {
                pos_ += 2;
                while (pos_ < src_.size() && src_.substr(pos_, 2) != "*/") advance();
                // A comment that never closes leaves pos_ at the end, and next then returns End.
                pos_ = pos_ < src_.size() ? pos_ + 2 : pos_;
            } else {
                return;
            }
        }
    }

    // Follows the loose shape of a preprocessing number and does not check the value. The quote in
    // 1'000 must be taken here, or it would open a character literal and hide the code after it. A
    // sign belongs to the number only behind an exponent letter: 1e-5 is one token, 1-5 is three.
    void skip_number() {
        while (pos_ < src_.size()) {
            const char c = src_[pos_];
            if (is_ident_char(c) || c == '.' || c == '\'') {
                ++pos_;
            } else if ((c == '+' || c == '-') && pos_ > 0 &&
                       (src_[pos_ - 1] == 'e' || src_[pos_ - 1] == 'E' || src_[pos_ - 1] == 'p' ||
                        src_[pos_ - 1] == 'P')) {
                ++pos_;
            } else {
                return;
            }
        }
    }

    // Character literals are stepped over so that the quote in '"' does not open a string. The
    // character after a backslash is passed unseen, which keeps '\'' from ending too early.
    void skip_char_literal() {
        ++pos_;  // opening quote
        while (pos_ < src_.size() && src_[pos_] != '\'' && src_[pos_] != '\n') {
            if (src_[pos_] == '\\' && pos_ + 1 < src_.size()) ++pos_;
            ++pos_;
        }
        if (pos_ < src_.size() && src_[pos_] == '\'') ++pos_;
    }

    // At the opening quote of a string (the prefix is consumed and noted).
    void read_string(Token& t) {
        t.kind = Token::Kind::String;
        // Every raw prefix ends in R (R, u8R, uR, UR, LR), and none of the others does.
        const bool raw = !t.prefix.empty() && t.prefix.back() == 'R';
        ++pos_;  // opening quote
        if (raw) {
            // C++ allows a raw delimiter of at most 16 characters, so a parenthesis found farther
            // away belongs to other code.
            const std::size_t open = src_.find('(', pos_);
            if (open == std::string_view::npos || open - pos_ > 16) {
                t.fault = "a raw string literal without its opening delimiter";
                // Without a known closing mark there is no telling where code resumes, so the rest
                // of the source is given up and the next token is End.
                pos_ = src_.size();
                return;
            }
            // For R"sql(a)b)sql" the delimiter is sql and the closing mark is )sql", so the
            // parenthesis after a does not end the literal.
            const std::string close = ")" + std::string(src_.substr(pos_, open - pos_)) + "\"";
            const std::size_t end = src_.find(close, open + 1);
            if (end == std::string_view::npos) {
                t.fault = "a raw string literal that does not end";
                pos_ = src_.size();
                return;
            }
            while (pos_ < open + 1) advance();
            // Copied as it stands, since backslashes in a raw string are ordinary characters. The
            // loops around it use advance so that line breaks in the literal are counted.
            t.text = std::string(src_.substr(open + 1, end - open - 1));
            while (pos_ < end + close.size()) advance();
            return;
        }
        while (pos_ < src_.size() && src_[pos_] != '"') {
            const char c = src_[pos_];
            if (c == '\n') {
                // pos_ stays on the line feed, so lexing picks up again with the next line and the
                // damage is limited to this one.
                t.fault = "a string literal that does not end on its line";
                return;
            }
            if (c != '\\') {
                t.text += c;
                ++pos_;
                continue;
            }
            if (pos_ + 1 >= src_.size()) break;
            // Neither the backslash nor the line break enters the text: ab, backslash, line break,
            // cd gives abcd.
            if (src_[pos_ + 1] == '\n') {  // a line continuation inside the literal
                pos_ += 1;
                advance();
                continue;
            }
            read_escape(t);
        }
        if (pos_ >= src_.size()) {
            // A fault already noted by read_escape is kept, as it names the earlier cause.
            if (t.fault.empty()) t.fault = "a string literal that does not end";
            return;
        }
        ++pos_;  // closing quote
    }

    // At a backslash inside a string literal.
    void read_escape(Token& t) {
        // read_string has made sure that a character follows the backslash. A bad escape is noted
        // in t.fault and reading goes on, so the closing quote is still found and the tokens after
        // it stay in step.
        ++pos_;
        const char e = src_[pos_++];
        switch (e) {
            case 'n': t.text += '\n'; return;
            case 't': t.text += '\t'; return;
            case 'r': t.text += '\r'; return;
            case 'v': t.text += '\v'; return;
            case 'b': t.text += '\b'; return;
            case 'f': t.text += '\f'; return;
            case 'a': t.text += '\a'; return;
            case '\\': t.text += '\\'; return;
            case '"': t.text += '"'; return;
            case '\'': t.text += '\''; return;
            case '?': t.text += '?'; return;
            default: break;
        }
        // Takes at most three digits, the first being e: \101 gives 1, 8, 65, the letter A, and in
        // \1234 the 4 is an ordinary character. Three digits reach 511, hence the range check.
        if (e >= '0' && e <= '7') {
            unsigned value = static_cast<unsigned>(e - '0');
            for (int k = 0; k < 2 && pos_ < src_.size() && src_[pos_] >= '0' && src_[pos_] <= '7';
                 ++k)
                value = value * 8 + static_cast<unsigned>(src_[pos_++] - '0');
            if (value > 0xFF) t.fault = "an octal escape above \\377";
            t.text += static_cast<char>(value & 0xFF);
            return;
        }
        if (e == 'x') {
            unsigned value = 0;
            int digits = 0;
            while (pos_ < src_.size() && hex_digit_value(src_[pos_]) >= 0) {
                value = value * 16 + static_cast<unsigned>(hex_digit_value(src_[pos_++]));
                // Hex escapes have no length limit in C++, so the loop eats every digit. Setting
                // 0x100 again at each digit from the third on stops a long run from wrapping
                // around to a small value.
                if (++digits > 2) value = 0x100;  // keeps the value out of range
            }
            if (digits == 0) t.fault = "\\x without hex digits";
            if (value > 0xFF) t.fault = "a hex escape above \\xff";
            t.text += static_cast<char>(value & 0xFF);
            return;
        }
        if (e == 'u' || e == 'U') {
            const int count = e == 'u' ? 4 : 8;
            std::uint32_t cp = 0;
            for (int k = 0; k < count; ++k) {
                if (pos_ >= src_.size() || hex_digit_value(src_[pos_]) < 0) {
                    t.fault = std::string("\\") + e + " needs " + std::to_string(count) + " hex digits";
                    return;
                }
                cp = cp * 16 + static_cast<std::uint32_t>(hex_digit_value(src_[pos_++]));
            }
            // Excludes values beyond the last Unicode code point and the surrogates, which have no
            // valid UTF-8 form. Eight hex digits just fit the 32 bits of cp.
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                t.fault = "a universal character name that is no character";
                return;
            }
            append_utf8(t.text, cp);
            return;
        }
        t.fault = std::string("the unknown escape \\") + e;
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// The forms with a Dutch text beside the key, and those with the key alone.
bool is_pair_form(std::string_view name) {
    return name == "tr" || name == "tr_default" || name == "tr_values" || name == "tr_text";
}
bool is_key_form(std::string_view name) {
    return name == "tr_args" || name == "tr_numbered" || name == "kit_translate";
}

// Holds all tokens at once because the checks look both back (what stands before the name) and
// ahead (where the parenthesis closes). The list ends with its End token and does not change after
// construction. The result must outlive the reader.
class CallReader {
public:
    CallReader(std::string_view source, ScanResult& result) : lexer_(source), result_(result) {
        for (Token t = lexer_.next();; t = lexer_.next()) {
            const bool end = t.kind == Token::Kind::End;
            tokens_.push_back(std::move(t));
            if (end) break;
        }
    }

    void run() {
        // Leaves out the final End token. The walk moves on by one token even after a call was
        // read, so a form nested in the arguments of another is found too.
        for (i_ = 0; i_ + 1 < tokens_.size(); ++i_) {
            const Token& t = tokens_[i_];
            if (t.kind != Token::Kind::Identifier) continue;
            if (!is_pair_form(t.text) && !is_key_form(t.text)) continue;
            if (!is_punct(i_ + 1, "(") || is_member_access(i_)) continue;
            if (is_pair_form(t.text)) {
                read_pair_call(i_);
            } else {
                read_key_call(i_);
            }
        }
    }

private:
    // An index past the end simply gives false, so callers may probe ahead. The kind is compared
    // as well, or a string literal holding "(" would pass for a parenthesis.
    bool is_punct(std::size_t k, std::string_view p) const {
        return k < tokens_.size() && tokens_[k].kind == Token::Kind::Punct && tokens_[k].text == p;
    }

    // obj.tr(...), p->tr(...) and other::tr(...) are someone else's; vd::tr(...) is ours.
    bool is_member_access(std::size_t k) const {
        if (k == 0) return false;
        if (is_punct(k - 1, ".") || is_punct(k - 1, "->")) return true;
        // Only the name directly before :: counts, so vd::tr passes and vd::langgen::tr does not.
        if (is_punct(k - 1, "::"))
            return !(k >= 2 && tokens_[k - 2].kind == Token::Kind::Identifier &&
                     tokens_[k - 2].text == "vd");
        return false;
    }

    void fault(std::size_t line, std::string message) {
        result_.faults.push_back({line, std::move(message)});
    }

    // Reads adjacent string literals from token k on, joined; false when
    // there is none or one of them cannot be read (reported).
    bool read_literals(std::size_t& k, std::string& out, std::string_view what,
                       std::string_view form, std::size_t line) {
        // On success k stands on the first token after the literals. On failure out may be partly
        // filled, and the callers drop it. A fault in one literal is reported at its own line, the
        // others at the line of the call.
        out.clear();
        std::size_t count = 0;
        while (k < tokens_.size() && tokens_[k].kind == Token::Kind::String) {
            const Token& s = tokens_[k];
            if (!s.fault.empty()) {
                fault(s.line, std::string(form) + ": the " + std::string(what) +
                                  " cannot be read: " + s.fault);
                return false;
            }
            if (!s.prefix.empty() && s.prefix != "R") {
                fault(s.line, std::string(form) + ": the " + std::string(what) + " has the prefix " +
                                  s.prefix + "; write a plain \"...\" literal");
                return false;
            }
            out += s.text;
            ++count;
            ++k;
        }
        // Counts literals instead of testing out for emptiness, so a lone "" is accepted as a
        // literal with an empty value.
        if (count == 0) {
            fault(line, std::string(form) + ": the " + std::string(what) +
                            " must be a string literal, so that the built-in table holds it");
            return false;
        }
        // Checked after joining, because a UTF-8 sequence may be split over two literals: "\xC3"
        // "\xA9" is valid only as a whole.
        if (!is_valid_utf8(out)) {
            fault(line, std::string(form) + ": the " + std::string(what) + " is not valid UTF-8");
            return false;
        }
        return true;
    }

    // Whether the parenthesis at `open` holds exactly one argument.
    bool single_argument(std::size_t open) const {
        // Only a comma at depth 1 separates arguments of this call. In tr(make(a, b)) the comma
        // sits at depth 2, so the answer is true; in tr(a, b) it is false. Empty parentheses count
        // as true, and ones that never close as false.
        int depth = 0;
        for (std::size_t k = open; k < tokens_.size(); ++k) {
            const Token& t = tokens_[k];
            if (t.kind != Token::Kind::Punct) continue;
            if (t.text == "(" || t.text == "[" || t.text == "{") ++depth;
            if (t.text == ")" || t.text == "]" || t.text == "}") {
                if (--depth == 0) return true;
            }
            if (t.text == "," && depth == 1) return false;
        }
        return false;
    }

    void read_pair_call(std::size_t at) {
        const std::string form = tokens_[at].text;
        const std::size_t line = tokens_[at].line;
        // run has checked that at + 1 is the parenthesis, so at least the End token stands at this
        // index.
        std::size_t k = at + 2;
        // tr(entry) with an entry made by tr_text, which is scanned itself.
        if (form == "tr" && tokens_[k].kind != Token::Kind::String && single_argument(at + 1))
            return;
        // Filled locally and stored only after the last check, so a call that fails leaves a fault
        // and no half entry.
        FoundText found;
        found.line = line;
        if (!read_literals(k, found.key, "key", form, line)) return;
        if (!is_punct(k, ",")) {
            fault(line, form + ": the key must be a string literal followed by the Dutch text");
            return;
        }
        ++k;
        if (!read_literals(k, found.dutch, "Dutch text", form, line)) return;
        // tr_values takes its values after the Dutch text, so a comma may follow there; the other
        // forms must close at once. A text such as "a" + x stops at the plus sign and is reported.
        const bool more_allowed = form == "tr_values";
        if (!is_punct(k, ")") && !(more_allowed && is_punct(k, ","))) {
            fault(line, form + ": the Dutch text must be string literals only");
            return;
        }
        result_.texts.push_back(std::move(found));
    }

    void read_key_call(std::size_t at) {
        std::size_t k = at + 2;
        // Unlike in a pair call, a key that is no literal is passed over without a fault.
        if (tokens_[k].kind != Token::Kind::String) return;  // a key from elsewhere
        FoundKeyUse use;
        use.line = tokens_[at].line;
        if (!read_literals(k, use.key, "key", tokens_[at].text, use.line)) return;
        // In tr_args("a." + name) the literal is only part of the key, and recording "a." would
        // demand a text for a key that is never used alone.
        if (!is_punct(k, ",") && !is_punct(k, ")")) return;  // an expression, not a key
        result_.key_uses.push_back(std::move(use));
    }

    Lexer lexer_;
    ScanResult& result_;
    std::vector<Token> tokens_;
    std::size_t i_ = 0;
};

}  // namespace

ScanResult scan_source(std::string_view source) {
    ScanResult result;
    // The marker works anywhere in the source and gives an empty result without faults. A
    // declaration such as tr(std::string_view key, std::string_view dutch) looks like a call to
    // the reader and would otherwise be reported.
    if (source.find(kSkipFileMarker) != std::string_view::npos) return result;
    CallReader reader(source, result);
    reader.run();
    return result;
}

}  // namespace vd::langgen
