# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind pupil's lab in the page with Orca in Chromium, by keyboard alone,
with the Linux run's machinery (tests/x11/orca_lab.py: real keys through
XTest, Orca's speech log read after each step). The page loads and Orca
reads the title page alone; Tab to "задание" and Space show the task page,
which is said; Orca's check-box key (x) finds the switch and Enter closes
it, which is said with the prompt and the meters; the readings and
division values worked out from what was said are typed after Tab (I
wrong); in browse mode Orca's button key (b) finds each "проверить" by its
description, Enter clicks it and every verdict is said; I retyped after
Tab has selected "ошибка", the check again, "Готово"; "выход" twice, and
the end line is said. Prints the table of steps; exits 1 when a step is
not heard. It reads no accessible object itself.

Usage: orca_page.py SPEECH_LOG EXPECTED_TREE
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import orca_lab as lab  # noqa: E402

steps = lab.steps


def focus_mode():
    """Whether Orca last said it went into focus mode (Tab into a field
    does), from the whole log."""
    with open(lab.SPEECH.path, encoding="utf-8", errors="replace") as f:
        modes = [line for line in f if "'Focus mode'" in line or "'Browse mode'" in line]
    return bool(modes) and "'Focus mode'" in modes[-1]


def names_button(said, description):
    """Whether Orca named "проверить" with `description` (said next)."""
    return any(u.startswith("проверить") and any(description in v for v in said[i:i + 2])
               for i, u in enumerate(said))


def button_by_description(description, limit=20):
    """Browse mode (Insert+a when in focus mode), then Orca's next-button
    key until "проверить" is said with `description`; True when found."""
    keys = "b…"
    if focus_mode():
        lab.key("Insert+a")
        lab.listen(lambda s: any("Browse mode" in u for u in s), 2)
        keys = "Insert+a, b…"
    said = []
    for _ in range(limit):
        lab.key("b")
        said = lab.listen(lambda s: names_button(s, description), 1.5)
        if names_button(said, description):
            break
    ok = names_button(said, description)
    steps.append((f"'проверить' ({description}) found", keys, said, ok))
    return ok


def check(what, description, expect):
    if button_by_description(description):
        lab.step(what, ["Return"], expect, seconds=10)


def main():
    lab.SPEECH = lab.Speech(sys.argv[1])
    texts = lab.page_texts(sys.argv[2])
    title = lab.PAGES["титульный лист"]
    # The say-all on load ends with the window, the landmark that holds
    # the focus.
    said = lab.listen(lambda s: any(u.startswith("main content") for u in s), 30)
    said += lab.listen(lambda s: False, 1)
    heard = " ".join(said)
    others = [t for page, ts in texts.items() if page != title for t in ts]
    read_hidden = [t for t in others if t in heard]
    steps.append(("the page loads: the title page read alone", "", said,
                  "Калуга, 2006" in heard and not read_hidden))
    if read_hidden:
        print(f"hidden pages read on load: {read_hidden}")

    if not lab.tab_to("задание"):
        return lab.report()
    lab.step("'задание' shows its page", ["space"], lab.PAGES["задание"])
    lab.step("the switch found as a check box", ["x"], "ключ check box not checked")
    ok, said = lab.step("the switch closes", ["Return"], "ключ включён")
    readings = lab.readings_from(said)
    steps.append(("the prompt and the meters", "", said,
                  any("занесите в таблицу" in u for u in said) and len(readings) == 4))
    if len(readings) != 4:
        return lab.report()

    u = readings["вольтметр"][1]
    current = {"I1, А": readings["амперметр А1"][1], "I2, А": readings["амперметр А2"][1],
               "I, А": readings["амперметр А"][1], "U, В": u}
    values = {"Цена деления амперметра": readings["амперметр А1"][0],
              "Цена деления вольтметра": readings["вольтметр"][0], **current,
              "R1, Ом": u / current["I1, А"], "R2, Ом": u / current["I2, А"],
              "R, Ом": u / current["I, А"]}
    for name in lab.TABLE + lab.DIVISION:  # the tab order of the fields
        if not lab.tab_to(name):
            return lab.report()
        typed = lab.as_written(values[name]).replace(",", ".")
        if name == lab.WRONG:
            typed += ".0" if "." not in typed else "0"
        lab.type_text(typed)

    check("the division values' check", "Цена деления",
          "Цена деления амперметра: верно, вольтметра: верно")
    verdicts = ", ".join(f"{n.split(',')[0]}: " + ("ошибка" if n == lab.WRONG else "верно")
                         for n in lab.TABLE)
    check("the table's check", "Результаты измерений", verdicts)
    if lab.tab_to(lab.WRONG):
        lab.type_text(lab.as_written(values[lab.WRONG]))
    right = ", ".join(f"{n.split(',')[0]}: верно" for n in lab.TABLE)
    check("the table's check, corrected", "Результаты измерений", right + ". Готово")
    if lab.tab_to("выход"):
        lab.step("'выход' shows the title page", ["space"], lab.PAGES["титульный лист"])
        lab.step("'выход' again: the end line", ["space"], "Работа окончена")
    return lab.report()


if __name__ == "__main__":
    sys.exit(main())
