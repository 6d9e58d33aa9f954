// SPDX-License-Identifier: GPL-3.0-or-later
// What the task page draws, read from grabs of the page. Plain-colour
// pictures stand in where a test must find one control's pixels; the real
// pictures are used where the test asks what the pupil sees.
#include "tests/bench_fixture.h"

namespace {

using F = TmainForm;

// The picture store with a distinct plain colour in each image, sized as
// the real pictures are.
struct StoreColor {
  TImage* F::*image;
  int width, height;
  QRgb color;
};
const StoreColor kStore[] = {
    {&F::Img_kl1, 166, 153, 0xFF10E020}, {&F::Img_kl2, 166, 153, 0xFF10E021},
    {&F::Img_A0, 41, 24, 0xFF10E022},    {&F::Img_A1, 35, 47, 0xFF10E023},
    {&F::Img_V0, 42, 24, 0xFF10E024},    {&F::Img_A3, 35, 21, 0xFF10E025},
    {&F::Img_V1, 37, 44, 0xFF10E026},    {&F::Img_A2, 32, 46, 0xFF10E027},
};

QRgb ColorOf(TImage* F::*image) {
  for (const StoreColor& s : kStore)
    if (s.image == image) return s.color;
  return 0;
}

class BenchPixelsTest : public QtBenchTest {
 protected:
  void StartWithPlainStore() {
    StartOnBench();
    for (const StoreColor& s : kStore)
      (form().*s.image)->SetPicture(Solid(s.width, s.height, s.color));
    reset_bench();
  }
};

TEST_F(BenchPixelsTest, ThePictureStoreNeverShows) {
  StartWithPlainStore();
  TmainForm& f = form();
  const auto expect_store_hidden = [&](const char* state) {
    const QImage page = GrabPage();
    for (const StoreColor& s : kStore) {
      const TImage* image = f.*s.image;
      EXPECT_EQ(CountColor(page, Bounds(image), s.color), 0)
          << image->Name() << " shows, " << state;
    }
    return page;
  };
  QImage page = expect_store_hidden("at rest");
  // The copies do show, where they belong: the grab sees these colours.
  EXPECT_GT(CountColor(page, Bounds(f.Img_klch), ColorOf(&F::Img_kl1)), 0);

  Click(f.Img_klch);
  page = expect_store_hidden("switch closed");
  EXPECT_GT(CountColor(page, Bounds(f.Img_klch), ColorOf(&F::Img_kl2)), 0);

  for (TEdit* cell :
       {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7})
    cell->SetText("0");
  Click(f.Btn_prov);
  Click(f.Btn_pr);
  expect_store_hidden("after checks");
  Click(f.Img_klch);
  expect_store_hidden("switch opened again");
  Click(f.Btn_povt);
  expect_store_hidden("after repeat");
}

// Each needle shows its zero picture at its zero place, and on closing its
// reading's picture at the reading's place, and nothing of zero remains.
TEST_F(BenchPixelsTest, EachNeedleJumpsFromZeroToItsReading) {
  StartWithPlainStore();
  TmainForm& f = form();
  struct Jump {
    TImage* F::*needle;
    TImage* F::*reading;
  };
  const Jump jumps[] = {{&F::Img_str_V, &F::Img_V1},
                        {&F::Img_str_A, &F::Img_A3},
                        {&F::Img_str_A1, &F::Img_A1},
                        {&F::Img_str_A2, &F::Img_A2}};
  std::vector<QRect> at_zero;
  const QImage rest = GrabPage();
  const QRgb zero_a = ColorOf(&F::Img_A0);
  for (const Jump& j : jumps) {
    const QRgb zero = j.needle == &F::Img_str_V ? ColorOf(&F::Img_V0) : zero_a;
    at_zero.push_back(Bounds(f.*j.needle));
    EXPECT_GT(CountColor(rest, at_zero.back(), zero), 0)
        << (f.*j.needle)->Name();
  }
  Click(f.Img_klch);
  const QImage closed = GrabPage();
  for (std::size_t i = 0; i < std::size(jumps); ++i) {
    const TImage* needle = f.*jumps[i].needle;
    EXPECT_GT(CountColor(closed, Bounds(needle), ColorOf(jumps[i].reading)), 0)
        << needle->Name();
    EXPECT_EQ(CountColor(closed, at_zero[i], zero_a) +
                  CountColor(closed, at_zero[i], ColorOf(&F::Img_V0)),
              0)
        << needle->Name() << " still at zero";
  }
}

// With the real pictures: closing changes what each needle's region shows,
// and two clicks give back exactly the page the pupil first saw.
TEST_F(BenchPixelsTest, TwoClicksOnTheSwitchGiveBackTheSamePage) {
  StartOnBench();
  TmainForm& f = form();
  const QImage rest = GrabPage();
  std::vector<QRect> regions;
  for (const TImage* n : {f.Img_str_V, f.Img_str_A, f.Img_str_A1, f.Img_str_A2})
    regions.push_back(Bounds(n));
  Click(f.Img_klch);
  const QImage closed = GrabPage();
  const TImage* needles[] = {f.Img_str_V, f.Img_str_A, f.Img_str_A1,
                             f.Img_str_A2};
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const QRect both = regions[i] | Bounds(needles[i]);
    EXPECT_NE(rest.copy(both), closed.copy(both)) << needles[i]->Name();
  }
  EXPECT_NE(rest.copy(Bounds(f.Img_klch)), closed.copy(Bounds(f.Img_klch)));
  Click(f.Img_klch);
  EXPECT_EQ(GrabPage(), rest);
}

// Every picture on the page made opaque in a colour of its own: none of
// those colours shows inside any entry field, at rest or closed.
TEST_F(BenchPixelsTest, EntryFieldsAreDrawnAboveEveryPicture) {
  StartWithPlainStore();
  TmainForm& f = form();
  std::vector<QRgb> colors;
  QRgb next = 0xFF20C040;
  for (const auto& c : f.GB2->Controls()) {
    auto* image = dynamic_cast<TImage*>(c.get());
    if (!image || !image->Visible() || image->Name().starts_with("Img_str_"))
      continue;
    image->SetPicture(Solid(image->Width(), image->Height(), next));
    colors.push_back(next++);
  }
  for (const StoreColor& s : kStore) colors.push_back(s.color);
  const std::vector<TEdit*> fields = {f.Edit1, f.Edit2,   f.Edit3,
                                      f.Edit4, f.Edit_ca, f.Edit_cv,
                                      f.Edit5, f.Edit6,   f.Edit7};
  for (int state = 0; state < 2; ++state) {
    const QImage page = GrabPage();
    // The table picture does show around its fields.
    EXPECT_GT(CountColor(page, Bounds(f.Image5), colors[0]), 0);
    for (const TEdit* field : fields) {
      for (QRgb color : colors)
        EXPECT_EQ(CountColor(page, Bounds(field), color), 0)
            << field->Name() << " covered, state " << state;
    }
    Click(f.Img_klch);
  }
}

// The word written into a wrong field is drawn whole in every field, the
// narrow ones too: its red pixels start and end at the same offsets in all
// nine, so none is scrolled or cut.
TEST_F(BenchPixelsTest, TheWrongMarkIsDrawnWholeInEveryField) {
  StartOnBench();
  TmainForm& f = form();
  Click(f.Btn_prov);
  Click(f.Btn_pr);
  const QImage page = GrabPage();
  std::vector<std::pair<int, int>> spans;
  for (const TEdit* field : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit_ca,
                             f.Edit_cv, f.Edit5, f.Edit6, f.Edit7}) {
    ASSERT_EQ(field->Text(), "ошибка");
    const QRect r = Bounds(field);
    int first = r.width(), last = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = page.pixelColor(x, y);
        if (c.red() > 160 && c.green() < 90 && c.blue() < 90) {
          first = std::min(first, x - r.left());
          last = std::max(last, x - r.left());
        }
      }
    }
    ASSERT_GE(last, 0) << field->Name() << " shows no red text";
    EXPECT_GT(first, 1) << field->Name();
    spans.emplace_back(first, last);
    EXPECT_EQ(spans.back(), spans.front()) << field->Name();
  }
}

}  // namespace
