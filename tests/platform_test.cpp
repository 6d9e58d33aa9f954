// SPDX-License-Identifier: GPL-3.0-or-later
// The control layer's rules that the program relies on: which keys type
// which characters, that a key typed into a control stays there, the
// typing limit, and the window's icon picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/backend/lifecycle.h"
#include "platform/forms.h"
#include "platform/picture.h"
#include "platform/qt/peer.h"
#include "platform/qt/typed_char.h"
#include "platform/std_controls.h"
#include "platform/window_fit.h"

namespace {

// Checks the control layer at two depths. The tables feed typed_char, fit_scale and fit_position
// with made-up keys and screen areas, so these tests show no window, and a failure names its row
// or size. The LayerWindow tests build a real form, wait until it is active and send keys to its
// native window, so Qt picks the receiver by focus, as it does for a user; a test calls SetFocus
// first unless it wants the starting focus. The last test compares two embedded pictures pixel by
// pixel.
struct TypedCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers mods;
  QString text;
  int expected;  // -1: no character
};

TEST(TypedChar, KeysGiveTheOldLibrarysCharacters) {
  // Expected values are Windows-1251 codes: ж is 0xE6, Ё is 0xA8, the euro sign 0x88. Some keys
  // appear twice because a synthetic event and a real X event carry different text for the same
  // press, "v" or "\x16" for Ctrl+V; both must give one answer.
  const TypedCase cases[] = {
      {"digit", Qt::Key_5, Qt::NoModifier, "5", '5'},
      {"keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", '7'},
      {"full stop", Qt::Key_Period, Qt::NoModifier, ".", '.'},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
      {"Ctrl+Backspace, as on Windows", Qt::Key_Backspace, Qt::ControlModifier,
       "\b", 127},
      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
      {"Ctrl+V as a test sends it", Qt::Key_V, Qt::ControlModifier, "v", 22},
      {"Ctrl+V as X sends it", Qt::Key_V, Qt::ControlModifier, "\x16", 22},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", 1},
      {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", 26},
      {"Delete as a test sends it", Qt::Key_Delete, Qt::NoModifier, "", -1},
      {"Delete as X sends it", Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", -1},
      {"left arrow", Qt::Key_Left, Qt::NoModifier, "", -1},
      {"Home", Qt::Key_Home, Qt::NoModifier, "", -1},
      {"F1", Qt::Key_F1, Qt::NoModifier, "", -1},
      {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", -1},
      {"Alt+x", Qt::Key_X, Qt::AltModifier, "x", -1},
      {"Cyrillic ж", 0x0416, Qt::NoModifier, QString(QChar(0x0436)), 0xE6},
      {"Cyrillic Ё", 0x0401, Qt::ShiftModifier, QString(QChar(0x0401)), 0xA8},
      {"euro sign", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)),
       0x88},
      {"not in the code page", Qt::Key_unknown, Qt::NoModifier,
       QString(QChar(0x4E2D)), '?'},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
    const auto got = platform::typed_char(event);
    if (c.expected < 0) {
      EXPECT_FALSE(got.has_value()) << c.what;
    } else {
      // The assertion has to come before *got: it leaves the test when there is no character, so
      // an empty optional is not read.
      ASSERT_TRUE(got.has_value()) << c.what;
      // Where char is signed, 0xE6 would compare as -26; the cast brings it back to 230.
      EXPECT_EQ(static_cast<unsigned char>(*got), c.expected) << c.what;
    }
  }
}

// The window's client area is 1584 × 752; the window manager's frame (3
// around, a 32-pixel caption) is drawn at its own size.
TEST(WindowFit, ScaleOneWhenItFitsElseUniformlySmallerCaptionIncluded) {
  // 35 is the 32-pixel caption and the 3-pixel border above. The outer size at scale 1 is thus
  // 1584 + 6 = 1590 by 752 + 38 = 790.
  const platform::FrameSize frame{3, 35};
  const struct {
    const char* what;
    platform::ScreenArea area;
    double scale;
  } cases[] = {
      {"1600 × 900", {0, 0, 1600, 900}, 1.0},
      {"1920 × 1080", {0, 0, 1920, 1080}, 1.0},
      {"exactly the outer size", {0, 0, 1590, 790}, 1.0},
      {"one pixel too narrow", {0, 0, 1589, 790}, 0.999},
      {"1024 × 768", {0, 0, 1024, 768}, 0.642},
      {"1366 × 768", {0, 0, 1366, 768}, 0.858},
      {"1600 × 900 less a 300-pixel panel", {0, 300, 1600, 600}, 0.747},
      {"no screen", {0, 0, 0, 0}, 1.0},
  };
  for (const auto& c : cases) {
    // The expected scale is the smaller of the two ratios, cut down to thousandths and never above
    // 1. For 1024 × 768: (1024 - 6) / 1584 = 0.6426 and (768 - 38) / 752 = 0.970, so 0.642. The
    // frame is subtracted first because it does not shrink with the client area.
    const double scale = platform::fit_scale(1584, 752, frame, c.area);
    EXPECT_DOUBLE_EQ(scale, c.scale) << c.what;
    // Scaled, frame and caption included, it lies inside the area.
    EXPECT_LE(static_cast<int>(1584 * scale + 0.5) + 6,
              std::max(1590, c.area.width))
        << c.what;
    EXPECT_LE(static_cast<int>(752 * scale + 0.5) + 38,
              std::max(790, c.area.height))
        << c.what;
  }
}

TEST(WindowFit, CentredButNeverAboveOrLeftOfTheArea) {
  const struct {
    platform::ScreenArea area;
    int width, height, left, top;
  } cases[] = {
      {{0, 0, 1600, 900}, 1590, 790, 5, 55},
      {{0, 0, 1024, 768}, 1023, 521, 0, 123},
      {{0, 27, 1600, 873}, 1590, 790, 5, 68},  // a panel on top
      {{0, 0, 1024, 768}, 1590, 790, 0, 0},    // larger than the area
      {{64, 0, 960, 768}, 1590, 790, 64, 0},   // a panel on the left
  };
  for (const auto& c : cases) {
    // Half the spare room, rounded down, is added to the area's own corner, and negative room
    // counts as none. With the panel on top: 27 + (873 - 790) / 2 = 27 + 41 = 68. The 1023 × 521
    // row is the outer size at scale 0.642.
    const auto at = platform::fit_position(c.width, c.height, c.area);
    EXPECT_EQ(at.left, c.left) << c.width << "x" << c.height;
    EXPECT_EQ(at.top, c.top) << c.width << "x" << c.height;
  }
}

// A small window with one limited edit, one button and a key recorder.
class LayerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(FormProps{
        .caption = "test", .client_width = 300, .client_height = 200});
    edit = form->Add<TEdit>({.name = "Edit",
                             .left = 10,
                             .top = 10,
                             .width = 100,
                             .height = 30,
                             .max_length = 5});
    button = form->Add<TButton>({.name = "Button",
                                 .left = 10,
                                 .top = 50,
                                 .width = 100,
                                 .height = 30,
                                 .caption = "press"});
    button->OnClick = [this](TObject*) { ++clicks; };
    form->OnKeyPress = [this](TObject*, char& key) { form_keys += key; };
    platform::Lifecycle::show(*form);
    window()->activateWindow();
    // Keys follow the focus only in an active window, so a test must not start before this; a
    // failed assertion here makes googletest skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  }
  QWidget* window() const { return platform::widget_of(*form); }
  // The cast is unchecked: it relies on the widget behind a TEdit being a QLineEdit.
  QLineEdit* line() const {
    return static_cast<QLineEdit*>(platform::widget_of(*edit));
  }
  // Sent to the native window and not to a widget, so that the layer's own focus handling decides
  // who gets the key.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(window()->windowHandle(), key, mods);
  }
  // One key click per byte, so the text must be ASCII.
  void Type(const char* text) {
    for (const char* p = text; *p; ++p)
      QTest::keyClick(window()->windowHandle(), *p);
  }

  std::unique_ptr<TForm> form;
  TEdit* edit = nullptr;
  TButton* button = nullptr;
  int clicks = 0;
  std::string form_keys;
};

TEST_F(LayerWindow, KeysReachTheWindowOnlyWhenItHoldsTheFocus) {
  Key(Qt::Key_Escape);
  Type("a");
  // The literal is split because "\x1ba" would be read as one hexadecimal escape.
  EXPECT_EQ(form_keys,
            "\x1b"
            "a")
      << "the window starts with the focus";

  form_keys.clear();
  edit->SetFocus();
  Key(Qt::Key_Escape);
  Key(Qt::Key_Return);
  Key(Qt::Key_F1);
  button->SetFocus();
  Key(Qt::Key_Escape);
  Key(Qt::Key_F1);
  EXPECT_EQ(form_keys, "") << "keys typed into a control stay there";
}

TEST_F(LayerWindow, EnterAndSpaceClickTheFocusedButton) {
  button->SetFocus();
  Key(Qt::Key_Return);
  Key(Qt::Key_Space);
  EXPECT_EQ(clicks, 2);
  // Enter in the edit must leave the count at 2: the button does not act as the form's default
  // button.
  edit->SetFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(clicks, 2);
}

TEST_F(LayerWindow, TheKeyHandlerSeesEveryTypedCharacterFirst) {
  std::string seen;
  edit->OnKeyPress = [&](TObject* sender, char& key) {
    EXPECT_EQ(sender, edit);
    seen += key;
    if (key == '.') key = ',';
    // A key set to 0 is dropped, and one changed is typed as changed: "1.x5" leaves "1,5", and
    // Backspace then makes it "1,". The handler records the key before altering it, so `seen`
    // keeps the full stop.
    if (key == 'x') key = 0;
  };
  edit->SetFocus();
  Type("1.x5");
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Delete);  // not a character: straight to the field
  EXPECT_EQ(seen, "1.x5\b");
  EXPECT_EQ(edit->Text(), "1,");
}

TEST_F(LayerWindow, TheTypingLimitIsForTypingOnly) {
  edit->SetFocus();
  Type("1234567");
  EXPECT_EQ(edit->Text(), "12345");
  line()->setSelection(1, 2);  // "23" selected: it gives its room back
  // Traced: 8 replaces "23" and gives "1845", 9 makes "18945", and 7 finds five characters and is
  // refused.
  Type("897");
  EXPECT_EQ(edit->Text(), "18945") << "the selection is replaced, then full";

  edit->SetText("ошибка");
  EXPECT_EQ(edit->Text(), "ошибка") << "program text is never cut";
  // Puts the cursor at the end with nothing selected, as a selection would give room back and let
  // the "1" in.
  line()->end(false);
  Type("1");
  EXPECT_EQ(edit->Text(), "ошибка") << "over the limit, typing is refused";
  Key(Qt::Key_Backspace);
  EXPECT_EQ(edit->Text(), "ошибк");
}

TEST_F(LayerWindow, APasteIsCutToFitAndStopsAtALineBreak) {
  // With a handler set, Ctrl+V would reach it first as character 22, which it could change or
  // drop.
  edit->OnKeyPress = nullptr;  // no filter: Ctrl+V pastes as a character
  edit->SetFocus();
  Type("12");
  QApplication::clipboard()->setText("abcdefgh");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->Text(), "12abc");

  edit->SetText("");
  // Room for five characters, so the cut after "9" can come only from the line break.
  QApplication::clipboard()->setText("9\n876");
  Key(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(edit->Text(), "9");
}

// The window shows the GIF of the icon; the desktop entry installs the PNG.
TEST(BuiltInPictures, TheWindowsIconIsTheInstalledIcon) {
  const DecodedImage* gif = TPicture::BuiltIn("icon.gif").Image();
  const auto png_bytes = platform::built_in_picture_bytes("icon.png");
  const QImage png = QImage::fromData(png_bytes.data(),
                                      static_cast<int>(png_bytes.size()), "PNG")
                         .convertToFormat(QImage::Format_ARGB32);
  ASSERT_TRUE(gif);
  // Equal sizes are required before the loop, since the GIF's array is indexed with the PNG's
  // coordinates.
  ASSERT_EQ(QSize(gif->width, gif->height), png.size());
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) {
      const QRgb want = png.pixel(x, y);
      const std::uint32_t got =
          gif->argb[static_cast<std::size_t>(y * gif->width + x)];
      // A fully transparent PNG pixel may still carry a colour nobody sees, so it is compared as
      // plain 0.
      EXPECT_EQ(qAlpha(want) == 0 ? 0u : want, got) << x << "," << y;
    }
}

}  // namespace
