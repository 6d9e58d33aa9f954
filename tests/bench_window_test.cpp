// SPDX-License-Identifier: GPL-3.0-or-later
// The bench on Qt as the first frame meets it: a click on "задание" that
// comes before the hidden pages' pictures are decoded. The bench worked as
// a pupil works it, on every backend, is in cases/bench_cases.cpp.
#include <QTest>

#include "platform/backend/lifecycle.h"
#include "platform/picture.h"
#include "tests/bench_fixture.h"

namespace {

using BenchWindowTest = QtBenchTest;

// The pictures of the hidden pages are decoded only after the window's
// first frame; a click on "задание" that comes before that, in the first
// turn of the event loop, still finds the whole bench: every control where
// it belongs (the images sized to pictures not yet decoded), every picture
// drawn, the needles at zero, pixel for pixel the bench of a window that had
// all the time it wanted.
TEST_F(BenchWindowTest, TaskPageClickedAtOnceShowsTheWholeBench) {
  platform::forget_built_in_pictures();
  platform::set_screen_size_override(std::pair{1920, 1080});
  Application.CreateForm(mainForm);
  TmainForm& f = form();
  int pending_at_click = -1;
  std::vector<QRect> bounds_at_click;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        pending_at_click = platform::built_in_pictures_pending();
        for (const auto& c : f.GB2->Controls())
          bounds_at_click.push_back(Bounds(c.get()));
        Click(f.Btn_exp1);
      },
      Qt::QueuedConnection);
  platform::Lifecycle::show(f);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pending_at_click >= 0; }));
  EXPECT_GT(pending_at_click, 0) << "the click came after the decoding";
  ASSERT_EQ(f.GB2->Width(), page_width);
  const QImage at_once = GrabPage();

  const TImage* const zero[][2] = {{f.Img_str_V, f.Img_V0},
                                   {f.Img_str_A, f.Img_A0},
                                   {f.Img_str_A1, f.Img_A0},
                                   {f.Img_str_A2, f.Img_A0}};
  for (const auto& [needle, picture] : zero)
    EXPECT_EQ(needle->Picture().Image(), picture->Picture().Image())
        << needle->Name();
  for (std::size_t i = 0; i < f.GB2->Controls().size(); ++i) {
    const auto* image = dynamic_cast<const TImage*>(f.GB2->Controls()[i].get());
    if (!image) continue;
    if (image->Visible()) {
      EXPECT_TRUE(image->Picture().Decoded()) << image->Name();
    }
    const DecodedImage* pixels = image->Picture().Image();
    if (image->AutoSize() && pixels) {
      EXPECT_EQ(bounds_at_click[i].size(), QSize(pixels->width, pixels->height))
          << image->Name();
    }
  }

  Destroy();
  StartOnBench();
  QTest::qWait(20);
  std::vector<QRect> settled;
  for (const auto& c : form().GB2->Controls())
    settled.push_back(Bounds(c.get()));
  EXPECT_EQ(bounds_at_click, settled);
  EXPECT_EQ(at_once, GrabPage());
}

}  // namespace
