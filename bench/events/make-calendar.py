#!/usr/bin/env python3
"""Writes the calendar file bench_events reads (bench_events.cpp makes the
same text): EVENTS events (default 10,000) in the mix a real calendar has,
single meetings through 2026 (some at UTC times), weekly series without end
begun in 2020 and yearly birthdays begun decades back.

usage: make-calendar.py FILE.ics [EVENTS]
"""
import sys


def calendar(events):
    out = ['BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//shiorigo//bench//EN']
    for i in range(events):
        month = 1 + i % 12
        day = 1 + (i // 12) % 28
        hour = 8 + i % 10
        out += ['BEGIN:VEVENT', f'UID:bench-{i}@shiorigo']
        kind = i % 10
        if kind == 0:    # a birthday, every year since
            out += [f'DTSTART;VALUE=DATE:{1950 + i % 60}{month:02}{day:02}', 'RRULE:FREQ=YEARLY']
        elif kind == 1:  # a weekly meeting, without end
            out += [f'DTSTART;TZID=Asia/Tokyo:2020{month:02}{day:02}T{hour:02}0000', 'RRULE:FREQ=WEEKLY']
        elif kind == 2:  # a call at a UTC time
            out += [f'DTSTART:2026{month:02}{day:02}T{hour + 5:02}3000Z']
        else:
            out += [f'DTSTART:2026{month:02}{day:02}T{hour:02}0000']
        out += [f'SUMMARY:予定 {i}\\, 会議室 {i % 7}', 'END:VEVENT']
    out.append('END:VCALENDAR')
    return ''.join(line + '\r\n' for line in out)


if __name__ == '__main__':
    with open(sys.argv[1], 'w', encoding='utf-8', newline='') as f:
        f.write(calendar(int(sys.argv[2]) if len(sys.argv) > 2 else 10000))
