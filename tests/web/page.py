"""The game's page as the test sees it: `window.slapstreet`, read whole each time, and taps at
its buttons in viewport pixels."""

import time

READ_STATE = """
const game = window.slapstreet;
if (!game) { return null; }
const canvas = document.querySelector('canvas');
const box = canvas ? canvas.getBoundingClientRect() : null;
return {status: game.status, error: game.error === undefined ? null : String(game.error),
        loadProgress: game.loadProgress, firstFrameMs: game.firstFrameMs, frames: game.frames,
        frameMs: game.frameMs, quality: game.quality, screens: game.screens || [],
        buttons: game.buttons || [], attempts: game.attempts || [],
        storeSynced: game.storeSynced,
        canvas: box && {left: box.left, top: box.top, width: box.width, height: box.height}};
"""
POLL_SECONDS = 0.1


class PageFailed(Exception):
    """The page stopped: it reported a failure, or what was waited for never came."""


class Page:
    def __init__(self, browser, finger):
        self.browser = browser
        self.finger = finger
        self.last = None

    def state(self):
        self.last = self.browser.driver.execute_script(READ_STATE)
        if self.last is not None and self.last["status"] == "failed":
            raise PageFailed(f"the page reports status 'failed': {self.last['error']}")
        return self.last

    def wait_for(self, what, test, seconds):
        """Polls the state until `test(state)` holds; the state then."""
        deadline = time.monotonic() + seconds
        while True:
            state = self.state()
            if state is not None and test(state):
                return state
            if time.monotonic() > deadline:
                raise PageFailed(f"{what} did not happen within {seconds:.0f} s; the page "
                                 f"showed {describe(state)}")
            time.sleep(POLL_SECONDS)

    def viewport_point(self, canvas_x, canvas_y):
        box = self.last["canvas"]
        return box["left"] + canvas_x, box["top"] + canvas_y

    def tap_share(self, share_x, share_y):
        """Taps at a share of the canvas's width and height."""
        box = self.last["canvas"]
        self.finger.tap(box["left"] + box["width"] * share_x, box["top"] + box["height"] * share_y)

    def button(self, name):
        return next((button for button in self.last["buttons"] if button["name"] == name), None)

    def tap_button(self, button):
        self.finger.tap(*self.viewport_point(button["x"], button["y"]))

    def screenshot(self, file):
        if not self.browser.driver.save_screenshot(str(file)):
            raise PageFailed(f"the screenshot {file} could not be written")


def describe(state):
    if state is None:
        return "no window.slapstreet"
    names = [button["name"] for button in state["buttons"]]
    # Repeated names (pedestrians, saws) say nothing about where the page stands.
    screens = [name for name in dict.fromkeys(state["screens"])
               if state["screens"].count(name) == 1]
    return (f"status {state['status']}, screens {screens}, buttons {names}, "
            f"frames {state['frames']}, attempts {len(state['attempts'])}")
