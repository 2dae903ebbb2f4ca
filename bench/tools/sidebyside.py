#!/usr/bin/env python3
"""Runs shell commands side by side: round after round, each command once per
round, so that a busy machine slows them alike; each round in an order of
its own (shuffled, the same for every run of the script), so that no
command always runs after the same one (a command run just after a large
one is slowed by its end).  Prints, per command,
the median, minimum and maximum wall time, the median CPU time (user +
system, the command's processes together) and the peak resident memory of
its largest process (what /usr/bin/time -v reports as its maximum resident
set size), then each command's median as a share of the first's.

usage: sidebyside.py [--rounds N] [--warmup N] NAME=COMMAND ...
Every command runs through /bin/sh -c, the same for all.  A command that
fails stops the run with its status.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import time


def run_once(command):
    start = time.perf_counter()
    process = subprocess.Popen(['/bin/sh', '-c', command], stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    # Only a failing command's messages are shown; its pipe is read after
    # the end, so a command must not write more than a pipe holds.
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    errors = process.stderr.read().decode(errors='replace')
    process.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f'sidebyside: "{command}" failed with status {code}\n{errors}')
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--rounds', type=int, default=20)
    parser.add_argument('--warmup', type=int, default=2)
    parser.add_argument('commands', nargs='+', metavar='NAME=COMMAND')
    args = parser.parse_args()
    named = [c.split('=', 1) for c in args.commands]
    if any(len(c) != 2 for c in named):
        sys.exit('sidebyside: each command is NAME=COMMAND')

    for _ in range(args.warmup):
        for _, command in named:
            run_once(command)
    results = {name: [] for name, _ in named}
    for round_ in range(args.rounds):
        order = list(named)
        random.Random(round_).shuffle(order)
        for name, command in order:
            results[name].append(run_once(command))

    width = max(len(name) for name, _ in named)
    print(f'{"":{width}}  {"median":>9} {"min":>9} {"max":>9} {"cpu":>9} {"peak RSS":>10}'
          f'   ({args.rounds} rounds, side by side)')
    medians = {}
    for name, _ in named:
        walls = [r[0] * 1000 for r in results[name]]
        cpus = [r[1] * 1000 for r in results[name]]
        rss = max(r[2] for r in results[name])
        medians[name] = statistics.median(walls)
        print(f'{name:{width}}  {medians[name]:7.1f}ms {min(walls):7.1f}ms {max(walls):7.1f}ms '
              f'{statistics.median(cpus):7.1f}ms {rss / 1024:8.1f}MB')
    first = named[0][0]
    for name, _ in named[1:]:
        print(f'{name} / {first}: {medians[name] / medians[first]:.2f}')


if __name__ == '__main__':
    main()
