# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind pupil's whole lab with Orca, by keyboard alone: real keys go
through XTest (xdotool) to the focused window, and every step listens to
what Orca says, read from its speech log (its "SPEECH OUTPUT" lines). The
pupil hears every text of each page in flat review, closes the switch from
there, works the readings and division values out of what was said of the
meters, types them (one wrong), hears every verdict, retypes the wrong one
after Tab has selected it, hears "Готово", reads the questions and leaves
with "выход" twice.
Prints a table of the steps and what was heard at each; exits 1 when a
step is not heard. It reads no accessible object itself: all it knows
comes from the speech.

Usage: orca_lab.py SPEECH_LOG EXPECTED_TREE
"""
import re
import subprocess
import sys
import time
from fractions import Fraction

SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: .*)?$")
METER = re.compile(r"(амперметр А1|амперметр А2|амперметр А|вольтметр): "
                   r"шкала от 0 до ([0-9,]+) \S+, ([0-9]+) делени[еяй]; "
                   r"стрелка на (?:нуле|([0-9]+)-м делении)")
PAGES = {"ход работы": "Ход работы",
         "задание": "Изучение параллельного соединения проводников",
         "вопросы": "Контрольные вопросы",
         "титульный лист": "Лабораторная работа"}
SHOWN_LATER = {"Результаты измерений и вычислений занесите в таблицу", "Готово"}
TABLE = ["I1, А", "I2, А", "I, А", "U, В", "R1, Ом", "R2, Ом", "R, Ом"]
DIVISION = ["Цена деления амперметра", "Цена деления вольтметра"]
WRONG = "I, А"  # typed first with a trailing zero, which is wrong


class Speech:
    """Orca's speech log, read from where the last step left it."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def new(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        out = [m.group(1) for m in map(SPOKEN.match, lines[self.seen:]) if m]
        self.seen = len(lines)
        return out


SPEECH = None
steps = []  # (step, keys, heard, ok)


def key(*keys, wait=0.4):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True,
                   timeout=10)
    time.sleep(wait)


def type_text(text):
    for ch in text:
        key({",": "comma", ".": "period"}.get(ch, ch), wait=0.15)


def listen(until, seconds=8):
    """What Orca says until `until(all said so far)` holds or time runs out."""
    said = []
    deadline = time.monotonic() + seconds
    while True:
        said += SPEECH.new()
        if until(said) or time.monotonic() > deadline:
            return said
        time.sleep(0.1)


def step(what, keys, expect, seconds=8, record=True):
    """Presses the keys and listens for an utterance containing `expect`."""
    key(*keys)
    said = listen(lambda s: any(expect in u for u in s), seconds)
    ok = any(expect in u for u in said)
    if record:
        steps.append((what, " ".join(keys), said, ok))
    return ok, said


def after_echo(said, name):
    """What Orca said after it last echoed the key `name`: its answer to
    that key, not the end of something it was still reading before (a
    panel's controls read in a row as the focus left it name them all)."""
    for i in range(len(said) - 1, -1, -1):
        if said[i].strip() == name:
            return said[i + 1:]
    return said


def tab_to(field):
    """Tab until Orca names the field; False when a round brings no field."""
    for _ in range(16):
        key("Tab")
        focused = lambda s: any(u.startswith(field) for u in after_echo(s, "tab"))
        said = listen(focused, 2)
        if focused(said):
            steps.append((f"Tab to '{field}'", "Tab…", said, True))
            return True
    steps.append((f"Tab to '{field}'", "Tab…", [], False))
    return False


def review_all(what, texts):
    """Flat review from the top, line by line, until every text is heard."""
    key("Insert+KP_Home")
    said = SPEECH.new()
    for _ in range(40):
        if all(any(t in u for u in said) for t in texts):
            break
        key("KP_Page_Up", wait=0.25)
        said += listen(lambda s: bool(s), 1.5)
    missing = [t for t in texts if not any(t in u for u in said)]
    steps.append((what, "Insert+KP_Home, KP_Page_Up…", said, not missing))
    if missing:
        print(f"not heard in '{what}': {missing}")
    return said


def review_to(name, description=None, limit=80):
    """Flat review item by item from the top to the one Orca names `name`
    (with Insert+KP_Begin saying `description` of it, when given)."""
    key("Insert+KP_Home")
    said = SPEECH.new()
    for _ in range(limit):
        if said and said[-1].startswith(name):
            if description is None:
                return True
            key("Insert+KP_Begin")
            whole = listen(lambda s: bool(s), 2)
            if any(description in u for u in whole):
                return True
        key("KP_Right", wait=0.25)
        said = listen(lambda s: bool(s), 1.5)
    return False


def click_review(what, name, expect, description=None, record=True):
    """Clicks the flat review item `name` (KP_Divide) and listens."""
    if not review_to(name, description):
        steps.append((what, "flat review", [], False))
        return False, []
    return step(what, ["KP_Divide"], expect, seconds=10, record=record)


def page_texts(tree_file):
    """Each page's texts (labels and pictures) as the expected tree has them
    when the page is first shown: the window at the start holds the title
    page, each part after it one other page (a page met again later, the
    task page with the switch closed, keeps its first texts)."""
    texts, page = {}, None
    with open(tree_file, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        if line.startswith("#"):
            page = None
            continue
        depth = (len(line) - len(line.lstrip())) // 2
        role, name = [p.strip() for p in line.split("|")[:2]]
        if depth == 1 and role == "panel":
            page = texts.setdefault(name, []) if name not in texts else None
        elif depth == 2 and role in ("label", "image") and \
                name not in SHOWN_LATER and page is not None:
            page.append(name)
    return texts


def as_written(value):
    text = f"{float(value):.3f}".rstrip("0").rstrip(".")
    return text.replace(".", ",")


def readings_from(said):
    """Each meter's division value and reading, from the words said."""
    found = {}
    for m in METER.finditer(" ".join(said)):
        meter, full, divisions, needle = m.groups()
        value = Fraction(full.replace(",", ".")) / int(divisions)
        found[meter] = (value, value * int(needle or 0))
    return found


def main():
    global SPEECH
    SPEECH = Speech(sys.argv[1])
    texts = page_texts(sys.argv[2])
    listen(lambda s: any("frame" in u for u in s), 10)

    review_all("the title page's texts", texts[PAGES["титульный лист"]])
    for button in ("ход работы", "задание"):
        if not tab_to(button):
            break
        step(f"'{button}' shows its page", ["space"],
             "notification " + PAGES[button])
        review_all(f"'{PAGES[button]}' texts", texts[PAGES[button]])

    ok, said = click_review("the switch closes", "ключ", "ключ включён",
                            record=False)
    # A click Orca makes may be taken for lost and made again, and Orca
    # then says only the later of the two messages: the pupil hears the
    # switch open ("ключ выключен") and clicks once more.
    keys = ["KP_Divide"]
    for _ in range(2):
        said_now = [u for u in said if "ключ в" in u]
        if said_now and "ключ включён" in said_now[-1]:
            break
        _, more = step("", ["KP_Divide"], "ключ включён", seconds=10,
                       record=False)
        said, keys = said + more, keys + ["KP_Divide"]
    said_now = [u for u in said if "ключ в" in u]
    ok = bool(said_now) and "ключ включён" in said_now[-1]
    steps.append(("the switch closes", " ".join(keys), said, ok))
    heard_closing = [u for u in said if "ключ включён" in u]
    steps.append(("the prompt and the meters",
                  "", heard_closing,
                  bool(heard_closing) and
                  "занесите в таблицу" in heard_closing[-1] and
                  len(readings_from(heard_closing)) == 4))
    readings = readings_from(heard_closing)
    if len(readings) != 4:
        return report()

    u = readings["вольтметр"][1]
    current = {"I1, А": readings["амперметр А1"][1],
               "I2, А": readings["амперметр А2"][1],
               "I, А": readings["амперметр А"][1], "U, В": u}
    values = {"Цена деления амперметра": readings["амперметр А1"][0],
              "Цена деления вольтметра": readings["вольтметр"][0], **current,
              "R1, Ом": u / current["I1, А"], "R2, Ом": u / current["I2, А"],
              "R, Ом": u / current["I, А"]}
    SPEECH.new()
    for name in TABLE + DIVISION:  # the tab order of the fields
        if not tab_to(name):
            return report()
        typed = as_written(values[name]).replace(",", ".")
        if name == WRONG:
            typed += ".0" if "." not in typed else "0"
        type_text(typed)

    click_review("the division values' check", "проверить",
                 "Цена деления амперметра: верно, вольтметра: верно",
                 description="Цена деления")
    verdicts = ", ".join(f"{n.split(',')[0]}: " +
                         ("ошибка" if n == WRONG else "верно") for n in TABLE)
    click_review("the table's check", "проверить", verdicts,
                 description="Результаты измерений")
    SPEECH.new()
    if tab_to(WRONG):
        type_text(as_written(values[WRONG]))
    right = ", ".join(f"{n.split(',')[0]}: верно" for n in TABLE)
    click_review("the table's check, corrected", "проверить",
                 right + ". Готово", description="Результаты измерений")
    SPEECH.new()
    if tab_to("вопросы"):
        step("'вопросы' shows its page", ["space"],
             "notification " + PAGES["вопросы"])
        review_all(f"'{PAGES['вопросы']}' texts", texts[PAGES["вопросы"]])
    if tab_to("выход"):
        step("'выход' shows the title page", ["space"],
             "notification " + PAGES["титульный лист"])
        key("space")  # and leaves the program
    return report()


def report():
    print("| step | keys | heard | |")
    print("|---|---|---|---|")
    for what, keys, said, ok in steps:
        heard = " / ".join(said)[-400:].replace("|", "¦")
        print(f"| {what} | {keys} | {heard} | {'ok' if ok else 'NOT HEARD'} |")
    failed = [s for s in steps if not s[3]]
    print(f"{len(failed)} step(s) not heard")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
