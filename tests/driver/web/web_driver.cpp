// SPDX-License-Identifier: GPL-3.0-or-later
// The driver in a browser: each call asks the test that opened the page
// (tests/web/window_cases.test.mjs, through the window.labDriverInput it
// gave the page) for real mouse and keyboard input at the point where the
// control's element is drawn, and waits, the program suspended (Asyncify),
// until that input has been sent, the page's handlers have called into the
// program, and a task and a frame have passed. The browser's own default
// actions (editing keys, paste) act on the fields as for a pupil. It also
// tells the test, once every case has run, how many passed and failed.
// It does not make events in the page itself, nor read the page for the
// cases: they read the layer's state, as on the other backends.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/forms.h"
#include "platform/web/peer.h"
#include "tests/driver/driver.h"

// One request to the test, and the page settled after it. A request for a
// control carries its element and a point of it in the control's own
// coordinates, turned here into the viewport's through the window's scale.
// The answer is the test's (a number; 1 for a pointing hand seen).
EM_ASYNC_JS(int, lab_driver_ask,
            (const char* op, int element, int x, int y, const char* text,
             int modifiers),
            {
              var request = {
                op : UTF8ToString(op),
                text : UTF8ToString(text),
                modifiers : modifiers
              };
              if (element) {
                var el = Lab.elements[element];
                if (!el) throw new Error('the control has no element');
                var w = Lab.windowElement;
                var r = el.getBoundingClientRect();
                var scale = w.getBoundingClientRect().width / w.offsetWidth;
                request.x = r.left + x * scale;
                request.y = r.top + y * scale;
              }
              var answer = await window.labDriverInput(request);
              await new Promise(function(done) {
                setTimeout(
                    function() {
                      requestAnimationFrame(
                          function() { setTimeout(done, 0); });
                    },
                    0);
              });
              return answer | 0;
            });

// Why the browser the test runs cannot be given something (the ability's
// name), as the test says; empty when it can. The caller frees the text.
EM_ASYNC_JS(char*, lab_driver_lacks, (const char* ability), {
  var why = await window.labDriverLacks(UTF8ToString(ability));
  var size = lengthBytesUTF8(why) + 1;
  var text = _malloc(size);
  stringToUTF8(why, text, size);
  return text;
});

// The window's first frame drawn and every control's element made
// (input.cpp, lab_frame_drawn), which a shown window asked for; 0 when
// that has not come within 20 seconds.
EM_ASYNC_JS(int, lab_driver_wait_built, (), {
  window.labBuilt = false;
  for (var waited = 0; !window.labBuilt && waited < 20000; waited += 10) {
    await new Promise(function(done) { setTimeout(done, 10); });
  }
  return window.labBuilt ? 1 : 0;
});

// Every case has run: the test reads the counts.
EM_JS(void, lab_driver_finished,
      (int passed, int failed, int skipped, int disabled), {
        window.labDriverResult = {
          passed : passed,
          failed : failed,
          skipped : skipped,
          disabled : disabled
        };
      });

namespace test_driver {
namespace {

// The key's name as the browser's code names it ("KeyV", "Digit1").
std::string code_of(Key key) {
  switch (key) {
    case Key::Backspace:
      return "Backspace";
    case Key::Tab:
      return "Tab";
    case Key::Enter:
      return "Enter";
    case Key::Escape:
      return "Escape";
    case Key::Space:
      return "Space";
    case Key::End:
      return "End";
    case Key::Home:
      return "Home";
    case Key::Left:
      return "ArrowLeft";
    case Key::Right:
      return "ArrowRight";
    case Key::Insert:
      return "Insert";
    case Key::Delete:
      return "Delete";
    case Key::Period:
      return "Period";
    case Key::Comma:
      return "Comma";
  }
  const char c = static_cast<char>(key);
  if (c >= '0' && c <= '9') return std::string("Digit") + c;
  return std::string("Key") + c;
}

int ask(const char* op, const TControl* control = nullptr, int x = 0, int y = 0,
        const std::string& text = {}, unsigned modifiers = 0) {
  const int element = control ? platform::element_of(*control).number : 0;
  return lab_driver_ask(op, element, x, y, text.c_str(),
                        static_cast<int>(modifiers));
}

class WebDriver final : public Driver {
 public:
  void Shown(TForm& form) override {
    ASSERT_EQ(lab_driver_wait_built(), 1)
        << "the window's elements were not made after its first frame";
    ask("shown");
    ASSERT_TRUE(form.Focused()) << "the window does not hold the focus";
  }

  void ClickAt(const TControl& control, int x, int y) override {
    ask("click", &control, x, y);
  }

  void DoubleClick(const TControl& control) override {
    ask("double", &control, control.Width() / 2, control.Height() / 2);
  }

  void Press(Key key, unsigned modifiers) override {
    ask("press", nullptr, 0, 0, code_of(key), modifiers);
  }

  void Type(const std::string& utf8) override {
    ask("type", nullptr, 0, 0, utf8);
  }

  void CloseBox(TForm&) override { ADD_FAILURE() << Lacks(Ability::CloseBox); }

  void SetClipboard(const std::string& utf8) override {
    ask("clipboard", nullptr, 0, 0, utf8);
  }

  bool ShowsHandOver(const TControl& control) override {
    return ask("hover", &control, control.Width() / 2, control.Height() / 2) ==
           1;
  }

  void Settle() override { ask("settle"); }

  std::string Lacks(Ability ability) const override {
    const char* name = "";
    switch (ability) {
      case Ability::CloseBox:
        return "a page's window has no close box: closing the tab ends the "
               "page and the program with it";
      case Ability::SpaceOnAButton:
        name = "SpaceOnAButton";
        break;
    }
    char* why = lab_driver_lacks(name);
    std::string out = why ? why : "";
    std::free(why);
    return out;
  }
};

// Tells the test the counts once the last case has run.
class Finish final : public ::testing::EmptyTestEventListener {
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    lab_driver_finished(unit.successful_test_count(), unit.failed_test_count(),
                        unit.skipped_test_count(), unit.disabled_test_count());
  }
};

[[maybe_unused]] const bool kFinishHeard = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Finish);
  return true;
}();

}  // namespace

std::unique_ptr<Driver> make_driver() { return std::make_unique<WebDriver>(); }

}  // namespace test_driver
