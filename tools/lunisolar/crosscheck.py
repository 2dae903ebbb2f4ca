#!/usr/bin/env python3
"""Checks calendar/HenkanTable.cpp against an independent ephemeris.

Every row's Gregorian date must be the JST day of a new moon as PyEphem
(Debian package python3-ephem) computes it, and every new moon from
December 1999 to January 2100 must start a row.  Also lists the new moons
and principal solar terms that fall within ten minutes of JST midnight,
where ephemerides and ΔT models may disagree about the day.

Usage:  apt-get install python3-ephem && python3 tools/lunisolar/crosscheck.py
"""
import datetime
import math
import pathlib
import re
import sys

import ephem

JST = datetime.timedelta(hours=9)
TABLE = pathlib.Path(__file__).resolve().parents[2] / "calendar" / "HenkanTable.cpp"


def jst(date):
    return ephem.Date(date).datetime() + JST


def minutes_from_midnight(t):
    m = t.hour * 60 + t.minute + t.second / 60
    return min(m, 1440 - m)


def new_moons(start, end):
    d = ephem.Date(start)
    while d < ephem.Date(end):
        nm = ephem.next_new_moon(d)
        yield jst(nm)
        d = ephem.Date(nm + 1)


def apparent_solar_longitude(d):
    sun = ephem.Sun()
    sun.compute(ephem.Date(d), epoch=ephem.Date(d))
    return math.degrees(ephem.Ecliptic(sun, epoch=ephem.Date(d)).lon)


def principal_terms(start, end):
    d = ephem.Date(start)
    target = math.ceil(apparent_solar_longitude(d) / 30) * 30 % 360
    while d < ephem.Date(end):
        behind = lambda x: (apparent_solar_longitude(x) - target + 540) % 360 - 180 < 0
        x = d
        while behind(x):
            x += 1
        lo, hi = x - 1, x
        for _ in range(50):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if behind(mid) else (lo, mid)
        yield jst(hi)
        d = ephem.Date(hi + 1)
        target = (target + 30) % 360


def main():
    rows = re.findall(r'"\d{4}/\d\d/01,(\d{4})/(\d\d)/(\d\d)"', TABLE.read_text())
    table = [datetime.date(int(y), int(m), int(d)) for y, m, d in rows]
    moons = [t for t in new_moons("1999/11/01", "2100/02/01")
             if datetime.date(1999, 12, 1) <= t.date() <= datetime.date(2100, 1, 31)]
    moon_days = {t.date() for t in moons}
    missing = [d for d in table if d not in moon_days]
    extra = [t.date() for t in moons if t.date() not in set(table)]
    print(f"{len(table)} rows; {len(moons)} new moons from Dec 1999 to Jan 2100")
    print("rows that are no new moon:", missing or "none")
    print("new moons without a row:", extra or "none")
    print("new moons within 10 min of JST midnight:")
    for t in moons:
        if minutes_from_midnight(t) < 10:
            print("  ", t.strftime("%Y-%m-%d %H:%M:%S"))
    print("principal terms within 10 min of JST midnight:")
    for t in principal_terms("1999/11/01", "2100/02/01"):
        if minutes_from_midnight(t) < 10:
            print("  ", t.strftime("%Y-%m-%d %H:%M:%S"))
    return 1 if missing or extra else 0


if __name__ == "__main__":
    sys.exit(main())
