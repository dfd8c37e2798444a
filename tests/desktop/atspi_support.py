"""What the desktop tests share: finding the game on the accessibility bus."""
import time

import pyatspi


def find_application(pid, wait):
    """The application with that process id on the AT-SPI bus, waiting up to
    `wait` seconds for it to register; None when it does not."""
    deadline = time.monotonic() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                # An application that left while being asked.
                continue
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)
