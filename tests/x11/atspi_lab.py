# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader finds it, read and driven through AT-SPI
alone (pyatspi): the tree against the expected dump, at the start, each page
as its button shows it and the task page with the switch closed (only what
shows is in the tree: the other pages and the labels not shown yet are
not), the children-changed events that tell a reader the tree changed, the
switch's checked state, and a whole lab done by actions and editable text,
with the events a reader follows at each step and the announcements (a
notification object showing) of each page, the switch and each check. The pupil's readings and
division values are worked out from what the meters' descriptions say of
their scales and needles, as a blind pupil would.

Usage: atspi_lab.py EXPECTED_TREE [DUMP_OUT]; exit status 0 when all holds.
"""
import difflib
import re
import sys
import time
from decimal import Decimal
from fractions import Fraction

import pyatspi
from gi.repository import GLib

APP = "parallel_lab"
WINDOW = "Лабораторные работы, 8 класс"

# Page button -> the panel it shows.
PAGES = {
    "титульный лист": "Лабораторная работа",
    "ход работы": "Ход работы",
    "задание": "Изучение параллельного соединения проводников",
    "вопросы": "Контрольные вопросы",
}
# Shown only once the bench says so.
PROMPT = "Результаты измерений и вычислений занесите в таблицу"
SHOWN_LATER = {PROMPT, "Готово"}

TASK_PAGE = PAGES["задание"]
# The meters, by name, and the field each one's reading goes into.
METERS = {"амперметр А1": "I1, А", "амперметр А2": "I2, А",
          "амперметр А": "I, А", "вольтметр": "U, В"}
# What a meter's description says: its scale, and its needle's division.
METER_WORDS = re.compile(r"шкала от 0 до ([0-9,]+) (\S+), ([0-9]+) делени[еяй]; "
                         r"стрелка на (?:нуле|([0-9]+)-м делении)$")
DIVISION_FIELDS = ["Цена деления амперметра", "Цена деления вольтметра"]
TABLE_FIELDS = ["I1, А", "I2, А", "I, А", "U, В", "R1, Ом", "R2, Ом", "R, Ом"]
WRONG = "I, А"  # typed first with a trailing zero, which is wrong
# The two "проверить" buttons, told apart by their descriptions.
CHECK_DIVISION = "Цена деления"
CHECK_TABLE = "Результаты измерений и вычислений"

FRAME = None  # the window

failures = []
events = []
announced = []  # what the program announced, each message once


def heard_announced(*messages):
    """Exactly these announcements were made since the last call."""
    pump(lambda: len(announced) >= len(messages), seconds=5)
    pump(seconds=0.2)
    said = announced[:]
    announced.clear()
    check(said == list(messages), f"announced {said}")
    return said == list(messages)


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def states(acc):
    s = acc.getState()
    return {n for n, k in (("showing", pyatspi.STATE_SHOWING),
                           ("checked", pyatspi.STATE_CHECKED),
                           ("focusable", pyatspi.STATE_FOCUSABLE))
            if s.contains(k)}


def walk(acc, depth=0):
    yield depth, acc
    for child in acc:
        yield from walk(child, depth + 1)


def dump(root, depth=0):
    return [f"{'  ' * d}{a.getRoleName()} | {a.name}"
            + (f" | {a.description}" if a.description else "")
            for d, a in walk(root, depth)]


def sections(expected_file):
    """The expected dump's parts, as lines starting with # part them."""
    parts = [[]]
    with open(expected_file, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if not line.startswith("#"):
                parts[-1].append(line)
            elif parts[-1]:
                parts.append([])
    return parts


def subtree(lines, head):
    """The lines from `head` up to the next one at its depth or above."""
    start = lines.index(head)
    depth = len(head) - len(head.lstrip())
    end = start + 1
    while end < len(lines) and len(lines[end]) - len(lines[end].lstrip()) > depth:
        end += 1
    return lines[start:end]


def compare(lines, expected, what):
    check(lines == expected, what)
    sys.stdout.writelines(l + "\n" for l in difflib.unified_diff(
        expected, lines, "expected", "read", lineterm=""))


def as_written(value):
    """An exact decimal as the page writes it: a comma, no trailing zeros."""
    d = Decimal(value.numerator) / Decimal(value.denominator)
    return format(d.normalize(), "f").replace(".", ",")


def read_meter(description):
    """What a pupil finds on a meter from its description: the division
    value (full scale over the divisions) and the reading (the needle's
    division times it), or None for words that say neither."""
    m = METER_WORDS.match(description)
    if not m:
        return None
    full, _, divisions, needle = m.groups()
    value = Fraction(full.replace(",", ".")) / int(divisions)
    return value, value * int(needle or 0)


def lab_entries(readings):
    """The lab from the meters' readings: each field's name, what is typed
    into it, what it then holds; some typed the way the filter mends."""
    ammeter = readings["амперметр А1"][0]
    voltmeter = readings["вольтметр"][0]
    current = {METERS[m]: r for m, (_, r) in readings.items()}
    u = current["U, В"]
    values = {"Цена деления амперметра": ammeter,
              "Цена деления вольтметра": voltmeter, **current,
              "R1, Ом": u / current["I1, А"], "R2, Ом": u / current["I2, А"],
              "R, Ом": u / current["I, А"]}
    entries = []
    for name in DIVISION_FIELDS + TABLE_FIELDS:
        held = as_written(values[name])
        typed = held
        if name in ("Цена деления амперметра", "I1, А"):
            typed = held.replace(",", ".")  # the filter makes a comma of it
        elif name == "I2, А":
            typed = held + "x"  # the filter drops the letter
        elif name == WRONG:
            held = typed = held + ("0" if "," in held else ",0")
        entries.append((name, typed, held))
    return entries


def pump(until=lambda: False, seconds=10):
    """Runs the main context until the condition holds or time is up."""
    deadline = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while ctx.pending():
            ctx.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def on_event(e):
    data = e.any_data if isinstance(e.any_data, str) else None
    events.append((e.type, e.source.name if e.source else "", e.detail1, data))
    if e.type.startswith("object:state-changed:showing") and e.detail1 and \
            e.source and e.source.getRoleName() == "notification":
        announced.append(e.source.name)


def heard(kind, name, detail=None, data=None):
    """An event of that kind about that object was heard; with `data`, one
    that carried that text (what a reader keeps and says)."""
    return pump(lambda: any(t.startswith(kind) and n == name and
                            (detail is None or d == detail) and
                            (data is None or x == data)
                            for t, n, d, x in events), seconds=5)


def heard_shown(name, shown=1):
    """Both states a reader checks before it reads an object changed."""
    return (heard("object:state-changed:showing", name, shown) and
            heard("object:state-changed:visible", name, shown))


def find_app():
    for _ in range(300):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.1)
    return None


def named(name, role=None, description=None):
    for _, a in walk(FRAME):
        if a.name == name and role in (None, a.getRoleName()) and \
                description in (None, a.description):
            return a
    raise LookupError(name)


def press(name, role="push button", description=None):
    action = named(name, role, description).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))
    pump(seconds=0.2)


def showing(name, role=None):
    """In the tree, and showing: what is not showing is in no reader's tree."""
    try:
        return "showing" in states(named(name, role))
    except LookupError:
        return False


def panels():
    return [a.name for _, a in walk(FRAME) if a.getRoleName() == "panel"]


def verdicts(fields):
    return {n: named(n, "text").description for n in fields}


def check_tree(expected):
    """The tree: roles, names and descriptions as expected, each text once."""
    lines = dump(FRAME)
    compare(lines, expected, "tree matches the expected dump")
    check(FRAME.getRoleName() == "frame" and FRAME.name == WINDOW,
          "the window is a frame named by its caption")
    return lines


def check_pages(expected_pages):
    """Each page: its panel and content showing and as expected, the only
    page in the tree, with the events that tell a reader so."""
    shown = PAGES["титульный лист"]
    for button, caption in list(PAGES.items())[1:] + list(PAGES.items())[:1]:
        events.clear()
        announced.clear()
        press(button)
        heard_announced(caption)
        check(heard_shown(caption) and heard_shown(shown, 0),
              f"'{button}': showing and visible events for '{caption}' and '{shown}'")
        check(heard("object:children-changed:add", WINDOW) and
              heard("object:children-changed:remove", WINDOW),
              f"'{button}': the window's children changed, with its events")
        check(panels() == [caption], f"'{button}': only '{caption}' in the tree, "
              f"not {[p for p in panels() if p != caption]}")
        compare(dump(named(caption, "panel"), 1), expected_pages[caption],
                f"'{button}': its page matches")
        shown = caption
        for _, panel in walk(FRAME):
            if panel.getRoleName() != "panel":
                continue
            want = panel.name == caption
            wrong = [c.name for _, c in walk(panel) if c.name not in SHOWN_LATER
                     and ("showing" in states(c)) != want]
            check(not wrong, f"'{button}': '{panel.name}' "
                  f"{'shown' if want else 'hidden'}" + (f", not {wrong}" if wrong else ""))


def read_meters(what):
    """Each meter's description, heard as it changed, and what it says."""
    found = {}
    for meter in METERS:
        description = named(meter, "image").description
        found[meter] = read_meter(description)
        check(found[meter] is not None and
              heard("object:property-change:accessible-description", meter,
                    data=description),
              f"{what}: '{meter}' says '{description}', with its event")
    return found


def do_lab(expected_closed):
    """The lab, through actions and editable text alone; returns the task
    page's dump with the switch closed."""
    press("задание")
    check("checked" not in states(named("ключ", "check box")), "the switch starts open")
    check("focusable" not in states(named("повторить")) and
          "focusable" in states(named("задание")),
          "speed buttons never take the focus, the bar's buttons do")
    events.clear()
    announced.clear()
    press("ключ", "check box")
    heard_announced(f"ключ включён. {PROMPT}. " + ". ".join(
        f"{m}: {named(m, 'image').description}"
        for m in ("вольтметр", "амперметр А", "амперметр А1", "амперметр А2")))
    check(heard("object:state-changed:checked", "ключ", 1) and
          "checked" in states(named("ключ")), "Press closes the switch: checked")
    check(heard_shown(PROMPT) and showing(PROMPT) and
          heard("object:children-changed:add", TASK_PAGE),
          "the prompt shows, with its events")
    closed = dump(named(TASK_PAGE, "panel"), 1)
    compare(closed, expected_closed, "the task page, switch closed, matches")
    readings = read_meters("closed")
    if None in readings.values():
        return closed
    entries = lab_entries(readings)
    for name, typed, held in entries:
        field = named(name, "text")
        field.queryEditableText().insertText(0, typed, len(typed))
        text = field.queryText().getText(0, -1)
        check(text == held, f"typed '{typed}' into '{name}': '{text}'")

    events.clear()
    announced.clear()
    press("проверить", description=CHECK_DIVISION)
    heard_announced("Цена деления амперметра: верно, вольтметра: верно")
    check(set(verdicts(DIVISION_FIELDS).values()) == {"верно"},
          f"division values judged: {verdicts(DIVISION_FIELDS)}")
    press("проверить", description=CHECK_TABLE)
    heard_announced(", ".join(f"{n.split(',')[0]}: "
                              f"{'ошибка' if n == WRONG else 'верно'}"
                              for n in TABLE_FIELDS))
    table = verdicts(TABLE_FIELDS)
    check(table == {n: "ошибка" if n == WRONG else "верно" for n in TABLE_FIELDS},
          f"table judged: {table}")
    check(heard("object:property-change:accessible-description", WRONG,
                data="ошибка"),
          f"description change event for '{WRONG}', with the new text")
    colours = {n: named(n, "text").queryText().getAttributeValue(0, "fg-color")
               for n in TABLE_FIELDS}
    check(colours == {n: "255,0,0" if n == WRONG else "0,128,0" for n in TABLE_FIELDS},
          f"the text's colour as attribute: {colours}")
    check(not showing("Готово"), "no 'Готово' yet")

    field = named(WRONG, "text")
    right = as_written(readings["амперметр А"][1])
    field.queryEditableText().deleteText(0, field.queryText().characterCount)
    field.queryEditableText().insertText(0, right, len(right))
    events.clear()
    press("проверить", description=CHECK_TABLE)
    heard_announced(", ".join(f"{n.split(',')[0]}: верно" for n in TABLE_FIELDS)
                    + ". Готово")
    check(named(WRONG, "text").description == "верно", f"'{WRONG}' right now")
    check(heard_shown("Готово") and showing("Готово"),
          "'Готово' shows, with its events")

    events.clear()
    press("повторить")
    check(all(r == (r[0], 0) for r in read_meters("'повторить'").values()),
          "'повторить' puts every needle at zero")
    check(set(verdicts(DIVISION_FIELDS + TABLE_FIELDS).values()) == {""},
          "'повторить' clears every verdict")
    check("checked" not in states(named("ключ")), "'повторить' opens the switch")
    check(not showing("Готово"), "'повторить' hides 'Готово'")
    press("выход")
    check(showing("Лабораторная работа", "panel"), "'выход' shows the title page")
    return closed


def main():
    global FRAME
    app = find_app()
    if app is None:
        print(f"FAIL no application {APP} on the accessibility bus")
        return 1
    FRAME = app[0]
    for kind in ("object:state-changed:showing", "object:state-changed:visible",
                 "object:state-changed:checked", "object:children-changed",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    # The window at the start, each other page as shown, the task page
    # with the switch closed.
    expected = sections(sys.argv[1])
    if len(expected) < 3:
        print(f"FAIL {sys.argv[1]} has {len(expected)} part(s), not 3 or more")
        return 1
    pages = {part[0].split(" | ")[1]: part for part in expected[1:-1]}
    pages[PAGES["титульный лист"]] = subtree(
        expected[0], "  panel | " + PAGES["титульный лист"])
    at_start = check_tree(expected[0])
    check_pages(pages)
    closed = do_lab(expected[-1])
    if len(sys.argv) > 2:  # the dump as read, in the expected file's form
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write("\n".join(at_start + ["# The task page with the switch closed:"]
                                + closed) + "\n")
    if not failures:
        press("выход")  # leaves the program; the caller checks its exit
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
