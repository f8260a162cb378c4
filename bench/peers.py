#!/usr/bin/env python3
"""make bench-peers: the same snaking pipe run drawn by pikchr, Graphviz dot
and rennograf-render, each timed as a whole process, side by side.

    peers.py PEERS_DIR BUILD_DIR [OUT_DIR]

PEERS_DIR holds the peers' run.sh, gen.py and pikchr.c. pikchr is taken from
PATH, or built from pikchr.c with cc; dot from PATH. A peer that is missing
is skipped (its column shows "-"), and without PEERS_DIR nothing is run.
Every case runs REPEAT times (default 5) under cpu_median.py; the table
shows medians of CPU seconds (user + system, whole process, start-up
included) and the budgets' ratios, then the peak memory of our runs.
SIZES sets the object counts (default "100 1000 10000").
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
COLUMNS = [("pikchr svg", "pikchr -> SVG"), ("dot svg", "dot -> SVG"), ("dot png", "dot -> PNG"),
           ("ours svg", "ours -> SVG"), ("ours png", "ours -> PNG")]


def find_pikchr(peers, work):
    found = shutil.which("pikchr")
    if found:
        return found
    source = os.path.join(peers, "pikchr.c")
    compiler = shutil.which("cc")
    if not (os.path.exists(source) and compiler):
        return None
    target = os.path.join(work, "pikchr")
    if not os.path.exists(target) or os.path.getmtime(target) < os.path.getmtime(source):
        subprocess.run([compiler, "-O2", "-DPIKCHR_SHELL", "-o", target, source, "-lm"], check=True)
    return target


def parse(output):
    """{(case, n): (cpu seconds, peak kB)} from run.sh's output."""
    results, case = {}, None
    for line in output.splitlines():
        header = re.match(r"=== (.*?)(?: N=(\d+))?$", line)
        if header:
            case = (header.group(1), int(header.group(2)) if header.group(2) else 0)
            continue
        timed = re.match(r"cpu_median=([\d.]+) wall_median=[\d.]+ peak_kb=(\d+).*status=0", line)
        if timed and case:
            results[case] = (float(timed.group(1)), int(timed.group(2)))
    return results


def cell(value, digits=3):
    return "-" if value is None else "%.*f" % (digits, value)


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    peers, build = sys.argv[1], os.path.abspath(sys.argv[2])
    run_sh = os.path.join(peers, "run.sh")
    if not os.path.exists(run_sh):
        print("bench-peers: no peers at %s (run.sh missing); skipped" % peers)
        return
    work = os.path.join(build, "peers")
    os.makedirs(work, exist_ok=True)
    out = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="peers-")
    env = dict(os.environ)
    env["BENCH"] = "%s %s" % (sys.executable, os.path.join(HERE, "cpu_median.py"))
    env["OURS"] = os.path.join(build, "rennograf-render")
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    pikchr = find_pikchr(peers, work)
    if pikchr:
        env["PIKCHR"] = pikchr
    else:
        print("bench-peers: no pikchr (no pikchr.c or no cc); its column is skipped")
    if not shutil.which(env.get("DOT", "dot")):
        print("bench-peers: no dot (apt-get install --no-install-recommends graphviz); its columns are skipped")
    sizes = [int(n) for n in env.get("SIZES", "100 1000 10000").split()]
    env["SIZES"] = " ".join(map(str, sizes))
    run = subprocess.run(["bash", run_sh, out], env=env, capture_output=True, text=True)
    with open(os.path.join(out, "run.log"), "w") as log:
        log.write(run.stdout + run.stderr)
    results = parse(run.stdout)
    floor = results.get(("floor", 0), (None, None))[0]

    print("\nCPU seconds, medians of %s runs, whole process (the shell that starts each: %s s)\n"
          % (env.get("REPEAT", "5"), cell(floor)))
    print("| N objects | " + " | ".join(title for _, title in COLUMNS) +
          " | ours SVG / pikchr | ours PNG / dot SVG |")
    print("|---" * (len(COLUMNS) + 3) + "|")
    for n in sizes:
        cpu = {key: results.get((key, n), (None, None))[0] for key, _ in COLUMNS}
        print("| %d | " % n + " | ".join(cell(cpu[key]) for key, _ in COLUMNS) + " | %s | %s |"
              % (cell(ratio(cpu["ours svg"], cpu["pikchr svg"]), 2), cell(ratio(cpu["ours png"], cpu["dot svg"]), 2)))
    print("\nPeak memory of our runs, MB\n")
    print("| N objects | ours -> SVG | ours -> PNG |\n|---|---|---|")
    for n in sizes:
        peak = [results.get((key, n), (None, None))[1] for key in ("ours svg", "ours png")]
        print("| %d | %s |" % (n, " | ".join(cell(None if p is None else p / 1024, 1) for p in peak)))
    print("\noutputs and the raw timings in %s" % out)


if __name__ == "__main__":
    main()
