#!/usr/bin/env python3
"""Checks the player's guides in a folder: each is valid HTML by tidy (no error,
no warning), reads on a phone (a viewport), uses nothing from outside, and
every link and picture it names is there, anchors included. Every picture of
the guides' picture folder is shown by some guide.

With --catalogue, every caption a guide quotes is a text the game shows in the
language of that place of the guide (the nearest lang attribute): a Finnish
text is a msgid of the catalogue, an English one its msgstr. A guide quotes
a caption in <b> and a message in <q>; "…" in a quote stands for a number or
name the game fills in (its %1); the spaces that line a caption up, a space
before a colon and the marks at the end (. : ! ?) may be left out. A quote with class="part" is a piece of a longer text,
whole words of it. Emphasis that quotes nothing is <strong>.

    check_guide.py [--catalogue PO] FOLDER PICTURE-FOLDER GUIDE...
"""
import re
import html.parser
import os
import subprocess
import sys
import urllib.parse


QUOTING = ("b", "q")
# Elements HTML closes without an end tag, which would otherwise stay open.
EMPTY = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.links = []  # (tag, attribute, value)
        self.viewport = False
        self.open = []  # (tag, lang, quote or None) of each element not yet closed
        self.quotes = []  # (language, text, part, line)

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag not in EMPTY:
            lang = a.get("lang") or (self.open[-1][1] if self.open else "")
            quote = None
            if tag in QUOTING:
                quote = {"text": "", "part": "part" in (a.get("class") or "").split(), "line": self.getpos()[0]}
            self.open.append((tag, lang, quote))
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "a" and "name" in a:
            self.ids.add(a["name"])
        for name in ("href", "src"):
            if name in a and a[name] is not None:
                self.links.append((tag, name, a[name]))
        if tag == "meta" and a.get("name") == "viewport":
            self.viewport = True

    def handle_endtag(self, tag):
        while self.open:
            name, lang, quote = self.open.pop()
            if quote is not None:
                self.quotes.append((lang, quote["text"], quote["part"], quote["line"]))
            if name == tag:
                break

    def handle_data(self, data):
        for _, _, quote in self.open:
            if quote is not None:
                quote["text"] += data


def read_catalogue(path):
    """The catalogue's entries as (msgid, msgstr), the header and fuzzy ones left out."""
    entries, entry, field, fuzzy = [], None, None, False

    def close():
        if entry and entry["msgid"] and entry["msgstr"] and not fuzzy:
            entries.append((entry["msgid"], entry["msgstr"]))

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#,") and "fuzzy" in line:
                close()
                entry, field, fuzzy = None, None, True
            elif line.startswith("msgid "):
                if entry is not None:
                    close()
                    fuzzy = False
                entry, field = {"msgid": "", "msgstr": ""}, "msgid"
                entry[field] = unquote(line[len("msgid ") :])
            elif line.startswith("msgstr ") and entry is not None:
                field = "msgstr"
                entry[field] = unquote(line[len("msgstr ") :])
            elif line.startswith('"') and entry is not None and field:
                entry[field] += unquote(line)
            elif not line and entry is not None:
                close()
                entry, field, fuzzy = None, None, False
    close()
    return entries


def unquote(s):
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(1)), s[1:-1])


def squeeze(s):
    return " ".join(s.split())


def plain(s):
    """A text as a quote may give it: the spaces that line a caption up, the space
    before a colon and the end's stops, colon, question or exclamation marks
    left out."""
    return re.sub(r" :", ":", squeeze(s)).rstrip(" .:!?")


class Texts:
    """The texts of one language, to match a guide's quote against."""

    def __init__(self, texts):
        self.whole = set()
        self.patterns = []
        self.joined = []
        for text in texts:
            for piece in [text] + text.split("\n"):
                piece = plain(piece)
                if not piece:
                    continue
                # "Raha: %1" is quoted as "Raha:" or "Raha".
                forms = {piece, plain(re.sub(r"%\d+$", "", piece))}
                for form in forms:
                    # A text that is only a number the game fills in quotes nothing.
                    if not re.search(r"[^\W\d_]", re.sub(r"%\d+", "", form)):
                        continue
                    if "%" in form:
                        self.patterns.append(re.compile(self.pattern(form)))
                    self.whole.add(form)
            self.joined.append(re.sub(r" :", ":", squeeze(text)))

    @staticmethod
    def pattern(form):
        return "".join(".+" if re.fullmatch(r"%\d+", p) else re.escape(p) for p in re.split(r"(%\d+)", form))

    def shows(self, quote, part):
        quote = plain(quote)
        if "…" not in quote:
            if quote in self.whole or any(p.fullmatch(quote) for p in self.patterns):
                return True
        else:
            # "…" stands for what the game fills in: the texts' own placeholders
            # or any words.
            wild = re.compile("^" + ".*".join(re.escape(p.strip()) for p in quote.split("…")) + "$")
            if any(wild.match(re.sub(r"%\d+", "…", t)) or wild.match(t) for t in self.whole):
                return True
        if part:
            expr = re.compile(r"(?<!\w)" + r"\s*\S+\s*".join(re.escape(p.strip()) for p in quote.split("…")) + r"(?!\w)")
            return any(expr.search(re.sub(r"%\d+", "…", t)) or expr.search(t) for t in self.joined)
        return False


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    return page


def main(argv):
    catalogue = None
    if len(argv) > 2 and argv[1] == "--catalogue":
        catalogue = argv[2]
        argv = argv[:1] + argv[3:]
    if len(argv) < 4:
        print(__doc__)
        return 2
    folder, picture_folder, guides = argv[1], argv[2], argv[3:]
    problems = []
    texts = {}
    if catalogue:
        entries = read_catalogue(catalogue)
        # The start screen's language button names English in English in both
        # languages; no catalogue holds it.
        texts = {"fi": Texts([i for i, _ in entries] + ["In English"]),
                 "en": Texts([s for _, s in entries] + ["In English"])}
    pages = {}
    shown = set()

    for guide in guides:
        path = os.path.join(folder, guide)
        if not os.path.isfile(path):
            problems.append(f"{guide}: missing")
            continue
        try:
            run = subprocess.run(["tidy", "-q", "-e", "-utf8", path], capture_output=True, text=True)
        except FileNotFoundError:
            problems.append("tidy is not installed (tools/install-deps.sh installs it)")
            break
        if run.returncode != 0 or run.stderr.strip():
            problems.append(f"{guide}: tidy says:\n{run.stderr.strip()}")
        pages[guide] = parse(path)

    for guide, page in pages.items():
        if not page.viewport:
            problems.append(f"{guide}: no viewport for small screens")
        for tag, attribute, value in page.links:
            url = urllib.parse.urlsplit(value)
            if url.scheme or url.netloc:
                problems.append(f"{guide}: <{tag} {attribute}> leaves the guide: {value}")
                continue
            target = urllib.parse.unquote(url.path)
            if not target:
                target_page, target_name = page, guide
            else:
                target_name = os.path.normpath(os.path.join(os.path.dirname(guide), target))
                target_path = os.path.join(folder, target_name)
                if target_name.startswith("..") or not os.path.isfile(target_path):
                    problems.append(f"{guide}: <{tag} {attribute}> names a missing file: {value}")
                    continue
                if attribute == "src":
                    shown.add(target_name)
                target_page = pages.get(target_name)
                if target_page is None and target_name.endswith((".htm", ".html")):
                    target_page = parse(target_path)
            if url.fragment:
                if target_page is None or urllib.parse.unquote(url.fragment) not in target_page.ids:
                    problems.append(f"{guide}: <{tag} {attribute}> names a missing anchor: {value}")

        for lang, quote, part, line in page.quotes if texts else []:
            language = lang.split("-")[0]
            if language not in texts:
                problems.append(f"{guide}:{line}: a quote in no language the game speaks ({lang!r}): {quote}")
            elif not texts[language].shows(quote, part):
                problems.append(f"{guide}:{line}: the game shows no such {language} text: {squeeze(quote)}")

    # The picture folder and its folders (the English guide's pictures are in en/).
    for top, folders, names in os.walk(os.path.join(folder, picture_folder)):
        folders.sort()
        for name in sorted(names):
            picture = os.path.relpath(os.path.join(top, name), folder)
            if picture not in shown:
                problems.append(f"{picture}: no guide shows it")

    for p in problems:
        print(p)
    if not problems:
        print(f"{', '.join(guides)}: valid, every link and picture is there")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
