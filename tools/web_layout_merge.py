#!/usr/bin/env python3
"""Merges the screen tour's recorded layouts into the web page's layout.json.

    web_layout_merge.py <fi tour folder> <en tour folder> <layout.json>
    web_layout_merge.py --check <fi tour folder> <en tour folder> <layout.json>

Each tour folder holds <size>/layout.json for 1920x1080, 1280x800 and 1024x768.
With --check nothing is written: it fails when the committed file differs from
what the tours recorded now (renew it with tools/web-layout.sh).
"""
import json
import sys

SIZES = ("1920x1080", "1280x800", "1024x768")


def merged(fi, en):
    out = {}
    for language, folder in (("fi", fi), ("en", en)):
        out[language] = {}
        for size in SIZES:
            with open(f"{folder}/{size}/layout.json", encoding="utf-8") as f:
                out[language][size] = json.load(f)
    return json.dumps(out, ensure_ascii=False, separators=(",", ":"), sort_keys=True) + "\n"


def placement(window):
    """What places a window's controls, without what the game was showing at
    the stop: texts, a gauge's fill, a chance event's words."""
    if not isinstance(window, dict):
        return window
    out = {k: v for k, v in window.items() if k != "controls"}
    controls = {}
    for name, c in window.get("controls", {}).items():
        if name.startswith("qt_"):
            continue
        c = {k: v for k, v in c.items() if k != "text"}
        if str(c.get("widget", "")).endswith("FillBar"):
            c.pop("rect", None)
        controls[name] = c
    out["controls"] = controls
    return out


def same(a, b, key=""):
    """Whether two placements agree; a rectangle may move by a pixel or two,
    as a column sized by the figures it holds does when the tour's career
    ended a day sooner or later."""
    if isinstance(a, dict) and isinstance(b, dict):
        return a.keys() == b.keys() and all(same(a[k], b[k], k) for k in a)
    if key == "rect" and isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        return all(abs(x - y) <= 2 for x, y in zip(a, b))
    return a == b


def main(argv):
    check = argv[:1] == ["--check"]
    if check:
        argv = argv[1:]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    fi, en, target = argv
    text = merged(fi, en)
    if not check:
        with open(target, "w", encoding="utf-8") as f:
            f.write(text)
        return 0
    with open(target, encoding="utf-8") as f:
        committed = json.load(f)
    recorded = json.loads(text)
    stale = []
    for language in recorded:
        for size in SIZES:
            now = recorded[language][size].get("windows", {})
            then = committed.get(language, {}).get(size, {}).get("windows", {})
            for name in sorted(set(now) | set(then)):
                if not same(placement(now.get(name)), placement(then.get(name))):
                    stale.append(f"{language} {size} {name}")
            if recorded[language][size].get("screen") != committed.get(language, {}).get(size, {}).get("screen"):
                stale.append(f"{language} {size} screen")
    if stale:
        print(f"{target} is out of date (renew it with tools/web-layout.sh); the windows that differ:",
              file=sys.stderr)
        for line in stale[:40]:
            print("  " + line, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
