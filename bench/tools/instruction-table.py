#!/usr/bin/env python3
"""Compares the instruction counts of two runs of count-instructions.sh.

Usage: bench/tools/instruction-table.py BEFORE_DIR AFTER_DIR

Per benchmark case: the median count of one call of the repeated function,
the first call of each case left out (its fonts and glyphs not yet cached).
Where callgrind saw only the entries of the function (it leaves by a jump),
a call's count runs from its entry to the next call's entry, and a case's
last call, which holds the step to the next case, is left out too.
Per whole process: all its instructions. Prints a Markdown table; a case
more than 2 % above its count before is marked."""
import glob
import os
import re
import statistics
import sys

FAMILIES = ["preview", "sheet", "jobdocs", "makecal", "rokuyo"]


def dumps(prefix):
    """(trigger, count) of every dump of a run, in order, the final one last."""
    files = sorted(glob.glob(prefix + ".cg.*"), key=lambda f: int(f.rsplit(".", 1)[1]))
    result = []
    for name in files + [prefix + ".cg"]:
        trigger, total = "", None
        with open(name, errors="replace") as lines:
            for line in lines:
                if line.startswith("desc: Trigger:"):
                    trigger = line[len("desc: Trigger:"):].strip()
                elif line.startswith("summary:"):
                    total = int(line.split()[1])
                    break
        result.append((trigger, total))
    return result


def case_names(log):
    """The benchmark cases in the order they ran, from the benchmark's own output."""
    names = []
    for line in open(log, errors="replace"):
        m = re.match(r"(BM_\S+?)(?:/repeats:\d+)?(?:_(?:mean|median|stddev|cv))?\s", line)
        if m and m.group(1) not in names:
            names.append(m.group(1))
    return names


def family(directory, name):
    prefix = os.path.join(directory, name)
    if not os.path.exists(prefix + ".cg"):
        return {}
    runs = dumps(prefix)
    names = case_names(prefix + ".log")
    exits = [count for trigger, count in runs if trigger.startswith("--dump-after")]
    calls = exits if exits else [count for _, count in runs[1:]]
    if not names or len(calls) % len(names):
        sys.exit(f"{prefix}: {len(calls)} calls for {len(names)} cases")
    per = len(calls) // len(names)
    chosen = (lambda c: c[1:]) if exits else (lambda c: c[1:-1])
    return {case: statistics.median(chosen(calls[i * per:(i + 1) * per])) for i, case in enumerate(names)}


def counts(directory):
    table = {}
    for name in FAMILIES:
        table.update(family(directory, name))
    for log in sorted(glob.glob(os.path.join(directory, "process-*.log"))):
        for line in open(log):
            m = re.search(r"Collected : (\d+)", line)
            if m:
                table[os.path.basename(log)[:-4]] = int(m.group(1))
    return table


def main():
    before, after = counts(sys.argv[1]), counts(sys.argv[2])
    print("| case | before | after | after / before |")
    print("|---|---:|---:|---:|")
    for case, b in before.items():
        if case in after:
            a = after[case]
            mark = " slower" if a > b * 1.02 else ""
            print(f"| {case} | {b:,.0f} | {a:,.0f} | {a / b:.3f}{mark} |")


if __name__ == "__main__":
    main()
