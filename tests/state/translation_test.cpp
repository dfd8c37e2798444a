// The texts in the player's language: templates, the lookup, the catalogues
// and the choice of language.
#include "state/translation.h"

#include <gtest/gtest.h>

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
        const char* finnish;
        const char* english;
    };
    for (const Case& c : {
             Case{"Osta", "Buy"},
             // A number inside a sentence keeps the game's own format.
             Case{"Pankki lainasi sinulle juuri 6150 rahaa.", "The bank has just lent you 6150."},
             Case{"Talletit tilillesi juuri 600,5 rahaa.",
                  "You have just deposited 600,5 in your account."},
             // A placeholder's text is looked up too: a good's name, a season.
             Case{"Eläimet : Lehmä", "Animals : Cow"},
             // A name the catalogue does not have stays as it is.
             Case{"Eläimet : Piippolan Vaari", "Animals : Piippolan Vaari"},
             // Lines of their own, each looked up.
             Case{"Osta\nMyy\r\nSulje", "Buy\nSell\r\nClose"},
             Case{"12.6.1980", "12.6.1980"},
         })
        EXPECT_EQ(translate(c.finnish), c.english) << c.finnish;
    EXPECT_EQ(untranslatedTexts().size(), 0u);
    EXPECT_EQ(translate("Tuntematon teksti"), "Tuntematon teksti");
    EXPECT_EQ(untranslatedTexts(), std::set<std::string>{"Tuntematon teksti"});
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
        for (const TextEntry& e : entries)
            EXPECT_EQ(placeholdersOf(e.translated), placeholdersOf(e.finnish))
                << language << ": " << e.finnish;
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
        "msgid \"Tallenna \\\"nyt\\\"\"\nmsgstr \"Save \\\"now\\\"\"\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].finnish, "Osta");
    EXPECT_EQ(entries[0].translated, "Buy");
    EXPECT_EQ(entries[1].finnish, "Lainaa :\nTilillä :");
    EXPECT_EQ(entries[1].translated, "Loan :\nDeposits :");
    EXPECT_EQ(entries[2].finnish, "Tallenna \"nyt\"");
    EXPECT_EQ(entries[2].translated, "Save \"now\"");
}

}  // namespace
}  // namespace kontio
