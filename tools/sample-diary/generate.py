#!/usr/bin/env python3
"""Writes a realistic diary into a vdir folder, for screenshots and trying the pages by hand:
three calendars with colours; tasks (open and done) and marker colours kept as tags at the
head of the notes; all-day, multi-day and overlapping events; long titles; a weekly series;
one day with 30 events; an invitation with attendees (the user is me@example.org), notes full
of links, and a task with fixed identifiers ("sample-invitation", "sample-notes", "sample-task")
for the event dialog; and, for the month and year pages, a few events on most days of the
three weeks before and the four weeks after that week. With --contacts FOLDER it also writes
a small address book there, one .vcf file per contact (the invitation's people among them),
for the setting "contactFolders"; some of them have birthdays in and around the sample week
(one without a year, one on 29 February) for the birthday calendar.

    tools/sample-diary/generate.py DIR WEEK-START (YYYY-MM-DD) [--contacts FOLDER]
"""
import datetime as dt
import pathlib
import random
import sys
import uuid


def stamp(t):
    return t.strftime("%Y%m%dT%H%M%S")


def write(folder, uid, lines):
    body = "\r\n".join(["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Quillora//sample diary//EN",
                        "BEGIN:VEVENT", f"UID:{uid}", "DTSTAMP:20260101T000000Z"] + lines
                       + ["END:VEVENT", "END:VCALENDAR", ""])
    (folder / f"{uid}.ics").write_text(body, encoding="utf-8")


def notes(text="", task=None, marker=None):
    head = ""
    if task is not None:
        head += "@task:completed\\n" if task == "done" else "@task:unfinished\\n"
    if marker:
        head += f"@color:{marker}\\n"
    return f"DESCRIPTION:{head}{text}" if head or text else None


def event(folder, title, start, minutes=60, all_day_days=0, task=None, marker=None, text="", rrule=None,
          uid=None, extra=()):
    uid = uid or str(uuid.uuid4())
    lines = [f"SUMMARY:{title}"]
    if all_day_days:
        lines += [f"DTSTART;VALUE=DATE:{start:%Y%m%d}",
                  f"DTEND;VALUE=DATE:{start + dt.timedelta(days=all_day_days):%Y%m%d}"]
    else:
        lines += [f"DTSTART;TZID=Europe/Berlin:{stamp(start)}",
                  f"DTEND;TZID=Europe/Berlin:{stamp(start + dt.timedelta(minutes=minutes))}"]
    if rrule:
        lines.append(f"RRULE:{rrule}")
    n = notes(text, task, marker)
    if n:
        lines.append(n)
    write(folder, uid, lines + list(extra))  # extra last: it may end with alarm components


# (given, family, organisation, e-mail addresses, postal addresses as (street, city, code, country))
CONTACTS = [
    ("Amira", "Haddad", "", ["amira@example.com"], [("Torstraße 18", "Berlin", "10119", "Germany")]),
    ("Jonas", "Weber", "", ["jonas@example.com", "jonas.weber@posteo.example"], []),
    ("Mei", "Chen", "", ["mei@example.com"], [("Kastanienallee 7\\nHinterhaus", "Berlin", "10435", "Germany")]),
    ("Sofía", "Martínez", "", ["sofia@martinez-ruiz.example"], [("Calle Mayor 2", "Madrid", "28013", "Spain")]),
    ("Maja", "Lindqvist", "Nordlicht Design AB", ["maja@nordlicht.example"], []),
    ("", "", "Bäckerei Hahn", ["info@baeckerei-hahn.example"], [("Marktplatz 3", "Ulm", "89073", "Germany")]),
    ("Grandma", "", "", [], [("Am Kirchberg 12", "Lindau", "88131", "Germany")]),
    ("Ole", "Bakke", "", ["ole.bakke@fjord.example"], []),
    ("Lea", "Brandt", "", ["lea@example.com"], []),
]


def birthdays(monday):
    """BDAY lines by contact index: two in the sample week, one in the following week, one leap day."""
    wednesday, friday, sunday_next = (monday + dt.timedelta(days=d) for d in (2, 4, 13))
    return {0: f"BDAY:1988{wednesday:%m%d}",
            1: f"BDAY:--{friday:%m%d}",
            2: f"BDAY;X-APPLE-OMIT-YEAR=1604:1604-{sunday_next:%m-%d}",
            8: "BDAY:19960229"}


def write_contacts(folder, monday):
    folder.mkdir(parents=True, exist_ok=True)
    for k, (given, family, org, emails, addresses) in enumerate(CONTACTS):
        name = " ".join(p for p in (given, family) if p) or org
        lines = ["BEGIN:VCARD", "VERSION:3.0", f"UID:sample-contact-{k}", f"N:{family};{given};;;", f"FN:{name}"]
        if org:
            lines.append(f"ORG:{org}")
        lines += [f"EMAIL;TYPE=INTERNET:{e}" for e in emails]
        lines += [f"ADR;TYPE=HOME:;;{street};{city};;{code};{country}" for street, city, code, country in addresses]
        if k in birthdays(monday):
            lines.append(birthdays(monday)[k])
        lines.append("END:VCARD")
        (folder / f"sample-contact-{k}.vcf").write_text("\r\n".join(lines) + "\r\n", encoding="utf-8")


def main():
    args = sys.argv[1:]
    contacts_folder = None
    if "--contacts" in args:
        at = args.index("--contacts")
        contacts_folder = pathlib.Path(args[at + 1])
        del args[at:at + 2]
    root = pathlib.Path(args[0])
    monday = dt.datetime.strptime(args[1], "%Y-%m-%d")
    if contacts_folder:
        write_contacts(contacts_folder, monday)
    cals = {}
    for name, title, color in [("home", "Home", "#2E7D32"), ("work", "Work", "#1565C0"),
                               ("family", "Family", "#C62828")]:
        folder = root / name
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "displayname").write_text(title)
        (folder / "color").write_text(color)
        cals[name] = folder
    home, work, family = cals["home"], cals["work"], cals["family"]

    def day(i, h=0, m=0):
        return monday + dt.timedelta(days=i, hours=h, minutes=m)

    event(work, "Stand-up", day(0, 9, 30), 15, rrule="FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=40",
          uid="sample-standup")
    event(work, "Quarterly planning with the product, design and engineering leads (room 4.12)",
          day(0, 10, 0), 120, marker="blue")
    event(work, "Design review", day(0, 11, 0), 60, marker="yellow")  # overlaps the planning
    event(home, "Buy milk, bread and coffee", day(0), all_day_days=1, task="open", uid="sample-task",
          text="Oat milk if they have it")
    event(home, "Pay the electricity bill", day(0), all_day_days=1, task="done")
    event(family, "Summer holiday in Lisbon", day(1), all_day_days=4, marker="pink")
    event(home, "Dentist", day(1, 8, 0), 45, text="Bring the insurance card")
    event(work, "1:1 with Amira", day(1, 14, 0), 30)
    event(home, "Call the plumber about the kitchen tap", day(1), all_day_days=1, task="open", marker="orange")
    event(family, "Piano lesson 🎹", day(2, 16, 30), 60, rrule="FREQ=WEEKLY;COUNT=10")
    event(home, "Late film: the director's cut", day(2, 22, 30), 150)  # runs past midnight
    event(work, "Write the release notes", day(3), all_day_days=1, task="open", marker="green")
    event(home, "Running club", day(3, 7, 0), 60, marker="green")
    event(work, "Roadmap workshop", day(0, 14, 0), 90, uid="sample-invitation",
          text="Agenda and slides: https://wiki.example.com/roadmap/2027\\nDial-in: +49 30 1234567",
          extra=["LOCATION:Room 4.12\\, Torstraße 18\\, Berlin", "URL:https://meet.example.com/roadmap",
                 "ORGANIZER;CN=Amira Haddad:mailto:amira@example.com",
                 "ATTENDEE;CN=Amira Haddad;PARTSTAT=ACCEPTED:mailto:amira@example.com",
                 "ATTENDEE;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:me@example.org",
                 "ATTENDEE;CN=Jonas Weber;PARTSTAT=TENTATIVE:mailto:jonas@example.com",
                 "ATTENDEE;CN=Mei Chen;PARTSTAT=DECLINED:mailto:mei@example.com",
                 "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:room-4-12@example.com",
                 "BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Reminder", "TRIGGER:-PT15M", "END:VALARM"])
    event(home, "Trip planning", day(0, 19, 0), 60, uid="sample-notes", marker="orange",
          text="\\n".join([
              "Train tickets: https://www.bahn.de/angebot/sparpreis (book before Friday!)",
              "Hotel Alfama, confirmation 4471-AX: https://hotel-alfama.example.pt/booking?id=4471",
              "Call the hotel if the train is late: +351 21 555 0134",
              "Museum opening hours: https://www.museudoazulejo.gov.pt/en/visit and the tram map at "
              "https://www.carris.pt/en/network/",
              "Packing list: chargers, adapters, sun cream, the blue rain jacket, two books.",
              "Ask Jonas about the restaurant he mentioned (jonas@example.com) and whether it takes "
              "reservations online: https://restaurant.example.pt",
              "Currency: euros. Emergency number: 112."]))
    # A full day: thirty events on the Friday.
    for k in range(30):
        start = day(4, 7, 0) + dt.timedelta(minutes=25 * k)
        kind = ["open", "done", None][k % 3]
        marker = [None, "blue", None, "yellow", None, "pink"][k % 6]
        event([home, work, family][k % 3], f"Errand {k + 1}: {['post office', 'pharmacy', 'library', 'bakery', 'bank'][k % 5]}",
              start, 20, task=kind, marker=marker)
    event(family, "Grandma's birthday", day(5), all_day_days=1, marker="pink", rrule="FREQ=YEARLY")
    event(home, "Farmers' market", day(5, 9, 0), 90)
    event(home, "Brunch with Jonas and Mei", day(6, 11, 0), 120, marker="orange")
    event(home, "Plan next week", day(6, 18, 0), 30, task="open")

    month_around(monday, home, work, family)


def month_around(monday, home, work, family):
    """One to five events on most days around the week (never in it), the same on every run."""
    rng = random.Random(monday.toordinal())
    titles = {home: ["Gym", "Groceries", "Laundry", "Yoga", "Water the plants", "Bike repair", "Book club"],
              work: ["Sprint review", "Client call", "Team lunch", "Budget meeting", "Interviews", "Workshop",
                     "Code review"],
              family: ["School play", "Dinner at Oma's", "Swimming with Lea", "Parents' evening", "Zoo trip"]}
    for offset in list(range(-21, 0)) + list(range(7, 35)):
        d = monday + dt.timedelta(days=offset)
        count = rng.choice([0, 1, 1, 2, 2, 3, 3, 4, 5])
        for k in range(count):
            cal = rng.choice([home, work, family])
            title = rng.choice(titles[cal])
            if rng.random() < 0.15:
                event(cal, title, d, all_day_days=1, marker=rng.choice([None, "blue", "green"]))
            else:
                start = d + dt.timedelta(hours=rng.randint(7, 20), minutes=rng.choice([0, 15, 30, 45]))
                event(cal, title, start, rng.choice([30, 45, 60, 90]),
                      task=rng.choice([None, None, None, "open", "done"]),
                      marker=rng.choice([None] * 6 + ["yellow", "orange"]))


if __name__ == "__main__":
    main()
