// SPDX-License-Identifier: GPL-3.0-or-later
// The bench worked as a pupil works it, on every backend: clicks on the
// switch picture and the buttons, keys typed through the window into the
// focused field, the checks judged and reported.
#include <array>
#include <functional>

#include "bench/readings.h"
#include "platform/work_report.h"
#include "tests/cases/bench_fixture.h"

namespace {

using test_driver::Ctrl;
using test_driver::letter;
using test_driver::Shift;

std::array<int, 4> Bounds(const TControl* c) {
  return {c->Left(), c->Top(), c->Width(), c->Height()};
}

struct Entry {
  TEdit* TmainForm::*field;
  const char* text;
};

using F = TmainForm;

// The right answers, typed as a pupil may type them (full stops included).
const Entry kRightTable[] = {{&F::Edit1, "1.6"},   {&F::Edit2, "0,4"},
                             {&F::Edit3, "2"},     {&F::Edit4, "5"},
                             {&F::Edit5, "3.125"}, {&F::Edit6, "12,5"},
                             {&F::Edit7, "2.5"}};

std::vector<TEdit*> TableFields(TmainForm& f) {
  return {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7};
}

std::vector<std::int32_t> Flags() {
  return {std::begin(table_ok), std::end(table_ok)};
}

class BenchWindowTest : public BenchTest {
 protected:
  void TypeEntries(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) TypeInto(form().*e.field, e.text);
  }
  void TypeRightTable() {
    for (const Entry& e : kRightTable) TypeInto(form().*e.field, e.text);
  }
  // Deletes what a field shows, with keys that type no character.
  void ClearField(TEdit* field) {
    Click(field);
    Press(Key::End);
    Press(Key::Home, Shift);
    Press(Key::Delete);
  }
};

TEST_F(BenchWindowTest, ClosingTheSwitchAndCheckingTheFirstCell) {
  StartOnBench();
  TmainForm& f = form();
  Click(f.Img_klch);
  EXPECT_EQ(switch_on, 1);
  EXPECT_TRUE(f.Lbl_rez->Visible());

  TypeInto(f.Edit1, "1.6");
  EXPECT_EQ(f.Edit1->Text(), "1,6");
  Click(f.Btn_prov);

  EXPECT_EQ(f.Edit1->Text(), "1,6");
  EXPECT_EQ(f.Edit1->Font().color, clGreen);
  EXPECT_EQ(Flags(), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0}));
  for (TEdit* cell : TableFields(f)) {
    if (cell == f.Edit1) continue;
    EXPECT_EQ(cell->Text(), "ошибка") << cell->Name();
    EXPECT_EQ(cell->Font().color, clRed) << cell->Name();
  }
  EXPECT_FALSE(f.Lbl_gotov->Visible());
}

TEST_F(BenchWindowTest, SwitchMovesEachNeedleToItsReadingAndBack) {
  StartOnBench();
  TmainForm& f = form();
  const BenchState at_rest = Bench();

  struct Place {
    TImage* F::*needle;
    TImage* F::*picture;
    readings::Point at;
  };
  const Place closed[] = {
      {&F::Img_str_V, &F::Img_V1, readings::kVoltmeter.closed.at},
      {&F::Img_str_A, &F::Img_A3, readings::kAmmeterA.closed.at},
      {&F::Img_str_A1, &F::Img_A1, readings::kAmmeterA1.closed.at},
      {&F::Img_str_A2, &F::Img_A2, readings::kAmmeterA2.closed.at}};
  Click(f.Img_klch);
  EXPECT_EQ(f.Img_klch->Picture().Image(), f.Img_kl2->Picture().Image());
  for (const Place& p : closed) {
    const TImage* needle = f.*p.needle;
    const TImage* source = f.*p.picture;
    EXPECT_EQ(needle->Picture().Image(), source->Picture().Image())
        << needle->Name();
    EXPECT_EQ(Bounds(needle),
              (std::array{p.at.x, p.at.y, source->Picture().Width(),
                          source->Picture().Height()}))
        << needle->Name();
  }

  Click(f.Img_klch);
  EXPECT_EQ(Bench(), at_rest);
}

TEST_F(BenchWindowTest, AnyNonZeroSwitchStateCountsAsClosed) {
  StartOnBench();
  switch_on = -7;
  Click(form().Img_klch);
  EXPECT_EQ(switch_on, 0);
  EXPECT_FALSE(form().Lbl_rez->Visible());
  EXPECT_EQ(form().Img_str_V->Left(), readings::kVoltmeter.open.at.x);
}

TEST_F(BenchWindowTest, AWholeRightTableWithTheCircuitOpenGivesDone) {
  StartOnBench();
  TmainForm& f = form();
  TypeRightTable();
  Click(f.Btn_prov);
  EXPECT_EQ(switch_on, 0);
  for (TEdit* cell : TableFields(f))
    EXPECT_EQ(cell->Font().color, clGreen) << cell->Name();
  EXPECT_EQ(f.Edit5->Text(), "3,125");
  EXPECT_EQ(Flags(), std::vector<std::int32_t>(7, 1));
  EXPECT_TRUE(f.Lbl_gotov->Visible());
  // The division values were not judged.
  for (TEdit* value : {f.Edit_ca, f.Edit_cv}) {
    EXPECT_EQ(value->Text(), "");
    EXPECT_EQ(value->Font().color, clBlack);
  }
}

TEST_F(BenchWindowTest, DoneComesOnceEachCellHasBeenRightAtSomeCheck) {
  StartOnBench();
  TmainForm& f = form();
  TypeEntries({{&F::Edit1, "1,6"}, {&F::Edit2, "0,4"}, {&F::Edit3, "2,0"}});
  Click(f.Btn_prov);
  EXPECT_EQ(Flags(), (std::vector<std::int32_t>{1, 1, 0, 0, 0, 0, 0}));

  // Now the first two are spoilt and the other five right.
  for (TEdit* cell : TableFields(f)) ClearField(cell);
  TypeEntries({{&F::Edit1, "1,7"},
               {&F::Edit3, "2"},
               {&F::Edit4, "5"},
               {&F::Edit5, "3,125"},
               {&F::Edit6, "12,5"},
               {&F::Edit7, "2,5"}});
  Click(f.Btn_prov);
  EXPECT_EQ(f.Edit1->Text(), "ошибка");
  EXPECT_EQ(f.Edit2->Text(), "ошибка");
  EXPECT_EQ(Flags(), std::vector<std::int32_t>(7, 1));
  EXPECT_TRUE(f.Lbl_gotov->Visible());

  // Once shown, it stays: wrong checks and opening the switch leave it.
  for (TEdit* cell : TableFields(f)) ClearField(cell);
  Click(f.Btn_prov);
  Click(f.Img_klch);
  Click(f.Img_klch);
  EXPECT_TRUE(f.Lbl_gotov->Visible());
  EXPECT_EQ(Flags(), std::vector<std::int32_t>(7, 1));
}

TEST_F(BenchWindowTest, OpeningTheSwitchLeavesEntriesColoursFlagsAndDone) {
  StartOnBench();
  TmainForm& f = form();
  Click(f.Img_klch);
  TypeRightTable();
  TypeEntries({{&F::Edit_ca, "0.1"}, {&F::Edit_cv, "0.4"}});
  Click(f.Btn_prov);
  Click(f.Btn_pr);
  TypeInto(f.Edit2, "7");  // a field the pupil changes after the check
  BenchState before = Bench();

  Click(f.Img_klch);
  BenchState after = Bench();
  EXPECT_EQ(after.switch_position, 0);
  EXPECT_EQ(after.flags, before.flags);
  // Every control but the switch, the needles and the prompt is untouched.
  for (std::size_t i = 0; i < before.controls.size(); ++i) {
    const std::string& name = before.controls[i].name;
    if (name == "Img_klch" || name.starts_with("Img_str_") || name == "Lbl_rez")
      continue;
    EXPECT_EQ(after.controls[i], before.controls[i]);
  }
  EXPECT_EQ(f.Edit2->Text(), "0,47");
  EXPECT_EQ(f.Edit_cv->Text(), "ошибка");
  EXPECT_EQ(f.Edit_cv->Font().color, clRed);
  EXPECT_TRUE(f.Lbl_gotov->Visible());
  EXPECT_FALSE(f.Lbl_rez->Visible());
}

TEST_F(BenchWindowTest, RepeatAlwaysReturnsToTheBenchAtRest) {
  StartOnBench();
  TmainForm& f = form();
  const BenchState at_rest = Bench();
  ASSERT_EQ(at_rest.switch_position, 0);
  for (TEdit* cell : TableFields(f))
    ASSERT_EQ(cell->Font().color, clBlack) << "black before first shown";

  const std::vector<std::function<void()>> states = {
      [] {},  // already at rest
      [&] {   // switch closed, some entries typed
        Click(f.Img_klch);
        TypeEntries({{&F::Edit1, "1,6"}, {&F::Edit_ca, "0,1"}});
      },
      [&] {  // a full right table with "Готово", division values judged
        Click(f.Img_klch);
        TypeRightTable();
        Click(f.Btn_prov);
        Click(f.Btn_pr);
        ASSERT_TRUE(f.Lbl_gotov->Visible());
      },
  };
  for (std::size_t i = 0; i < states.size(); ++i) {
    states[i]();
    Click(f.Btn_povt);
    EXPECT_EQ(Bench(), at_rest) << "state " << i;
  }
  // After a reset, "Готово" needs seven right cells again.
  TypeEntries({{&F::Edit1, "1,6"}});
  Click(f.Btn_prov);
  EXPECT_FALSE(f.Lbl_gotov->Visible());
  EXPECT_EQ(Flags(), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BenchWindowTest, LeavingTheTaskPageAndComingBackChangesNothing) {
  StartOnBench();
  TmainForm& f = form();
  Click(f.Img_klch);
  TypeRightTable();
  Click(f.Btn_prov);
  TypeEntries({{&F::Edit_ca, "0,2"}});
  Click(f.Btn_pr);
  TypeInto(f.Edit3, "5");
  const BenchState before = Bench();
  for (TButton* page : {f.Btn_tit, f.Btn_teor, f.Btn_vopr, f.Btn_exp1})
    Click(page);
  EXPECT_EQ(Bench(), before);
}

TEST_F(BenchWindowTest, AFocusedFieldOnACollapsedPageStillFiltersTyping) {
  Start();  // the title page is shown
  TmainForm& f = form();
  ASSERT_EQ(f.GB2->Width(), 0);
  Focus(f.Btn_close);
  for (int i = 0; i < 10 && !f.Edit1->Focused(); ++i) Press(Key::Tab);
  ASSERT_TRUE(f.Edit1->Focused()) << "Tab enters the collapsed task page";
  Type("1.6x.-");
  EXPECT_EQ(f.Edit1->Text(), "1,6");
  EXPECT_EQ(f.GB0->Width(), page_width);
}

// Each field's filter reads that field's own text: a comma elsewhere does
// not stop one here, and a comma here stops a second one.
TEST_F(BenchWindowTest, EachFieldsFilterConsultsItsOwnText) {
  StartOnBench();
  TmainForm& f = form();
  const std::vector<TEdit*> fields = {f.Edit1, f.Edit2,   f.Edit3,
                                      f.Edit4, f.Edit_ca, f.Edit_cv,
                                      f.Edit5, f.Edit6,   f.Edit7};
  for (TEdit* field : fields) {
    for (TEdit* other : fields) other->SetText(other == field ? "" : "1,2");
    TypeInto(field, ".5.,");
    EXPECT_EQ(field->Text(), ",5") << field->Name();
    for (TEdit* other : fields)
      if (other != field) other->SetText("");
    TypeInto(field, "1");
    EXPECT_EQ(field->Text(), ",51") << field->Name();
  }
}

TEST_F(BenchWindowTest, BadKeysNeverReachAField) {
  StartOnBench();
  TmainForm& f = form();
  driver().SetClipboard("-1e5 x");
  TypeInto(f.Edit5, "3");
  Type("-e E+ аб\x1b");
  Press(Key::Enter);
  Press(Key::Escape);
  Press(letter('V'), Ctrl);  // keyboard paste is a character
  Press(letter('A'), Ctrl);
  Type(",1");
  EXPECT_EQ(f.Edit5->Text(), "3,1");
  EXPECT_TRUE(form().Showing()) << "Esc in a field does not close";

  // Backspace is a character the filter lets through.
  Press(Key::Backspace);
  Press(Key::Backspace);
  EXPECT_EQ(f.Edit5->Text(), "3");
}

TEST_F(BenchWindowTest, ASelectedCommaCannotBeReplacedByAnother) {
  StartOnBench();
  TmainForm& f = form();
  TypeInto(f.Edit6, "12,5");
  Press(Key::Home);
  Press(Key::Right);
  Press(Key::Right);
  Press(Key::Right, Shift);  // the comma is selected
  Type(".");
  Type(",");
  EXPECT_EQ(f.Edit6->Text(), "12,5");
}

// The limit of five counts after the filter, and only for typing.
TEST_F(BenchWindowTest, TypingLimitAppliesAfterTheFilter) {
  StartOnBench();
  TmainForm& f = form();
  TypeInto(f.Edit1, "1.2.3456");
  EXPECT_EQ(f.Edit1->Text(), "1,234");
  TypeInto(f.Edit5, "3.1250001");
  EXPECT_EQ(f.Edit5->Text(), "3,1250001");

  // An empty cell judged wrong shows the whole word, beyond the limit.
  ClearField(f.Edit1);
  Click(f.Btn_prov);
  EXPECT_EQ(f.Edit1->Text(), "ошибка");
  Click(f.Btn_prov);
  EXPECT_EQ(f.Edit1->Text(), "ошибка");
  EXPECT_EQ(f.Edit1->Font().color, clRed);
  // A full field takes no typing until the pupil deletes the word.
  TypeInto(f.Edit1, "1");
  EXPECT_EQ(f.Edit1->Text(), "ошибка");
  ClearField(f.Edit1);
  Type("1.6");
  EXPECT_EQ(f.Edit1->Text(), "1,6");
}

// Exact comparison of the whole text. Texts are set by the program here,
// so they pass no filter; the division values and the table are judged by
// their own buttons and each leaves the other group alone.
TEST_F(BenchWindowTest, OnlyTheExactExpectedTextIsRight) {
  StartOnBench();
  TmainForm& f = form();
  struct Case {
    TEdit* F::*field;
    const char* text;
    bool right;
  };
  const Case cases[] = {
      {&F::Edit_ca, "0,1", true},   {&F::Edit_ca, "0,10", false},
      {&F::Edit_ca, "0.1", false},  {&F::Edit_ca, "", false},
      {&F::Edit_cv, "0,5", true},   {&F::Edit_cv, "ошибка", false},
      {&F::Edit1, "1,6", true},     {&F::Edit1, "1,60", false},
      {&F::Edit2, "0,4", true},     {&F::Edit2, ",4", false},
      {&F::Edit3, "2", true},       {&F::Edit3, "2,0", false},
      {&F::Edit4, "5", true},       {&F::Edit4, "5,0", false},
      {&F::Edit4, " 5", false},     {&F::Edit5, "3,125", true},
      {&F::Edit5, "3,13", false},   {&F::Edit6, "12,5", true},
      {&F::Edit6, "12,50", false},  {&F::Edit7, "2,5", true},
      {&F::Edit7, "ошибка", false}, {&F::Edit7, "", false},
  };
  const std::vector<TEdit*> division = {f.Edit_ca, f.Edit_cv};
  for (const Case& c : cases) {
    Click(f.Btn_povt);
    TEdit* field = f.*c.field;
    const bool is_division = field == f.Edit_ca || field == f.Edit_cv;
    field->SetText(c.text);
    Click(is_division ? f.Btn_pr : f.Btn_prov);
    const std::string what = field->Name() + " '" + c.text + "'";
    EXPECT_EQ(field->Font().color, c.right ? clGreen : clRed) << what;
    EXPECT_EQ(field->Text(), c.right ? c.text : "ошибка") << what;
    // The other group kept its empty text and black colour.
    for (TEdit* other : is_division ? TableFields(f) : division) {
      EXPECT_EQ(other->Text(), "") << what << ": " << other->Name();
      EXPECT_EQ(other->Font().color, clBlack) << what << ": " << other->Name();
    }
  }
}

// Only the switch picture answers a click and shows the hand cursor.
TEST_F(BenchWindowTest, OnlyTheSwitchPictureIsClickable) {
  StartOnBench();
  TmainForm& f = form();
  const BenchState at_rest = Bench();
  for (const auto& c : f.GB2->Controls()) {
    const bool is_switch = c.get() == f.Img_klch;
    EXPECT_EQ(c->Cursor() == TCursor::HandPoint, is_switch) << c->Name();
    if (c->Visible()) {
      EXPECT_EQ(driver().ShowsHandOver(*c), is_switch) << c->Name();
    }
    if (!is_switch && !c->IsWindowed() &&
        dynamic_cast<TSpeedButton*>(c.get()) == nullptr && c->Visible())
      Click(c.get());
  }
  ClickAt(f.GB2, 20, 100);
  ClickAt(f.GB2, 1500, 400);
  EXPECT_EQ(Bench(), at_rest);
}

// A double click on the switch is one click, as in the old library: the
// second press is a double-click event, which clicks nothing.
TEST_F(BenchWindowTest, ADoubleClickOnTheSwitchIsOneClick) {
  StartOnBench();
  for (const std::int32_t closed : {1, 0}) {
    DoubleClick(form().Img_klch);
    EXPECT_EQ(switch_on, closed);
    EXPECT_EQ(form().Lbl_rez->Visible(), closed == 1);
  }
}

}  // namespace

// What a learning platform is told by the two check buttons: each judged
// field with the text the pupil had typed (not the "ошибка" written over
// it), then the score; "повторить" keeps the work passed.
TEST_F(BenchWindowTest, ChecksReportEachFieldAsTypedThenTheScore) {
  std::vector<std::string> heard;
  platform::set_work_listener(
      {.judged =
           [&](const platform::JudgedAnswer& a) {
             heard.push_back(std::string(a.id) + " '" +
                             std::string(a.response) + "' " +
                             (a.correct ? "right" : "wrong") + " (" +
                             std::string(a.expected) + ")");
           },
       .scored =
           [&](const platform::WorkScore& s) {
             heard.push_back(std::to_string(s.right) + "/" +
                             std::to_string(s.out_of) +
                             (s.passed ? " passed" : ""));
           }});
  struct Uninstall {
    ~Uninstall() { platform::set_work_listener({}); }
  } uninstall;
  StartOnBench();
  TmainForm& f = form();
  TypeEntries({{&F::Edit_ca, "0.1"}, {&F::Edit_cv, "0,4"}});
  Click(f.Btn_pr);
  TypeRightTable();
  ClearField(f.Edit7);
  TypeEntries({{&F::Edit7, "2,4"}});
  Click(f.Btn_prov);
  ClearField(f.Edit7);
  TypeEntries({{&F::Edit7, "2,5"}});
  Click(f.Btn_prov);
  Click(f.Btn_povt);
  Click(f.Btn_prov);  // the bench started again, nothing typed

  const std::pair<const char*, const char*> kCells[] = {
      {"I1", "1,6"},   {"I2", "0,4"},  {"I", "2"},  {"U", "5"},
      {"R1", "3,125"}, {"R2", "12,5"}, {"R", "2,5"}};
  auto cell = [](const std::pair<const char*, const char*>& c,
                 const std::string& typed, const char* verdict) {
    return std::string(c.first) + " '" + typed + "' " + verdict + " (" +
           c.second + ")";
  };
  std::vector<std::string> expected = {"division-A '0,1' right (0,1)",
                                       "division-V '0,4' wrong (0,5)", "1/9"};
  // R typed wrong at the first check, then corrected alone: the other six
  // still hold their right answers at the second.
  auto table_round = [&](const char* typed_r, bool r_right) {
    for (const auto& c : kCells) {
      const bool is_r = std::string(c.first) == "R";
      expected.push_back(cell(c, is_r ? typed_r : c.second,
                              !is_r || r_right ? "right" : "wrong"));
    }
  };
  table_round("2,4", false);
  expected.push_back("7/9");
  table_round("2,5", true);
  expected.push_back("8/9 passed");
  for (const auto& c : kCells) expected.push_back(cell(c, "", "wrong"));
  expected.push_back("8/9 passed");
  EXPECT_EQ(heard, expected);
}
