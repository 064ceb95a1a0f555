"""What the browser test measures beside the page: the served folder, the desktop program's frame
work and the compressed size of what a phone downloads."""

import gzip
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Logged by the desktop program at the end of a windowed run.
FRAME_WORK_LINE = re.compile(
    r"frame work: mean (?P<ms>\d+(?:\.\d+)?) ms over (?P<frames>\d+) frames at quality "
    r"(?P<quality>-?\d+)")
SERVER_START_SECONDS = 120
DESKTOP_RUN_SECONDS = 300
MEGABYTE = 1024 * 1024


def free_port():
    """A port nothing listens on now; the server binds it a moment later."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class PageServer:
    """The page's own server (`scripts/web --serve PORT`), or a plain static server over a
    folder; either listens on 127.0.0.1 only."""

    def __init__(self, command, port):
        self.port = port
        self.url = f"http://127.0.0.1:{port}/"
        self.output = tempfile.TemporaryFile()
        # A session of its own, so the server's children go down with it.
        self.process = subprocess.Popen(command, stdout=self.output, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self._wait_until_listening()

    @classmethod
    def scripts_web(cls, root):
        port = free_port()
        return cls([str(root / "scripts" / "web"), "--serve", str(port)], port)

    @classmethod
    def folder(cls, folder):
        port = free_port()
        return cls([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1",
                    "--directory", str(folder)], port)

    def _wait_until_listening(self):
        deadline = time.monotonic() + SERVER_START_SECONDS
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"the page server stopped at once (exit "
                                   f"{self.process.returncode}):\n{self.said()}")
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    return
            except OSError:
                time.sleep(0.2)
        self.close()
        raise RuntimeError(f"the page server did not listen on {self.port} within "
                           f"{SERVER_START_SECONDS} s:\n{self.said()}")

    def said(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")[-4000:]

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.output.close()


def parse_frame_work(text):
    """(mean ms, frames, quality) of the last frame-work line in a log, or None."""
    found = list(FRAME_WORK_LINE.finditer(text))
    if not found:
        return None
    last = found[-1]
    return float(last["ms"]), int(last["frames"]), int(last["quality"])


def desktop_frame_work(program, width, height, seed, flags, quality=None):
    """Runs the desktop program windowed (offscreen) through level 1 from a fresh store and
    returns ((mean ms, frames, quality) or None, the log's tail)."""
    with tempfile.TemporaryDirectory(prefix="slapstreet-desktop-") as data:
        command = [str(program), "--window", f"{width}x{height}", "--autoplay", "--levels", "1",
                   "--data-dir", data, "--seed", str(seed)]
        for flag in flags:
            command += ["--flag", flag]
        if quality is not None:
            command += ["--quality", str(quality)]
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
        run = subprocess.run(command, env=environment, capture_output=True, text=True,
                             errors="replace", timeout=DESKTOP_RUN_SECONDS)
    log = run.stdout + run.stderr
    measured = parse_frame_work(log)
    if measured is None:
        return None, log[-3000:]
    return measured, log[-3000:]


def program_accepts(program, option):
    """Whether the program's --help lists an option."""
    run = subprocess.run([str(program), "--help"], capture_output=True, text=True,
                         errors="replace", timeout=60)
    return re.search(re.escape(option) + r"\b", run.stdout + run.stderr) is not None


def gzip_size(file):
    """The size of the file once compressed as `gzip -9` compresses it."""
    return len(gzip.compress(Path(file).read_bytes(), compresslevel=9))


def download_sizes(folder):
    """{file name: gzip -9 size} of the page's .wasm and .data files."""
    folder = Path(folder)
    if not folder.is_dir():
        return {}
    return {file.name: gzip_size(file)
            for file in sorted(folder.iterdir()) if file.suffix in (".wasm", ".data")}
