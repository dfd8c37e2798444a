// The game's texts in the player's language: the catalogues and the lookup.
#include "state/translation.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

namespace kontio {

namespace {

// A template entry cut at its placeholders: literal, %n, literal, ..., literal.
struct Template {
    std::vector<std::string> literals;  // one more than the placeholders
    std::vector<int> numbers;           // the placeholders in the Finnish order
    std::string translated;
    std::size_t literalLength = 0;
};

struct Language {
    std::string code = "fi";
    std::unordered_map<std::string, std::string> plain;
    std::vector<Template> templates;
    std::unordered_map<std::string, std::string> composed;  // texts already worked out
    std::set<std::string> missed;
};

std::mutex& languageLock() {
    static std::mutex lock;
    return lock;
}

Language& language() {
    static Language current;
    return current;
}

bool isDigit(char c) {
    return c >= '1' && c <= '9';
}

Template templateOf(const TextEntry& e) {
    Template t;
    t.translated = e.translated;
    std::string literal;
    const std::string& s = e.finnish;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 1 < s.size() && isDigit(s[i + 1])) {
            t.literals.push_back(literal);
            t.literalLength += literal.size();
            literal.clear();
            t.numbers.push_back(s[i + 1] - '0');
            ++i;
        } else {
            literal += s[i];
        }
    }
    t.literals.push_back(literal);
    t.literalLength += literal.size();
    return t;
}

// Matches `text` from `at` against the template's literals from `part` on,
// collecting the placeholders' texts; the earliest cut that lets the rest match.
bool matchFrom(const Template& t, std::string_view text, std::size_t at, std::size_t part,
               std::vector<std::string_view>& args) {
    const std::string& lit = t.literals[part];
    if (part == 0) {
        if (text.substr(0, lit.size()) != lit) return false;
        return t.literals.size() == 1 ? text.size() == lit.size()
                                      : matchFrom(t, text, lit.size(), 1, args);
    }
    // A placeholder, then literal `part`.
    if (part + 1 == t.literals.size()) {
        if (text.size() < at + lit.size() ||
            text.substr(text.size() - lit.size()) != std::string_view(lit))
            return false;
        args.push_back(text.substr(at, text.size() - lit.size() - at));
        return true;
    }
    if (lit.empty()) return false;  // two placeholders side by side cut nowhere
    for (std::size_t found = text.find(lit, at); found != std::string_view::npos;
         found = text.find(lit, found + 1)) {
        args.push_back(text.substr(at, found - at));
        if (matchFrom(t, text, found + lit.size(), part + 1, args)) return true;
        args.pop_back();
    }
    return false;
}

bool hasLetter(std::string_view text) {
    for (unsigned char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80) return true;
    return false;
}

std::string lookUp(Language& lang, std::string_view finnish, int depth);

std::string lookUpTemplate(Language& lang, std::string_view text, int depth, bool& found) {
    std::vector<std::string_view> args;
    for (const Template& t : lang.templates) {
        if (t.literalLength >= text.size()) continue;
        args.clear();
        if (!matchFrom(t, text, 0, 0, args)) continue;
        std::vector<std::string> filled(10);
        for (std::size_t i = 0; i < args.size(); ++i)
            filled[static_cast<std::size_t>(t.numbers[i])] = lookUp(lang, args[i], depth + 1);
        std::string out;
        const std::string& s = t.translated;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '%' && i + 1 < s.size() && isDigit(s[i + 1])) {
                out += filled[static_cast<std::size_t>(s[i + 1] - '0')];
                ++i;
            } else {
                out += s[i];
            }
        }
        found = true;
        return out;
    }
    found = false;
    return {};
}

std::string lookUp(Language& lang, std::string_view finnish, int depth) {
    if (finnish.empty()) return {};
    const std::string key(finnish);
    if (auto it = lang.plain.find(key); it != lang.plain.end()) return it->second;
    if (auto it = lang.composed.find(key); it != lang.composed.end()) return it->second;
    if (!hasLetter(finnish)) return key;
    bool found = false;
    std::string out = depth < 4 ? lookUpTemplate(lang, finnish, depth, found) : std::string();
    // A text of several lines whose lines are texts of their own.
    if (!found && finnish.find('\n') != std::string_view::npos) {
        found = true;
        out.clear();
        std::size_t start = 0;
        while (start <= finnish.size()) {
            std::size_t end = finnish.find('\n', start);
            if (end == std::string_view::npos) end = finnish.size();
            std::string_view line = finnish.substr(start, end - start);
            const bool cr = !line.empty() && line.back() == '\r';
            if (cr) line.remove_suffix(1);
            out += lookUp(lang, line, depth + 1);
            if (cr) out += '\r';
            if (end == finnish.size()) break;
            out += '\n';
            start = end + 1;
        }
    }
    if (!found) {
        if (depth == 0) lang.missed.insert(key);
        return key;
    }
    if (lang.composed.size() > 20000) lang.composed.clear();
    lang.composed.emplace(key, out);
    return out;
}

std::string unquote(std::string_view line, bool& ok) {
    // line is "...", with C escapes.
    ok = line.size() >= 2 && line.front() == '"' && line.back() == '"';
    if (!ok) return {};
    std::string out;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        char c = line[i];
        if (c == '\\' && i + 2 < line.size()) {
            const char e = line[++i];
            switch (e) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                default:
                    c = e;
                    break;
            }
        }
        out += c;
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The language code of a locale name: "en" of "en_GB.UTF-8@euro".
std::string codeOf(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_.@");
    return std::string(locale.substr(0, end));
}

// The entries of each built-in catalogue, read once: a catalogue is built
// into the program and never changes while it runs.
const std::vector<TextEntry>& entriesOf(std::string_view code) {
    static const std::map<std::string, std::vector<TextEntry>, std::less<>> all = [] {
        std::map<std::string, std::vector<TextEntry>, std::less<>> read;
        for (const BuiltInCatalogue& c : builtInCatalogues())
            read.emplace(c.language, readCatalogue(c.text));
        return read;
    }();
    static const std::vector<TextEntry> none;
    const auto it = all.find(code);
    return it == all.end() ? none : it->second;
}

bool have(std::string_view code) {
    const auto all = availableLanguages();
    return std::find(all.begin(), all.end(), code) != all.end();
}

}  // namespace

std::vector<TextEntry> readCatalogue(std::string_view po) {
    std::vector<TextEntry> entries;
    std::string id, str, *into = nullptr;
    bool fuzzy = false, context = false, inEntry = false;
    auto finish = [&] {
        if (inEntry && !fuzzy && !context && !id.empty() && !str.empty())
            entries.push_back({id, str});
        id.clear();
        str.clear();
        into = nullptr;
        fuzzy = context = inEntry = false;
    };
    std::size_t start = 0;
    while (start < po.size()) {
        std::size_t end = po.find('\n', start);
        if (end == std::string_view::npos) end = po.size();
        const std::string_view line = trimmed(po.substr(start, end - start));
        start = end + 1;
        bool ok = false;
        // An entry ends at a blank line, or where the next one's comments or msgid begin.
        const bool next = !line.empty() && (line.front() == '#' || line.rfind("msgctxt ", 0) == 0 ||
                                            line.rfind("msgid ", 0) == 0);
        if (line.empty() || (next && into == &str)) finish();
        if (line.empty()) {
        } else if (line.rfind("#,", 0) == 0) {
            if (line.find("fuzzy") != std::string_view::npos) fuzzy = true;
        } else if (line.front() == '#') {
        } else if (line.rfind("msgctxt ", 0) == 0) {
            context = inEntry = true;
            into = nullptr;
        } else if (line.rfind("msgid ", 0) == 0) {
            inEntry = true;
            id = unquote(trimmed(line.substr(6)), ok);
            into = &id;
        } else if (line.rfind("msgid_plural ", 0) == 0 || line.rfind("msgstr[", 0) == 0) {
            context = true;  // the game has no plural forms; such an entry is left out
            into = nullptr;
        } else if (line.rfind("msgstr ", 0) == 0) {
            str = unquote(trimmed(line.substr(7)), ok);
            into = &str;
        } else if (line.front() == '"' && into) {
            *into += unquote(line, ok);
        }
    }
    finish();
    return entries;
}

std::vector<int> placeholdersOf(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && isDigit(text[i + 1])) numbers.push_back(text[++i] - '0');
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::string_view catalogueText(std::string_view code) {
    for (const BuiltInCatalogue& c : builtInCatalogues())
        if (code == c.language) return c.text;
    return {};
}

std::vector<std::string> availableLanguages() {
    std::vector<std::string> all{"fi"};
    for (const BuiltInCatalogue& c : builtInCatalogues()) all.emplace_back(c.language);
    return all;
}

std::string currentLanguage() {
    const std::lock_guard guard(languageLock());
    return language().code;
}

bool setLanguage(std::string_view code) {
    Language fresh;
    const bool known = code == "fi" || !catalogueText(code).empty();
    if (known && code != "fi") {
        fresh.code = std::string(code);
        for (const TextEntry& e : entriesOf(code)) {
            if (placeholdersOf(e.finnish).empty())
                fresh.plain.emplace(e.finnish, e.translated);
            else
                fresh.templates.push_back(templateOf(e));
        }
        // The most written-out templates first, so that a longer one wins over
        // a shorter one that its text would also fit.
        std::stable_sort(
            fresh.templates.begin(), fresh.templates.end(),
            [](const Template& a, const Template& b) { return a.literalLength > b.literalLength; });
    }
    const std::lock_guard guard(languageLock());
    language() = std::move(fresh);
    return known;
}

std::string desktopLanguage(const char* languageList, const char* lcAll, const char* lcMessages,
                            const char* lang) {
    auto set = [](const char* v) { return v && *v; };
    const char* locale = set(lcAll)        ? lcAll
                         : set(lcMessages) ? lcMessages
                         : set(lang)       ? lang
                                           : nullptr;
    if (!locale || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX" ||
        std::string_view(locale).rfind("C.", 0) == 0)
        return "fi";
    if (set(languageList)) {
        std::string_view list(languageList);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string code = codeOf(list.substr(0, colon));
            if (have(code)) return code;
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    const std::string code = codeOf(locale);
    return have(code) ? code : "fi";
}

std::string desktopLanguage() {
    return desktopLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                           std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && isDigit(pattern[i + 1])) {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) out += *(args.begin() + n);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string translate(std::string_view finnish) {
    const std::lock_guard guard(languageLock());
    Language& lang = language();
    if (lang.code == "fi") return std::string(finnish);
    return lookUp(lang, finnish, 0);
}

std::vector<std::string> inEveryLanguage(std::string_view finnish) {
    std::vector<std::string> all{std::string(finnish)};
    for (const BuiltInCatalogue& c : builtInCatalogues())
        for (const TextEntry& e : entriesOf(c.language))
            if (e.finnish == finnish) all.push_back(e.translated);
    return all;
}

std::set<std::string> untranslatedTexts() {
    const std::lock_guard guard(languageLock());
    return language().missed;
}

}  // namespace kontio
