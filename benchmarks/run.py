#!/usr/bin/env python3
"""Runs the benchmark programs with qxc and with the peers a user would pick
instead, interleaved, several runs each, and writes a table of median times
and ratios to RESULTS.md. Also measures compile speed: qxc against gcc -O0 on
generated programs of equal length, the front end's lines per second, and
the compile-and-link time of the example programs.

Usage: benchmarks/run.py BUILD_DIR [--runs N] [--timeout SECONDS] [--only NAME,...]
"""
import argparse
import os
import platform
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LOAD_AT_START = ", ".join(f"{x:.2f}" for x in os.getloadavg())
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PROGRAMS = os.path.join(HERE, "programs")

# name -> what it measures
BENCHMARKS = [
    ("loop", "empty counted loop, 100 million passes"),
    ("nested", "nested integer loops with arithmetic, 9 million passes"),
    ("sieve", "sieve of Eratosthenes over 5 million BYTE flags"),
    ("fib", "recursive FUNCTION, Fibonacci of 30"),
    ("string", "1 MB string built one character at a time"),
    ("series", "extended-precision series, 10 million terms"),
    ("printfile", "200,000 numbers printed to a file"),
    ("readdata", "READ of 100,000 DATA items"),
    ("report", "primes below 200,000 by SQR, named with MID$, INSTR, PRINT USING to a file"),
]

# Sources that are generated rather than kept: their text is long.
GENERATED = {"readdata"}


def machine_description():
    cpu = "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{cpu}, {os.cpu_count()} cores, Linux {platform.release()}"


def generate_readdata(kind, path):
    """READ of 100,000 numbers from DATA lines of ten items each."""
    items = [str((i * 7919) % 100003) for i in range(100000)]
    rows = [", ".join(items[i:i + 10]) for i in range(0, len(items), 10)]
    with open(path, "w") as f:
        if kind == "bas":
            f.write("' READ of 100,000 DATA items.\nDIM i AS INTEGER, x AS INTEGER, s AS DOUBLE\n")
            f.write("FOR i = 1 TO 100000\n    READ x\n    s = s + x\nNEXT\nPRINT s\n")
            for r in rows:
                f.write("DATA " + r + "\n")
        elif kind == "yab":
            f.write("s = 0\nfor i = 1 to 100000\n  read x\n  s = s + x\nnext i\nprint s\n")
            for r in rows:
                f.write("data " + r + "\n")
        elif kind == "bwb":
            f.write("10 S = 0\n20 FOR I = 1 TO 100000\n30 READ X\n40 S = S + X\n50 NEXT I\n60 PRINT S\n70 END\n")
            for n, r in enumerate(rows):
                f.write(f"{100 + n} DATA {r}\n")
        elif kind == "bbc":
            f.write("S = 0\nFOR I% = 1 TO 100000\n  READ X%\n  S = S + X%\nNEXT\n")
            f.write('F% = OPENOUT "answer.txt" : BPUT#F%, STR$(S) : CLOSE#F%\nEND\n')
            for r in rows:
                f.write("DATA " + r + "\n")
        elif kind == "c":
            f.write("#include <stdio.h>\nstatic const int data[] = {\n")
            for r in rows:
                f.write(r + ",\n")
            f.write("};\nint main(void) {\n    double s = 0;\n")
            f.write("    for (int i = 0; i < 100000; i++) s += data[i];\n")
            f.write('    printf("%.15g\\n", s);\n    return 0;\n}\n')


def source(name, kind, work):
    if name in GENERATED:
        path = os.path.join(work, f"{name}.{kind}")
        if not os.path.exists(path):
            generate_readdata(kind, path)
        return path
    path = os.path.join(PROGRAMS, f"{name}.{kind}")
    return path if os.path.exists(path) else None


# brandy is an SDL build: it runs without a display under the dummy video
# driver, and its programs write their answer to this file instead of the
# screen.
BRANDY_ANSWER = "answer.txt"


def build_variants(name, qxc, work):
    """name -> list of (label, command, cwd) that run the benchmark. A peer
    that is not installed is left out."""
    variants = []
    bas = source(name, "bas", work)
    if bas:
        exe = os.path.join(work, f"{name}-qxc")
        if subprocess.run([qxc, "-o", exe, bas]).returncode == 0:
            variants.append(("qxc", [exe], work))
        else:
            print(f"qxc could not compile {bas}", file=sys.stderr)
    c = source(name, "c", work)
    if c and shutil.which("gcc"):
        for level in ("-O0", "-O2"):
            exe = os.path.join(work, f"{name}-gcc{level}")
            if subprocess.run(["gcc", level, "-o", exe, c, "-lm"]).returncode == 0:
                variants.append((f"gcc {level}", [exe], work))
    yab = source(name, "yab", work)
    if yab and shutil.which("yabasic"):
        variants.append(("yabasic", ["yabasic", yab], work))
    bwb = source(name, "bwb", work)
    if bwb and shutil.which("bwbasic"):
        variants.append(("bwbasic", ["bwbasic", bwb], work))
    bbc = source(name, "bbc", work)
    if bbc and shutil.which("brandy"):
        variants.append(("brandy", ["brandy", "-quit", bbc], work))
    return variants


TIMED_OUT = "timed out"
FAILED = "failed"


def time_once(label, command, cwd, timeout):
    """The CPU time (user + system) of one run and the last line it printed:
    on a shared machine CPU time varies far less than the wall-clock time,
    and counts the same work. On failure: (None, TIMED_OUT or FAILED)."""
    env = None
    answer_file = os.path.join(cwd, BRANDY_ANSWER)
    if label == "brandy":
        env = dict(os.environ, SDL_VIDEODRIVER="dummy")
        if os.path.exists(answer_file):
            os.remove(answer_file)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    try:
        result = subprocess.run(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, TIMED_OUT
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    elapsed = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    if result.returncode != 0:
        return None, FAILED
    output = result.stdout.decode(errors="replace")
    if label == "brandy":
        if not os.path.exists(answer_file):
            return None, FAILED
        with open(answer_file, errors="replace") as f:
            output = f.read()
    # bwbasic ends with its prompt when its input is empty.
    lines = [line for line in output.strip().splitlines() if line.strip() != "bwBASIC:"]
    return elapsed, lines[-1].strip() if lines else ""


def last_place(token):
    """Half a unit in the last digit a number was printed with."""
    mantissa, _, exponent = token.lower().partition("e")
    decimals = len(mantissa.partition(".")[2])
    return 0.5 * 10.0 ** (int(exponent or 0) - decimals)


def same_answer(a, b):
    """Whether two printed answers agree: the same words, and numbers equal
    to the precision the less precise of the two was printed with (the
    peers print different numbers of digits)."""
    words_a, words_b = a.split(), b.split()
    if len(words_a) != len(words_b):
        return False
    for x, y in zip(words_a, words_b):
        try:
            fx, fy = float(x), float(y)
        except ValueError:
            if x != y:
                return False
            continue
        if abs(fx - fy) > max(last_place(x), last_place(y)) + 1e-12 * abs(fx):
            return False
    return True


def run_benchmarks(qxc, runs, timeout, only, work):
    rows = []
    for name, what in BENCHMARKS:
        if only and name not in only:
            continue
        variants = build_variants(name, qxc, work)
        times = {label: [] for label, _, _ in variants}
        answers = {}
        stopped = {}  # label -> TIMED_OUT or FAILED
        # Interleaved: one run of each variant per round.
        for _ in range(runs):
            for label, command, cwd in variants:
                if label in stopped:
                    continue
                t, answer = time_once(label, command, cwd, timeout)
                if t is None:
                    stopped[label] = answer
                else:
                    times[label].append(t)
                    answers[label] = answer
        # A peer whose answer differs from qxc's did other work: not timed.
        for label in list(answers):
            if "qxc" in answers and not same_answer(answers[label], answers["qxc"]):
                print(f"{name}: {label} answers {answers[label]!r}, qxc {answers['qxc']!r}", file=sys.stderr)
                stopped[label] = FAILED
        medians = {label: statistics.median(ts) for label, ts in times.items() if ts and label not in stopped}
        rows.append((name, what, [label for label, _, _ in variants], medians, stopped, answers))
        print(f"{name}: " + ", ".join(f"{l} {medians[l]:.3f}s" if l in medians else f"{l} {stopped[l]}"
                                        for l, _, _ in variants), file=sys.stderr)
    return rows


def format_time(label, medians, stopped, timeout):
    if label in medians:
        return f"{medians[label]:.3f}"
    if stopped.get(label) == TIMED_OUT:
        return f"> {timeout:.0f}"
    if stopped.get(label) == FAILED:
        return "fails"
    return "—"


def ratio(seconds, medians, lower_bound=False):
    """How many times faster qxc's program is than a peer taking seconds."""
    if "qxc" not in medians or seconds is None:
        return "—"
    r = seconds / medians["qxc"]
    return f"> {r:.0f}" if lower_bound else f"{r:.1f}"


INTERPRETERS = ("yabasic", "bwbasic", "brandy")


def fastest_interpreter(labels, medians, stopped, timeout):
    """(seconds, name, is a lower bound) of the fastest interpreter that
    gave the right answer; one stopped at the time limit is at least that
    slow. None when none ran."""
    best = None
    for label in INTERPRETERS:
        if label not in labels:
            continue
        if label in medians:
            candidate = (medians[label], label, False)
        elif stopped.get(label) == TIMED_OUT:
            candidate = (timeout, label, True)
        else:
            continue
        if best is None or candidate[0] < best[0]:
            best = candidate
    return best


def generate_program(kind, lines, path):
    """A straight-line program of about the given length, the same work in
    BASIC and in C, for compile-speed comparisons."""
    with open(path, "w") as f:
        if kind == "bas":
            f.write("DIM a AS INTEGER, b AS INTEGER, c AS DOUBLE\n")
            for k in range(1, lines // 4 + 1):
                f.write(f"a = a + {k} * b - 3\n")
                f.write(f"IF a > {k} THEN b = b + 1 ELSE c = c + 0.5\n")
                f.write(f"c = c / 3 + a\n")
                f.write("PRINT a; b; c\n")
        else:
            f.write("#include <stdio.h>\nint a, b; double c;\nint main(void) {\n")
            for k in range(1, lines // 4 + 1):
                f.write(f"a = a + {k} * b - 3;\n")
                f.write(f"if (a > {k}) b = b + 1; else c = c + 0.5;\n")
                f.write("c = c / 3 + a;\n")
                f.write('printf("%d%d%g\\n", a, b, c);\n')
            f.write("return 0;\n}\n")


def cpu_seconds(command, cwd):
    """The CPU time of a command that must succeed, its own children (as,
    ld, cc1) included."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, cwd=cwd, check=True, stdout=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def compile_speed(qxc, runs, work):
    rows = []
    for lines in (1000, 10000, 100000):
        bas = os.path.join(work, f"gen{lines}.bas")
        c = os.path.join(work, f"gen{lines}.c")
        generate_program("bas", lines, bas)
        generate_program("c", lines, c)
        # gcc takes some 20 s on the longest program: it runs once there,
        # qxc (about a second) still several times.
        n = runs if lines < 100000 else 1
        medians = {}
        samples = {"qxc": [], "gcc": [], "front": []}
        for i in range(runs):
            samples["qxc"].append(cpu_seconds([qxc, "-o", os.path.join(work, "gen-qxc"), bas], work))
            if i < n:
                samples["gcc"].append(cpu_seconds(["gcc", "-O0", "-o", os.path.join(work, "gen-gcc"), c], work))
        # The front end alone is quick at every size: always several runs.
        for _ in range(runs):
            samples["front"].append(cpu_seconds([qxc, "--check", bas], work))
        for key, values in samples.items():
            medians[key] = statistics.median(values)
        rows.append((lines, medians))
        print(f"compile {lines} lines: qxc {medians['qxc']:.3f}s, gcc -O0 {medians['gcc']:.3f}s, "
              f"front end {medians['front']:.3f}s", file=sys.stderr)
    return rows


def mistakes_check_time(qxc, runs, work):
    """The front end on a program full of mistakes: 10,000 DIMs, then
    10,000 undeclared names and 10,000 unknown statements, each a candidate
    for a "did you mean". Only the first 50 are reported."""
    path = os.path.join(work, "mistakes.bas")
    with open(path, "w") as f:
        for k in range(10000):
            f.write(f"DIM v{k} AS INTEGER\n")
        for k in range(10000):
            f.write(f"PRINT w{k}\nq{k}x 1\n")
    samples = []
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run([qxc, "--check", path], cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        samples.append((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime))
    seconds = statistics.median(samples)
    print(f"check 20,000 mistakes: {seconds:.3f}s", file=sys.stderr)
    return seconds


def examples_compile_time(qxc, work):
    sources = []
    examples = os.path.join(ROOT, "examples")
    for name in sorted(os.listdir(examples)):
        path = os.path.join(examples, name, f"{name}.bas")
        if os.path.isfile(path) and not os.path.exists(os.path.join(examples, name, f"{name}.cpp")):
            sources.append((name, path))
    seconds = sum(cpu_seconds([qxc, "-o", os.path.join(work, f"example-{name}"), path], work)
                  for name, path in sources)
    return len(sources), seconds


# Goals: at least this many times faster than the fastest interpreter,
# except printfile, where that would be faster than C itself: there within
# this factor of gcc -O2. Every benchmark no slower than gcc -O0; the tight
# loops within a factor of gcc -O2.
INTERPRETER_FACTOR = 20
PRINTFILE_C_FACTOR = 1.5
TIGHT_LOOPS = ("nested", "sieve")
TIGHT_LOOPS_C_FACTOR = 1.3
COMPILE_FACTOR = 15
FRONT_END_RATE = 1_000_000


def verdict(ok):
    return "met" if ok else "NOT met"


def goals(rows, compile_rows, timeout):
    """Each goal with the figure that decides it."""
    lines = ["", "## Goals", ""]
    for name, _, labels, medians, stopped, _ in rows:
        if "qxc" not in medians:
            lines.append(f"- {name}: no qxc figure")
            continue
        qxc = medians["qxc"]
        gcc0, gcc2 = medians.get("gcc -O0"), medians.get("gcc -O2")
        if name == "printfile":
            if gcc2:
                lines.append(f"- {name}: {qxc / gcc2:.2f} times gcc -O2's time "
                             f"(goal: within {PRINTFILE_C_FACTOR}): {verdict(qxc <= PRINTFILE_C_FACTOR * gcc2)}")
        else:
            best = fastest_interpreter(labels, medians, stopped, timeout)
            if best:
                seconds, label, lower = best
                r = seconds / qxc
                lines.append(f"- {name}: {'more than ' if lower else ''}{r:.1f} times faster than the fastest "
                             f"interpreter, {label} (goal {INTERPRETER_FACTOR}): {verdict(r >= INTERPRETER_FACTOR)}")
        if gcc0:
            lines.append(f"- {name}: qxc {qxc:.4f} s against gcc -O0 {gcc0:.4f} s (goal: no slower): "
                         f"{verdict(qxc <= gcc0)}")
        if name in TIGHT_LOOPS and gcc2:
            lines.append(f"- {name}: {qxc / gcc2:.2f} times gcc -O2's time (goal: within {TIGHT_LOOPS_C_FACTOR}): "
                         f"{verdict(qxc <= TIGHT_LOOPS_C_FACTOR * gcc2)}")
    if compile_rows:
        lines_count, m = compile_rows[-1]
        r = m["gcc"] / m["qxc"]
        lines.append(f"- compile and link of {lines_count} lines: {r:.1f} times faster than gcc -O0 "
                     f"(goal {COMPILE_FACTOR}): {verdict(r >= COMPILE_FACTOR)}")
        rate = lines_count / m["front"]
        lines.append(f"- front end: {rate:,.0f} lines/s on {lines_count} lines (goal {FRONT_END_RATE:,}): "
                     f"{verdict(rate >= FRONT_END_RATE)}")
    return lines


NOTES_HEADING = "## Notes"


def kept_notes(path):
    """The hand-written notes that end the previous RESULTS.md: the causes
    of goals not met, read from the assembly and profiles."""
    try:
        with open(path) as f:
            text = f.read()
    except OSError:
        return []
    at = text.find("\n" + NOTES_HEADING)
    return ["", text[at + 1:].rstrip("\n")] if at >= 0 else []


def write_results(path, rows, compile_rows, examples, runs, timeout, mistakes=None):
    peers = []
    for _, _, labels, _, _, _ in rows:
        for label in labels:
            if label not in peers:
                peers.append(label)
    compilers = [p for p in ("gcc -O0", "gcc -O2") if p in peers]
    notes = kept_notes(path)
    out = ["# Benchmark results", "",
           f"Produced by `benchmarks/run.sh` on {time.strftime('%Y-%m-%d')}: {machine_description()}.",
           f"Load average when it began: {LOAD_AT_START}. "
           f"Median CPU seconds (user + system, children included) of {runs} interleaved runs each (a run longer "
           f"than {timeout:.0f} s is stopped and shown as a lower bound; \"fails\" is a peer that stops with an "
           "error or prints another answer than qxc's). A ratio is how many times faster the qxc program is than "
           "the peer's (above 1: qxc is faster); \"fastest interpreter\" is the fastest of yabasic, bwbasic and "
           "brandy on that row.", "",
           "## Generated code", "",
           "| benchmark | " + " | ".join(peers) + " | × fastest interpreter | fastest interpreter | "
           + " | ".join(f"× {p}" for p in compilers) + " |",
           "|---|" + "---:|" * (len(peers) + 1) + "---|" + "---:|" * len(compilers)]
    for name, what, labels, medians, stopped, _ in rows:
        cells = [format_time(p, medians, stopped, timeout) if p in labels else "—" for p in peers]
        best = fastest_interpreter(labels, medians, stopped, timeout)
        if best:
            cells += [ratio(best[0], medians, best[2]), best[1]]
        else:
            cells += ["—", "—"]
        cells += [ratio(medians.get(p), medians) for p in compilers]
        out.append(f"| {name}: {what} | " + " | ".join(cells) + " |")
    if compile_rows:
        out += ["", "## Compile speed", "",
                "| program | qxc compile+link (s) | gcc -O0 compile+link (s) | × gcc -O0 | front end (s) | front-end lines/s |",
                "|---|---:|---:|---:|---:|---:|"]
        for lines, m in compile_rows:
            out.append(f"| {lines} lines | {m['qxc']:.3f} | {m['gcc']:.3f} | {m['gcc'] / m['qxc']:.1f} | "
                       f"{m['front']:.3f} | {lines / m['front']:,.0f} |")
    out += goals(rows, compile_rows, timeout)
    if mistakes is not None:
        out += ["", "A program of 10,000 DIMs followed by 10,000 undeclared names and 10,000 unknown statements, "
                f"checked by `qxc --check` (the first 50 reported): {mistakes:.3f} s."]
    if examples:
        count, seconds = examples
        out += ["", f"All {count} example programs compiled and linked by qxc one after the other: {seconds:.2f} s."]
    out += notes
    out.append("")
    with open(path, "w") as f:
        f.write("\n".join(out))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("--only", default="")
    parser.add_argument("--output", default=os.path.join(HERE, "RESULTS.md"))
    args = parser.parse_args()
    qxc = os.path.join(os.path.abspath(args.build_dir), "compiler", "qxc")
    if not os.access(qxc, os.X_OK):
        sys.exit(f"no qxc in {args.build_dir}/compiler: build first")
    only = set(filter(None, args.only.split(",")))
    with tempfile.TemporaryDirectory(prefix="qxc-bench-") as work:
        rows = run_benchmarks(qxc, args.runs, args.timeout, only, work)
        compile_rows = compile_speed(qxc, args.runs, work) if not only else []
        examples = examples_compile_time(qxc, work) if not only else None
        mistakes = mistakes_check_time(qxc, args.runs, work) if not only else None
    write_results(args.output, rows, compile_rows, examples, args.runs, args.timeout, mistakes)
    print(f"wrote {args.output}", file=sys.stderr)


if __name__ == "__main__":
    main()
