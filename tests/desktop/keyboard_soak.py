#!/usr/bin/python3
"""Plays the game by the keyboard alone, as a player on a desktop does.

    keyboard_soak.py GAME DAYS

Starts GAME (the program in a copy of the installation folder, whose Data/ it
may write), types a name and starts a new game with Enter, then holds F5 (quick
presses, as a held key repeats) until DAYS days have passed, closing each
monthly report and event window with Escape and answering any question or
message with Enter. Then every Alt key of the main window opens its screen and
Escape closes it again. The game is watched over AT-SPI, as a screen reader
sees it. Fails when the keys stop moving the game on: the keyboard was lost.
Run it on a desktop with a window manager (tools/desktop.sh).
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_support import find_application

SCREENS = [("e", "Eläimet"), ("r", "Rakennukset"), ("t", "Tuotteet"), ("m", "Pellot"),
           ("p", "Pankki"), ("y", "Työvoima"), ("i", "Tilanne"), ("s", "Käyrät")]


def key(*keys, delay=25):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", str(delay), *keys],
                   check=True)


def shown(acc):
    try:
        s = acc.getState()
        return s.contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def windows(app):
    out = {}
    try:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and shown(w):
                out.setdefault(w.name, []).append(w)
    except Exception:
        pass
    return out


def find(acc, test, depth=0):
    if depth > 12:
        return None
    try:
        if test(acc):
            return acc
        for i in range(acc.childCount):
            c = acc.getChildAtIndex(i)
            if c is not None:
                found = find(c, test, depth + 1)
                if found is not None:
                    return found
    except Exception:
        pass
    return None


def wait_for(test, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    return None


class Soak:
    def __init__(self, game):
        # The keys and window names below are the Finnish game's, whatever the desktop speaks.
        self.process = subprocess.Popen([game, "--language", "fi"], cwd=os.path.dirname(game),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.app = find_application(self.process.pid, 30)
        if self.app is None:
            raise SystemExit("the game never reached the accessibility bus")
        self.date = None

    def main_window(self):
        for w in windows(self.app).get("Kontio", []):
            if find(w, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and a.name == "Seuraava päivä"):
                return w
        return None

    def days(self):
        if self.date is None:
            main = self.main_window()
            if main is None:
                return None
            self.date = [find(main, lambda a, d=d: a.getRole() == pyatspi.ROLE_LABEL
                              and a.description == d) for d in ("Päivä", "Kuukausi", "Vuosi")]
        try:
            day, month, year = (int(l.name) for l in self.date)
        except Exception:
            return None
        return (year - 1980) * 360 + (month - 6) * 30 + day - 1

    def close_what_shows(self):
        """Closes a report, an event window or a message in front; True if it did."""
        shown_now = windows(self.app)
        for name, ws in shown_now.items():
            for w in ws:
                if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                    key("Return")
                    return True
        # The report or the event window in front of the main window.
        for name in shown_now:
            if name not in ("Kontio", "Rahatilanteesi"):
                key("Escape")
                return True
        return False

    def run(self, wanted):
        if not wait_for(lambda: "Kontio" in windows(self.app), 30):
            raise SystemExit("the start screen never showed")
        time.sleep(0.5)
        key("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "30", "Näppäilijä"], check=True)
        key("Return")
        if not wait_for(self.main_window, 60):
            raise SystemExit("Enter in the name box started no game")
        start = time.monotonic()
        stalls = 0
        last = self.days()
        while last is None or last < wanted:
            key(*(["F5"] * 30), delay=15)
            time.sleep(0.05)
            closed = self.close_what_shows()
            now = self.days()
            if now is not None and last is not None and now > last:
                stalls = 0
            elif not closed:
                stalls += 1
                if stalls >= 8:
                    raise SystemExit("the keys stopped moving the game on at day %s: windows %s"
                                     % (now, sorted(windows(self.app))))
            last = now if now is not None else last
            if time.monotonic() - start > 900:
                raise SystemExit("only %s days in 15 minutes" % last)
        while self.close_what_shows():
            time.sleep(0.3)
        print("%d days by the keyboard in %.0f s" % (last, time.monotonic() - start))
        for letter, title in SCREENS:
            key("alt+" + letter)
            if not wait_for(lambda: title in windows(self.app), 10):
                raise SystemExit("Alt+%s did not open %s (shown: %s)"
                                 % (letter.upper(), title, sorted(windows(self.app))))
            time.sleep(0.2)
            key("Escape")
            if not wait_for(lambda: title not in windows(self.app), 10):
                raise SystemExit("Escape did not close %s" % title)
            if not wait_for(self.main_window, 10):
                raise SystemExit("the main window did not come back after %s" % title)
            time.sleep(0.2)
        # The keys still work: one more day.
        before = self.days()
        key("F5")
        if not wait_for(lambda: (self.days() or 0) > before or self.close_what_shows(), 10):
            raise SystemExit("F5 did nothing after the screens")
        print("every Alt key opened its screen and Escape closed it")

    def stop(self):
        self.process.kill()
        self.process.wait()


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    soak = Soak(os.path.abspath(argv[1]))
    try:
        soak.run(int(argv[2]))
    finally:
        soak.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
