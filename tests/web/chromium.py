"""Chromium driven through chromedriver: a phone-sized portrait window with touch, WebGL2 in
software, the browser log kept, and a finger that taps and drags through W3C touch actions."""

import os
import shutil
import subprocess
import tempfile

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

# The game's portrait window, in CSS pixels at one device pixel per CSS pixel.
PHONE_WIDTH = 540
PHONE_HEIGHT = 1110
# The machine is offline: nothing may try to reach out, and each run starts from a clean profile.
QUIET_FLAGS = ("--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--no-first-run", "--no-default-browser-check", "--disable-default-apps",
               "--autoplay-policy=no-user-gesture-required")
SOFTWARE_WEBGL_FLAGS = ("--use-angle=swiftshader", "--enable-unsafe-swiftshader")
# Under Xvfb the GPU process draws through Mesa's GL, which chromium blocks unless told not to.
XVFB_WEBGL_FLAGS = ("--use-gl=angle", "--use-angle=gl", "--ignore-gpu-blocklist")
TAP_HOLD_SECONDS = 0.06
WEBGL2_PROBE = """
const gl = document.createElement('canvas').getContext('webgl2');
if (!gl) { return null; }
const info = gl.getExtension('WEBGL_debug_renderer_info');
return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
"""


def find_program(setting, names):
    """The program the environment names in `setting`, else the first of `names` on PATH."""
    chosen = os.environ.get(setting)
    if chosen:
        return chosen if shutil.which(chosen) else None
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


def chromium_path():
    return find_program("CHROMIUM", ("chromium", "chromium-browser", "google-chrome"))


def chromedriver_path():
    return find_program("CHROMEDRIVER", ("chromedriver",))


class VirtualDisplay:
    """An Xvfb server on a display number it picks itself, for a browser that needs a screen."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1400x24", "-nolisten",
             "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Browser:
    """One chromium with its own profile; the profile outlives reloads, so IndexedDB does too."""

    def __init__(self, on_screen=False):
        binary = chromium_path()
        driver_binary = chromedriver_path()
        if binary is None or driver_binary is None:
            raise RuntimeError("chromium or chromedriver is not installed "
                               "(or CHROMIUM / CHROMEDRIVER names a missing program)")
        self.profile = tempfile.mkdtemp(prefix="slapstreet-chromium-")
        self.display = VirtualDisplay() if on_screen else None
        options = webdriver.ChromeOptions()
        options.binary_location = binary
        for flag in QUIET_FLAGS:
            options.add_argument(flag)
        options.add_argument("--user-data-dir=" + self.profile)
        options.add_argument(f"--window-size={PHONE_WIDTH},{PHONE_HEIGHT}")
        options.add_argument("--touch-events=enabled")
        if os.geteuid() == 0:
            # Chromium's sandbox refuses to run as root; as any other user it stays on.
            options.add_argument("--no-sandbox")
        if on_screen:
            options.add_argument("--ozone-platform=x11")
            for flag in XVFB_WEBGL_FLAGS:
                options.add_argument(flag)
        else:
            options.add_argument("--headless=new")
            for flag in SOFTWARE_WEBGL_FLAGS:
                options.add_argument(flag)
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": PHONE_WIDTH, "height": PHONE_HEIGHT, "pixelRatio": 1.0, "touch": True}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        environment = dict(os.environ)
        if self.display is not None:
            environment["DISPLAY"] = self.display.display
        try:
            self.driver = webdriver.Chrome(service=Service(driver_binary, env=environment),
                                           options=options)
        except WebDriverException:
            self._remove_leftovers()
            raise
        self.log = []

    def webgl2_renderer(self):
        """The WebGL2 renderer's name, or None when this browser has no WebGL2."""
        return self.driver.execute_script(WEBGL2_PROBE)

    def take_log(self):
        """The browser log since the last call, kept whole in `log` as well."""
        entries = self.driver.get_log("browser")
        self.log.extend(entries)
        return entries

    def close(self):
        try:
            self.driver.quit()
        finally:
            self._remove_leftovers()

    def _remove_leftovers(self):
        if self.display is not None:
            self.display.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def console_errors(entries):
    """Entries at error level: console.error, uncaught exceptions, failed loads. Warnings and
    information pass."""
    return [entry for entry in entries if entry.get("level") == "SEVERE"]


class Finger:
    """One finger on the viewport, in CSS pixels. Every gesture is one W3C action chain that
    lifts the finger at its end: chromedriver forgets a pressed touch between chains."""

    def __init__(self, driver):
        self.driver = driver

    def _chain(self):
        builder = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH,
                                                                "finger"), duration=0)
        return builder, builder.pointer_action

    def tap(self, x, y):
        builder, finger = self._chain()
        finger.move_to_location(round(x), round(y)).pointer_down().pause(TAP_HOLD_SECONDS)
        finger.pointer_up()
        builder.perform()

    def drag(self, path, step_seconds, rest_seconds):
        """Presses at the first point, moves through the rest one step each, rests on the last
        for `rest_seconds`, then lifts."""
        builder, finger = self._chain()
        first_x, first_y = path[0]
        finger.move_to_location(round(first_x), round(first_y)).pointer_down()
        for x, y in path[1:]:
            finger.pause(step_seconds)
            finger.move_to_location(round(x), round(y))
        finger.pause(rest_seconds)
        finger.pointer_up()
        builder.perform()
