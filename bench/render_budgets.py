#!/usr/bin/env python3
"""The whole-process budgets of rennograf-render on large drawings: the
peers' snaking pipe run (gen.py) of 10 000 and 100 000 objects drawn to
SVG and PNG and traced with --trace, each REPEAT times (default 5) under
cpu_median.py, and once more under /usr/bin/time -v for its peak memory.

    render_budgets.py PEERS_DIR BUILD_DIR

Without the peers' gen.py nothing is run. SIZES sets the object counts.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# (case, size): (CPU seconds, peak MB), the budgets we hold the renderer to.
BUDGETS = {("png", 100000): (3.0, 150), ("trace", 100000): (1.5, 200)}


def cpu_median(argv, env):
    run = subprocess.run([sys.executable, os.path.join(HERE, "cpu_median.py")] + argv, env=env,
                         capture_output=True, text=True)
    found = re.search(r"cpu_median=([\d.]+) wall_median=([\d.]+)", run.stdout)
    return (float(found.group(1)), float(found.group(2))) if found and run.returncode == 0 else (None, None)


def peak_mb(argv, env):
    run = subprocess.run(["/usr/bin/time", "-v"] + argv, env=env, capture_output=True, text=True)
    found = re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr)
    return int(found.group(1)) / 1024 if found else None


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    peers, build = sys.argv[1], os.path.abspath(sys.argv[2])
    gen = os.path.join(peers, "gen.py")
    if not os.path.exists(gen):
        print("render budgets: no gen.py at %s; skipped" % peers)
        return
    ours = os.path.join(build, "rennograf-render")
    work = tempfile.mkdtemp(prefix="render-budgets-")
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    sizes = [int(n) for n in env.get("SIZES", "10000 100000").split()]
    print("\nrennograf-render on the peers' pipe run, whole process; CPU and wall seconds are medians of %s runs\n"
          % env.get("REPEAT", "5"))
    print("| N objects | output | CPU s | wall s | peak MB | budget |")
    print("|---|---|---|---|---|---|")
    for n in sizes:
        subprocess.run([sys.executable, gen, str(n), "--out-dir", work], check=True, capture_output=True)
        tubx = os.path.join(work, "chain-%d.tubx" % n)
        for case, extra in (("svg", ["-o", os.path.join(work, "out.svg")]),
                            ("png", ["-o", os.path.join(work, "out.png")]),
                            ("trace", ["--trace"])):
            # --trace writes to standard output; the shell sends it away.
            argv = ["sh", "-c", '"$0" "$@" > /dev/null', ours, tubx] + extra
            cpu, wall = cpu_median(argv, env)
            peak = peak_mb(argv, env)
            budget = BUDGETS.get((case, n))
            verdict = ""
            if budget and cpu is not None and peak is not None:
                met = cpu < budget[0] and peak < budget[1]
                verdict = "< %g s, < %d MB: %s" % (budget[0], budget[1], "met" if met else "not met")
            print("| %d | %s | %s | %s | %s | %s |" % (n, case, "-" if cpu is None else "%.3f" % cpu,
                                                      "-" if wall is None else "%.3f" % wall,
                                                      "-" if peak is None else "%.0f" % peak, verdict))
    print("\ndrawings and pictures in %s" % work)


if __name__ == "__main__":
    main()
