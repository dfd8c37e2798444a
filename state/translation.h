// The game's texts in the player's language. Finnish is the source: every text
// a player can meet is written in Finnish in the code, marked with N_ for the
// catalogue, and looked up by that Finnish text where it leaves the game for a
// person (the windows' captions, the host's messages, the headless player's
// answers). Without a catalogue for the language the text stays as it is.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Marks a Finnish text for the catalogue (xgettext --keyword=N_); it is the text itself.
#define N_(text) text
// Marks a Finnish text whose words follow a count (xgettext --keyword=NP_:1,2): the
// catalogue gives its forms for one and for many; Finnish says it the same for
// every count, so the text is the first one. Fill it with fillCount().
#define NP_(text, plural) text
// Marks a Finnish word that a catalogue translates by its use (xgettext
// --keyword=C_:1c,2), such as a good's name inflected for "the price of ...".
// Look it up with word(context, text).
#define C_(context, text) text

namespace kontio {

// The languages the game speaks: "fi" first, then one per catalogue.
std::vector<std::string> availableLanguages();
// The language the game speaks now: "fi" or "en".
std::string currentLanguage();

// The player's guide in a language: "guide.htm" in English, the Finnish
// "ohjeita.htm" otherwise; the fault message names the same file.
std::string_view guideFileName(std::string_view language);
// Speaks `language` from now on; false (and Finnish) for one the game does not have.
bool setLanguage(std::string_view language);

// The desktop's language among the ones the game has, as gettext picks it:
// the C and POSIX locales (and no locale at all) are Finnish; otherwise the
// first of LANGUAGE's list that the game has, then the language of LC_ALL,
// LC_MESSAGES or LANG (the first one set); Finnish for any other. Null for
// a variable that is not set.
std::string desktopLanguage(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);
// The same, read from this process's environment.
std::string desktopLanguage();

// One text put into a template by fill(). By default it is someone's own
// words (the player's name, a number, a file's name) and shows as it is in
// every language; word() marks the game's own words, which are looked up.
struct TextArg {
    TextArg(std::string_view text) : text(text) {}
    TextArg(const std::string& text) : text(text) {}
    TextArg(const char* text) : text(text) {}
    std::string_view text;
    std::string_view context;  // the catalogue's context of a game word
    bool gameWords = false;
};
// The game's own words as a template's argument: a name of the game's tables,
// a text marked N_, or a text composed by fill() in its turn.
TextArg word(std::string_view finnish);
// The same for a word marked C_(context, ...).
TextArg word(std::string_view context, std::string_view finnish);

// A template's placeholders %1 to %9 filled with `args`, in any order the
// template gives them. The game composes its texts this way, so that a
// catalogue can order the words of its own language freely: the composed
// text remembers its template and its arguments, and translate() fills the
// catalogue's template with them (the game's words looked up, the rest as
// they are).
std::string fill(std::string_view pattern, std::initializer_list<TextArg> args);
// The same for a template marked NP_, whose words follow `count`: a catalogue
// picks the form of its language for the count (its Plural-Forms header).
std::string fillCount(std::string_view pattern, std::int64_t count,
                      std::initializer_list<TextArg> args);

// A text of the game in the current language: the entry of the Finnish text
// whole, else the catalogue's template of a text composed by fill(), else one
// text a line, each looked up. A text without an entry stays as it is, and is
// remembered (see below). The cost is linear in the text's length.
//
// With the environment variable KONTIO_SHOWN_LOG naming a folder, each
// entry that a lookup returns is written once per process into a file of its
// own there (one line each, "context<TAB>Finnish text" with \\, \n, \r and \t
// escaped), so that the tests can tell which entries they have shown.
std::string translate(std::string_view finnish);
// The same for one of the game's words marked C_(context, ...).
std::string translate(std::string_view context, std::string_view finnish);
// A text in the language `code`, whatever the game speaks now: for the tests'
// stand-in of the player's screen, which reads each text in English too.
std::string translateTo(std::string_view code, std::string_view finnish);

// A text in every language the game has, Finnish first: for a window that
// sizes a control once for whichever language it will show.
std::vector<std::string> inEveryLanguage(std::string_view finnish);

// The texts met without an entry since the language was set, leaving out
// those without a letter (numbers, dates, amounts). Finnish misses nothing.
std::set<std::string> untranslatedTexts();

// One catalogue entry: the Finnish text and its translation.
struct TextEntry {
    std::string finnish;
    std::string translated;          // for an entry with plural forms, the first form
    std::string context;             // msgctxt, empty for none
    std::vector<std::string> forms;  // msgstr[0], msgstr[1], ... of an entry with plural forms
};
// The translated entries of a gettext PO catalogue (fuzzy and empty ones left out).
std::vector<TextEntry> readCatalogue(std::string_view po);
// The header's Plural-Forms rule: which form (msgstr[i]) a count takes. 0 for
// a catalogue without one, or with a rule that cannot be read.
std::size_t pluralForm(std::string_view po, std::int64_t count);
// How a shown entry is written into the log of KONTIO_SHOWN_LOG (see translate()).
std::string shownLogLine(std::string_view context, std::string_view finnish);
// The built-in catalogue of a language, as its PO text; empty for none.
std::string_view catalogueText(std::string_view language);
// The catalogues built into the game, one per language besides Finnish
// (po/<language>.po, embedded at build time by tools/embed_catalogues.cmake).
struct BuiltInCatalogue {
    const char* language;
    const char* text;
};
const std::vector<BuiltInCatalogue>& builtInCatalogues();
// The placeholders (%1 to %9) a text uses, as a sorted list of their numbers.
std::vector<int> placeholdersOf(std::string_view text);

}  // namespace kontio
