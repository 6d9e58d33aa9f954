// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's work handed to the page (learning_platform.js), which tells
// a learning platform when the page runs inside one and drops it
// otherwise. Installed when the application starts.
#include "platform/work_report.h"

#include <string>

#include "platform/web/page.h"

namespace platform {

void install_work_report() {
  set_work_listener({
      .judged =
          [](const JudgedAnswer& answer) {
            const std::string id(answer.id);
            const std::string response(answer.response);
            const std::string expected(answer.expected);
            lab_page_judged(id.c_str(), response.c_str(), expected.c_str(),
                            answer.correct ? 1 : 0);
          },
      .scored =
          [](const WorkScore& score) {
            lab_page_scored(score.right, score.out_of, score.passed ? 1 : 0);
          },
  });
}

}  // namespace platform
