// SPDX-License-Identifier: GPL-3.0-or-later
// The task page as defined: every control's kind, place, size and
// visibility in drawing order (bottom first, entry fields above every
// graphic control), the fonts and typing limits, and the fields' tab order.
#include <QTest>

#include "tests/bench_fixture.h"

namespace {

// One expected control. The name does double duty: it is matched against the Qt object name in the
// stacking check and is the key for FindControl in the property check. A row's position in kPage
// counts as well, since the stacking check compares whole sequences.
struct Row {
  const char* name;
  const char* kind;
  // Left and top are compared for each row, while width and height are each skipped on their own
  // when 0. Lbl_gotov, with 0 and 27, still has its height checked; Label8, with 0 and 0, has
  // neither.
  int left, top, width, height;
  bool visible;
};

// Drawing order from bottom to top, with the bench at rest. Images have
// the sizes of their pictures; the needles those of the needles at zero.
constexpr Row kPage[] = {
    {"Image5", "TImage", 528, 568, 731, 105, true},
    {"Lbl_rez", "TLabel", 1240, 32, 279, 81, false},
    {"Btn_prov", "TSpeedButton", 1376, 119, 160, 28, true},
    {"Btn_povt", "TSpeedButton", 1376, 158, 160, 28, true},
    {"Lbl_gotov", "TLabel", 1264, 568, 0, 27, false},
    {"Img_R1", "TImage", 536, 424, 206, 98, true},
    {"Img_R2", "TImage", 536, 312, 206, 98, true},
    {"Img_ist", "TImage", 1040, 280, 155, 193, true},
    {"Img_kl1", "TImage", 34, 284, 23, 154, false},
    {"Img_kl2", "TImage", 0, 288, 33, 153, false},
    {"Img_AV", "TImage", 802, 232, 188, 257, true},
    {"Img_A0", "TImage", 1240, 498, 41, 24, false},
    {"Img_A1", "TImage", 1238, 102, 35, 47, false},
    {"Img_V0", "TImage", 1240, 530, 42, 24, false},
    {"Img_A3", "TImage", 1240, 202, 35, 21, false},
    {"Img_V1", "TImage", 1240, 226, 37, 44, false},
    {"Img_A2", "TImage", 1240, 154, 32, 46, false},
    {"Image4", "TImage", 545, 48, 188, 257, true},
    {"Image6", "TImage", 288, 112, 188, 257, true},
    {"Image7", "TImage", 288, 392, 188, 257, true},
    {"Img_str_A", "TImage", 829, 323, 41, 24, true},
    {"Img_str_V", "TImage", 571, 139, 42, 24, true},
    {"Img_str_A1", "TImage", 316, 203, 41, 24, true},
    {"Img_str_A2", "TImage", 316, 483, 41, 24, true},
    {"Label8", "TLabel", 56, 384, 0, 0, true},
    {"Img_fon", "TImage", 44, 29, 1184, 517, true},
    {"Img_klch", "TImage", 56, 118, 166, 153, true},
    {"Btn_pr", "TSpeedButton", 56, 552, 121, 28, true},
    {"Img_Ach", "TImage", 837, 45, 360, 184, true},
    {"Edit1", "TEdit", 533, 637, 97, 33, true},
    {"Edit2", "TEdit", 640, 637, 89, 33, true},
    {"Edit3", "TEdit", 745, 637, 89, 33, true},
    {"Edit4", "TEdit", 845, 637, 97, 33, true},
    {"Edit_ca", "TEdit", 56, 432, 121, 33, true},
    {"Edit_cv", "TEdit", 56, 504, 121, 33, true},
    {"Edit5", "TEdit", 952, 637, 89, 33, true},
    {"Edit6", "TEdit", 1056, 637, 89, 33, true},
    {"Edit7", "TEdit", 1160, 637, 89, 33, true},
};

using BenchLayoutTest = QtBenchTest;

// Sizes of 0 in the table are the labels' own, measured from their text.
TEST_F(BenchLayoutTest, EveryControlInDrawingOrderWithItsBounds) {
  StartOnBench();
  std::vector<std::string> stacking;
  // Qt keeps child widgets in stacking order, with a raised widget moved to the end, so walking
  // children() reads the page from bottom to top. Hidden widgets are in the list too, so rows with
  // visible false must keep their place. Children that are not widgets, or have no name, are
  // passed over.
  for (QObject* child : widget(form().GB2)->children())
    if (auto* w = qobject_cast<QWidget*>(child);
        w && !w->objectName().isEmpty())
      stacking.push_back(w->objectName().toStdString());
  std::vector<std::string> expected;
  for (const Row& row : kPage) expected.push_back(row.name);
  EXPECT_EQ(stacking, expected) << "drawing order, bottom first";

  // The loop below only looks up names from the table, so this count is what catches a control
  // that the table does not list.
  ASSERT_EQ(form().GB2->Controls().size(), std::size(kPage));
  for (const Row& row : kPage) {
    const TControl* c = form().GB2->FindControl(row.name);
    // The checks that follow dereference c, so a missing control has to end the test here.
    ASSERT_NE(c, nullptr) << row.name;
    EXPECT_EQ(c->Parent(), form().GB2) << row.name;
    EXPECT_STREQ(c->KindName(), row.kind) << row.name;
    EXPECT_EQ(c->Left(), row.left) << row.name;
    EXPECT_EQ(c->Top(), row.top) << row.name;
    if (row.width) {
      EXPECT_EQ(c->Width(), row.width) << row.name;
    }
    if (row.height) {
      EXPECT_EQ(c->Height(), row.height) << row.name;
    }
    EXPECT_EQ(c->Visible(), row.visible) << row.name;
  }
}

TEST_F(BenchLayoutTest, TextsFontsAndTypingLimits) {
  StartOnBench();
  TmainForm& f = form();
  // Members not named in this initializer take their default values.
  const TFont arial24 = {.name = "Arial", .height = -24, .color = clWindowText};
  for (const TSpeedButton* b : {f.Btn_prov, f.Btn_povt, f.Btn_pr})
    EXPECT_EQ(b->Font(), arial24) << b->Name();
  EXPECT_EQ(f.Btn_prov->Text(), "проверить");
  EXPECT_EQ(f.Btn_pr->Text(), "проверить");
  EXPECT_EQ(f.Btn_povt->Text(), "повторить");

  EXPECT_EQ(f.Lbl_rez->Text(),
            "Результаты измерений и вычислений занесите в таблицу");
  EXPECT_EQ(f.Lbl_rez->Font().color, clMaroon);
  EXPECT_EQ(f.Lbl_gotov->Text(), "Готово");
  EXPECT_EQ(f.Lbl_gotov->Font().color, clGreen);
  // The two empty lines separate the captions: the label starts at top 384, Edit_ca lies at 432
  // and Edit_cv at 504.
  EXPECT_EQ(f.Label8->Text(),
            "Цена деления\r\nамперметра:\r\n\r\n\r\nвольтметра:");
  EXPECT_EQ(f.Label8->Font(),
            (TFont{.name = "MS Sans Serif", .height = -19, .color = clBlack}));

  // The order matters: the loop tells the limited fields from the others by index, so Edit1 to
  // Edit4 must stay the first four.
  const std::vector<TEdit*> fields = {f.Edit1, f.Edit2,   f.Edit3,
                                      f.Edit4, f.Edit_ca, f.Edit_cv,
                                      f.Edit5, f.Edit6,   f.Edit7};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TEdit* e = fields[i];
    // Five characters are enough for an entry such as "3,125". The limit does not shorten what the
    // program writes itself: the pixel tests expect the six letters of "ошибка" in these fields as
    // well.
    EXPECT_EQ(e->MaxLength(), i < 4 ? 5 : 0) << e->Name();
    EXPECT_EQ(e->Font().name, "Arial") << e->Name();
    EXPECT_EQ(e->Font().height, -24) << e->Name();
    EXPECT_EQ(e->Font().color, clBlack) << e->Name();
    EXPECT_EQ(e->Text(), "") << e->Name();
  }
}

// Tab walks the nine fields in their order and leaves them for the page
// after; the speed buttons never take the focus.
TEST_F(BenchLayoutTest, TabWalksTheFieldsInOrder) {
  StartOnBench();
  TmainForm& f = form();
  Click(f.Edit1);
  std::vector<std::string> walk = {"Edit1"};
  // Eight Tabs after the starting field make nine entries, ending on Edit7.
  for (int i = 0; i < 8; ++i) {
    Key(Qt::Key_Tab);
    // The name comes from the widget that really holds Qt's focus, so a wrong tab order shows up
    // as a wrong name in the walk.
    walk.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"Edit1", "Edit2", "Edit3", "Edit4",
                                            "Edit_ca", "Edit_cv", "Edit5",
                                            "Edit6", "Edit7"}));
  // This relies on the walk having left the focus in Edit7; a button that took it would make the
  // last check fail.
  Click(f.Btn_prov);
  Click(f.Btn_povt);
  EXPECT_TRUE(f.Edit7->Focused());
}

}  // namespace
