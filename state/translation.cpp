// The game's texts in the player's language: the catalogues and the lookup.
#include "state/translation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <unordered_map>
#include <unordered_set>

namespace kontio {

namespace {

// A catalogue's entry as the lookup keeps it: the translation, or the forms of
// an entry with plural forms.
struct Entry {
    std::string key;  // how the shown log names it
    // Holds one translation for a plain entry, or the msgstr[] forms in file order for an entry
    // with plural forms. lookUp() always takes the first form, and recompose() picks one by the
    // catalogue's plural rule.
    std::vector<std::string> forms;
};

// A text that fill() composed: its template, the count of a template with
// plural forms, and its arguments.
struct Composition {
    // One argument as fill() received it. Its text is the Finnish wording and its context is the
    // catalogue context. gameWords is set by word() and makes recompose() translate the argument;
    // other arguments, such as the player's own words, are put in unchanged.
    struct Arg {
        std::string text;
        std::string context;
        bool gameWords = false;
    };
    std::string pattern;
    // Set only by fillCount(); count then chooses which plural form of the template's entry is
    // used.
    bool counted = false;
    std::int64_t count = 0;
    std::vector<Arg> args;
    // The stamp remember() gave this composition. A Registry::order entry with a different stamp
    // is stale because the same text was composed again later.
    std::uint64_t serial = 0;
};

// One language's lookup state. The default value is Finnish with no entries, which translate() and
// translateTo() return unchanged.
struct Language {
    std::string code = "fi";
    // Views the built-in catalogue text, which is read only for its Plural-Forms header; it is
    // empty for Finnish.
    std::string_view po;
    // By "context\x04Finnish" for an entry with a context, by the Finnish text otherwise.
    std::unordered_map<std::string, Entry> entries;
    // Keys, with any context joined by \x04, of texts that have letters but no entry;
    // untranslatedTexts() hands out a copy. A new Language from setLanguage() starts with this
    // empty.
    std::set<std::string> missed;
};

// The texts fill() composed, in every language alike.
struct Registry {
    // Keyed by the finished Finnish text, so a string that fill() returned can be found again by
    // translate() and rebuilt.
    std::unordered_map<std::string, Composition> composed;
    // The composed texts oldest first, so that the oldest make room for new ones.
    std::deque<std::pair<const std::string*, std::uint64_t>> order;
    // Running estimate of the kept size: each text, its template, and its arguments' text and
    // context.
    std::size_t bytes = 0;
    std::uint64_t serial = 0;
};

// One registry for the process, shared by every language. It is touched only under languageLock(),
// which compose() and every caller of lookUp() hold.
Registry& registry() {
    static Registry all;
    return all;
}

// The composed texts kept for translate(): the newest ones, while they take
// no more than this, and always the newest one.
constexpr std::size_t kComposedBytes = std::size_t{256} << 20;
// Eviction starts when either bound is passed: 256 MiB of counted bytes or 50000 texts. The text
// just added is never evicted, so even one larger than the byte bound stays until the next one
// arrives.
constexpr std::size_t kComposedTexts = 50000;

// Guards language(), registry() and translateTo()'s own map of languages.
std::mutex& languageLock() {
    static std::mutex lock;
    return lock;
}

Language& language() {
    static Language current;
    return current;
}

// Only 1 to 9 start a placeholder: %1 is the first argument and %9 the ninth, while %0 is copied
// as plain text.
bool isDigit(char c) {
    return c >= '1' && c <= '9';
}

// Joins msgctxt and msgid with the EOT byte, as gettext does, so context "good in a sentence" and
// "Maidon" become a single key. An empty context leaves the Finnish text itself as the key.
std::string keyOf(std::string_view context, std::string_view finnish) {
    if (context.empty()) return std::string(finnish);
    std::string key(context);
    key += '\x04';
    key += finnish;
    return key;
}

// Any byte at or above 0x80 counts as a letter, so UTF-8 text such as "Leipä" has letters. Text
// like "123" or "%1 / %2" has none; it is passed through and never recorded as missed.
bool hasLetter(std::string_view text) {
    for (unsigned char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80) return true;
    return false;
}

// The log of the entries shown, when KONTIO_SHOWN_LOG names a folder.
class ShownLog {
  public:
    // Writes each entry's key once per process, the first time it is shown. It does nothing when
    // no log file is open.
    void note(const Entry& e) {
        if (!file_ || !seen_.insert(e.key).second) return;
        std::fputs(e.key.c_str(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);  // a test may end its process at any moment
    }
    static ShownLog& get() {
        static ShownLog log;
        return log;
    }

  private:
    ShownLog() {
        const char* folder = std::getenv("KONTIO_SHOWN_LOG");
        if (!folder || !*folder) return;
        // One file a process, so that tests running side by side never share one.
        std::random_device random;
        // Two draws from random_device name the file, for example shown-12-34.log inside the
        // folder. If fopen fails, file_ stays null and nothing is logged.
        const std::string path = std::string(folder) + "/shown-" + std::to_string(random()) + "-" +
                                 std::to_string(random()) + ".log";
        file_ = std::fopen(path.c_str(), "w");
    }
    std::FILE* file_ = nullptr;
    std::unordered_set<std::string> seen_;
};

// Every catalogue hit passes through here, so the shown log sees each entry used. The returned
// pointer lives as long as this Language's entries map.
const Entry* entryOf(const Language& lang, std::string_view context, std::string_view finnish) {
    const auto it = lang.entries.find(keyOf(context, finnish));
    if (it == lang.entries.end()) return nullptr;
    ShownLog::get().note(it->second);
    return &it->second;
}

// Declared ahead because lookUp() and recompose() call each other.
std::string lookUp(Language& lang, std::string_view finnish, std::string_view context, int depth);

// A composed text in the catalogue's words: its template's entry filled with
// the arguments, the game's words among them looked up.
std::string recompose(Language& lang, const Composition& c, int depth) {
    std::string_view pattern = c.pattern;
    // Without an entry for the template, the Finnish template is used and is noted as missed if it
    // has letters.
    if (const Entry* e = entryOf(lang, {}, c.pattern)) {
        // An uncounted text takes form 0. The index is clamped to the last form, so a rule giving
        // 2 for an entry with two forms uses the second.
        const std::size_t form = c.counted ? pluralForm(lang.po, c.count) : 0;
        pattern = e->forms[std::min(form, e->forms.size() - 1)];
    } else if (hasLetter(c.pattern)) {
        lang.missed.insert(c.pattern);
    }
    std::vector<std::string> args;
    args.reserve(c.args.size());
    // Game words are looked up one level deeper, with their own context; all other arguments keep
    // their text.
    for (const Composition::Arg& a : c.args)
        args.push_back(a.gameWords ? lookUp(lang, a.text, a.context, depth + 1) : a.text);
    std::string out;
    out.reserve(pattern.size() + 16);
    // The same substitution as compose(). A placeholder with no argument, such as %3 with two
    // arguments, is dropped, and a % not followed by 1 to 9 is copied.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && isDigit(pattern[i + 1])) {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) out += args[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Tries in order: a composed text (only when there is no context), the catalogue entry, the
// unchanged text if it has no letters, a text of several lines split into lines, and finally the
// Finnish text, recorded as missed. depth caps recursion through nested compositions and lines at
// 8.
std::string lookUp(Language& lang, std::string_view finnish, std::string_view context, int depth) {
    if (finnish.empty()) return {};
    if (context.empty()) {
        // A text fill() composed is worked out from its parts; the player's words in it
        // are never looked up.
        const Registry& reg = registry();
        if (const auto it = reg.composed.find(std::string(finnish)); it != reg.composed.end())
            return depth < 8 ? recompose(lang, it->second, depth) : it->first;
    }
    if (const Entry* e = entryOf(lang, context, finnish)) return e->forms.front();
    if (!hasLetter(finnish)) return std::string(finnish);
    // A text of several lines whose lines are texts of their own.
    if (context.empty() && depth < 8 && finnish.find('\n') != std::string_view::npos) {
        std::string out;
        std::size_t start = 0;
        // Each line is looked up on its own, and a trailing \r is kept out of the lookup and put
        // back. So "A\r\nB" yields the lookup of "A", then "\r\n", then the lookup of "B". A final
        // newline leaves an empty last line, which looks up as empty.
        while (start <= finnish.size()) {
            std::size_t end = finnish.find('\n', start);
            if (end == std::string_view::npos) end = finnish.size();
            std::string_view line = finnish.substr(start, end - start);
            const bool cr = !line.empty() && line.back() == '\r';
            if (cr) line.remove_suffix(1);
            out += lookUp(lang, line, {}, depth + 1);
            if (cr) out += '\r';
            if (end == finnish.size()) break;
            out += '\n';
            start = end + 1;
        }
        return out;
    }
    lang.missed.insert(keyOf(context, finnish));
    return std::string(finnish);
}

// Callers hold languageLock(). Storing a text again replaces its composition and gives it a new
// serial, which leaves its older queue entry stale.
void remember(std::string text, Composition c) {
    Registry& reg = registry();
    std::size_t bytes = text.size() + c.pattern.size();
    for (const Composition::Arg& a : c.args) bytes += a.text.size() + a.context.size();
    c.serial = ++reg.serial;
    // The queue keeps a pointer to the map's key. An unordered_map node keeps its key at one
    // address through rehashing until the node is erased.
    const auto it = reg.composed.insert_or_assign(std::move(text), std::move(c)).first;
    reg.order.emplace_back(&it->first, it->second.serial);
    reg.bytes += bytes;
    // Evicts oldest first while either bound is passed, but always leaves the last queued entry. A
    // stale queue entry, whose text is gone or was composed again, is dropped without freeing
    // anything.
    while (reg.order.size() > 1 &&
           (reg.bytes > kComposedBytes || reg.composed.size() > kComposedTexts)) {
        const auto [key, serial] = reg.order.front();
        reg.order.pop_front();
        const auto old = reg.composed.find(*key);
        if (old == reg.composed.end() || old->second.serial != serial) continue;
        std::size_t freed = old->first.size() + old->second.pattern.size();
        for (const Composition::Arg& a : old->second.args)
            freed += a.text.size() + a.context.size();
        // The min keeps bytes from wrapping below zero.
        reg.bytes -= std::min(freed, reg.bytes);
        reg.composed.erase(old);
    }
}

// Builds the Finnish text by putting each argument's text at its %n. It then records how the text
// was built, so that translate() can rebuild it in any language.
std::string compose(std::string_view pattern, bool counted, std::int64_t count,
                    std::initializer_list<TextArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && isDigit(pattern[i + 1])) {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) out += (args.begin() + n)->text;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    // Remembered in Finnish too: the player may switch the language while a
    // composed text is still on the screen.
    const std::lock_guard guard(languageLock());
    Composition c;
    c.pattern = std::string(pattern);
    c.counted = counted;
    c.count = count;
    for (const TextArg& a : args)
        c.args.push_back({std::string(a.text), std::string(a.context), a.gameWords});
    remember(out, std::move(c));
    return out;
}

// Strips a PO string's quotes and turns \n, \t and \r into their characters. Any other escaped
// character stands for itself, so \" gives a quote. A backslash just before the closing quote is
// kept. A line without both quotes sets ok to false and yields an empty string.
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
    // A name with none of _ . @, such as "de", is its own code.
    const std::size_t end = locale.find_first_of("_.@");
    return std::string(locale.substr(0, end));
}

// The entries of each built-in catalogue, read once: a catalogue is built
// into the program and never changes while it runs.
const std::vector<TextEntry>& entriesOf(std::string_view code) {
    // Every catalogue is parsed on the first call, under the language's thread-safe initialisation
    // of function statics. An unknown code gets the empty list.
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

// Finnish always counts, because availableLanguages() lists it first.
bool have(std::string_view code) {
    const auto all = availableLanguages();
    return std::find(all.begin(), all.end(), code) != all.end();
}

}  // namespace

// Reads gettext PO text line by line. It keeps msgctxt, msgid, msgid_plural, msgstr and msgstr[n],
// with their continuation lines appended to whichever field was read last.
std::vector<TextEntry> readCatalogue(std::string_view po) {
    std::vector<TextEntry> entries;
    std::string id, plural, str, context, *into = nullptr;
    std::vector<std::string> forms;
    bool fuzzy = false, inEntry = false;
    // Emits the gathered entry unless it is fuzzy, has an empty msgid (the header), or has an
    // empty translation or an empty plural form. It then resets everything for the next entry.
    auto finish = [&] {
        const bool translated = forms.empty()
                                    ? !str.empty()
                                    : std::none_of(forms.begin(), forms.end(),
                                                   [](const std::string& f) { return f.empty(); });
        if (inEntry && !fuzzy && !id.empty() && translated)
            entries.push_back({id, forms.empty() ? str : forms.front(), context, forms});
        id.clear();
        plural.clear();
        str.clear();
        context.clear();
        forms.clear();
        into = nullptr;
        fuzzy = inEntry = false;
    };
    std::size_t start = 0;
    while (start < po.size()) {
        std::size_t end = po.find('\n', start);
        if (end == std::string_view::npos) end = po.size();
        const std::string_view line = trimmed(po.substr(start, end - start));
        // A final line without a newline still ends the loop, because end is then po.size().
        start = end + 1;
        bool ok = false;
        // An entry ends at a blank line, or where the next one's comments or msgid begin.
        const bool next = !line.empty() && (line.front() == '#' || line.rfind("msgctxt ", 0) == 0 ||
                                            line.rfind("msgid ", 0) == 0);
        // A comment, msgctxt or msgid line ends the entry only once its msgstr has begun. Comments
        // and msgctxt placed before a msgid therefore stay with that entry.
        const bool inTranslation = into == &str || (!forms.empty() && into == &forms.back());
        if (line.empty() || (next && inTranslation)) finish();
        if (line.empty()) {
        } else if (line.rfind("#,", 0) == 0) {
            if (line.find("fuzzy") != std::string_view::npos) fuzzy = true;
        } else if (line.front() == '#') {
        } else if (line.rfind("msgctxt ", 0) == 0) {
            inEntry = true;
            context = unquote(trimmed(line.substr(8)), ok);
            into = &context;
        } else if (line.rfind("msgid ", 0) == 0) {
            inEntry = true;
            id = unquote(trimmed(line.substr(6)), ok);
            into = &id;
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            plural = unquote(trimmed(line.substr(13)), ok);
            into = &plural;
        } else if (line.rfind("msgstr[", 0) == 0) {
            // Forms are kept in line order and the index in brackets is not read. A line missing
            // its ] adds an empty form, which keeps the whole entry out.
            const std::size_t close = line.find(']');
            forms.push_back(close == std::string_view::npos
                                ? std::string()
                                : unquote(trimmed(line.substr(close + 1)), ok));
            into = &forms.back();
        } else if (line.rfind("msgstr ", 0) == 0) {
            str = unquote(trimmed(line.substr(7)), ok);
            into = &str;
        } else if (line.front() == '"' && into) {
            *into += unquote(line, ok);
        }
    }
    // The last entry may end without a blank line.
    finish();
    return entries;
}

namespace {

// The Plural-Forms rule of a catalogue's header, evaluated for a count: a C
// expression in n of numbers, n, parentheses, ! - * / % + - < <= > >= == != && || ?:.
class PluralRule {
  public:
    // A recursive-descent parser with one method per precedence level, each calling the next
    // tighter level. n is the count being placed.
    PluralRule(std::string_view rule, std::int64_t n) : s_(rule), n_(n) {}
    bool evaluate(std::int64_t& value) {
        value = ternary();
        skip();
        // Fails on a syntax error, a division or modulo by zero, or text left over. For "n%10==1
        // && n%100!=11 ? 0 : 1" and n = 21: 21%10 is 1, 21%100 is 21, which differs from 11, so
        // the result is form 0.
        return ok_ && at_ == s_.size();
    }

  private:
    void skip() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t')) ++at_;
    }
    bool eat(std::string_view op) {
        skip();
        if (s_.substr(at_, op.size()) != op) return false;
        at_ += op.size();
        return true;
    }
    // Right-associative, so "a ? b : c ? d : e" groups as a ? b : (c ? d : e). Both branches are
    // always parsed, and so evaluated, to move past them.
    std::int64_t ternary() {
        const std::int64_t c = orExpr();
        if (!eat("?")) return c;
        const std::int64_t a = ternary();
        if (!eat(":")) ok_ = false;
        const std::int64_t b = ternary();
        return c ? a : b;
    }
    std::int64_t orExpr() {
        std::int64_t v = andExpr();
        while (ok_ && eat("||")) v = (andExpr() || v) ? 1 : 0;
        return v;
    }
    std::int64_t andExpr() {
        std::int64_t v = equality();
        while (ok_ && eat("&&")) v = (equality() && v) ? 1 : 0;
        return v;
    }
    std::int64_t equality() {
        std::int64_t v = relation();
        for (;;) {
            if (eat("=="))
                v = v == relation();
            else if (eat("!="))
                v = v != relation();
            else
                return v;
        }
    }
    // <= and >= are tried before < and >, so "<=" is never read as "<" followed by "=".
    std::int64_t relation() {
        std::int64_t v = sum();
        for (;;) {
            if (eat("<="))
                v = v <= sum();
            else if (eat(">="))
                v = v >= sum();
            else if (eat("<"))
                v = v < sum();
            else if (eat(">"))
                v = v > sum();
            else
                return v;
        }
    }
    std::int64_t sum() {
        std::int64_t v = product();
        for (;;) {
            if (eat("+"))
                v += product();
            else if (eat("-"))
                v -= product();
            else
                return v;
        }
    }
    std::int64_t product() {
        std::int64_t v = unary();
        for (;;) {
            // Exactly one of times, divide and modulo can be true, since each eat() is tried only
            // when the earlier ones failed.
            const bool times = eat("*");
            const bool divide = !times && eat("/");
            const bool modulo = !times && !divide && eat("%");
            if (!times && !divide && !modulo) return v;
            const std::int64_t w = unary();
            if (times)
                v *= w;
            else if (w == 0)
                ok_ = false;
            else
                v = divide ? v / w : v % w;
        }
    }
    std::int64_t unary() {
        if (eat("!")) return !unary();
        if (eat("(")) {
            const std::int64_t v = ternary();
            if (!eat(")")) ok_ = false;
            return v;
        }
        if (eat("n")) return n_;
        skip();
        std::int64_t v = 0;
        const std::size_t first = at_;
        // Reading stops once the value reaches a billion, which keeps v from overflowing. Any
        // digits left over make evaluate() fail.
        while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9' && v < 1'000'000'000)
            v = v * 10 + (s_[at_++] - '0');
        // Neither n, a parenthesis nor a digit here is a syntax error.
        if (at_ == first) ok_ = false;
        return v;
    }
    std::string_view s_;
    std::size_t at_ = 0;
    std::int64_t n_;
    bool ok_ = true;
};

// The header's Plural-Forms rule: "plural=<expression>".
std::string pluralRuleOf(std::string_view po) {
    // Takes the text after "plural=" up to a semicolon, backslash, newline or quote. The header
    // "Plural-Forms: nplurals=2; plural=(n != 1);" gives "(n != 1)". A missing rule is empty, and
    // an empty rule fails to parse.
    const std::size_t header = po.find("Plural-Forms:");
    if (header == std::string_view::npos) return {};
    const std::size_t rule = po.find("plural=", header);
    if (rule == std::string_view::npos) return {};
    const std::size_t end = po.find_first_of(";\\\n\"", rule);
    return std::string(po.substr(rule + 7, end == std::string_view::npos ? end : end - rule - 7));
}

}  // namespace

std::size_t pluralForm(std::string_view po, std::int64_t count) {
    std::int64_t form = 0;
    // Any failure or a negative result gives form 0, as does Finnish, whose empty po has no
    // header.
    if (!PluralRule(pluralRuleOf(po), count).evaluate(form) || form < 0) return 0;
    return static_cast<std::size_t>(form);
}

// Escapes backslash, newline, carriage return and tab so each entry fits on one log line, with a
// tab between context and text. An entry without context starts with the tab.
std::string shownLogLine(std::string_view context, std::string_view finnish) {
    std::string line;
    auto put = [&line](std::string_view text) {
        for (char c : text) {
            switch (c) {
                case '\\':
                    line += "\\\\";
                    break;
                case '\n':
                    line += "\\n";
                    break;
                case '\r':
                    line += "\\r";
                    break;
                case '\t':
                    line += "\\t";
                    break;
                default:
                    line += c;
            }
        }
    };
    put(context);
    line += '\t';
    put(finnish);
    return line;
}

// Distinct placeholder numbers in ascending order, so "%2 ja %1 ja %2" gives 1 and 2.
std::vector<int> placeholdersOf(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && isDigit(text[i + 1])) numbers.push_back(text[++i] - '0');
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Empty for Finnish and for unknown codes, which loaded() and setLanguage() both treat as Finnish.
std::string_view catalogueText(std::string_view code) {
    for (const BuiltInCatalogue& c : builtInCatalogues())
        if (code == c.language) return c.text;
    return {};
}

std::vector<std::string> availableLanguages() {
    // Finnish comes first, followed by each built-in catalogue's language in catalogue order.
    std::vector<std::string> all{"fi"};
    for (const BuiltInCatalogue& c : builtInCatalogues()) all.emplace_back(c.language);
    return all;
}

std::string currentLanguage() {
    const std::lock_guard guard(languageLock());
    return language().code;
}

std::string_view guideFileName(std::string_view language) {
    // Every language except "en" gets the Finnish guide.
    return language == "en" ? "guide.htm" : "ohjeita.htm";
}

namespace {

// A language with its catalogue's entries.
Language loaded(std::string_view code) {
    Language lang;
    // Finnish and unknown codes get the default Language, whose code is "fi".
    if (code == "fi" || catalogueText(code).empty()) return lang;
    lang.code = std::string(code);
    lang.po = catalogueText(code);
    for (const TextEntry& e : entriesOf(code)) {
        // Each entry keeps its shown-log line, and a plain entry becomes a single form. When two
        // entries share a key, emplace keeps the first.
        Entry entry{shownLogLine(e.context, e.finnish),
                    e.forms.empty() ? std::vector<std::string>{e.translated} : e.forms};
        lang.entries.emplace(keyOf(e.context, e.finnish), std::move(entry));
    }
    return lang;
}

}  // namespace

// Builds the new language outside the lock, so lookups go on meanwhile, then swaps it in and
// thereby clears the missed set. An unknown code switches to Finnish and returns false.
bool setLanguage(std::string_view code) {
    const bool known = code == "fi" || !catalogueText(code).empty();
    Language fresh = loaded(known ? code : "fi");
    const std::lock_guard guard(languageLock());
    language() = std::move(fresh);
    return known;
}

std::string translateTo(std::string_view code, std::string_view finnish) {
    const std::lock_guard guard(languageLock());
    // Each code asked for is loaded once and kept for the run, apart from the current language. An
    // unknown code loads as Finnish and so returns the text unchanged.
    static std::map<std::string, Language, std::less<>> others;
    auto it = others.find(code);
    if (it == others.end()) it = others.emplace(std::string(code), loaded(code)).first;
    if (it->second.code == "fi") return std::string(finnish);
    return lookUp(it->second, finnish, {}, 0);
}

// The locale comes from LC_ALL, else LC_MESSAGES, else LANG; an unset locale, or C or POSIX, means
// Finnish. LANGUAGE, a colon-separated list, is read only when a locale is set. With LANGUAGE
// "sv:en" the first of sv and en that has a catalogue wins, else the locale's own code, else fi.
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

// Marks the argument as a game word, so that recompose() translates it in the current language.
TextArg word(std::string_view finnish) {
    TextArg a(finnish);
    a.gameWords = true;
    return a;
}

TextArg word(std::string_view context, std::string_view finnish) {
    TextArg a = word(finnish);
    a.context = context;
    return a;
}

// A plain composition, with no count, always using the template's first form.
std::string fill(std::string_view pattern, std::initializer_list<TextArg> args) {
    return compose(pattern, false, 0, args);
}

std::string fillCount(std::string_view pattern, std::int64_t count,
                      std::initializer_list<TextArg> args) {
    return compose(pattern, true, count, args);
}

// Under Finnish the text is returned at once, so nothing is looked up or recorded as missed.
std::string translate(std::string_view finnish) {
    const std::lock_guard guard(languageLock());
    Language& lang = language();
    if (lang.code == "fi") return std::string(finnish);
    return lookUp(lang, finnish, {}, 0);
}

std::string translate(std::string_view context, std::string_view finnish) {
    const std::lock_guard guard(languageLock());
    Language& lang = language();
    if (lang.code == "fi") return std::string(finnish);
    return lookUp(lang, finnish, context, 0);
}

// Finnish first, then the context-free translation from each catalogue that has one, in catalogue
// order. For an entry with plural forms the translation is its first form.
std::vector<std::string> inEveryLanguage(std::string_view finnish) {
    std::vector<std::string> all{std::string(finnish)};
    for (const BuiltInCatalogue& c : builtInCatalogues())
        for (const TextEntry& e : entriesOf(c.language))
            if (e.finnish == finnish && e.context.empty()) all.push_back(e.translated);
    return all;
}

// Returns a copy taken under the lock, so the caller never sees the set change.
std::set<std::string> untranslatedTexts() {
    const std::lock_guard guard(languageLock());
    return language().missed;
}

}  // namespace kontio
