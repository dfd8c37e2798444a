#!/usr/bin/env python3
"""The guide check's caption rule on a small catalogue: a guide fails when it
quotes a caption the game does not show in that place's language."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_guide  # noqa: E402

CATALOGUE = r'''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Osta"
msgstr "Buy"

#, qt-format
msgid "Rehua jäljellä %1 Kg!!"
msgstr "Only %1 kg of feed left!!"

msgid "Nimesi :"
msgstr "Your name :"

#, qt-format
msgid "      Tämänhetkiset pisteesi : %1"
msgstr "      Your score now : %1"

msgid ""
"Huom! pelissä on tullut jo %1 ongelmaa. Peliä ei todennäköisesti voida "
"jatkaa."
msgstr ""
"Note! The game has already met %1 problems. It probably cannot go on."

#, fuzzy
msgid "Myy"
msgstr "Sell"
'''


def quotes_failing(body, lang):
    with tempfile.TemporaryDirectory() as folder:
        po = os.path.join(folder, "en.po")
        with open(po, "w", encoding="utf-8") as f:
            f.write(CATALOGUE)
        entries = check_guide.read_catalogue(po)
        texts = {"fi": check_guide.Texts(i for i, _ in entries), "en": check_guide.Texts(s for _, s in entries)}
    page = check_guide.Page()
    page.feed(f'<html lang="{lang}"><body><p>{body}</p></body></html>')
    return [q for l, q, part, _ in page.quotes if not texts[l.split("-")[0]].shows(q, part)]


class CaptionRule(unittest.TestCase):
    def test_quotes(self):
        cases = [
            # (guide language, body, the quotes that fail)
            ("fi", "<b>Osta</b>", []),
            ("en", "<b>Buy</b>", []),
            ("en", "<b>Osta</b>", ["Osta"]),  # a Finnish caption in the English guide
            ("fi", "<b>Buy</b>", ["Buy"]),
            ("en", '<b>Buy</b> (<b lang="fi">Osta</b>)', []),  # the Finnish in brackets
            ("en", '<b>Buy</b> (<b lang="fi">Ostaa</b>)', ["Ostaa"]),
            ("en", "<q>Only … kg of feed left!!</q>", []),  # … for the number filled in
            ("en", "<q>Only … kg of hay left!!</q>", ["Only … kg of hay left!!"]),
            ("en", "<q>Only … kg of feed left</q>", []),  # and the marks at its end
            ("fi", "<b>Nimesi</b> and <b>Nimesi :</b>", []),  # the colon may go
            ("fi", "<q>Tämänhetkiset pisteesi</q>", []),  # and the number after it
            ("fi", "<q>Huom! pelissä on tullut jo … ongelmaa</q>", ["Huom! pelissä on tullut jo … ongelmaa"]),
            ("fi", '<q class="part">Huom! pelissä on tullut jo … ongelmaa</q>', []),  # a piece, marked so
            ("fi", '<q class="part">on tullut j</q>', ["on tullut j"]),  # but whole words
            ("en", "<b>Sell</b>", ["Sell"]),  # a fuzzy entry is not what the game shows
            ("fi", "<strong>Uusi peli:</strong>", []),  # emphasis quotes nothing
        ]
        for lang, body, failing in cases:
            with self.subTest(lang=lang, body=body):
                self.assertEqual(quotes_failing(body, lang), failing)


if __name__ == "__main__":
    unittest.main()
