"""Reads a calendar's CSV and iCalendar files with independent readers and checks that they hold
the same rounds: Python's csv module and the icalendar package (Debian python3-icalendar).

    readcalendar.py FILE.csv FILE.ics ROUNDS
"""
import csv
import datetime
import io
import sys

import icalendar


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def read_csv(path):
    raw = open(path, "rb").read()
    if not raw.startswith(b"\xef\xbb\xbf"):
        fail(f"{path}: no UTF-8 byte-order mark")
    if b"\n" in raw.replace(b"\r\n", b""):
        fail(f"{path}: a line does not end in CR LF")
    text = raw[3:].decode("utf-8")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    header, records = rows[0], rows[1:]
    for record in records:
        if len(record) != len(header):
            fail(f"{path}: {record} has {len(record)} fields, the header {len(header)}")
    return [dict(zip(header, record)) for record in records]


def read_ics(path):
    raw = open(path, "rb").read()
    for line in raw.split(b"\r\n"):
        if len(line) > 75:
            fail(f"{path}: a line of {len(line)} octets: {line!r}")
        if b"\n" in line or b"\r" in line:
            fail(f"{path}: a line does not end in CR LF: {line!r}")
    calendar = icalendar.Calendar.from_ical(raw.decode("utf-8"))
    if str(calendar["VERSION"]) != "2.0" or "PRODID" not in calendar:
        fail(f"{path}: VERSION or PRODID missing")
    events = list(calendar.walk("VEVENT"))
    for event in events:
        for key in ("UID", "DTSTAMP", "DTSTART", "DURATION", "SUMMARY", "LOCATION", "DESCRIPTION"):
            if key not in event:
                fail(f"{path}: an event without {key}")
    uids = [str(event["UID"]) for event in events]
    if len(set(uids)) != len(uids):
        fail(f"{path}: UIDs repeat: {uids}")
    return events


def main():
    csv_path, ics_path, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    records = read_csv(csv_path)
    events = read_ics(ics_path)
    if len(records) != rounds or len(events) != rounds:
        fail(f"{rounds} rounds expected: {len(records)} in the CSV, {len(events)} events")
    for record, event in zip(records, events):
        start = event.decoded("DTSTART")
        if start.tzinfo is None or start.utcoffset() != datetime.timedelta(0):
            fail(f"DTSTART {start} is not in UTC")
        utc = start.strftime("%Y-%m-%dT%H:%M:%SZ")
        if utc != record["UTC"]:
            fail(f"round {record['Round']}: the CSV starts at {record['UTC']}, the event at {utc}")
        summary = str(event["SUMMARY"])
        if not summary.endswith(f"Round {record['Round']}: {record['Event']}"):
            fail(f"round {record['Round']}: the summary {summary!r} names not {record['Event']!r}")
        if f"Scene: {record['Scene']}" not in str(event["DESCRIPTION"]):
            fail(f"round {record['Round']}: the description does not name {record['Scene']!r}")
    print(f"{rounds} rounds read alike from {csv_path} and {ics_path}")


main()
