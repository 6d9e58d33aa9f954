// Ways into an entry field around its key-press filter, found by the random
// pupil: keys that are not typed characters must not type (Alt+letter,
// Alt+digit), and a paste from the context menu is cut to the typing limit
// like any other paste. Driven through real events on the window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "tests/support/window_fixture.h"

namespace {

class EditBypassTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start();
    Click(form().Btn_exp1);
  }

  // A right click on the field, then "Paste" in the menu it opens.
  void PasteFromMenu(TEdit* field) {
    QWidget* w = widget(field);
    QTest::mouseClick(window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      w->mapTo(window(), w->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu on " << field->Name();
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
      if (a->text().startsWith(QLineEdit::tr("&Paste"))) paste = a;
    ASSERT_NE(paste, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(paste).center());
    QCoreApplication::processEvents();
  }
};

TEST_F(EditBypassTest, KeysWithAltTypeNothing) {
  const struct {
    Qt::Key key;
    const char* name;
  } keys[] = {{Qt::Key_A, "Alt+A"},
              {Qt::Key_1, "Alt+1"},
              {Qt::Key_Period, "Alt+."},
              {Qt::Key_Comma, "Alt+,"}};
  for (TEdit* field : {form().Edit1, form().Edit_ca}) {
    Click(field);
    Type("2");
    for (const auto& k : keys) {
      Key(k.key, Qt::AltModifier);
      EXPECT_EQ(field->Text(), "2") << k.name << " into " << field->Name();
    }
    Key(Qt::Key_Backspace);  // editing keys still reach the field
    EXPECT_EQ(field->Text(), "");
  }
}

TEST_F(EditBypassTest, AMenuPasteIsCutToTheTypingLimit) {
  const struct {
    TEdit* TmainForm::*field;
    const char* shown;  // set by the program, as "ошибка" is
    const char* clipboard;
    const char* after;
  } cases[] = {
      {&TmainForm::Edit1, "", "12345678", "12345"},
      {&TmainForm::Edit1, "ошибка", "2,5", "ошибка"},  // already over
      {&TmainForm::Edit4, "1,", "234", "1,234"},
      {&TmainForm::Edit_ca, "", "12345678", "12345678"},  // no limit
  };
  for (const auto& c : cases) {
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

}  // namespace
