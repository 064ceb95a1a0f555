"""Plays the game's page with one finger, as a player on a phone would: answers the screens
through their buttons, starts the run with a tap, steers by dragging and taps the prompts."""

import time

from page import PageFailed, describe

# Where a tap starts the run from the menu: an empty spot above the bottom buttons.
START_SPOT = (0.5, 0.63)
START_PATIENCE = 2.0
MENU_SETTLE_SECONDS = 1.0
# Steering: the finger goes down low in the middle, sweeps left and right by this share of the
# canvas's width and back to where it went down, then rests there until the runner has caught
# up, so the runner ends where it started. Later in the run the finger is held still: level 1
# is run straight, and a finger that cannot see the saws only walks into them by moving.
STEER_AT = (0.5, 0.78)
STEER_SWING = 0.09
STEER_STEP_SECONDS = 0.08
STEER_SETTLE_SECONDS = 1.0
HOLD_SECONDS = 0.8
HOLD_DRIFT = 4
TAP_PROMPT_SPOT = (0.5, 0.5)
# Ways on from screens that offer one, most wanted first.
WAYS_ON = ("Accept", "Claim", "Next", "Get", "Continue", "Collect", "Open", "Ok", "Done",
           "Decline", "NoThanks", "TryAgain", "Skip", "Close", "Retry")
MENU = "Menu"
RUN = "InGame"
# A button must still be there this much later to be tapped.
CONFIRM_SECONDS = 0.3
COMPLETE = "Complete"
FAIL = "Fail"
# Screens that want taps anywhere (the box and finish tap prompts).
TAP_PROMPTS = ("TapTap",)
# The revive and skip offers over a dead runner: declined, so a death stays a failed attempt.
DECLINE = "Decline"
# The screens worth naming in a line about what the page showed.
NAMED_SCREENS = ("ConsentScreen", MENU, RUN, "TapTap", COMPLETE, FAIL)
# Frames the page's mean covers: a sample counts once the run has drawn this many.
FRAME_WINDOW = 120


def showing(state, name):
    return any(screen == name or screen.startswith(name + "/") for screen in state["screens"])


def showing_any(state, names):
    return any(showing(state, name) for name in names)


def named_screens(state):
    """The screens among those a player would name, in the page's order."""
    return [screen for screen in state["screens"] if screen in NAMED_SCREENS]


def way_on(page):
    """The first ready button that moves a screen on, or None."""
    for name in WAYS_ON:
        button = page.button(name)
        if button is not None:
            return button
    return None


def tap_if_still_there(page, button):
    """Taps a button only if a second look, a moment later, still finds it where it was: for
    a frame or two while a scene is set up, the page lists buttons no one can see."""
    time.sleep(CONFIRM_SECONDS)
    page.state()
    again = page.button(button["name"])
    if again is None or abs(again["x"] - button["x"]) > 2 or abs(again["y"] - button["y"]) > 2:
        return False
    page.tap_button(again)
    return True


def menu_alone(state):
    """The menu and nothing of a run or its end with it (both show while a scene is set up)."""
    return showing(state, MENU) and not showing_any(state, (RUN, COMPLETE, FAIL))


class Player:
    def __init__(self, page):
        self.page = page
        # Whether this run's one sweep from side to side has been made.
        self.swept = False

    def reach_menu(self, seconds):
        """Answers what stands before the menu (consent, popups, the complete screen's way on)
        until the menu shows with nothing over it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            state = self.page.state()
            if state is not None and state["status"] == "running":
                menu = menu_alone(state)
                if menu and not self._popup_button():
                    return state
                if menu:
                    # A popup over the menu: the screen settles first, so a tap meant for a
                    # button that has just gone does not land on the menu and start a run.
                    time.sleep(MENU_SETTLE_SECONDS)
                    self.page.state()
                button = way_on(self.page)
                if button is not None and tap_if_still_there(self.page, button):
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
        self.swept = False
        start_frames = None
        start_tapped = None
        ended = False
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            state = self.page.state()
            if len(state["attempts"]) > reported:
                return state["attempts"][reported]
            if showing_any(state, (COMPLETE, FAIL)) and not ended:
                ended = True
                if on_end is not None:
                    on_end(state)
                continue
            if ended:
                # The attempt closes as the next level loads, once the end screen and the
                # boards and rewards after it are left.
                button = way_on(self.page)
                if button is not None:
                    tap_if_still_there(self.page, button)
                time.sleep(0.3)
                continue
            if start_frames is None:
                if start_tapped is not None and not showing(state, MENU):
                    # The menu has gone: the run is on.
                    start_frames = state["frames"]
                elif menu_alone(state) and not self._popup_button():
                    # A slow page may take a while to leave the menu; a tap it missed is
                    # given again.
                    if start_tapped is None or time.monotonic() - start_tapped > START_PATIENCE:
                        self.page.tap_share(*START_SPOT)
                        start_tapped = time.monotonic()
                    time.sleep(0.2)
                    continue
                else:
                    button = way_on(self.page)
                    if button is not None:
                        tap_if_still_there(self.page, button)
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
        declining = self.page.button(DECLINE)
        if declining is not None:
            self.page.tap_button(declining)
            time.sleep(0.3)
            return
        self.steer()

    def steer(self):
        """The first time a run is steered, one held drag out to each side and home; after
        that the finger is held still for a moment."""
        box = self.page.last["canvas"]
        x, y = box["left"] + box["width"] * STEER_AT[0], box["top"] + box["height"] * STEER_AT[1]
        if self.swept:
            # Held nearly still: a few pixels out and back, as a resting finger drifts, so a
            # screen that waits for the finger to move sees it move.
            self.page.finger.drag([(x, y), (x + HOLD_DRIFT, y), (x, y)], STEER_STEP_SECONDS,
                                  HOLD_SECONDS)
            return
        self.swept = True
        swing = box["width"] * STEER_SWING
        path = [(x, y), (x - swing / 2, y), (x - swing, y), (x - swing / 2, y), (x, y),
                (x + swing / 2, y), (x + swing, y), (x + swing / 2, y), (x, y)]
        self.page.finger.drag(path, STEER_STEP_SECONDS, STEER_SETTLE_SECONDS)


def describe_last(page):
    return describe(page.last)
