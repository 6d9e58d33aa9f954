// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the entry fields on every backend, around their key-press
// filter and typing limit: keys that are not typed characters type nothing
// (Alt with a letter or digit), Ctrl+Backspace types 127, which the filter
// discards, Ctrl+V is character 22 (discarded too) while Shift+Insert
// pastes, cut to the limit in characters and never inside a surrogate
// pair; text the program sets is never cut; and Tab into a field selects
// its text where a click only places the caret.
#include "tests/cases/paste_cases.h"
#include "tests/driver/window_fixture.h"

namespace {

using test_driver::Alt;
using test_driver::Ctrl;
using test_driver::letter;
using test_driver::Shift;

class TypingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start();
    Click(form().Btn_exp1);
  }
  // Into the field showing `shown` (set as the program sets it), the caret
  // at its end.
  void Enter(TEdit* field, const char* shown) {
    field->SetText(shown);
    Click(field);
    Press(Key::End);
  }
};

TEST_F(TypingTest, KeysWithAltTypeNothing) {
  const struct {
    Key key;
    const char* name;
  } keys[] = {{letter('A'), "Alt+A"},
              {letter('1'), "Alt+1"},
              {Key::Period, "Alt+."},
              {Key::Comma, "Alt+,"}};
  for (TEdit* field : {form().Edit1, form().Edit_ca}) {
    Enter(field, "");
    Type("2");
    for (const auto& k : keys) {
      Press(k.key, Alt);
      EXPECT_EQ(field->Text(), "2") << k.name << " into " << field->Name();
    }
    Press(Key::Backspace);  // editing keys still reach the field
    EXPECT_EQ(field->Text(), "");
  }
}

TEST_F(TypingTest, CtrlBackspaceDeletesNothingBackspaceDeletesOne) {
  const struct {
    TEdit* TmainForm::*field;
    const char* shown;
    unsigned modifiers;
    const char* after;
  } cases[] = {
      {&TmainForm::Edit_ca, "3,1", Ctrl, "3,1"},
      {&TmainForm::Edit4, "3,1", Ctrl, "3,1"},
      {&TmainForm::Edit4, "3,1", test_driver::None, "3,"},
  };
  for (const auto& c : cases) {
    TEdit* field = form().*c.field;
    Enter(field, c.shown);
    Press(Key::Backspace, c.modifiers);
    EXPECT_EQ(field->Text(), c.after) << field->Name() << " '" << c.shown
                                      << "' with modifiers " << c.modifiers;
  }
}

TEST_F(TypingTest, ShiftInsertPastesCutToTheTypingLimitCtrlVNothing) {
  for (const PasteCase& c : kPasteCases) {
    TEdit* field = form().*c.field;
    driver().SetClipboard(c.clipboard);
    Enter(field, c.shown);
    Press(letter('V'), Ctrl);
    EXPECT_EQ(field->Text(), c.shown) << "Ctrl+V into " << field->Name();
    Press(Key::Insert, Shift);
    EXPECT_EQ(field->Text(), c.after)
        << "'" << c.clipboard << "' pasted into " << field->Name()
        << " showing '" << c.shown << "'";
  }
  // Typing counts the same way; text the program sets is never cut.
  Enter(form().Edit1, "\U0001F600");
  Type("1234");
  EXPECT_EQ(form().Edit1->Text(), "\U0001F6001234");
  form().Edit1->SetText("ошибка!!");
  EXPECT_EQ(form().Edit1->Text(), "ошибка!!");
}

// After a check a wrong field reads "ошибка". Tab into it, either way,
// selects that text, so the pupil's digits replace it; a click only places
// the caret, and the field stays full ("ошибка" is six characters, one more
// than the typing limit).
TEST_F(TypingTest, TabIntoAFieldSelectsItsTextAClickPlacesTheCaret) {
  TmainForm& f = form();
  Click(f.Edit1);
  Type("9");
  Click(f.Edit5);
  Type("3");
  Click(f.Btn_prov);
  ASSERT_EQ(f.Edit1->Text(), "ошибка");
  ASSERT_EQ(f.Edit5->Text(), "ошибка");
  Press(Key::Tab, Shift);  // from R1 back to the voltmeter's value
  Press(Key::Tab);
  ASSERT_TRUE(f.Edit5->Focused());
  Type("3.125");
  EXPECT_EQ(f.Edit5->Text(), "3,125");
  f.Btn_close->SetFocus();  // the last button; Tab goes on to I1
  Press(Key::Tab);
  ASSERT_TRUE(f.Edit1->Focused());
  Type("1.6");
  EXPECT_EQ(f.Edit1->Text(), "1,6");

  f.Edit2->SetText("ошибка");
  Click(f.Edit2);
  ASSERT_TRUE(f.Edit2->Focused());
  Type("2");
  EXPECT_EQ(f.Edit2->Text(), "ошибка") << "a click selected the text";
}

}  // namespace
