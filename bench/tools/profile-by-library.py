#!/usr/bin/env python3
"""Reads `perf script -F ip,sym,dso` output (samples with call chains) and
shows where one kind of process spends its time: each sample is put down to
the library it was spent in, or, for time in the C or C++ runtime or the
kernel, to the nearest library up its call chain that called them; "kernel"
is the part the kernel spent on that library's behalf (page faults of the
loader, system calls).  Groups: the dynamic loader, fontconfig
(with expat, which reads its configuration), FreeType and HarfBuzz, Qt, the
print system (CUPS and what it loads), the program itself, zlib.

usage: perf script -i DATA --comm NAME -F ip,sym,dso | profile-by-library.py [RUNS]
"""
import collections
import re
import sys

GROUPS = [
    ('dynamic loader', re.compile(r'ld-linux')),
    ('fontconfig + expat', re.compile(r'libfontconfig|libexpat')),
    ('freetype + harfbuzz', re.compile(r'libfreetype|libharfbuzz|libgraphite')),
    ('print system (cups, gnutls, krb5, avahi)',
     re.compile(r'libcups|libgnutls|libkrb|libk5|libavahi|libgssapi|libtasn|libnettle|libhogweed|libp11|libidn|libunistring|libgmp|libQt6PrintSupport|cupsprintersupport')),
    ('Qt Widgets', re.compile(r'libQt6Widgets')),
    ('Qt Gui', re.compile(r'libQt6Gui|libqoffscreen|libqxcb')),
    ('Qt Core', re.compile(r'libQt6Core')),
    ('zlib', re.compile(r'libz\.so')),
]
RUNTIME = re.compile(r'libc\.so|libstdc\+\+|libgcc_s|libm\.so|\[unknown\]|\[vdso\]')
FRAME = re.compile(r'^\s*[0-9a-f]+\s+(.*?)\s+\((.*)\)\s*$')


def group_of(frames):
    kernel = bool(frames) and frames[0][1] == '[kernel.kallsyms]'
    user = [dso for _, dso in frames if dso != '[kernel.kallsyms]']
    owner = next((dso for dso in user if not RUNTIME.search(dso)), user[0] if user else 'kernel')
    for name, pattern in GROUPS:
        if pattern.search(owner):
            return name, kernel
    if RUNTIME.search(owner):
        return 'C/C++ runtime (malloc, string, system calls)', kernel
    if owner == 'kernel':
        return 'kernel (exec, exit)', True
    return 'the program and other libraries', kernel


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    counts = collections.Counter()
    total = 0
    frames = []
    for line in list(sys.stdin) + ['']:
        if line.strip():
            match = FRAME.match(line)
            if match:
                frames.append((match.group(1), match.group(2)))
            continue
        if frames:
            total += 1
            name, kernel = group_of(frames)
            counts[name, kernel] += 1
        frames = []
    if not total:
        sys.exit('no samples')
    by_group = collections.Counter()
    for (name, _), n in counts.items():
        by_group[name] += n
    print(f'{total / runs:.0f} samples a run')
    for name, n in by_group.most_common():
        kernel = counts[name, True]
        print(f'{100 * n / total:5.1f}%  {name}  (of which kernel {100 * kernel / total:.1f}%)')


if __name__ == '__main__':
    main()
