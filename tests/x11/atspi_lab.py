# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader finds it, read and driven through AT-SPI
alone (pyatspi): the tree against the expected dump, which page's controls
are showing, the switch's checked state, and a whole lab done by actions and
editable text, with the events a reader follows at each step.

Usage: atspi_lab.py EXPECTED_TREE [DUMP_OUT]; exit status 0 when all holds.
"""
import difflib
import sys
import time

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

# The lab: each field's name, what is typed into it, what it then holds.
ENTRIES = [
    ("Цена деления амперметра", "0.1", "0,1"),
    ("Цена деления вольтметра", "0,5", "0,5"),
    ("I1, А", "1.6", "1,6"),
    ("I2, А", "0,4x", "0,4"),  # the filter drops the letter
    ("I, А", "2,0", "2,0"),  # wrong: only "2" counts
    ("U, В", "5", "5"),
    ("R1, Ом", "3,125", "3,125"),
    ("R2, Ом", "12,5", "12,5"),
    ("R, Ом", "2,5", "2,5"),
]
DIVISION = ENTRIES[:2]
TABLE = ENTRIES[2:]
WRONG = "I, А"
# The two "проверить" buttons, told apart by their descriptions.
CHECK_DIVISION = "Цена деления"
CHECK_TABLE = "Результаты измерений и вычислений"

FRAME = None  # the window

failures = []
events = []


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


def dump(root):
    return [f"{'  ' * d}{a.getRoleName()} | {a.name}"
            + (f" | {a.description}" if a.description else "")
            for d, a in walk(root)]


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
    return "showing" in states(named(name, role))


def verdicts(fields):
    return {n: named(n, "text").description for n, _, _ in fields}


def check_tree(expected_file, dump_file):
    """The tree: roles, names and descriptions as expected, each text once."""
    lines = dump(FRAME)
    if dump_file:
        with open(dump_file, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    with open(expected_file, encoding="utf-8") as f:
        expected = f.read().splitlines()
    check(lines == expected, "tree matches " + expected_file)
    sys.stdout.writelines(l + "\n" for l in difflib.unified_diff(
        expected, lines, "expected", "read", lineterm=""))
    check(FRAME.getRoleName() == "frame" and FRAME.name == WINDOW,
          "the window is a frame named by its caption")


def check_pages():
    """Each page: its panel and content showing, the other pages not."""
    shown = PAGES["титульный лист"]
    for button, caption in list(PAGES.items())[1:] + list(PAGES.items())[:1]:
        events.clear()
        press(button)
        check(heard_shown(caption) and heard_shown(shown, 0),
              f"'{button}': showing and visible events for '{caption}' and '{shown}'")
        shown = caption
        for _, panel in walk(FRAME):
            if panel.getRoleName() != "panel":
                continue
            want = panel.name == caption
            wrong = [c.name for _, c in walk(panel) if c.name not in SHOWN_LATER
                     and ("showing" in states(c)) != want]
            check(not wrong, f"'{button}': '{panel.name}' "
                  f"{'shown' if want else 'hidden'}" + (f", not {wrong}" if wrong else ""))
    check("focusable" not in states(named("повторить")) and
          "focusable" in states(named("задание")),
          "speed buttons never take the focus, the bar's buttons do")


def do_lab():
    """The lab, through actions and editable text alone."""
    press("задание")
    check("checked" not in states(named("ключ", "check box")), "the switch starts open")
    events.clear()
    press("ключ", "check box")
    check(heard("object:state-changed:checked", "ключ", 1) and
          "checked" in states(named("ключ")), "Press closes the switch: checked")
    check(heard_shown(PROMPT) and showing(PROMPT),
          "the prompt shows, with its events")
    for name, typed, held in ENTRIES:
        field = named(name, "text")
        field.queryEditableText().insertText(0, typed, len(typed))
        text = field.queryText().getText(0, -1)
        check(text == held, f"typed '{typed}' into '{name}': '{text}'")

    events.clear()
    press("проверить", description=CHECK_DIVISION)
    check(set(verdicts(DIVISION).values()) == {"верно"},
          f"division values judged: {verdicts(DIVISION)}")
    press("проверить", description=CHECK_TABLE)
    table = verdicts(TABLE)
    check(table == {n: "ошибка" if n == WRONG else "верно" for n, _, _ in TABLE},
          f"table judged: {table}")
    check(heard("object:property-change:accessible-description", WRONG,
                data="ошибка"),
          f"description change event for '{WRONG}', with the new text")
    colours = {n: named(n, "text").queryText().getAttributeValue(0, "fg-color")
               for n, _, _ in TABLE}
    check(colours == {n: "255,0,0" if n == WRONG else "0,128,0" for n, _, _ in TABLE},
          f"the text's colour as attribute: {colours}")
    check(not showing("Готово"), "no 'Готово' yet")

    field = named(WRONG, "text")
    field.queryEditableText().deleteText(0, field.queryText().characterCount)
    field.queryEditableText().insertText(0, "2", 1)
    events.clear()
    press("проверить", description=CHECK_TABLE)
    check(named(WRONG, "text").description == "верно", f"'{WRONG}' right now")
    check(heard_shown("Готово") and showing("Готово"),
          "'Готово' shows, with its events")

    press("повторить")
    check(set(verdicts(ENTRIES).values()) == {""}, "'повторить' clears every verdict")
    check("checked" not in states(named("ключ")), "'повторить' opens the switch")
    check(not showing("Готово"), "'повторить' hides 'Готово'")
    press("выход")
    check(showing("Лабораторная работа", "panel"), "'выход' shows the title page")


def main():
    global FRAME
    app = find_app()
    if app is None:
        print(f"FAIL no application {APP} on the accessibility bus")
        return 1
    FRAME = app[0]
    for kind in ("object:state-changed:showing", "object:state-changed:visible",
                 "object:state-changed:checked",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    check_tree(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
    check_pages()
    do_lab()
    if not failures:
        press("выход")  # leaves the program; the caller checks its exit
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
