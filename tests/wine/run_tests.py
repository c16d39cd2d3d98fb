#!/usr/bin/env python3
"""Runs the Windows build's tests under Wine: the test programs through ctest
(each program's exit status is its verdict), the windows' own interface
again at 120 and 144 dots per inch, then the program itself, black
box (black_box.py), then a soak of the windows with random input and its
oracle (tests/soak: EVENTS events, 1,000 unless DICT_WINE_SOAK_EVENTS says,
from seed DICT_WINE_SOAK_SEED, 1 unless set). One fresh Wine prefix serves all.

  tools/python tests/wine/run_tests.py --build BUILD_WINDOWS --host NATIVE_BUILD --source SOURCE_ROOT
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

import wine_session


def resources(exe):
    """The executable's icon, version information and manifest, as Windows
    reads them (wrestool of icoutils); the names of what is missing."""
    def raw(kind):
        return subprocess.run(["wrestool", "--raw", "-x", f"--type={kind}", exe], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL).stdout
    missing = []
    if not raw(14):
        missing.append("icon")
    version = raw(16).decode("utf-16-le", errors="replace")
    if "ProductName" not in version or "FileVersion" not in version:
        missing.append("version information")
    manifest = raw(24).decode("utf-8", errors="replace")
    if "PerMonitorV2" not in manifest or "asInvoker" not in manifest:
        missing.append("manifest (per-monitor DPI awareness, no elevation)")
    return missing


def soak(build, prefix):
    """The soak under Wine: status 0, no oracle violation, no hang; its figures."""
    events = os.environ.get("DICT_WINE_SOAK_EVENTS", "1000")
    seed = os.environ.get("DICT_WINE_SOAK_SEED", "1")
    driver = os.path.join(build, "soak_driver.exe")
    with wine_session.session(prefix) as s:
        s.start_window_manager()
        result = s.run(["wine", driver, events, seed], check=False, timeout=1800)
    figures = [line for line in result.stdout.splitlines() if line.startswith("soak:")]
    print("\n".join(f"info {line}" for line in figures))
    summary = re.search(r"oracle violations (\d+), hangs (\d+)", result.stdout)
    if result.returncode != 0 or not summary or summary.groups() != ("0", "0"):
        print(result.stderr[-4000:], file=sys.stderr)
        print(f"FAIL the soak under Wine ended with status {result.returncode}", file=sys.stderr)
        return 1
    print(f"ok   the soak under Wine: {events} events from seed {seed}, no crash, no oracle violation, no hang")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--host", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    prefix = os.path.join(build, "wine-prefix")
    shutil.rmtree(prefix, ignore_errors=True)

    exe = os.path.join(build, "loanword-dictionary.exe")
    missing = resources(exe)
    if missing:
        print(f"FAIL the executable lacks its {', '.join(missing)}", file=sys.stderr)
        return 1
    print("ok   the executable carries its icon, version information and manifest")

    # Each session has a window manager, as a desktop has: without one Wine
    # waits two seconds for each window it hides.
    with wine_session.session(prefix) as s:
        s.start_window_manager()
        ctest = subprocess.run(["ctest", "--output-on-failure", "--parallel", str(os.cpu_count() or 2)],
                               cwd=build, env=s.env)
    if ctest.returncode != 0:
        print("FAIL the test programs under Wine (ctest above)", file=sys.stderr)
        return 1
    # The windows' own interface again at 125 % and 150 %.
    native_tests = os.path.join(build, "win32_native_tests.exe")
    for dpi in (120, 144):
        with wine_session.session(prefix) as s:
            s.start_window_manager()
            s.set_dpi(dpi)
            result = s.run(["wine", native_tests], check=False, timeout=600)
            s.set_dpi(96)
        if result.returncode != 0:
            print(result.stdout[-8000:], result.stderr[-4000:], sep="\n", file=sys.stderr)
            print(f"FAIL the windows' own interface at {dpi} dots per inch", file=sys.stderr)
            return 1
        print(f"ok   the windows' own interface at {dpi} dots per inch "
              f"({result.stdout.count('[       OK ]')} tests passed)")
    black_box = subprocess.run([
        sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "black_box.py"),
        "--exe", exe,
        "--typist", os.path.join(build, "type_text.exe"),
        "--uia-probe", os.path.join(build, "uia_probe.exe"),
        "--native", os.path.join(args.host, "app", "loanword-dictionary"),
        "--window-table", os.path.join(args.host, "layouts", "window_table"),
        "--source", args.source,
        "--out", os.path.join(build, "test-output"),
        "--prefix", prefix])
    if black_box.returncode != 0:
        return black_box.returncode
    return soak(build, prefix)


if __name__ == "__main__":
    sys.exit(main())
