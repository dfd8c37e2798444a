// The texts in the player's language: templates, the lookup, the catalogues
// and the choice of language.
#include "state/translation.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kontio {
namespace {

// Every test leaves the game Finnish, as the other tests expect it.
class Translation : public ::testing::Test {
  protected:
    void TearDown() override { setLanguage("fi"); }
};

TEST_F(Translation, FillPutsEachPlaceholderWhereTheTemplateHasIt) {
    EXPECT_EQ(fill("Pankki lainasi sinulle juuri %1 rahaa.", {"6150"}),
              "Pankki lainasi sinulle juuri 6150 rahaa.");
    EXPECT_EQ(fill("%2 ja %1, %2", {"a", "b"}), "b ja a, b");
    EXPECT_EQ(fill("3% korkoa", {}), "3% korkoa");
}

TEST_F(Translation, FinnishIsTheTextItselfAndMissesNothing) {
    ASSERT_TRUE(setLanguage("fi"));
    for (const char* text : {"Osta", "Pankki lainasi sinulle juuri 6150 rahaa.", "Maija", ""})
        EXPECT_EQ(translate(text), text);
    EXPECT_TRUE(untranslatedTexts().empty());
    EXPECT_EQ(currentLanguage(), "fi");
}

TEST_F(Translation, EnglishLooksUpWholeTextsTemplatesAndLines) {
    ASSERT_TRUE(setLanguage("en"));
    EXPECT_EQ(currentLanguage(), "en");
    struct Case {
        std::string finnish;
        const char* english;
    };
    for (const Case& c : {
             Case{"Osta", "Buy"},
             // A number inside a sentence keeps the game's own format.
             Case{fill("Pankki lainasi sinulle juuri %1 rahaa.", {"6150"}),
                  "The bank has just lent you 6150."},
             Case{fill("Talletit tilillesi juuri %1 rahaa.", {"600,5"}),
                  "You have just deposited 600,5 in your account."},
             // The game's words in a template are looked up too: a kind of animal.
             Case{fill("Eläimet : %1", {word("Lehmä")}), "Animals: Cow"},
             // Someone's own words stay as they are.
             Case{fill("Eläimet : %1", {"Piippolan Vaari"}), "Animals: Piippolan Vaari"},
             // Lines of their own, each looked up.
             Case{"Osta\nMyy\r\nSulje", "Buy\nSell\r\nClose"},
             Case{"12.6.1980", "12.6.1980"},
         })
        EXPECT_EQ(translate(c.finnish), c.english) << c.finnish;
    EXPECT_TRUE(untranslatedTexts().empty()) << *untranslatedTexts().begin();
    EXPECT_EQ(translate("Tuntematon teksti"), "Tuntematon teksti");
    EXPECT_EQ(untranslatedTexts(), std::set<std::string>{"Tuntematon teksti"});
}

// The player's words are never the game's: a farmer named after a word of the
// game keeps the name, and only arguments marked word() are looked up.
TEST_F(Translation, OnlyTheGamesOwnWordsInATemplateAreLookedUp) {
    ASSERT_TRUE(setLanguage("en"));
    ASSERT_EQ(translate("Kana"), "Hen");
    EXPECT_EQ(translate(fill("%1 - Kuukausiraportti : %2.%3.%4", {"Kana", "1", "7", "1980"})),
              "Kana - Monthly report: 1.7.1980");
    EXPECT_EQ(translate(fill("Tilanne %1 on tyhjä.", {"Osta"})), "The game Osta is empty.");
    // The same text composed with the game's word.
    EXPECT_EQ(translate(fill("Eläimet : %1", {word("Kana")})), "Animals: Hen");
    EXPECT_EQ(translate(fill("Eläimet : %1", {"Kana"})), "Animals: Kana");
    // A composed text inside another one, looked up as a whole.
    const std::string inner = fill("Tilanne %1 on tyhjä.", {"Kana"});
    EXPECT_EQ(translate(fill("%1 Tilannetta ei avattu, ja peli jatkuu ennallaan.", {word(inner)})),
              "The game Kana is empty. The game was not opened, and play goes on as it was.");
    // Finnish composes the same bytes in every case.
    ASSERT_TRUE(setLanguage("fi"));
    EXPECT_EQ(translate(fill("Eläimet : %1", {word("Kana")})), "Eläimet : Kana");
}

// A word in a context has a translation of its own there; the counts follow
// the catalogue's plural forms, while Finnish says every count the same way.
TEST_F(Translation, ContextsAndPluralFormsFollowTheCatalogue) {
    ASSERT_TRUE(setLanguage("en"));
    EXPECT_EQ(translate(fill("%1 kurssi romahti!", {word("good in a sentence", "Kanamunien")})),
              "The price of eggs crashed!");
    EXPECT_EQ(translate("worker as a subject", "Tallimestari"), "Your stable master");
    EXPECT_EQ(translate("Tallimestari"), "Stable master");
    EXPECT_EQ(translate("horse stable window", "Form1"), "Horse stable");
    struct Case {
        std::int64_t count;
        const char* english;
    };
    for (const Case& c :
         {Case{0, "You own a mere 0 animals."}, Case{1, "You own just 1 animal."},
          Case{2, "You own a mere 2 animals."}, Case{9, "You own a mere 9 animals."}}) {
        const std::string n = std::to_string(c.count);
        setLanguage("en");
        EXPECT_EQ(translate(fillCount("Omistat vaivaiset %1 eläintä.", c.count, {n})), c.english);
        setLanguage("fi");
        EXPECT_EQ(translate(fillCount("Omistat vaivaiset %1 eläintä.", c.count, {n})),
                  "Omistat vaivaiset " + n + " eläintä.");
    }
}

TEST_F(Translation, ThePluralRuleOfTheHeaderPicksTheForm) {
    auto po = [](const char* rule) {
        return std::string("msgid \"\"\nmsgstr \"\"\n\"Plural-Forms: ") + rule + "\\n\"\n";
    };
    struct Case {
        const char* rule;
        std::int64_t n;
        std::size_t form;
    };
    for (const Case& c : {
             Case{"nplurals=2; plural=(n != 1);", 1, 0},
             Case{"nplurals=2; plural=(n != 1);", 0, 1},
             Case{"nplurals=2; plural=(n != 1);", 21, 1},
             Case{"nplurals=1; plural=0;", 5, 0},
             // Three forms, as Slavic languages write them.
             Case{"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                  "(n%100<10 || n%100>=20) ? 1 : 2);",
                  21, 0},
             Case{"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                  "(n%100<10 || n%100>=20) ? 1 : 2);",
                  23, 1},
             Case{"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                  "(n%100<10 || n%100>=20) ? 1 : 2);",
                  12, 2},
             // A rule that cannot be read, or none, is the first form.
             Case{"nplurals=2; plural=(n != ;", 5, 0},
             Case{"nplurals=2; plural=n/0;", 5, 0},
             Case{"nplurals=2;", 5, 0},
         })
        EXPECT_EQ(pluralForm(po(c.rule), c.n), c.form) << c.rule << " n=" << c.n;
    EXPECT_EQ(pluralForm("", 5), 0u);
}

// Looking up a text costs time linear in its length, also when it holds the
// player's long words: a sixteen-megabyte name in a report caption.
TEST_F(Translation, ALongNameCostsTimeInProportionToItsLength) {
    ASSERT_TRUE(setLanguage("en"));
    const std::string name(16u << 20, 'K');
    // The processor time the test takes, which other programs on a busy
    // machine do not stretch as they do the clock on the wall.
    const std::clock_t start = std::clock();
    for (int month = 0; month < 2; ++month) {
        const std::string caption =
            fill("%1 - Kuukausiraportti : %2.%3.%4", {name, "1", std::to_string(month), "1980"});
        EXPECT_EQ(translate(caption),
                  name + " - Monthly report: 1." + std::to_string(month) + ".1980");
        // Unknown texts of its length, whole and in lines.
        EXPECT_EQ(translate(name + " - Kuukausiraportti : x").size(), name.size() + 23);
        EXPECT_EQ(translate(name + "\n" + name).size(), 2 * name.size() + 1);
    }
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 20.0);
}

TEST_F(Translation, AnUnknownLanguageIsFinnish) {
    EXPECT_FALSE(setLanguage("sv"));
    EXPECT_EQ(currentLanguage(), "fi");
    EXPECT_EQ(translate("Osta"), "Osta");
}

TEST_F(Translation, TheDesktopLanguageFollowsGettextsOrder) {
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang, *expected;
    };
    for (const Case& c : {
             Case{nullptr, nullptr, nullptr, nullptr, "fi"},
             Case{nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
             Case{nullptr, nullptr, nullptr, "fi_FI.UTF-8", "fi"},
             Case{nullptr, nullptr, nullptr, "de_DE.UTF-8", "fi"},
             Case{nullptr, nullptr, nullptr, "C", "fi"},
             Case{nullptr, "POSIX", nullptr, "en_US.UTF-8", "fi"},
             Case{nullptr, "C.UTF-8", nullptr, nullptr, "fi"},
             Case{"en", "C", nullptr, nullptr, "fi"},  // LANGUAGE counts only outside C
             Case{nullptr, "en_US.UTF-8", nullptr, "fi_FI.UTF-8", "en"},
             Case{nullptr, "", "en_US.UTF-8", "fi_FI.UTF-8", "en"},
             Case{"de:en_GB:fi", nullptr, nullptr, "fi_FI.UTF-8", "en"},
             Case{"sv", nullptr, nullptr, "en_US.UTF-8", "en"},
             Case{"fi:en", nullptr, nullptr, "en_US.UTF-8", "fi"},
         })
        EXPECT_EQ(desktopLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lang ? c.lang : "-");
}

TEST_F(Translation, EveryTextEntryKeepsTheFinnishPlaceholders) {
    for (const std::string& language : availableLanguages()) {
        if (language == "fi") continue;
        const auto entries = readCatalogue(catalogueText(language));
        EXPECT_FALSE(entries.empty()) << language;
        for (const TextEntry& e : entries) {
            EXPECT_EQ(placeholdersOf(e.translated), placeholdersOf(e.finnish))
                << language << ": " << e.finnish;
            for (const std::string& form : e.forms)
                EXPECT_EQ(placeholdersOf(form), placeholdersOf(e.finnish))
                    << language << ": " << e.finnish;
        }
    }
}

TEST_F(Translation, ACatalogueReadsAsGettextWritesIt) {
    const auto entries = readCatalogue(
        "msgid \"\"\nmsgstr \"Language: en\\n\"\n\n"
        "#: a.cpp:1\n#, qt-format\nmsgid \"Osta\"\nmsgstr \"Buy\"\n\n"
        "msgid \"\"\n\"Lainaa :\\n\"\n\"Tilillä :\"\nmsgstr \"Loan :\\nDeposits :\"\n\n"
        "#, fuzzy\nmsgid \"Myy\"\nmsgstr \"Sell?\"\n\n"
        "msgid \"Sulje\"\nmsgstr \"\"\n\n"
        "msgctxt \"x\"\nmsgid \"Avaa\"\nmsgstr \"Open\"\n"
        "msgid \"Tallenna \\\"nyt\\\"\"\nmsgstr \"Save \\\"now\\\"\"\n\n"
        "msgid \"%1 eläintä\"\nmsgid_plural \"%1 eläintä\"\nmsgstr[0] \"%1 animal\"\n"
        "msgstr[1] \"%1 animals\"\n\n"
        "msgid \"%1 vuotta\"\nmsgid_plural \"%1 vuotta\"\nmsgstr[0] \"%1 year\"\nmsgstr[1] \"\"\n");
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].finnish, "Osta");
    EXPECT_EQ(entries[0].translated, "Buy");
    EXPECT_EQ(entries[1].finnish, "Lainaa :\nTilillä :");
    EXPECT_EQ(entries[1].translated, "Loan :\nDeposits :");
    EXPECT_EQ(entries[2].context, "x");
    EXPECT_EQ(entries[2].finnish, "Avaa");
    EXPECT_EQ(entries[2].translated, "Open");
    EXPECT_EQ(entries[3].finnish, "Tallenna \"nyt\"");
    EXPECT_EQ(entries[3].translated, "Save \"now\"");
    EXPECT_TRUE(entries[3].context.empty());
    // Plural forms; an entry with a form left empty is not translated.
    EXPECT_EQ(entries[4].finnish, "%1 eläintä");
    EXPECT_EQ(entries[4].forms, (std::vector<std::string>{"%1 animal", "%1 animals"}));
}

}  // namespace
}  // namespace kontio
