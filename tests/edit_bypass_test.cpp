// SPDX-License-Identifier: GPL-3.0-or-later
// Ways into an entry field around its key-press filter that only Qt
// delivers, found by the random pupil and by pupils on real X servers:
// characters composed by the input method (dead keys, Compose) are typed
// characters, judged by the filter and the typing limit; a paste from the
// context menu is cut to the typing limit like any other paste, and the
// menu reads as a Russian Windows edit's. Driven through real events on
// the window. The keys every backend shares are in cases/typing_cases.cpp.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "tests/cases/paste_cases.h"
#include "tests/support/window_fixture.h"

namespace {

class EditBypassTest : public QtWindowTest {
 protected:
  void SetUp() override {
    QtWindowTest::SetUp();
    Start();
    Click(form().Btn_exp1);
  }

  // A right click on the field: the menu it opens.
  QMenu* OpenMenu(TEdit* field) {
    QWidget* w = widget(field);
    QTest::mouseClick(window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      w->mapTo(window(), w->rect().center()));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // A right click on the field, then "Вставить" in the menu it opens.
  void PasteFromMenu(TEdit* field) {
    QMenu* menu = OpenMenu(field);
    ASSERT_NE(menu, nullptr) << "no context menu on " << field->Name();
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == QStringLiteral("Вставить")) paste = a;
    ASSERT_NE(paste, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(paste).center());
    QCoreApplication::processEvents();
  }
};

TEST_F(EditBypassTest, AMenuPasteIsCutToTheTypingLimit) {
  for (const PasteCase& c : kPasteCases) {
    TEdit* field = form().*c.field;
    field->SetText(c.shown);
    QApplication::clipboard()->setText(c.clipboard);
    Click(field);
    Key(Qt::Key_End);
    PasteFromMenu(field);
    EXPECT_EQ(field->Text(), c.after)
        << "'" << c.clipboard << "' pasted into " << field->Name()
        << " showing '" << c.shown << "'";
  }
}

// What the input method commits into the focused field, as the toolkit
// delivers a dead key's or the Compose key's character.
void Commit(const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

TEST_F(EditBypassTest, ComposedCharactersAndCtrlBackspaceAreTypedCharacters) {
  const struct {
    TEdit* TmainForm::*field;
    const char* shown;
    // Steps: "=X" commits X through the input method, "^" is
    // Ctrl+Backspace, "<" Backspace, anything else is typed.
    std::vector<const char*> steps;
    const char* after;
  } cases[] = {
      {&TmainForm::Edit1, "1", {"=é", "=é", "=é", "=é", "=é", "=é"}, "1"},
      {&TmainForm::Edit2, "1", {"=½", "2"}, "12"},
      {&TmainForm::Edit3, "1", {"=—", "2"}, "12"},
      {&TmainForm::Edit4, "2", {"=…", "5"}, "25"},
      {&TmainForm::Edit1, "3", {"=.", "=1", "=,"}, "3,1"},  // the filter's
      {&TmainForm::Edit2, "1234", {"=5", "=6"}, "12345"},   // the limit
      {&TmainForm::Edit3, "", {"=12", "=a3"}, "123"},       // each in turn
      {&TmainForm::Edit_ca, "3,1", {"^", "^"}, "3,1"},
      {&TmainForm::Edit4, "3,1", {"^", "<"}, "3,"},
      {&TmainForm::Edit_cv, "", {"=0", "=ё", "=,", "=5", "^"}, "0,5"},
  };
  for (const auto& c : cases) {
    TEdit* field = form().*c.field;
    field->SetText(c.shown);
    Click(field);
    Key(Qt::Key_End);
    std::string done;
    for (const char* step : c.steps) {
      if (step[0] == '=')
        Commit(QString::fromUtf8(step + 1));
      else if (std::string(step) == "^")
        Key(Qt::Key_Backspace, Qt::ControlModifier);
      else if (std::string(step) == "<")
        Key(Qt::Key_Backspace);
      else
        Type(step);
      done += std::string(" ") + step;
    }
    EXPECT_EQ(field->Text(), c.after)
        << field->Name() << " showing '" << c.shown << "', then" << done;
  }
}

// The menu of a Russian Windows edit, and no shortcut that these fields,
// taking Ctrl+letter as typed characters, would not carry out.
TEST_F(EditBypassTest, TheContextMenuReadsAsARussianEditsWithoutShortcuts) {
  TEdit* field = form().Edit5;
  field->SetText("1,5");
  Click(field);
  QMenu* menu = OpenMenu(field);
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* a : menu->actions()) {
    items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
  }
  EXPECT_EQ(items.join('|').toStdString(),
            "Отменить|-|Вырезать|Копировать|Вставить|Удалить|-|Выделить все");
  menu->close();
}

}  // namespace
