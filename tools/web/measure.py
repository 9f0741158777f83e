#!/usr/bin/python3
"""Side by side: the browser build against the native one, on this machine.

  tools/web/measure.py [--page build-web] [--build build] [--runs 5]

Time to the first drawn title (the window under Xvfb; the page in headless
Chromium, from the page being asked for), frame times while the door of
room 1 opens and while the ball of room 52 rolls at 1080 x 1920 (each frame
drawn whole by cairo, or by the canvas and then read back so the browser
really finishes it), and the download size of the page (total and gzip).
"""
import argparse
import gzip
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import browser_test as bt  # noqa: E402


def native_startup(build, runs):
    out = []
    save = tempfile.mkdtemp(prefix="lk-measure-")
    for _ in range(runs):
        cmd = [os.path.join(build, "latchkey"), "--save-dir", save, "--startup-probe"]
        if not os.environ.get("DISPLAY"):
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24"] + cmd
        r = subprocess.run(cmd, capture_output=True, text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        m = re.search(r"startup-ms ([\d.]+)", r.stdout)
        if m:
            out.append(float(m.group(1)))
    shutil.rmtree(save, ignore_errors=True)
    return out


def page_runs(base, query, runs, width, height, pattern, timeout=120):
    found = []
    for _ in range(runs):
        profile = tempfile.mkdtemp(prefix="lk-chromium-")
        d = bt.browser(profile)
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        try:
            d.get(base + "index.html" + query)
            end = time.time() + timeout
            hit = None
            while time.time() < end and not hit:
                for e in d.get_log("browser"):
                    m = re.search(pattern, e["message"])
                    if m:
                        hit = m
                if not hit and d.title.startswith(("PROBE", "FAIL")):
                    m = re.search(pattern, d.title)
                    hit = m or d.title
                time.sleep(0.05)
            found.append(hit)
        finally:
            d.quit()
            shutil.rmtree(profile, ignore_errors=True)
    return found


def size(page):
    names = ["index.html", "manifest.webmanifest", "icon.svg", "sw.js", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
             "latchkey.js", "latchkey.wasm", "latchkey.data"]
    rows = []
    for n in names:
        with open(os.path.join(page, n), "rb") as f:
            b = f.read()
        rows.append((n, len(b), len(gzip.compress(b, 9))))
    return rows


def main():
    ap = argparse.ArgumentParser()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    ap.add_argument("--page", default=os.path.join(root, "build-web"))
    ap.add_argument("--build", default=os.path.join(root, "build"))
    ap.add_argument("--runs", type=int, default=5)
    a = ap.parse_args()
    bt.need_tools()
    srv, base = bt.serve(a.page, os.path.join(root, "tests", "scenarios"))
    med = lambda v: "%.1f" % statistics.median(v) if v else "n/a"

    nat = native_startup(a.build, a.runs)
    web = page_runs(base, "?probe=startup", a.runs, 480, 800, r"startup-ms ([\d.]+) page-ms ([\d.]+)")
    web_main = [float(m.group(1)) for m in web if hasattr(m, "group")]
    web_page = [float(m.group(2)) for m in web if hasattr(m, "group")]
    print("time to the first drawn title, median of %d (ms)" % a.runs)
    print("  native window (start of main to first frame): %s" % med(nat))
    print("  browser page (page asked for to first frame): %s (of which main to first frame: %s)"
          % (med(web_page), med(web_main)))

    print("frame times at 1080 x 1920")
    r = subprocess.run([os.path.join(a.build, "bench", "latchkey_frame_probe"), "--size", "1080x1920"],
                       capture_output=True, text=True)
    for line in r.stdout.splitlines():
        print("  " + line)
    # A page built before it could draw only what changed draws every frame
    # whole either way.
    for scene in ("door", "maze"):
        for query, how in (("&whole=1", "whole"), ("", "only what changed")):
            hits = page_runs(base, "?probe=" + scene + query, a.runs, 1080, 1920, r"PROBE ([^\"]*)")
            p50, p95 = [], []
            for hit in hits:
                text = hit.group(1) if hasattr(hit, "group") else str(hit)
                print("  browser 1080x1920 %s (%s)" % (text, how))
                m = re.search(r"median ([\d.]+) ms.*95% under ([\d.]+) ms", text)
                if m:
                    p50.append(float(m.group(1)))
                    p95.append(float(m.group(2)))
            print("  browser %s (%s), over %d runs: median %s ms, 95%% under %s ms"
                  % (scene, how, len(p50), med(p50), med(p95)))

    print("download size of the page")
    total = gz = 0
    for n, b, g in size(a.page):
        total += b
        gz += g
        print("  %-22s %8.1f KiB  %8.1f KiB gzip" % (n, b / 1024, g / 1024))
    print("  %-22s %8.1f KiB  %8.1f KiB gzip" % ("total", total / 1024, gz / 1024))
    srv.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
