// SPDX-License-Identifier: GPL-3.0-or-later
// The meters as the program places them, written as JSON for the tests
// that cannot read the program's C++ (the web page's, in Node): the
// window is made on the layer alone (no backend: the null one), the
// switch is put open and closed, and for each meter in bench/readings.h's
// order its name, its picture's and its needle's controls, its scale and
// reading, and for each position the needle's picture file, its place and
// size, the store image whose pixels it shows and the meter's words for a
// screen reader. Usage: bench_data OUTPUT.json (stdout without one). It
// shows no window and judges nothing.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/switch.h"
#include "tests/pupil/layer_snapshot.h"

namespace {

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

struct Position {
  const char* picture;
  bench_rules::Box box;
  std::string shows, words;
};

std::string position_json(const Position& p) {
  std::ostringstream out;
  out << "{\"picture\": " << quoted(p.picture) << ", \"left\": " << p.box.left
      << ", \"top\": " << p.box.top << ", \"width\": " << p.box.width
      << ", \"height\": " << p.box.height << ", \"shows\": " << quoted(p.shows)
      << ", \"words\": " << quoted(p.words) << "}";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  TmainForm form;
  show_switch_position(form, false);
  const bench_rules::Snapshot open = layer_snapshot(form);
  show_switch_position(form, true);
  const bench_rules::Snapshot closed = layer_snapshot(form);

  std::ostringstream out;
  out << "{\"meters\": [";
  for (std::size_t i = 0; i < bench_rules::kMeters.size(); ++i) {
    const bench_rules::MeterControls& m = bench_rules::kMeters[i];
    const readings::Meter& meter = m.meter;
    out << (i ? "," : "") << "\n  {\"name\": " << quoted(meter.name)
        << ", \"dial\": " << quoted(m.dial)
        << ", \"needle\": " << quoted(m.needle)
        << ",\n   \"scale\": {\"full_scale\": " << meter.scale.full_scale
        << ", \"unit\": " << quoted(meter.scale.unit)
        << ", \"divisions\": " << meter.scale.divisions
        << "}, \"reading\": " << meter.reading << ",\n   \"open\": "
        << position_json({meter.open.picture.file, open.needles[i],
                          (*open.needle_shows)[i], open.meter_words[i]})
        << ",\n   \"closed\": "
        << position_json({meter.closed.picture.file, closed.needles[i],
                          (*closed.needle_shows)[i], closed.meter_words[i]})
        << "}";
  }
  out << "\n]}\n";

  if (argc < 2) {
    std::cout << out.str();
    return 0;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  if (!file.flush()) {
    std::fprintf(stderr, "bench_data: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
