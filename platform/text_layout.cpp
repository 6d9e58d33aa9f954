#include "platform/text_layout.h"

namespace platform {

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  lines.push_back(current);
  return lines;
}

std::vector<std::string> wrap_text(std::string_view text, int width,
                                   const MeasureText& measure) {
  const double limit = width * kWrapTolerance;
  std::vector<std::string> out;
  for (const std::string& paragraph : split_lines(text)) {
    std::string line;
    std::size_t pos = 0;
    bool any = false;
    while (pos <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', pos);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(pos, end - pos);
      const std::string candidate = any ? line + " " + word : word;
      if (any && measure(candidate) > limit) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      any = true;
      pos = end + 1;
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace platform
