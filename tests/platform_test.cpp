// The control layer's rules that the program relies on: which keys type
// which characters, that a key typed into a control stays there, the typing
// limit, and decoders that fail without ending the process.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/forms.h"
#include "platform/picture.h"
#include "platform/qt/peer.h"
#include "platform/qt/typed_char.h"
#include "platform/std_controls.h"
#include "platform/window_fit.h"

namespace {

struct TypedCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers mods;
  QString text;
  int expected;  // -1: no character
};

TEST(TypedChar, KeysGiveTheOldLibrarysCharacters) {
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
      ASSERT_TRUE(got.has_value()) << c.what;
      EXPECT_EQ(static_cast<unsigned char>(*got), c.expected) << c.what;
    }
  }
}

// The window's client area is 1584 × 752; the window manager's frame (3
// around, a 32-pixel caption) is drawn at its own size.
TEST(WindowFit, ScaleOneWhenItFitsElseUniformlySmallerCaptionIncluded) {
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
    const auto at = platform::fit_position(c.width, c.height, c.area);
    EXPECT_EQ(at.left, c.left) << c.width << "x" << c.height;
    EXPECT_EQ(at.top, c.top) << c.width << "x" << c.height;
  }
}

TEST(Cp1251, EveryAssignedByteComesBackThroughItsCodePoint) {
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const char32_t cp = platform::from_cp1251(byte);
    if (cp == U'?' && b != '?') continue;  // the one unassigned byte
    EXPECT_EQ(platform::to_cp1251(cp), byte) << b;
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
    form->ShowCentered();
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  }
  QWidget* window() const { return platform::widget_of(*form); }
  QLineEdit* line() const {
    return static_cast<QLineEdit*>(platform::widget_of(*edit));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(window()->windowHandle(), key, mods);
  }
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
  Type("897");
  EXPECT_EQ(edit->Text(), "18945") << "the selection is replaced, then full";

  edit->SetText("ошибка");
  EXPECT_EQ(edit->Text(), "ошибка") << "program text is never cut";
  line()->end(false);
  Type("1");
  EXPECT_EQ(edit->Text(), "ошибка") << "over the limit, typing is refused";
  Key(Qt::Key_Backspace);
  EXPECT_EQ(edit->Text(), "ошибк");
}

TEST_F(LayerWindow, APasteIsCutToFitAndStopsAtALineBreak) {
  edit->OnKeyPress = nullptr;  // no filter: Ctrl+V pastes as a character
  edit->SetFocus();
  Type("12");
  QApplication::clipboard()->setText("abcdefgh");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->Text(), "12abc");

  edit->SetText("");
  QApplication::clipboard()->setText("9\n876");
  Key(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(edit->Text(), "9");
}

// A GIF written by giflib: a screen with one image of colour indices (rows
// top to bottom) at its place, lines sent in interlaced order if asked;
// index 3 is the transparent colour.
std::vector<std::uint8_t> GifOf(int screen_width, int screen_height, int left,
                                int top, int width,
                                const std::vector<std::vector<int>>& rows,
                                bool interlace) {
  std::vector<std::uint8_t> bytes;
  const auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, write, &error);
  const GifColorType colours[4] = {
      {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, screen_width, screen_height, 8, 0, map);
  GraphicsControlBlock gcb{};
  gcb.TransparentColor = 3;
  GifByteType extension[4];
  EGifGCBToExtension(&gcb, extension);
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
  const int height = static_cast<int>(rows.size());
  EGifPutImageDesc(gif, left, top, width, height, interlace, nullptr);
  std::vector<int> order;
  if (interlace) {
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = start; y < height; y += step) order.push_back(y);
  } else {
    for (int y = 0; y < height; ++y) order.push_back(y);
  }
  for (const int y : order) {
    std::vector<GifPixelType> line(rows[y].begin(), rows[y].end());
    EGifPutLine(gif, line.data(), width);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

// Lines land on their rows in either order; what the image leaves of its
// screen, and its transparent colour, are clear.
TEST(Decoders, GifImageAtItsPlaceOnItsScreen) {
  constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, _ = 0;
  // Ten rows, so that every interlace pass has lines.
  std::vector<std::vector<int>> rows;
  std::vector<std::uint32_t> expected(5 * 12, _);
  for (int y = 0; y < 10; ++y) {
    rows.push_back({y % 3, 3, (y + 1) % 3});
    const std::uint32_t colour[] = {R, G, B};
    expected[static_cast<std::size_t>((y + 1) * 5 + 1)] = colour[y % 3];
    expected[static_cast<std::size_t>((y + 1) * 5 + 3)] = colour[(y + 1) % 3];
  }
  for (const bool interlace : {false, true}) {
    SCOPED_TRACE(interlace ? "interlaced" : "in order");
    const auto bytes = GifOf(5, 12, 1, 1, 3, rows, interlace);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(decode_gif(bytes, image, error)) << error;
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 12);
    EXPECT_TRUE(image.has_transparency);
    EXPECT_EQ(std::vector<std::uint32_t>(image.argb.begin(), image.argb.end()),
              expected);
    int width = 0, height = 0;
    EXPECT_TRUE(read_gif_size(bytes, width, height));
    EXPECT_EQ(std::pair(width, height), std::pair(5, 12));
  }
}

TEST(Decoders, BadBytesFailWithAMessageInsteadOfEndingTheProcess) {
  const std::uint8_t garbage[] = {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3};
  const std::uint8_t bad_jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F'};
  DecodedImage image;
  std::string error;
  EXPECT_FALSE(decode_gif(garbage, image, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(decode_jpeg(bad_jpeg, image, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(decode_gif({}, image, error));
  EXPECT_TRUE(TPicture::BuiltIn("no-such-picture.gif").Empty());
}

}  // namespace
