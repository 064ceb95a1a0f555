"""Plays the game's page with one finger, as a player on a phone would: answers the screens
through their buttons, starts the run with a tap, steers by dragging and taps the prompts."""

import time

from page import PageFailed, describe

# Where a tap starts the run from the menu: an empty spot above the bottom buttons.
START_SPOT = (0.5, 0.63)
# Steering: the finger goes down low in the middle and sweeps left and right by this share of
# the canvas's width, coming back to the middle, so the runner keeps to the street's centre.
STEER_AT = (0.5, 0.78)
STEER_SWING = 0.09
STEER_STEP_SECONDS = 0.08
TAP_PROMPT_SPOT = (0.5, 0.5)
# Ways on from screens that offer one, most wanted first; the same order as the bot's.
WAYS_ON = ("Accept", "Claim", "Next", "Get", "Continue", "Collect", "Open", "Ok", "Done",
           "Decline", "NoThanks", "TryAgain", "Skip", "Close", "Retry")
MENU = "Menu"
COMPLETE = "Complete"
FAIL = "Fail"
# Screens that want taps anywhere (the box and finish tap prompts).
TAP_PROMPTS = ("TapTap",)
# Screens over the run that are answered through buttons (revive and skip offers, freeze).
OFFERS = ("ReviveOverlay", "Revive", "SkipLevel", "FreezeOffer")
# Frames the page's mean covers: a sample counts once the run has drawn this many.
FRAME_WINDOW = 120


def showing(state, name):
    return any(screen == name or screen.startswith(name + "/") for screen in state["screens"])


def showing_any(state, names):
    return any(showing(state, name) for name in names)


def way_on(page):
    """The first ready button that moves a screen on, or None."""
    for name in WAYS_ON:
        button = page.button(name)
        if button is not None:
            return button
    return None


class Player:
    def __init__(self, page):
        self.page = page
        self.steer_side = 1

    def reach_menu(self, seconds):
        """Answers what stands before the menu (consent, popups, the complete screen's way on)
        until the menu shows with nothing over it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            state = self.page.state()
            if state is not None and state["status"] == "running":
                if showing(state, MENU) and not showing_any(state, (COMPLETE, FAIL)) and \
                        not self._popup_button():
                    return state
                button = way_on(self.page)
                if button is not None:
                    self.page.tap_button(button)
                    time.sleep(0.3)
                    continue
            time.sleep(0.2)
        raise PageFailed(f"the menu did not show within {seconds:.0f} s; the page showed "
                         f"{describe_last(self.page)}")

    def _popup_button(self):
        """A way on offered over the menu (the offline earnings, a reward): it must be
        answered before the menu takes a start tap."""
        for name in ("Accept", "Claim", "Continue", "Collect", "Ok", "Retry"):
            if self.page.button(name) is not None:
                return True
        return False

    def play(self, seconds, on_run=None, on_end=None):
        """Starts the run from the menu and plays until the attempt's report line appears, which
        is once its complete or fail screen has been left. `on_run(state, frames)` is called on
        every look during the run, `on_end(state)` once when that screen first shows. Returns
        the report line."""
        state = self.page.state()
        reported = len(state["attempts"])
        start_frames = None
        ended = False
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            state = self.page.state()
            if len(state["attempts"]) > reported:
                return state["attempts"][reported]
            if showing_any(state, (COMPLETE, FAIL)):
                if not ended:
                    ended = True
                    if on_end is not None:
                        on_end(state)
                        continue
                # The attempt closes as the next level loads, once the screen is left.
                button = way_on(self.page)
                if button is not None:
                    self.page.tap_button(button)
                time.sleep(0.3)
                continue
            if start_frames is None:
                if showing(state, MENU) and not self._popup_button():
                    self.page.tap_share(*START_SPOT)
                    time.sleep(0.4)
                    if not showing(self.page.state(), MENU):
                        start_frames = self.page.last["frames"]
                    continue
                button = way_on(self.page)
                if button is not None:
                    self.page.tap_button(button)
                time.sleep(0.2)
                continue
            if on_run is not None:
                on_run(state, state["frames"] - start_frames)
            self._act_in_run(state)
        raise PageFailed(f"the attempt did not end within {seconds:.0f} s; the page showed "
                         f"{describe_last(self.page)}")

    def _act_in_run(self, state):
        if showing_any(state, TAP_PROMPTS):
            self.page.tap_share(*TAP_PROMPT_SPOT)
            return
        if showing_any(state, OFFERS):
            # An offer over the run means the runner died; the test reports it by the result.
            button = self.page.button("Decline") or way_on(self.page)
            if button is not None:
                self.page.tap_button(button)
            time.sleep(0.2)
            return
        self.steer()

    def steer(self):
        """One held drag: out to one side, back through the middle to the other, and home."""
        box = self.page.last["canvas"]
        x, y = box["left"] + box["width"] * STEER_AT[0], box["top"] + box["height"] * STEER_AT[1]
        swing = box["width"] * STEER_SWING * self.steer_side
        self.steer_side = -self.steer_side
        path = [(x, y), (x + swing / 2, y), (x + swing, y), (x + swing / 2, y), (x, y),
                (x - swing / 2, y), (x - swing, y), (x - swing / 2, y), (x, y)]
        self.page.finger.drag(path, STEER_STEP_SECONDS)


def describe_last(page):
    return describe(page.last)
