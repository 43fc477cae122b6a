#!/usr/bin/env python3
"""Instructions bitconv runs from exec to the mapping of its window and to
its first flush into it, against a minimal Qt program with the same window
(bench/baseline.cpp), counted by valgrind's callgrind: unlike a clock, a
count does not move with the machine's load. Each program runs on an Xvfb of
its own making, with no window manager and no session bus, the same
environment for both; callgrind dumps its counts as the program enters
xcb_map_window (the map) and then xcb_shm_put_image or xcb_put_image (the
first flush), and the program is ended there.

Prints the counts of each run, the medians and their spread, and the ratios
to the baseline. With --max-map and --max-paint, exits with 1 when a ratio
is above its bound: a guard, not a timing.

Usage: bench/instructions.py [--runs N] [--build DIR] [--max-map R] [--max-paint R] [NAME=PROGRAM ...]
With no programs: bitconv and the baseline from the build folder.
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from startup import start_xvfb  # noqa: E402

TRIGGERS = ["xcb_map_window", "xcb_shm_put_image", "xcb_put_image"]


def count(program, env, work):
    """(to the map, to the first flush) in instructions, one run."""
    out = Path(tempfile.mkdtemp(dir=work)) / "callgrind.out"
    command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"]
    command += [f"--dump-before={f}" for f in TRIGGERS] + [program]
    run = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    dumps = [out.with_name(out.name + ".1"), out.with_name(out.name + ".2")]
    try:
        end = time.monotonic() + 300
        while not (dumps[1].exists() and "\ntotals:" in dumps[1].read_text()):
            if run.poll() is not None:
                sys.exit(f"instructions.py: {program} ended before its first flush")
            if time.monotonic() > end:
                sys.exit(f"instructions.py: no first flush of {program} within 300 s")
            time.sleep(0.1)
    finally:
        os.killpg(run.pid, signal.SIGKILL)
        run.wait()
    totals, triggers = [], []
    for dump in dumps:
        text = dump.read_text()
        totals.append(int(re.search(r"^totals: (\d+)", text, re.M)[1]))
        triggers.append(re.search(r"^desc: Trigger: --dump-before=(\S+)", text, re.M)[1])
    if triggers[0] != "xcb_map_window" or triggers[1] == "xcb_map_window":
        sys.exit(f"instructions.py: {program}'s dumps came at {triggers}, not the map and then the first flush")
    return totals[0], totals[0] + totals[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--build", default=str(Path(__file__).resolve().parent.parent / "build"))
    parser.add_argument("--max-map", type=float, help="fail when bitconv/baseline to the map is above this")
    parser.add_argument("--max-paint", type=float, help="fail when bitconv/baseline to the first flush is above this")
    parser.add_argument("programs", nargs="*", metavar="NAME=PROGRAM")
    args = parser.parse_args()

    build = Path(args.build)
    programs = [p.split("=", 1) for p in args.programs] or [
        ["bitconv", str(build / "app/bitconv")], ["baseline", str(build / "bench/bitconv_baseline")]]

    work = tempfile.mkdtemp()
    os.chmod(work, 0o700)
    xvfb, display = start_xvfb()
    home = Path(work) / "home"
    home.mkdir()
    # The same for every program and run: no session bus, no settings kept,
    # the toolkit's hashing seeded alike (it is random per process).
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "HOME": str(home),
           "XDG_RUNTIME_DIR": work, "LANG": "C.UTF-8", "DBUS_SESSION_BUS_ADDRESS": "disabled:",
           "QT_HASH_SEED": "0"}
    try:
        for _, program in programs:  # warm-up: font caches
            count(program, env, work)
        results = {name: [] for name, _ in programs}
        for _ in range(args.runs):
            for name, program in programs:
                results[name].append(count(program, env, work))
    finally:
        xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)

    print(f"instructions from exec, {args.runs} interleaved runs after a warm-up (callgrind)")
    print(f"{'':10}{'to the map':>40}{'to the first flush':>40}")
    medians = {}
    for name, runs in results.items():
        columns = list(zip(*runs))
        medians[name] = [statistics.median(c) for c in columns]
        cells = [f"{statistics.median(c):,.0f} (spread {100 * (max(c) - min(c)) / statistics.median(c):.2f} %)"
                 for c in columns]
        print(f"{name:10}" + "".join(f"{cell:>40}" for cell in cells))
    baseline = programs[-1][0]
    failed = False
    for name in results:
        if name == baseline or len(programs) < 2:
            continue
        to_map, to_paint = (m / b for m, b in zip(medians[name], medians[baseline]))
        print(f"{name + '/' + baseline:22}{'to the map':>14} {to_map:.3f}{'to the first flush':>22} {to_paint:.3f}")
        for what, ratio, bound in (("map", to_map, args.max_map), ("first flush", to_paint, args.max_paint)):
            if bound is not None and ratio > bound:
                print(f"FAIL: {name} runs {ratio:.3f} of the baseline's instructions to the {what}, above {bound}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
