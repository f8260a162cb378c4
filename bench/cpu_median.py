#!/usr/bin/env python3
"""Runs a command REPEAT times (default 5) and prints, on one line, the
median CPU time (user + system, of the command and what it starts), the
median wall time and the largest peak resident memory of the runs:

    cpu_median=0.123 wall_median=0.250 peak_kb=45678 runs=5 status=0

The figures are those /usr/bin/time -v reports (the kernel's resource use
of the waited-for child), read with microsecond resolution. Used as the
timing prefix (BENCH) of the peers' run.sh and by render_budgets.py.
"""
import os
import statistics
import sys
import time


def run_once(argv):
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        try:
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    return os.waitstatus_to_exitcode(status), usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss


def main():
    argv = sys.argv[1:]
    if not argv:
        sys.exit("usage: cpu_median.py COMMAND [ARG...]")
    repeat = int(os.environ.get("REPEAT", "5"))
    runs = [run_once(argv) for _ in range(repeat)]
    status = next((r[0] for r in runs if r[0] != 0), 0)
    print("cpu_median=%.4f wall_median=%.4f peak_kb=%d runs=%d status=%d"
          % (statistics.median(r[1] for r in runs), statistics.median(r[2] for r in runs),
             max(r[3] for r in runs), repeat, status), flush=True)
    sys.exit(status)


if __name__ == "__main__":
    main()
