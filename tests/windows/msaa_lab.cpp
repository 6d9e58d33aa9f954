// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a Windows screen reader finds it, from another process,
// read and driven through MSAA alone (AccessibleObjectFromWindow, the
// objects' methods and WinEvents): the tree against the expected dump (the
// same file as the Linux test's, MSAA's roles given the same words), at the
// start, each page as its button shows it and the task page with the switch
// closed (only what shows is in the tree: the other pages and the labels not
// shown yet are not), the reorder events that tell a reader the tree
// changed, the switch's checked state, and a whole lab done by default
// actions and values, with the events a reader follows at each step: the
// alerts that announce each page, the switch and each check, and the value
// changes of the fields as they are typed or judged. The
// readings and division values set are worked out from what the meters'
// descriptions say of their scales and needles, as a blind pupil would.
// MSAA has no text attributes, so the verdicts' colours are not read here. It
// prints "N failure(s)" before its last press, "выход" on the title page, which
// ends the program. Usage: msaa_lab.exe EXPECTED_TREE; exit status 0 when all
// holds.
// clang-format off
#include <windows.h>
#include <initguid.h>  // MSAA's interface ids are defined here, once
#include <oleacc.h>
#include <wrl/client.h>
// clang-format on

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Microsoft::WRL::ComPtr;

const std::string kWindow = "Лабораторные работы, 8 класс";
const std::string kPrompt =
    "Результаты измерений и вычислений занесите в таблицу";
const std::set<std::string> kShownLater = {kPrompt, "Готово"};

// Page button, and the panel it shows.
const std::vector<std::pair<std::string, std::string>> kPages = {
    {"ход работы", "Ход работы"},
    {"задание", "Изучение параллельного соединения проводников"},
    {"вопросы", "Контрольные вопросы"},
    {"титульный лист", "Лабораторная работа"},
};

const std::string kTaskPage = "Изучение параллельного соединения проводников";
// The meters by name, each with the field its reading goes into.
const std::vector<std::pair<std::string, std::string>> kMeters = {
    {"амперметр А1", "I1, А"},
    {"амперметр А2", "I2, А"},
    {"амперметр А", "I, А"},
    {"вольтметр", "U, В"},
};

// The lab: each field's name, the value set, what the field then holds.
struct Entry {
  std::string name, typed, held;
};
const std::string kWrong = "I, А";  // set first with a trailing zero: wrong
// The two "проверить" buttons, told apart by their descriptions.
const std::string kCheckDivision = "Цена деления";
const std::string kCheckTable = "Результаты измерений и вычислений";

int g_failures = 0;

void check(bool ok, const std::string& what) {
  std::printf("%s%s\n", ok ? "ok   " : "FAIL ", what.c_str());
  std::fflush(stdout);
  if (!ok) ++g_failures;
}

std::string utf8(const wchar_t* w) {
  if (!w || !*w) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
  s.pop_back();
  return s;
}

std::wstring wide(const std::string& s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, w.data(), n);
  w.pop_back();
  return w;
}

VARIANT self() {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

using Getter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
std::string text(IAccessible* a, Getter get, VARIANT child = self()) {
  BSTR b = nullptr;
  std::string out;
  if (SUCCEEDED((a->*get)(child, &b)) && b) out = utf8(b);
  SysFreeString(b);
  return out;
}
std::string name(IAccessible* a) { return text(a, &IAccessible::get_accName); }
std::string description(IAccessible* a) {
  return text(a, &IAccessible::get_accDescription);
}
std::string value(IAccessible* a) {
  return text(a, &IAccessible::get_accValue);
}
LONG number(IAccessible* a,
            HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
  VARIANT v;
  VariantInit(&v);
  (a->*get)(self(), &v);
  return v.vt == VT_I4 ? v.lVal : -1;
}
LONG role(IAccessible* a) { return number(a, &IAccessible::get_accRole); }
LONG state(IAccessible* a) { return number(a, &IAccessible::get_accState); }
bool showing(IAccessible* a) { return !(state(a) & STATE_SYSTEM_INVISIBLE); }

// MSAA's roles in the Linux dump's words; the form's client area is the
// window a pupil sees.
std::string role_word(LONG r) {
  switch (r) {
    case ROLE_SYSTEM_CLIENT:
      return "frame";
    case ROLE_SYSTEM_GROUPING:
      return "panel";
    case ROLE_SYSTEM_GRAPHIC:
      return "image";
    case ROLE_SYSTEM_STATICTEXT:
      return "label";
    case ROLE_SYSTEM_PUSHBUTTON:
      return "push button";
    case ROLE_SYSTEM_CHECKBUTTON:
      return "check box";
    case ROLE_SYSTEM_TEXT:
      return "text";
    default:
      return "role " + std::to_string(r);
  }
}

std::vector<ComPtr<IAccessible>> children(IAccessible* a) {
  LONG count = 0;
  a->get_accChildCount(&count);
  std::vector<VARIANT> got(static_cast<std::size_t>(count));
  LONG obtained = 0;
  std::vector<ComPtr<IAccessible>> out;
  if (count == 0 ||
      FAILED(AccessibleChildren(a, 0, count, got.data(), &obtained)))
    return out;
  for (LONG i = 0; i < obtained; ++i) {
    VARIANT& v = got[static_cast<std::size_t>(i)];
    ComPtr<IAccessible> child;
    if (v.vt == VT_DISPATCH && v.pdispVal)
      v.pdispVal->QueryInterface(
          IID_IAccessible, reinterpret_cast<void**>(child.GetAddressOf()));
    if (child) out.push_back(child);
    VariantClear(&v);
  }
  return out;
}

void walk(IAccessible* a, int depth,
          const std::function<void(IAccessible*, int)>& visit) {
  visit(a, depth);
  for (const auto& c : children(a)) walk(c.Get(), depth + 1, visit);
}

ComPtr<IAccessible> g_frame;

ComPtr<IAccessible> named(const std::string& n, const std::string& role_name,
                          const std::string& desc = {}) {
  ComPtr<IAccessible> found;
  walk(g_frame.Get(), 0, [&](IAccessible* a, int) {
    if (!found && name(a) == n && role_word(role(a)) == role_name &&
        (desc.empty() || description(a) == desc))
      found = a;
  });
  if (!found) std::printf("no %s '%s'\n", role_name.c_str(), n.c_str());
  return found;
}

// Whether a reader walking the tree finds an object of that name and role.
bool in_tree(const std::string& n, const std::string& role_name) {
  bool found = false;
  walk(g_frame.Get(), 0, [&](IAccessible* a, int) {
    found = found || (name(a) == n && role_word(role(a)) == role_name);
  });
  return found;
}

// Messages, WinEvents among them, for a while or until `until` holds.
bool pump(const std::function<bool()>& until, DWORD ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (until()) return true;
    if (GetTickCount() - start > ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

struct Heard {
  DWORD event;
  std::string name;
};
std::vector<Heard> g_events;

// Each event as a reader takes it: the object it names, and that name.
void CALLBACK on_event(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object,
                       LONG child, DWORD, DWORD) {
  ComPtr<IAccessible> a;
  VARIANT which;
  VariantInit(&which);
  if (FAILED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object),
                                       static_cast<DWORD>(child),
                                       a.GetAddressOf(), &which)) ||
      !a)
    return;
  g_events.push_back({event, text(a.Get(), &IAccessible::get_accName, which)});
}

bool heard(DWORD event, const std::string& n) {
  return pump(
      [&] {
        for (const Heard& h : g_events)
          if (h.event == event && h.name == n) return true;
        return false;
      },
      5000);
}

// The alerts raised since `g_events` was cleared, in order: what a reader
// says by itself.
std::vector<std::string> alerts() {
  pump([] { return false; }, 200);
  std::vector<std::string> said;
  for (const Heard& h : g_events)
    if (h.event == EVENT_SYSTEM_ALERT) said.push_back(h.name);
  return said;
}
void check_alert(const std::string& message, const std::string& when) {
  heard(EVENT_SYSTEM_ALERT, message);
  const std::vector<std::string> said = alerts();
  std::string all;
  for (const std::string& a : said) all += " '" + a + "'";
  check(said == std::vector<std::string>{message},
        when + ": alerted once with '" + message + "'; alerts:" + all);
}

// Asks each object from the window down (`ask`: accHitTest, get_accFocus)
// until one answers with itself or a simple child; that one's name.
std::string descend(const std::function<HRESULT(IAccessible*, VARIANT*)>& ask) {
  ComPtr<IAccessible> a = g_frame;
  for (;;) {
    VARIANT v;
    VariantInit(&v);
    if (FAILED(ask(a.Get(), &v))) return {};
    if (v.vt == VT_I4) return text(a.Get(), &IAccessible::get_accName, v);
    if (v.vt != VT_DISPATCH) return {};
    ComPtr<IAccessible> child;
    v.pdispVal->QueryInterface(IID_IAccessible,
                               reinterpret_cast<void**>(child.GetAddressOf()));
    VariantClear(&v);
    if (!child) return {};
    a = child;
  }
}
// The name of the deepest object at a point of the screen.
std::string at_point(LONG x, LONG y) {
  return descend(
      [&](IAccessible* a, VARIANT* v) { return a->accHitTest(x, y, v); });
}
// The name of the object that holds the focus.
std::string focused() {
  return descend([](IAccessible* a, VARIANT* v) { return a->get_accFocus(v); });
}

void press_object(const ComPtr<IAccessible>& a) {
  if (!a) return;
  // Built by appending: GCC 12 warns falsely of an overlap on "'" + name.
  std::string what = "'";
  what += name(a.Get());
  what += "' pressed";
  check(SUCCEEDED(a->accDoDefaultAction(self())), what);
  pump([] { return false; }, 200);
}
void press(const std::string& n, const std::string& desc = {}) {
  press_object(named(n, "push button", desc));
}

std::string verdicts(const std::vector<Entry>& entries) {
  std::string out;
  for (const Entry& e : entries) {
    const auto field = named(e.name, "text");
    out += e.name + "=" + (field ? description(field.Get()) : "?") + "; ";
  }
  return out;
}

using Lines = std::vector<std::string>;

// The subtree as the dump writes it, indented from `depth`.
Lines dump(IAccessible* root, int depth) {
  Lines lines;
  walk(root, depth, [&](IAccessible* a, int d) {
    std::string line = std::string(static_cast<std::size_t>(d) * 2, ' ') +
                       role_word(role(a)) + " | " + name(a);
    const std::string text = description(a);
    if (!text.empty()) line += " | " + text;
    lines.push_back(line);
  });
  return lines;
}

// The expected dump's parts, as lines starting with # part them.
std::vector<Lines> sections(const char* expected_file) {
  std::ifstream in(expected_file);
  std::vector<Lines> parts(1);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty() || l[0] != '#')
      parts.back().push_back(l);
    else if (!parts.back().empty())
      parts.emplace_back();
  }
  return parts;
}

// The lines from `head` up to the next one at its depth or above.
Lines subtree(const Lines& lines, const std::string& head) {
  const auto indent = [](const std::string& l) {
    return l.find_first_not_of(' ');
  };
  Lines out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (out.empty() && lines[i] != head) continue;
    if (!out.empty() && indent(lines[i]) <= indent(head)) break;
    out.push_back(lines[i]);
  }
  return out;
}

void compare(const Lines& lines, const Lines& expected,
             const std::string& what) {
  for (std::size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
    const std::string got = i < lines.size() ? lines[i] : "(none)";
    const std::string want = i < expected.size() ? expected[i] : "(none)";
    if (got != want)
      std::printf("line %zu:\n  expected %s\n  read     %s\n", i + 1,
                  want.c_str(), got.c_str());
  }
  check(lines == expected, what);
}

// A quantity in thousandths as the page writes it: a decimal comma and no
// trailing zeros (3125 is "3,125", 2000 is "2").
std::string as_written(long thousandths) {
  std::string out = std::to_string(thousandths / 1000);
  std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? out : out + "," + fraction;
}

// What a pupil finds on a meter from its description ("шкала от 0 до 2 А,
// 20 делений; стрелка на 16-м делении"), in thousandths of its unit.
struct MeterRead {
  long division_value, reading;
};
// Reads the digits at `at` as a number, moving past them; -1 if none.
long digits(const std::string& s, std::size_t& at) {
  long n = -1;
  for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at)
    n = (n < 0 ? 0 : n * 10) + (s[at] - '0');
  return n;
}
// Whether `word` is at `at`, moving past it if so.
bool skip(const std::string& s, std::size_t& at, const std::string& word) {
  if (s.compare(at, word.size(), word) != 0) return false;
  at += word.size();
  return true;
}

std::optional<MeterRead> read_meter(const std::string& words) {
  std::size_t at = 0;
  if (!skip(words, at, "шкала от 0 до ")) return std::nullopt;
  long full = digits(words, at) * 1000;
  if (full < 0) return std::nullopt;
  if (skip(words, at, ","))
    for (long place = 100;
         at < words.size() && words[at] >= '0' && words[at] <= '9' && place > 0;
         place /= 10)
      full += (words[at++] - '0') * place;
  const std::size_t unit_end = words.find(", ", at);
  if (unit_end == std::string::npos) return std::nullopt;
  at = unit_end + 2;
  const long divisions = digits(words, at);
  const std::size_t needle_at = words.find("; стрелка на ", at);
  if (divisions <= 0 || !skip(words, at, " делени") ||
      needle_at == std::string::npos)
    return std::nullopt;
  at = needle_at + std::string("; стрелка на ").size();
  long needle = 0;
  if (!skip(words, at, "нуле")) {
    needle = digits(words, at);
    if (needle < 0 || !skip(words, at, "-м делении")) return std::nullopt;
  }
  if (at != words.size()) return std::nullopt;
  const long value = full / divisions;
  return MeterRead{value, value * needle};
}

// Each meter's description, heard as it changed, and what it says.
std::map<std::string, std::optional<MeterRead>> read_meters(
    const std::string& when) {
  std::map<std::string, std::optional<MeterRead>> found;
  for (const auto& [meter, field] : kMeters) {
    const auto picture = named(meter, "image");
    const std::string words = picture ? description(picture.Get()) : "";
    found[meter] = read_meter(words);
    check(found[meter] && heard(EVENT_OBJECT_DESCRIPTIONCHANGE, meter),
          when + ": '" + meter + "' says '" + words + "', with its event");
  }
  return found;
}

// The lab from the meters' readings; some values set the way the filter
// mends, one wrong.
std::vector<Entry> lab_entries(
    const std::map<std::string, std::optional<MeterRead>>& meters) {
  std::map<std::string, long> value = {
      {"Цена деления амперметра", meters.at("амперметр А1")->division_value},
      {"Цена деления вольтметра", meters.at("вольтметр")->division_value}};
  for (const auto& [meter, field] : kMeters)
    value[field] = meters.at(meter)->reading;
  const long u = value["U, В"];
  value["R1, Ом"] = u * 1000 / value["I1, А"];
  value["R2, Ом"] = u * 1000 / value["I2, А"];
  value["R, Ом"] = u * 1000 / value["I, А"];
  std::vector<Entry> entries;
  for (const char* field :
       {"Цена деления амперметра", "Цена деления вольтметра", "I1, А", "I2, А",
        "I, А", "U, В", "R1, Ом", "R2, Ом", "R, Ом"}) {
    const std::string held = as_written(value[field]);
    Entry e{field, held, held};
    if (e.name == "Цена деления амперметра" || e.name == "I1, А") {
      for (char& c : e.typed)
        if (c == ',') c = '.';  // the filter makes a comma of it
    } else if (e.name == "I2, А") {
      e.typed += "x";  // the filter drops the letter
    } else if (e.name == kWrong) {
      e.typed = e.held =
          held + (held.find(',') == std::string::npos ? ",0" : "0");
    }
    entries.push_back(e);
  }
  return entries;
}

void check_tree(const Lines& expected) {
  const Lines lines = dump(g_frame.Get(), 0);
  compare(lines, expected, "tree matches the expected dump");
  // Above the client area, the object for the window itself, named by the
  // caption, with the client area as its child.
  ComPtr<IDispatch> up;
  ComPtr<IAccessible> window;
  if (SUCCEEDED(g_frame->get_accParent(up.GetAddressOf())) && up)
    up.As(&window);
  check(window && role(window.Get()) == ROLE_SYSTEM_WINDOW &&
            name(window.Get()) == kWindow,
        "the client area lies in a window object named by the caption");
  const auto inside =
      window ? children(window.Get()) : std::vector<ComPtr<IAccessible>>{};
  check(inside.size() == 1 && name(inside[0].Get()) == kWindow &&
            role(inside[0].Get()) == ROLE_SYSTEM_CLIENT,
        "the window object's one child is the client area");
  check(name(g_frame.Get()) == kWindow, "the window is named by its caption");
}

// Each page: its panel and content showing and as expected, the only page
// in the tree, with the events that tell a reader so.
void check_pages(const std::map<std::string, Lines>& expected_pages) {
  std::string shown = "Лабораторная работа";
  for (const auto& [button, caption] : kPages) {
    g_events.clear();
    press(button);
    check_alert(caption, "'" + button + "'");
    check(heard(EVENT_OBJECT_SHOW, caption) && heard(EVENT_OBJECT_HIDE, shown),
          "'" + button + "': show event for '" + caption +
              "', hide event for '" + shown + "'");
    check(heard(EVENT_OBJECT_REORDER, kWindow),
          "'" + button + "': the window's children changed, with its event");
    shown = caption;
    std::string panels;
    for (const auto& panel : children(g_frame.Get()))
      if (role(panel.Get()) == ROLE_SYSTEM_GROUPING)
        panels += " '" + name(panel.Get()) + "'";
    check(panels == " '" + caption + "'",
          "'" + button + "': the only page in the tree; pages:" + panels);
    const auto at = expected_pages.find(caption);
    const auto page = named(caption, "panel");
    if (at != expected_pages.end() && page)
      compare(dump(page.Get(), 1), at->second,
              "'" + button + "': its page matches");
    else
      check(false, "'" + button + "': its page, and its expected lines");
    for (const auto& panel : children(g_frame.Get())) {
      if (role(panel.Get()) != ROLE_SYSTEM_GROUPING) continue;
      const bool want = name(panel.Get()) == caption;
      std::string wrong;
      walk(panel.Get(), 0, [&](IAccessible* a, int) {
        if (!kShownLater.count(name(a)) && showing(a) != want)
          wrong += " '" + name(a) + "'";
      });
      check(wrong.empty(), "'" + button + "': '" + name(panel.Get()) + "' " +
                               (want ? "shown" : "hidden") +
                               (wrong.empty() ? "" : ", not" + wrong));
    }
  }
}

void do_lab(const Lines& expected_closed) {
  press("задание");
  const auto repeat = named("повторить", "push button");
  const auto task = named("задание", "push button");
  check(repeat && task && !(state(repeat.Get()) & STATE_SYSTEM_FOCUSABLE) &&
            (state(task.Get()) & STATE_SYSTEM_FOCUSABLE),
        "speed buttons never take the focus, the bar's buttons do");
  const auto key = named("ключ", "check box");
  if (!key) return check(false, "the switch");
  check(!(state(key.Get()) & STATE_SYSTEM_CHECKED), "the switch starts open");
  g_events.clear();
  press_object(key);
  check(heard(EVENT_OBJECT_STATECHANGE, "ключ") &&
            (state(key.Get()) & STATE_SYSTEM_CHECKED),
        "the default action closes the switch: checked, with its event");
  // Where a reader's pointer tracking finds it: the switch at its middle.
  LONG x = 0, y = 0, w = 0, h = 0;
  key->accLocation(&x, &y, &w, &h, self());
  check(w > 0 && h > 0 && at_point(x + w / 2, y + h / 2) == "ключ",
        "the switch is found at its place on the screen");
  const auto prompt = named(kPrompt, "label");
  check(heard(EVENT_OBJECT_SHOW, kPrompt) && prompt && showing(prompt.Get()) &&
            heard(EVENT_OBJECT_REORDER, kTaskPage),
        "the prompt shows, with its events");
  const auto page = named(kTaskPage, "panel");
  if (!page) return check(false, "the task page");
  compare(dump(page.Get(), 1), expected_closed,
          "the task page, switch closed, matches");
  const auto meters = read_meters("closed");
  for (const auto& [meter, found] : meters)
    if (!found) return;
  std::string closing = "ключ включён. " + kPrompt;
  for (const char* meter :
       {"вольтметр", "амперметр А", "амперметр А1", "амперметр А2"})
    if (const auto dial = named(meter, "image"))
      closing += ". " + std::string(meter) + ": " + description(dial.Get());
  check_alert(closing, "the switch");
  const std::vector<Entry> entries = lab_entries(meters);
  for (const Entry& e : entries) {
    const auto field = named(e.name, "text");
    if (!field) continue;
    g_events.clear();
    field->accSelect(SELFLAG_TAKEFOCUS, self());
    check(focused() == e.name && heard(EVENT_OBJECT_FOCUS, e.name),
          "'" + e.name + "' takes the focus, with its event");
    BSTR typed = SysAllocString(wide(e.typed).c_str());
    field->put_accValue(self(), typed);
    SysFreeString(typed);
    check(heard(EVENT_OBJECT_VALUECHANGE, e.name),
          "'" + e.name + "': value change event as it is typed");
    const std::string held = value(field.Get());
    check(held == e.held,
          "'" + e.typed + "' set into '" + e.name + "': '" + held + "'");
  }
  const std::vector<Entry> division(entries.begin(), entries.begin() + 2);
  const std::vector<Entry> table(entries.begin() + 2, entries.end());
  std::string right_table;
  for (const Entry& e : table)
    right_table +=
        e.name + "=" + (e.name == kWrong ? "ошибка" : "верно") + "; ";

  g_events.clear();
  press("проверить", kCheckDivision);
  check_alert("Цена деления амперметра: верно, вольтметра: верно",
              "the division values' check");
  const std::string d = verdicts(division);
  check(d == "Цена деления амперметра=верно; Цена деления вольтметра=верно; ",
        "division values judged: " + d);
  g_events.clear();
  press("проверить", kCheckTable);
  const std::string t = verdicts(table);
  check(t == right_table, "table judged: " + t);
  check(heard(EVENT_OBJECT_VALUECHANGE, kWrong),
        "value change event for '" + kWrong + "' as \"ошибка\" is written");
  const auto said = [](const std::string& wrong) {
    std::string out;
    for (const char* f : {"I1", "I2", "I", "U", "R1", "R2", "R"})
      out += std::string(out.empty() ? "" : ", ") + f + ": " +
             (f == wrong ? "ошибка" : "верно");
    return out;
  };
  check_alert(said(kWrong.substr(0, kWrong.find(','))), "the table's check");
  check(heard(EVENT_OBJECT_DESCRIPTIONCHANGE, kWrong),
        "description change event for '" + kWrong + "'");
  check(!in_tree("Готово", "label"), "no 'Готово' yet");

  const auto wrong = named(kWrong, "text");
  if (wrong) {
    const std::wstring right =
        wide(as_written(meters.at("амперметр А")->reading));
    BSTR typed = SysAllocString(right.c_str());
    wrong->put_accValue(self(), typed);
    SysFreeString(typed);
  }
  g_events.clear();
  press("проверить", kCheckTable);
  check_alert(said("") + ". Готово", "the table's check, all right");
  check(wrong && description(wrong.Get()) == "верно",
        "'" + kWrong + "' right now");
  const auto done = named("Готово", "label");
  check(heard(EVENT_OBJECT_SHOW, "Готово") && done && showing(done.Get()),
        "'Готово' shows, with its event");

  g_events.clear();
  press("повторить");
  bool at_zero = true;
  for (const auto& [meter, found] : read_meters("'повторить'"))
    at_zero = at_zero && found && found->reading == 0;
  check(at_zero, "'повторить' puts every needle at zero");
  const std::string cleared = verdicts(entries);
  check(cleared.find("верно") == std::string::npos &&
            cleared.find("ошибка") == std::string::npos,
        "'повторить' clears every verdict");
  check(!(state(key.Get()) & STATE_SYSTEM_CHECKED),
        "'повторить' opens the switch");
  check(done && !showing(done.Get()) && !in_tree("Готово", "label"),
        "'повторить' hides 'Готово'");
  press("выход");
  const auto title = named("Лабораторная работа", "panel");
  check(title && showing(title.Get()), "'выход' shows the title page");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: msaa_lab.exe EXPECTED_TREE\n");
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HWND window = nullptr;
  for (int i = 0; i < 300 && !window; ++i) {
    window = FindWindowW(L"ParallelLabForm", nullptr);
    if (!window) Sleep(100);
  }
  if (!window) {
    std::printf("FAIL no window of the program\n");
    return 1;
  }
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_VALUECHANGE, nullptr,
                      on_event, process, 0, WINEVENT_OUTOFCONTEXT);
  HWINEVENTHOOK alert_hook =
      SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, on_event,
                      process, 0, WINEVENT_OUTOFCONTEXT);
  check(hook != nullptr && alert_hook != nullptr, "WinEvents hooked");
  check(SUCCEEDED(AccessibleObjectFromWindow(
            window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
            reinterpret_cast<void**>(g_frame.GetAddressOf()))) &&
            g_frame,
        "the window's accessible object");
  if (!g_frame) return 1;
  // The window at the start, each other page as shown, the task page with
  // the switch closed.
  const std::vector<Lines> expected = sections(argv[1]);
  check(expected.size() >= 3 && !expected[0].empty(),
        std::string("read three parts or more of ") + argv[1]);
  if (expected.size() < 3) return 1;
  std::map<std::string, Lines> pages;
  for (std::size_t i = 1; i + 1 < expected.size(); ++i)
    if (!expected[i].empty())
      pages[expected[i][0].substr(expected[i][0].find(" | ") + 3)] =
          expected[i];
  pages["Лабораторная работа"] =
      subtree(expected[0], "  panel | Лабораторная работа");
  check_tree(expected[0]);
  check_pages(pages);
  do_lab(expected.back());
  std::printf("%d failure(s)\n", g_failures);
  std::fflush(stdout);
  if (g_failures == 0) press("выход");  // leaves the program
  if (hook) UnhookWinEvent(hook);
  if (alert_hook) UnhookWinEvent(alert_hook);
  g_frame.Reset();
  CoUninitialize();
  return g_failures == 0 ? 0 : 1;
}
