#!/usr/bin/python3
"""The browser build, tested in headless Chromium.

  browser_test.py walkthroughs --page DIR --scenarios DIR
      every walkthrough through index.html?scenario=, in one browser, with
      the canvas drawn from changes alone compared, pixel for pixel, with a
      whole redraw after every command and tick (&compare=480x800)
  browser_test.py touch --page DIR --scenarios DIR --driver EXE --work DIR
      the title, the level select and room 1 played with real touch events
      (DevTools Input.dispatchTouchEvent), the save in localStorage, a reload
      that keeps the progress, an unreadable record kept aside, the pause when
      the page is hidden, and the title and room 1 (also after the page was
      resized and back) compared with the native driver's pictures

The page is served from 127.0.0.1 only. A missing tool fails the test with
what to install: it never passes by skipping.
"""
import argparse
import base64
import functools
import http.server
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# Mean difference (0..255, over the red, green and blue of every pixel)
# allowed between the browser's picture and the native driver's: the same
# art through two rasterisers differs only along antialiased edges and in
# the glyphs' hinting.
MAX_MEAN_DIFF = 6.0
W, H = 480, 800


def fail(msg):
    print("FAIL: " + msg, flush=True)
    sys.exit(1)


def need_tools():
    missing = [t for t in ("chromium", "chromedriver") if not shutil.which(t)]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("python3-selenium")
    if missing:
        fail("missing " + ", ".join(missing) + " (apt-get install chromium chromium-driver python3-selenium)")


# --- serving -------------------------------------------------------------------


class Handler(http.server.SimpleHTTPRequestHandler):
    scenarios = None

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def translate_path(self, path):
        clean = path.split("?", 1)[0].split("#", 1)[0]
        if clean.startswith("/scenarios/"):
            rel = os.path.normpath(clean[len("/scenarios/"):]).lstrip("/")
            if rel.startswith(".."):
                return "/nonexistent"
            return os.path.join(self.scenarios, rel)
        return super().translate_path(path)


Handler.extensions_map[".wasm"] = "application/wasm"
Handler.extensions_map[".webmanifest"] = "application/manifest+json"


def serve(page, scenarios):
    Handler.scenarios = os.path.abspath(scenarios)
    srv = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=page))
    threading.Thread(target=srv.serve_forever, daemon=True).start()
    return srv, "http://127.0.0.1:%d/" % srv.server_address[1]


def browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    o = webdriver.ChromeOptions()
    for a in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--window-size=%d,%d" % (W, H),
              "--user-data-dir=" + profile, "--autoplay-policy=no-user-gesture-required",
              "--no-first-run", "--disable-extensions"):
        o.add_argument(a)
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    d = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=o)
    # A phone held upright, at one pixel per stage unit, with a touch screen.
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": W, "height": H, "deviceScaleFactor": 1, "mobile": True})
    d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return d


def wait_for(what, fn, timeout):
    end = time.time() + timeout
    while time.time() < end:
        v = fn()
        if v:
            return v
        time.sleep(0.05)
    fail("timed out after %.0f s waiting for %s" % (timeout, what))


# --- pictures ------------------------------------------------------------------


def png_rgb(data):
    """The pixels of an 8-bit RGB or RGBA PNG as (width, height, bytes of RGB)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("PNG of colour type %d, depth %d is not read here" % (ctype, depth))
            bpp = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = w * bpp
    out = bytearray()
    prev = bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if bpp == 3:
            out += line
        else:
            for i in range(0, stride, 4):
                out += line[i:i + 3]
    return w, h, bytes(out)


def mean_diff(png_a, png_b):
    wa, ha, a = png_rgb(png_a)
    wb, hb, b = png_rgb(png_b)
    if (wa, ha) != (wb, hb):
        fail("pictures of %dx%d and %dx%d cannot be compared" % (wa, ha, wb, hb))
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)


# --- the page ------------------------------------------------------------------


def frames(d):
    v = d.execute_script("return document.documentElement.getAttribute('data-frames')")
    return int(v) if v else 0


def settle(d, quiet=0.6, timeout=20):
    """Waits until the page drew at least once and then nothing for `quiet` s."""
    wait_for("the first picture", lambda: frames(d) > 0, timeout)
    end = time.time() + timeout
    last, since = frames(d), time.time()
    while time.time() < end:
        time.sleep(0.1)
        now = frames(d)
        if now != last:
            last, since = now, time.time()
        elif time.time() - since >= quiet:
            return last
    fail("the page never stopped redrawing (%d pictures)" % last)


def screenshot(d):
    return base64.b64decode(d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])


def touch(d, kind, x=None, y=None):
    pts = [] if x is None else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
    d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": pts})


def replay(d, actions):
    for a in actions:
        if a[0] == "tap":
            touch(d, "touchStart", a[1], a[2])
            time.sleep(0.05)
            touch(d, "touchEnd")
            time.sleep(0.3)
        elif a[0] == "drag":
            x0, y0, x1, y1 = a[1:]
            touch(d, "touchStart", x0, y0)
            for i in range(1, 11):
                time.sleep(0.03)
                touch(d, "touchMove", x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10)
            touch(d, "touchEnd")
            time.sleep(0.3)
        elif a[0] == "wait":
            time.sleep(a[1] / 1000.0 + 0.3)


# --- native reference -----------------------------------------------------------


def native_plan(driver, script_lines, work, name):
    """Runs a script with the native driver, printing where each click and
    drag puts the finger; returns the touch actions and the driver's output."""
    out_lines, actions = [], []
    for line in script_lines:
        words = line.split("#", 1)[0].split()
        if words[:1] == ["click"]:
            out_lines.append("print %s.touchPoint" % words[1])
            actions.append(["tap", words[1], int(words[2]) if len(words) > 2 else 1])
        elif words[:1] == ["drag"]:
            out_lines.append("print %s.touchPoint" % words[1])
            out_lines.append("print %s.dropPoint" % words[2])
            actions.append(["drag", words[1], words[2]])
        elif words[:1] == ["wait"]:
            actions.append(["wait", float(words[1])])
        out_lines.append(line)
    path = os.path.join(work, name + ".lk")
    with open(path, "w") as f:
        f.write("\n".join(out_lines) + "\n")
    r = subprocess.run([driver, path], capture_output=True, text=True, cwd=work)
    if r.returncode != 0:
        fail("the native driver failed on %s:\n%s%s" % (path, r.stdout, r.stderr))
    points = re.findall(r"\.(?:touchPoint|dropPoint) = ([-\d.]+),([-\d.]+)", r.stdout)
    pts = iter((float(x), float(y)) for x, y in points)
    plan = []
    for a in actions:
        if a[0] == "tap":
            x, y = next(pts)
            plan += [("tap", x, y, a[1])] * a[2]
        elif a[0] == "drag":
            (x0, y0), (x1, y1) = next(pts), next(pts)
            plan.append(("drag", x0, y0, x1, y1))
        else:
            plan.append(tuple(a))
    return plan


def read(path):
    with open(path, "rb") as f:
        return f.read()


# --- the tests -------------------------------------------------------------------


def run_walkthroughs(args):
    folder = os.path.join(args.scenarios, "walkthroughs")
    scripts = sorted(f for f in os.listdir(folder) if f.endswith(".lk"))
    if not scripts:
        fail("no walkthroughs in " + folder)
    srv, base = serve(args.page, args.scenarios)
    profile = tempfile.mkdtemp(prefix="lk-chromium-")
    d = browser(profile)
    failed = []
    t0 = time.time()
    try:
        for s in scripts:
            d.get(base + "index.html?scenario=scenarios/walkthroughs/" + s + "&compare=%dx%d" % (W, H))
            title = wait_for(s + " to finish", lambda: (lambda t: t if t.startswith(("PASS", "FAIL")) else None)(d.title),
                             120)
            if not title.startswith("PASS"):
                failed.append(title)
                print(title, flush=True)
    finally:
        d.quit()
        srv.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print("walkthroughs in the browser: %.1f s" % (time.time() - t0))
    print("%d passed, %d failed" % (len(scripts) - len(failed), len(failed)))
    return 1 if failed else 0


def run_touch(args):
    work = args.work
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(args.scenarios, "walkthroughs", "level_001.lk")) as f:
        room1 = f.read().splitlines()
    # Native pictures: the title, and room 1 just entered.
    shots = []
    for line in room1:
        shots.append(line)
        if line.strip() == "start":
            shots.append("screenshot title.png")
        if line.split("#", 1)[0].split() == ["click", "gameMc.level_mc.a1"]:
            shots.append("screenshot room1.png")
    plan = native_plan(args.driver, shots, work, "room1")
    # The taps from the title into room 1, then the room itself.
    n_entry = next(i for i, a in enumerate(plan) if a[0] == "tap" and a[3] == "gameMc.level_mc.a1") + 1
    # After a reload: to the level select, then room 2 (unlocked by room 1).
    again = ["store saved=saved game_level=2", "start", "click gameMc.play_btn", "click gameMc.start_btn",
             "click gameMc.go.back_btn", "click gameMc.level_mc.a2", "screenshot room2.png", "focus lost",
             "screenshot paused.png"]
    plan2 = native_plan(args.driver, again, work, "room2")

    srv, base = serve(args.page, args.scenarios)
    profile = tempfile.mkdtemp(prefix="lk-chromium-")
    d = browser(profile)
    problems = []
    try:
        d.get(base + "index.html")
        settle(d)
        # A record the game cannot read is kept aside, never overwritten,
        # and the game starts afresh.
        d.execute_script("window.localStorage.clear(); window.localStorage.setItem('vtlrj', '{\"game_level\": 7,')")
        d.refresh()
        settle(d)
        kept = d.execute_script("return window.localStorage.getItem('vtlrj.unreadable-1')")
        if kept != '{"game_level": 7,':
            problems.append("an unreadable save record was not kept aside (vtlrj.unreadable-1 holds %r)" % kept)
        d.execute_script("window.localStorage.clear()")
        d.refresh()
        settle(d)
        # An idle title draws nothing.
        before = frames(d)
        time.sleep(1.0)
        if frames(d) != before:
            problems.append("the idle title was redrawn %d times in 1 s" % (frames(d) - before))
        diff = mean_diff(screenshot(d), read(os.path.join(work, "title.png")))
        print("title: mean difference %.2f" % diff)
        if diff > MAX_MEAN_DIFF:
            problems.append("the title differs from the native picture by %.2f (at most %.1f)" % (diff, MAX_MEAN_DIFF))
            with open(os.path.join(work, "browser_title.png"), "wb") as f:
                f.write(screenshot(d))

        replay(d, plan[:n_entry])
        settle(d)
        shot = screenshot(d)
        with open(os.path.join(work, "browser_room1.png"), "wb") as f:
            f.write(shot)
        diff = mean_diff(shot, read(os.path.join(work, "room1.png")))
        print("room 1: mean difference %.2f" % diff)
        if diff > MAX_MEAN_DIFF:
            problems.append("room 1 differs from the native picture by %.2f (at most %.1f)" % (diff, MAX_MEAN_DIFF))

        # A resize draws the canvas whole again, at its new size and back.
        for w, h in ((W + 120, H + 200), (W, H)):
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                              {"width": w, "height": h, "deviceScaleFactor": 1, "mobile": True})
            settle(d)
        diff = mean_diff(screenshot(d), read(os.path.join(work, "room1.png")))
        print("room 1 after a resize and back: mean difference %.2f" % diff)
        if diff > MAX_MEAN_DIFF:
            problems.append("after a resize and back, room 1 differs from the native picture by %.2f" % diff)

        replay(d, plan[n_entry:])
        settle(d)
        saved = d.execute_script("return window.localStorage.getItem('vtlrj')")
        try:
            record = json.loads(saved) if saved else None
        except ValueError:
            record = None
        print("localStorage vtlrj: %s" % (saved or "(none)").replace("\n", " "))
        if not record or record.get("game_level") != 2 or "saved" not in record:
            problems.append("after room 1 the save record is %r, not one with game_level 2 and saved" % saved)

        d.refresh()
        settle(d)
        replay(d, plan2)
        settle(d)
        shot = screenshot(d)
        with open(os.path.join(work, "browser_room2.png"), "wb") as f:
            f.write(shot)
        diff = mean_diff(shot, read(os.path.join(work, "room2.png")))
        print("room 2 after a reload: mean difference %.2f" % diff)
        if diff > MAX_MEAN_DIFF:
            problems.append("after a reload, tile 2 did not lead to room 2 (difference %.2f)" % diff)
        # Switching apps hides the page: the game pauses as on losing focus.
        d.execute_script("Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
                         "document.dispatchEvent(new Event('visibilitychange'))")
        settle(d)
        shot = screenshot(d)
        diff = mean_diff(shot, read(os.path.join(work, "paused.png")))
        print("room 2 with the page hidden: mean difference %.2f" % diff)
        if diff > MAX_MEAN_DIFF:
            problems.append("hiding the page did not show the pause overlay (difference %.2f)" % diff)
            with open(os.path.join(work, "browser_paused.png"), "wb") as f:
                f.write(shot)
        for e in d.get_log("browser"):
            if e.get("level") == "SEVERE":
                problems.append("browser console: " + e["message"][:300])
    finally:
        d.quit()
        srv.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    for p in problems:
        print("FAIL: " + p)
    print("%d passed, %d failed" % (1 if not problems else 0, 1 if problems else 0))
    return 1 if problems else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("what", choices=["walkthroughs", "touch"])
    ap.add_argument("--page", required=True)
    ap.add_argument("--scenarios", required=True)
    ap.add_argument("--driver")
    ap.add_argument("--work", default=tempfile.gettempdir())
    args = ap.parse_args()
    need_tools()
    if not os.path.exists(os.path.join(args.page, "index.html")):
        fail("no page built in " + args.page + " (tools/web/build.sh)")
    if args.what == "walkthroughs":
        return run_walkthroughs(args)
    if not args.driver:
        fail("touch needs --driver (the native latchkey-driver)")
    return run_touch(args)


if __name__ == "__main__":
    sys.exit(main())
