// What a screen reader hears: the accessible names of the entry fields, the
// buttons and the switch picture, read through Qt's accessibility interface,
// and the value a field holds once the pupil has typed into it.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "tests/support/window_fixture.h"

namespace {

struct Named {
  const char* control;
  const char* name;
};

// Fields are named by their table column (quantity and unit) or by the
// division-value label; buttons by their captions; the switch by the word
// the equipment list uses for it.
const Named kNames[] = {
    {"Edit1", "I1, А"},
    {"Edit2", "I2, А"},
    {"Edit3", "I, А"},
    {"Edit4", "U, В"},
    {"Edit5", "R1, Ом"},
    {"Edit6", "R2, Ом"},
    {"Edit7", "R, Ом"},
    {"Edit_ca", "Цена деления амперметра"},
    {"Edit_cv", "Цена деления вольтметра"},
    {"Btn_tit", "титульный лист"},
    {"Btn_teor", "ход работы"},
    {"Btn_exp1", "задание"},
    {"Btn_vopr", "вопросы"},
    {"Btn_close", "выход"},
    {"Btn_prov", "проверить"},
    {"Btn_pr", "проверить"},
    {"Btn_povt", "повторить"},
    {"Img_klch", "ключ"},
};

class AccessibilityTest : public WindowTest {
 protected:
  QAccessibleInterface* Accessible(const std::string& name) {
    TControl* control = form().FindControl(name);
    if (!control) return nullptr;
    return QAccessible::queryAccessibleInterface(widget(control));
  }
  std::string Said(const std::string& control, QAccessible::Text what) {
    QAccessibleInterface* a = Accessible(control);
    return a ? a->text(what).toStdString() : "(no interface)";
  }
};

TEST_F(AccessibilityTest, EachFieldButtonAndTheSwitchHasItsName) {
  Start();
  for (const Named& n : kNames) {
    ASSERT_NE(form().FindControl(n.control), nullptr) << n.control;
    EXPECT_EQ(Said(n.control, QAccessible::Name), n.name) << n.control;
  }
}

TEST_F(AccessibilityTest, EveryFieldAndButtonIsNamedAndNoTwoFieldsAlike) {
  Start();
  std::set<QString> field_names;
  for (QWidget* w : window()->findChildren<QWidget*>()) {
    const bool field = qobject_cast<QLineEdit*>(w) != nullptr;
    if (!field && !qobject_cast<QPushButton*>(w)) continue;
    const QString name =
        QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
    if (field) {
      EXPECT_TRUE(field_names.insert(name).second)
          << name.toStdString() << " names two fields";
    }
  }
  EXPECT_EQ(field_names.size(), 9u);
}

TEST_F(AccessibilityTest, AFieldSaysWhatItHoldsAndKeepsItsName) {
  Start();
  Click(form().Btn_exp1);
  Focus(form().Edit1);
  Type("1.6");
  EXPECT_EQ(Said("Edit1", QAccessible::Value), "1,6");
  EXPECT_EQ(Said("Edit1", QAccessible::Name), "I1, А");

  Click(form().Btn_prov);  // a wrong entry elsewhere turns into "ошибка"
  EXPECT_EQ(Said("Edit1", QAccessible::Value), "1,6");
  EXPECT_EQ(Said("Edit2", QAccessible::Value), "ошибка");
  EXPECT_EQ(Said("Edit2", QAccessible::Name), "I2, А");
}

}  // namespace
