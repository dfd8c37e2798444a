// The game's texts in the player's language. Finnish is the source: every text
// a player can meet is written in Finnish in the code, marked with N_ for the
// catalogue, and looked up by that Finnish text where it leaves the game for a
// person (the windows' captions, the host's messages, the headless player's
// answers). Without a catalogue for the language the text stays as it is.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Marks a Finnish text for the catalogue (xgettext --keyword=N_); it is the text itself.
#define N_(text) text

namespace kontio {

// The languages the game speaks: "fi" first, then one per catalogue.
std::vector<std::string> availableLanguages();
// The language the game speaks now: "fi" or "en".
std::string currentLanguage();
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

// A template's placeholders %1 to %9 filled with `args`, in any order the
// template gives them. The game composes its texts this way, so that a
// catalogue can order the words of its own language freely.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// A text of the game in the current language: looked up by the Finnish text
// whole, then against the catalogue's templates (whose placeholders take any
// text, itself looked up), then line by line. A text without an entry stays
// as it is, and is remembered (see below).
std::string translate(std::string_view finnish);

// A text in every language the game has, Finnish first: for a window that
// sizes a control once for whichever language it will show.
std::vector<std::string> inEveryLanguage(std::string_view finnish);

// The texts met without an entry since the language was set, leaving out
// those without a letter (numbers, dates, amounts). Finnish misses nothing.
std::set<std::string> untranslatedTexts();

// One catalogue entry: the Finnish text and its translation.
struct TextEntry {
    std::string finnish;
    std::string translated;
};
// The translated entries of a gettext PO catalogue (fuzzy and empty ones left out).
std::vector<TextEntry> readCatalogue(std::string_view po);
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
