#!/usr/bin/env python3
"""Checks the player's guides in a folder: each is valid HTML by tidy (no error,
no warning), reads on a phone (a viewport), uses nothing from outside, and
every link and picture it names is there, anchors included. Every picture of
the guides' picture folder is shown by some guide.

    check_guide.py FOLDER PICTURE-FOLDER GUIDE...
"""
import html.parser
import os
import subprocess
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.links = []  # (tag, attribute, value)
        self.viewport = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "a" and "name" in a:
            self.ids.add(a["name"])
        for name in ("href", "src"):
            if name in a and a[name] is not None:
                self.links.append((tag, name, a[name]))
        if tag == "meta" and a.get("name") == "viewport":
            self.viewport = True


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    return page


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    folder, picture_folder, guides = argv[1], argv[2], argv[3:]
    problems = []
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

    pictures = os.path.join(folder, picture_folder)
    for name in sorted(os.listdir(pictures)) if os.path.isdir(pictures) else []:
        if os.path.normpath(os.path.join(picture_folder, name)) not in shown:
            problems.append(f"{picture_folder}/{name}: no guide shows it")

    for p in problems:
        print(p)
    if not problems:
        print(f"{', '.join(guides)}: valid, every link and picture is there")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
