// SPDX-License-Identifier: GPL-3.0-or-later
// The random pupil's rules (bench_rules.h) for a test that cannot link
// them: the web page's, in Node. A line-based host program, built in the
// Linux tree on the layer alone (no backend), reading requests on stdin
// and answering each on stdout, one request and one answer at a time.
// Every token is percent-encoded (as encodeURIComponent writes it) and
// tokens are separated by one space (so an empty token is an empty text). A
// request is a block of lines ending with "end":
//   restart                      a new window: the earned flags go down
//   judge, then lines            "before KEY ...", "after KEY ...",
//                                "event KEY VALUE", for one event
//   way, then lines              "before KEY ...", "event KEY VALUE":
//                                whether the event is a way out
//   summary                      which rules were judged over the walk
// where a snapshot's KEY is one of: showing 0|1, ended 0|1, frames W W W W,
// switch N, focus NAME, field NAME TEXT COLOUR [DESCRIPTION], needle NAME
// LEFT TOP WIDTH HEIGHT, meter DIAL WORDS, prompt 0|1, ready 0|1, store
// NAME (each one shown); and an event's KEY is one of: kind (click, key,
// paste, menu_paste, close_box, other), target, double, key, shift,
// control, alt, field, label. The answer is lines "broken TEXT" (judge),
// "way 1|0|either" (way),
// "judged N of M" and "unjudged TEXT" (summary), then "end". A malformed
// request is answered "error TEXT" and ends the program. It draws nothing
// and opens no window.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/pupil/bench_rules.h"

namespace {

using bench_rules::Event;
using bench_rules::Snapshot;

std::string decode(const std::string& token) {
  std::string out;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '%' && i + 2 < token.size()) {
      out.push_back(
          static_cast<char>(std::stoi(token.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(token[i]);
    }
  }
  return out;
}

std::string encode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c == '%' || c >= 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

// Split at every space: an empty token is an empty text.
std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find(' ', from)) != std::string::npos;
       from = at + 1)
    out.push_back(decode(line.substr(from, at - from)));
  out.push_back(decode(line.substr(from)));
  return out;
}

int number(const std::string& s) { return std::stoi(s); }

template <typename Names>
int index_of(const Names& names, const std::string& name, const char* what) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  throw std::runtime_error(std::string("no ") + what + " named " + name);
}

void need(const std::vector<std::string>& t, std::size_t n) {
  if (t.size() < n) throw std::runtime_error("too few tokens: " + t[0]);
}

void set_snapshot(Snapshot& s, const std::vector<std::string>& t) {
  const std::string& key = t[1];
  need(t, 3);
  if (key == "showing") {
    s.showing = t[2] == "1";
  } else if (key == "ended") {
    s.ended_notice = t[2] == "1";
  } else if (key == "frames") {
    need(t, 6);
    for (int i = 0; i < 4; ++i) s.frame_widths[i] = number(t[2 + i]);
  } else if (key == "switch") {
    s.switch_position = number(t[2]);
  } else if (key == "focus") {
    s.focus = t[2];
  } else if (key == "field") {
    need(t, 5);
    std::vector<std::string> names;
    for (const auto& f : bench_rules::kFields) names.push_back(f.name);
    auto& field = s.fields[index_of(names, t[2], "field")];
    field.text = t[3];
    field.color = t[4];
    if (t.size() > 5) field.description = t[5];
  } else if (key == "needle" || key == "meter") {
    std::vector<std::string> names;
    for (const auto& m : bench_rules::kMeters)
      names.push_back(key == "needle" ? m.needle : m.dial);
    const int i = index_of(names, t[2], key.c_str());
    if (key == "meter") {
      s.meter_words[i] = t.size() > 3 ? t[3] : "";
    } else {
      need(t, 7);
      s.needles[i] = {number(t[3]), number(t[4]), number(t[5]), number(t[6])};
    }
  } else if (key == "prompt") {
    s.prompt = t[2] == "1";
  } else if (key == "ready") {
    s.ready = t[2] == "1";
  } else if (key == "store") {
    s.store_shown.push_back(t[2]);
  } else {
    throw std::runtime_error("unknown snapshot piece " + key);
  }
}

void set_event(Event& e, const std::vector<std::string>& t) {
  need(t, 2);
  const std::string& key = t[1];
  const std::string value = t.size() > 2 ? t[2] : "";
  if (key == "kind") {
    static const std::pair<const char*, Event::Kind> kKinds[] = {
        {"click", Event::Kind::kClick},
        {"key", Event::Kind::kKey},
        {"paste", Event::Kind::kPaste},
        {"menu_paste", Event::Kind::kMenuPaste},
        {"close_box", Event::Kind::kCloseBox},
        {"other", Event::Kind::kOther}};
    for (const auto& [name, kind] : kKinds)
      if (value == name) {
        e.kind = kind;
        return;
      }
    throw std::runtime_error("unknown event kind " + value);
  }
  if (key == "target")
    e.target = value;
  else if (key == "double")
    e.double_click = value == "1";
  else if (key == "key")
    e.key = value;
  else if (key == "shift")
    e.shift = value == "1";
  else if (key == "control")
    e.control = value == "1";
  else if (key == "alt")
    e.alt = value == "1";
  else if (key == "field")
    e.field = value;
  else if (key == "label")
    e.label = value;
  else
    throw std::runtime_error("unknown event piece " + key);
}

}  // namespace

int main() {
  bench_rules::Judge judge;
  unsigned seen = ~0u;
  bool judged_any = false;
  std::string line;
  try {
    while (std::getline(std::cin, line)) {
      if (line.empty()) continue;
      std::vector<std::string> block = {line};
      while (true) {
        if (!std::getline(std::cin, line))
          throw std::runtime_error("a request without its end");
        if (line == "end") break;
        block.push_back(line);
      }
      const std::string command = block[0];
      if (command == "restart") {
        judge.Restart();
      } else if (command == "judge" || command == "way") {
        Snapshot before, after;
        Event event;
        for (std::size_t i = 1; i < block.size(); ++i) {
          const auto t = tokens(block[i]);
          need(t, 2);
          if (t[0] == "before")
            set_snapshot(before, t);
          else if (t[0] == "after")
            set_snapshot(after, t);
          else if (t[0] == "event")
            set_event(event, t);
          else
            throw std::runtime_error("unknown line " + block[i]);
        }
        if (command == "way") {
          const auto way = bench_rules::way_out(before, event);
          std::cout << "way " << (!way ? "either" : *way ? "1" : "0") << '\n';
        } else {
          for (const std::string& broken : judge.Broken(before, event, after))
            std::cout << "broken " << encode(broken) << '\n';
          seen &= bench_rules::seen_pieces(before) &
                  bench_rules::seen_pieces(after);
          judged_any = true;
        }
      } else if (command == "summary") {
        const unsigned pieces = judged_any ? seen : 0u;
        std::cout << "judged " << bench_rules::judged_rules(pieces).size()
                  << " of " << bench_rules::kRules.size() << '\n';
        for (const std::string& r : bench_rules::unjudged_rules(pieces))
          std::cout << "unjudged " << encode(r) << '\n';
      } else {
        throw std::runtime_error("unknown request " + command);
      }
      std::cout << "end" << std::endl;
    }
  } catch (const std::exception& e) {
    std::cout << "error " << encode(e.what()) << std::endl;
    return 1;
  }
  return 0;
}
