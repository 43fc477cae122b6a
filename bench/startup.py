#!/usr/bin/env python3
"""Start-up and memory of bitconv against a minimal Qt program with the same
window, side by side: its own Xvfb, a warm-up, then runs interleaved (A B A B
...). Prints for each program the median and min-max of the time from exec
to the window's mapping and to its first paint, and of VmRSS and VmHWM once
it has painted, then the ratios to the baseline.

Usage: bench/startup.py [--runs N] [--build DIR] [NAME=PROGRAM ...]
With no programs: bitconv and the baseline from the build folder.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

FIELDS = [("map ms", 0), ("paint ms", 1), ("VmRSS KiB", 2), ("VmHWM KiB", 3)]


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        display = f.readline().strip()
    return xvfb, f":{display}"


def measure(probe, program, env):
    out = subprocess.run([probe, program], env=env, capture_output=True, text=True, timeout=60, check=True)
    return [float(v) for v in out.stdout.split()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--build", default=str(Path(__file__).resolve().parent.parent / "build"))
    parser.add_argument("programs", nargs="*", metavar="NAME=PROGRAM")
    args = parser.parse_args()

    build = Path(args.build)
    programs = [p.split("=", 1) for p in args.programs] or [
        ["bitconv", str(build / "app/bitconv")], ["baseline", str(build / "bench/bitconv_baseline")]]
    probe = str(build / "bench/launch_probe")

    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    env.pop("WAYLAND_DISPLAY", None)
    try:
        for _, program in programs:  # warm-up: caches, fonts
            measure(probe, program, env)
        results = {name: [] for name, _ in programs}
        for _ in range(args.runs):
            for name, program in programs:
                results[name].append(measure(probe, program, env))
    finally:
        xvfb.terminate()

    baseline = programs[-1][0] if len(programs) > 1 else None
    print(f"{args.runs} interleaved runs after a warm-up; median (min-max)")
    print(f"{'':10}" + "".join(f"{label:>24}" for label, _ in FIELDS))
    medians = {}
    for name, runs in results.items():
        columns = [[run[i] for run in runs] for _, i in FIELDS]
        medians[name] = [statistics.median(c) for c in columns]
        cells = [f"{statistics.median(c):.1f} ({min(c):.1f}-{max(c):.1f})" if i < 2 else
                 f"{statistics.median(c):.0f} ({min(c):.0f}-{max(c):.0f})" for (_, i), c in zip(FIELDS, columns)]
        print(f"{name:10}" + "".join(f"{cell:>24}" for cell in cells))
    if baseline:
        for name in results:
            if name != baseline:
                ratios = [m / b for m, b in zip(medians[name], medians[baseline])]
                print(f"{name + '/' + baseline:22}" + "".join(f"{r:>12.3f}" for r in ratios)
                      + "   (map, paint, VmRSS, VmHWM)")


if __name__ == "__main__":
    sys.exit(main())
