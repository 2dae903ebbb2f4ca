#!/usr/bin/env python3
"""Writes holidays-2000-2050.csv: the national holidays of Japan from 2000 to
2050 as the Cabinet Office lists them, one "YYYY-MM-DD,name" line a day.

This is a second, independent statement of the holiday law, written from the
law's text and the published lists: each holiday as a plain statement about
one year, the equinox days from the astronomical approximation formula, and
the days of 2019 to 2021 that only an act for that year made.  It shares no
code or table with the program, so a fault in the program's rule table shows
as a difference from this list.  Years from 2027 on follow today's law (the
Cabinet Office announces each equinox in the February before).

Names: a substitute holiday is 振替休日, a day between two holidays 国民の休日
(the Cabinet Office's own CSV calls both of them 休日).

    python3 official_holidays.py > holidays-2000-2050.csv
"""
import datetime
import math
import sys


def nth_monday(year, month, n):
    first = datetime.date(year, month, 1)
    first_monday = 1 + (7 - first.weekday()) % 7          # weekday(): Monday is 0
    return datetime.date(year, month, first_monday + 7 * (n - 1))


def equinox_day(year, k):
    # The approximation the National Astronomical Observatory's figures follow
    # for 1980 to 2099.
    return math.floor(k + 0.242194 * (year - 1980) - math.floor((year - 1980) / 4))


def national_holidays(year):
    """The days the holiday act (and the acts for 2019 to 2021) name in a year."""
    d = datetime.date
    h = {}
    h[d(year, 1, 1)] = "元日"
    h[nth_monday(year, 1, 2)] = "成人の日"                # Monday rule since 2000
    h[d(year, 2, 11)] = "建国記念の日"
    if year >= 2020:
        h[d(year, 2, 23)] = "天皇誕生日"
    h[d(year, 3, equinox_day(year, 20.8431))] = "春分の日"
    h[d(year, 4, 29)] = "昭和の日" if year >= 2007 else "みどりの日"
    h[d(year, 5, 3)] = "憲法記念日"
    if year >= 2007:
        h[d(year, 5, 4)] = "みどりの日"
    h[d(year, 5, 5)] = "こどもの日"

    # 海の日: 20 July until 2002, third Monday of July from 2003; the Olympic
    # years moved it (and スポーツの日, 山の日) by special act.
    if year == 2020:
        h[d(2020, 7, 23)] = "海の日"
        h[d(2020, 7, 24)] = "スポーツの日"
        h[d(2020, 8, 10)] = "山の日"
    elif year == 2021:
        h[d(2021, 7, 22)] = "海の日"
        h[d(2021, 7, 23)] = "スポーツの日"
        h[d(2021, 8, 8)] = "山の日"
    else:
        h[d(year, 7, 20) if year <= 2002 else nth_monday(year, 7, 3)] = "海の日"
        if year >= 2016:
            h[d(year, 8, 11)] = "山の日"
        if year >= 2020:
            h[nth_monday(year, 10, 2)] = "スポーツの日"
        else:
            h[nth_monday(year, 10, 2)] = "体育の日"    # Monday rule since 2000

    h[d(year, 9, 15) if year <= 2002 else nth_monday(year, 9, 3)] = "敬老の日"
    h[d(year, 9, equinox_day(year, 23.2488))] = "秋分の日"
    h[d(year, 11, 3)] = "文化の日"
    h[d(year, 11, 23)] = "勤労感謝の日"
    if year <= 2018:
        h[d(year, 12, 23)] = "天皇誕生日"
    if year == 2019:
        h[d(2019, 5, 1)] = "天皇の即位の日"
        h[d(2019, 10, 22)] = "即位礼正殿の儀の行われる日"
    return h


def with_days_off(year, holidays):
    """Adds the substitute holidays and the days between two holidays."""
    days = dict(holidays)
    one = datetime.timedelta(days=1)
    for day in sorted(holidays):
        if day.weekday() != 6:
            continue
        if year <= 2006:
            # Until 2006: the Monday after a Sunday holiday, unless it is a
            # holiday itself.
            if day + one not in holidays:
                days[day + one] = "振替休日"
        else:
            # From 2007: the first following day that is no holiday.
            after = day + one
            while after in holidays:
                after += one
            days[after] = "振替休日"
    for day in sorted(holidays):
        between = day + one
        if between in days or (between + one) not in holidays:
            continue
        # Until 2006 a Sunday between two holidays stayed a plain Sunday.
        if year <= 2006 and between.weekday() == 6:
            continue
        days[between] = "国民の休日"
    return {day: name for day, name in days.items() if day.year == year}


# Lists typed from the published lists, to check the statements above.
BY_HAND = {
    2001: "0101 元日,0108 成人の日,0211 建国記念の日,0212 振替休日,0320 春分の日,"
          "0429 みどりの日,0430 振替休日,0503 憲法記念日,0504 国民の休日,0505 こどもの日,"
          "0720 海の日,0915 敬老の日,0923 秋分の日,0924 振替休日,1008 体育の日,"
          "1103 文化の日,1123 勤労感謝の日,1223 天皇誕生日,1224 振替休日",
    2019: "0101 元日,0114 成人の日,0211 建国記念の日,0321 春分の日,0429 昭和の日,"
          "0430 国民の休日,0501 天皇の即位の日,0502 国民の休日,0503 憲法記念日,"
          "0504 みどりの日,0505 こどもの日,0506 振替休日,0715 海の日,0811 山の日,"
          "0812 振替休日,0916 敬老の日,0923 秋分の日,1014 体育の日,"
          "1022 即位礼正殿の儀の行われる日,1103 文化の日,1104 振替休日,1123 勤労感謝の日",
    2020: "0101 元日,0113 成人の日,0211 建国記念の日,0223 天皇誕生日,0224 振替休日,"
          "0320 春分の日,0429 昭和の日,0503 憲法記念日,0504 みどりの日,0505 こどもの日,"
          "0506 振替休日,0723 海の日,0724 スポーツの日,0810 山の日,0921 敬老の日,"
          "0922 秋分の日,1103 文化の日,1123 勤労感謝の日",
    2021: "0101 元日,0111 成人の日,0211 建国記念の日,0223 天皇誕生日,0320 春分の日,"
          "0429 昭和の日,0503 憲法記念日,0504 みどりの日,0505 こどもの日,0722 海の日,"
          "0723 スポーツの日,0808 山の日,0809 振替休日,0920 敬老の日,0923 秋分の日,"
          "1103 文化の日,1123 勤労感謝の日",
    2026: "0101 元日,0112 成人の日,0211 建国記念の日,0223 天皇誕生日,0320 春分の日,"
          "0429 昭和の日,0503 憲法記念日,0504 みどりの日,0505 こどもの日,0506 振替休日,"
          "0720 海の日,0811 山の日,0921 敬老の日,0922 国民の休日,0923 秋分の日,"
          "1012 スポーツの日,1103 文化の日,1123 勤労感謝の日",
    2027: "0101 元日,0111 成人の日,0211 建国記念の日,0223 天皇誕生日,0321 春分の日,"
          "0322 振替休日,0429 昭和の日,0503 憲法記念日,0504 みどりの日,0505 こどもの日,"
          "0719 海の日,0811 山の日,0920 敬老の日,0923 秋分の日,1011 スポーツの日,"
          "1103 文化の日,1123 勤労感謝の日",
}


def main():
    lines = []
    for year in range(2000, 2051):
        days = with_days_off(year, national_holidays(year))
        if year in BY_HAND:
            typed = ["%d-%s-%s,%s" % (year, md[:2], md[2:4], name)
                     for md, name in (item.split(" ") for item in BY_HAND[year].split(","))]
            listed = ["%s,%s" % (day.isoformat(), days[day]) for day in sorted(days)]
            if typed != listed:
                sys.exit("%d differs from the published list:\n%s\n%s" % (year, typed, listed))
        lines += ["%s,%s" % (day.isoformat(), days[day]) for day in sorted(days)]
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
