// velduran-langgen: makes the built-in Dutch table.
//
//   velduran-langgen --out <nl.json> --extra <nl_extra.json>
//                    --root <dir> [--root <dir> ...] [--base <dir>]
//
// Reads every .cpp and .h file under the roots for the call sites of the
// translation forms (lang/tr.h), where a key and its Dutch text stand side
// by side as literals, and merges the kept file of texts that only the table
// holds. The result is a JSON object in byte order of the keys, written
// whole and only when it changes.
//
// The build stops (exit 1, every fault listed as "file:line: error: ...")
// when a key is malformed or has no known namespace, when one key has two
// different Dutch texts, when an argument is not a literal or cannot be
// read, or when a key used without a Dutch text (tr_args, tr_numbered,
// kit_translate) has none in the table. Paths in the messages are relative
// to --base.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "json/value.h"
#include "lang/key_rules.h"
#include "langgen/scanner.h"
#include "platform/file_io.h"
#include "utf8/utf8.h"

namespace fs = std::filesystem;

namespace {

struct Origin {
    std::string file;
    std::size_t line = 0;  // 0: the kept file, which has no lines per entry
    std::string where() const { return line == 0 ? file : file + ":" + std::to_string(line); }
};

struct Entry {
    std::string dutch;
    Origin origin;
};

struct Generator {
    fs::path base;
    std::map<std::string, Entry> table;  // std::map: byte order of the keys
    std::vector<std::string> errors;

    std::string shown(const fs::path& path) const {
        if (base.empty()) return path.generic_string();
        std::error_code ec;
        const fs::path rel = fs::relative(path, base, ec);
        return ec || rel.empty() ? path.generic_string() : rel.generic_string();
    }

    void error(const Origin& origin, const std::string& message) {
        errors.push_back(origin.where() + ": error: " + message);
    }

    void add(const std::string& key, const std::string& dutch, const Origin& origin) {
        if (!vd::is_valid_key(key)) {
            error(origin, "the key \"" + key +
                              "\" is not <namespace>.<snake_case> with a namespace of "
                              "lang/key_rules.h");
            return;
        }
        const auto [it, inserted] = table.try_emplace(key, Entry{dutch, origin});
        if (!inserted && it->second.dutch != dutch) {
            error(origin, "the key \"" + key + "\" has the Dutch text \"" + dutch + "\" here but \"" +
                              it->second.dutch + "\" at " + it->second.origin.where() +
                              "; one key, one Dutch text");
        }
    }
};


void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string table_json(const std::map<std::string, Entry>& table) {
    if (table.empty()) return "{}";
    std::string out = "{";
    bool first = true;
    for (const auto& [key, entry] : table) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        append_json_string(out, key);
        out += ": ";
        append_json_string(out, entry.dutch);
    }
    out += "\n}";
    return out;
}

bool is_source_file(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h";
}

std::vector<fs::path> source_files(const std::vector<fs::path>& roots, Generator& gen) {
    std::vector<fs::path> files;
    for (const fs::path& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            gen.errors.push_back(gen.shown(root) + ": error: not a folder");
            continue;
        }
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
        for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec) && is_source_file(it->path())) files.push_back(it->path());
        }
        if (ec) gen.errors.push_back(gen.shown(root) + ": error: cannot be listed: " + ec.message());
    }
    // A fixed order, so that the first of two conflicting texts is always
    // the same one in the message.
    std::sort(files.begin(), files.end());
    return files;
}

void read_extra(const fs::path& path, Generator& gen) {
    const Origin origin{gen.shown(path), 0};
    const std::optional<std::string> read = vd::platform::read_file(path);
    if (!read) {
        gen.error(origin, "cannot be read");
        return;
    }
    const std::string& text = *read;
    vd::json::Value doc;
    vd::json::Error err;
    if (!vd::json::parse(text, doc, err)) {
        gen.error(origin, err.text());
        return;
    }
    if (doc.kind != vd::json::Value::Kind::Object) {
        gen.error(origin, "must hold one JSON object of key to Dutch text");
        return;
    }
    for (const vd::json::Member& m : doc.members) {
        if (m.second.kind != vd::json::Value::Kind::String) {
            gen.error(origin, "the value of \"" + m.first + "\" is not a text");
            continue;
        }
        gen.add(m.first, m.second.s, origin);
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: velduran-langgen --out <nl.json> --extra <nl_extra.json> --root <dir>... "
                 "[--base <dir>]\n");
    return 2;
}

// Written whole under a temporary name, and only when the bytes change:
// an unchanged table leaves everything after it (packing, linking) alone.
bool write_if_changed(const fs::path& out, const std::string& text) {
    std::error_code ec;
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    return vd::platform::write_file_if_changed(out, text);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path extra;
    std::vector<fs::path> roots;
    Generator gen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--out") {
            out = value;
        } else if (arg == "--extra") {
            extra = value;
        } else if (arg == "--root") {
            roots.emplace_back(value);
        } else if (arg == "--base") {
            gen.base = value;
        } else {
            return usage();
        }
    }
    if (out.empty() || extra.empty() || roots.empty()) return usage();

    std::vector<std::pair<std::string, vd::langgen::FoundKeyUse>> key_uses;
    for (const fs::path& file : source_files(roots, gen)) {
        const std::string name = gen.shown(file);
        const std::optional<std::string> source = vd::platform::read_file(file);
        if (!source) {
            gen.errors.push_back(name + ": error: cannot be read");
            continue;
        }
        vd::langgen::ScanResult found = vd::langgen::scan_source(*source);
        for (const auto& f : found.faults) gen.error({name, f.line}, f.message);
        for (const auto& t : found.texts) gen.add(t.key, t.dutch, {name, t.line});
        for (auto& use : found.key_uses) key_uses.emplace_back(name, std::move(use));
    }
    read_extra(extra, gen);

    for (const auto& [file, use] : key_uses) {
        if (gen.table.find(use.key) == gen.table.end()) {
            gen.error({file, use.line}, "the key \"" + use.key +
                                            "\" has no Dutch text: add it to " +
                                            gen.shown(extra));
        }
    }

    if (!gen.errors.empty()) {
        for (const std::string& e : gen.errors) std::fprintf(stderr, "%s\n", e.c_str());
        std::fprintf(stderr, "velduran-langgen: %zu fault(s); the built-in Dutch table was not made\n",
                     gen.errors.size());
        return 1;
    }
    if (!write_if_changed(out, table_json(gen.table))) {
        std::fprintf(stderr, "velduran-langgen: %s cannot be written\n", out.string().c_str());
        return 1;
    }
    return 0;
}
