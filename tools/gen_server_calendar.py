#!/usr/bin/env python3
"""Writes the live-operations calendar of the local server's default scenario
(content/Server/Scenarios/default.json, its "calendar" list; the rest of the file is kept).

The year runs in periods of about ten days, the same three each month: the box event halloween2026
with its boss challenge (days 1-10), the rank event stpatrick2027 (11-20) and the battle pass
spring2027 with the server's sale popup (21 to the month's end). Beside each, the crossbow
mini-event 5 runs two of its weeks, 1 and 2 then 3 and 4 in turn, and the server's offers of the
period: with the box event the special offer of form 1, with the rank event the special offer of
form 2, with the battle pass the static selling window, each for a week from the start-up reply. February's last period ends on
the 29th so that a leap year's last day has its event too.

Run from the repository root: python3 tools/gen_server_calendar.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PATH = os.path.join(ROOT, "content", "Server", "Scenarios", "default.json")

MONTH_DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

WEEK_MS = 7 * 24 * 3600 * 1000

# The server's offers, on every platform and in every country: the special offer of form 1 (code
# WINTER2026, code number 3), of form 2 (FROST2026, 4) and the static selling window.
SPECIAL_OFFER = {"key": 9, "message": [{"key": 0, "string": "WINTER2026"}, {"key": 1, "int": 3},
                                       {"key": 2, "string": "ALL"}, {"key": 3, "string": "ALL"},
                                       {"key": 4, "long": WEEK_MS}, {"key": 5, "int": 0}, {"key": 6, "int": 0}]}
SPECIAL_OFFER_FORM2 = {"key": 21, "message": [{"key": 11, "string": "FROST2026"}, {"key": 12, "int": 4},
                                              {"key": 13, "string": "ALL"}, {"key": 14, "string": "ALL"},
                                              {"key": 15, "long": WEEK_MS}, {"key": 16, "int": 0}]}
STATIC_SELLING = {"key": 53, "message": [{"key": 2, "string": "ALL"}, {"key": 3, "string": "ALL"},
                                         {"key": 4, "long": WEEK_MS}]}

# (name, first day, last day or None for the month's end, event code, bundle name or None, popup,
# the period's offer)
EVENTS = [
    ("box event halloween2026 with the boss challenge", 1, 10, 1017, None, False, SPECIAL_OFFER),
    ("rank event stpatrick2027", 11, 20, 1019, "stpatrick2027", False, SPECIAL_OFFER_FORM2),
    ("battle pass spring2027", 21, None, 1018, "spring2027", True, STATIC_SELLING),
]

# The sale popup the battle pass brings: on every platform and in every country, shown for ten
# days, its button going to the shop's event page.
POPUP = {"key": 11, "message": [{"key": 2, "string": "ALL"}, {"key": 3, "string": "ALL"},
                                {"key": 4, "long": 864000000}, {"key": 8, "string": "GOTOSHOP"},
                                {"key": 9, "string": "event"}]}


def crossbow_week(week):
    return "$periodStartDay;$periodEndDay;%d;%d;ALL;ALL;ALL;NO;NONE;_default" % (week, week)


def period(month, index, event):
    name, first, last, code, bundle, popup, offer = event
    weeks = (1, 2) if index % 2 == 0 else (3, 4)
    reply = [
        {"key": 0, "int": 1},
        {"key": 4, "string": "$serverTime"},
        {"key": code, "message": [{"key": 5, "string": "$periodStart"}, {"key": 6, "string": "$periodEnd"},
                                  {"key": 37, "string": "ALL"}, {"key": 38, "string": "ALL"}]},
        {"key": 1515, "message": [{"key": 0, "int": 2},
                                  {"key": 1, "string": crossbow_week(weeks[0])},
                                  {"key": 2, "string": crossbow_week(weeks[1])}]},
    ]
    if popup:
        reply.append(POPUP)
    reply.append(offer)
    entry = {
        "name": "%s, crossbow weeks %d and %d" % (name, weeks[0], weeks[1]),
        "from": "%02d/%02d" % (first, month),
        "to": "%02d/%02d" % (last or MONTH_DAYS[month - 1], month),
    }
    if bundle:
        # The event's definition, and its own event bundle with the index that names it
        # (tools/pack_bundles.py).
        entry["bundleFiles"] = {"/StaticCDN/1.0.0/gameConst_v2.kxobj": "/StaticCDN/%s/gameConst_v2.kxobj" % bundle,
                                "/StaticCDN/EventData_v07/BM.data": "/StaticCDN/%s/BM.data" % bundle,
                                "/StaticCDN/EventData_v07/EventBundles.kxobj": "/StaticCDN/%s/EventBundles.kxobj"
                                % bundle}
    entry["routes"] = {"101": {"reply": reply}}
    return entry


def calendar():
    periods = []
    for month in range(1, 13):
        for event in EVENTS:
            periods.append(period(month, len(periods), event))
    return periods


def main():
    with open(PATH, encoding="utf-8") as source:
        scenario = json.load(source)
    scenario["calendar"] = "@CALENDAR@"
    text = json.dumps(scenario, indent=2, ensure_ascii=False)
    lines = ",\n".join("    " + json.dumps(entry, ensure_ascii=False) for entry in calendar())
    text = text.replace('"@CALENDAR@"', "[\n" + lines + "\n  ]")
    with open(PATH, "w", encoding="utf-8") as out:
        out.write(text + "\n")


if __name__ == "__main__":
    main()
