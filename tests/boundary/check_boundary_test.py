#!/usr/bin/env python3
"""The boundary check passes on the module as it is and on code taking only
listed names, and fails, naming identifier and file, on code that takes a
convenience or an adapted host call outside its files, a data member or a
name not listed."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CHECK = [sys.executable, os.path.join(HERE, "check_boundary.py"), ROOT, os.path.join(HERE, "standin_uses.txt")]


def run(*extra):
    done = subprocess.run(CHECK + list(extra), capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main():
    failures = []
    code, out = run()
    if code != 0:
        failures.append("the module as it is fails:\n" + out)
    code, out = run("--also", os.path.join(HERE, "data", "takes_listed.cpp"))
    if code != 0:
        failures.append("code taking only listed names fails:\n" + out)
    offending = os.path.join(HERE, "data", "takes_conveniences.cpp")
    code, out = run("--also", offending, "--standin", os.path.join(HERE, "data", "standin_extra.h"))
    if code == 0:
        failures.append("code taking conveniences passes")
    # Named with the file, whether the list has no entry for it or one that
    # allows it elsewhere only.
    lines = out.splitlines()
    for name in ("odgeIsFinite", "isRegApp", ".shadowsOn", "CFxCellRange", "odStandInOnlyHelper"):
        if not any(l.strip().startswith(name + ":") and l.endswith(f"({offending})") for l in lines):
            failures.append(f"{name} in {offending} not reported:\n{out}")
    print("\n".join(failures) or "boundary check: passes and fails as it should")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
