// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, read through Qt's accessibility interfaces:
// the names and roles of the controls, which of them are showing on each
// page and so in the tree a reader walks (nothing else is), the switch's
// checked state and the verdicts after a check. Actions and inserted text must
// take the pupil's own path (click, key filter). The events that tell of each
// change need a live accessibility bridge, which the offscreen platform lacks;
// the AT-SPI test (tests/x11/atspi_lab.py) hears them.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/readings.h"
#include "platform/announcement.h"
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

class AccessibilityTest : public QtWindowTest {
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

class ScreenReaderTest : public AccessibilityTest {
 protected:
  void SetUp() override {
    AccessibilityTest::SetUp();
    Start();
  }
  void Press(const std::string& control) {
    QAccessibleInterface* a = Accessible(control);
    ASSERT_TRUE(a && a->actionInterface()) << control;
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()))
        << control;
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  bool ShowingNow(const std::string& control) {
    const QAccessible::State s = Accessible(control)->state();
    return !s.invisible && !s.offscreen;
  }
  // The controls a reader finds walking down from the window.
  std::set<std::string> Walked() {
    std::set<std::string> found;
    std::vector<QAccessibleInterface*> left{
        QAccessible::queryAccessibleInterface(window())};
    while (!left.empty()) {
      QAccessibleInterface* a = left.back();
      left.pop_back();
      found.insert(a->object()->objectName().toStdString());
      for (int i = 0; i < a->childCount(); ++i) left.push_back(a->child(i));
    }
    return found;
  }
  bool Walked(const std::string& control) { return Walked().count(control); }
  void Insert(const std::string& field, const char* text) {
    QAccessibleEditableTextInterface* e =
        Accessible(field)->editableTextInterface();
    ASSERT_NE(e, nullptr) << field;
    e->insertText(Accessible(field)->textInterface()->characterCount(),
                  QString::fromUtf8(text));
  }
};

TEST_F(ScreenReaderTest, RolesAndNamesComeFromTheWindowsOwnWords) {
  const struct {
    const char* control;
    QAccessible::Role role;
    const char* name;
  } cases[] = {
      {"GB0", QAccessible::Grouping, "Лабораторная работа"},
      {"GB2", QAccessible::Grouping,
       "Изучение параллельного соединения проводников"},
      {"Label8", QAccessible::StaticText,
       "Цена деления амперметра: вольтметра:"},  // line breaks as spaces
      {"Label44", QAccessible::StaticText,
       "1.  Как определяется сила тока и напряжение в цепи, состоящей из "
       "параллельно соединённых проводников? 2.  Как найти общее "
       "сопротивление цепи, состоящей из параллельно соединённых "
       "проводников?"},
      {"Lbl_gotov", QAccessible::StaticText, "Готово"},
      {"Img_klch", QAccessible::CheckBox, "ключ"},
      {"Img_ist", QAccessible::Graphic, "батарейка"},
      {"Img_fon", QAccessible::Graphic, "соединительные провода"},
      {"Btn_povt", QAccessible::Button, "повторить"},
      {"Edit_cv", QAccessible::EditableText, "Цена деления вольтметра"},
  };
  QAccessibleInterface* w = QAccessible::queryAccessibleInterface(window());
  EXPECT_EQ(w->role(), QAccessible::Window);
  EXPECT_EQ(w->text(QAccessible::Name).toStdString(),
            "Лабораторные работы, 8 класс");
  for (const auto& c : cases) {
    QAccessibleInterface* a = Accessible(c.control);
    ASSERT_NE(a, nullptr) << c.control;
    EXPECT_EQ(a->role(), c.role) << c.control;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name) << c.control;
  }
  EXPECT_EQ(Said("Btn_pr", QAccessible::Description), "Цена деления");
  EXPECT_EQ(Said("Btn_prov", QAccessible::Description),
            "Результаты измерений и вычислений");
}

TEST_F(ScreenReaderTest, DecorationIsLeftOutAndTheTreeHoldsTogether) {
  std::set<std::string> in_tree;
  // Each page as its bar button shows it: only a shown page has children.
  for (TButton* bar :
       {form().Btn_tit, form().Btn_teor, form().Btn_exp1, form().Btn_vopr}) {
    Click(bar);
    for (TGroupBox* page : {form().GB0, form().GB1, form().GB2, form().GB3}) {
      QAccessibleInterface* panel =
          QAccessible::queryAccessibleInterface(widget(page));
      for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(panel->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), panel);
        in_tree.insert(child->object()->objectName().toStdString());
      }
    }
  }
  for (const char* decoration :
       {"Shape1", "Shape2", "Shape10", "Image1", "Img_str_A", "Img_str_V",
        "Img_str_A1", "Img_str_A2", "Img_kl1", "Img_A0", "Img_V1"})
    EXPECT_EQ(in_tree.count(decoration), 0u) << decoration;
  for (const char* shown : {"Image2", "Image3", "Image5", "Img_Ach", "Label1"})
    EXPECT_EQ(in_tree.count(shown), 1u) << shown;
}

TEST_F(ScreenReaderTest, OnlyTheShownPageIsShowing) {
  EXPECT_TRUE(ShowingNow("GB0"));
  EXPECT_TRUE(ShowingNow("Label1"));
  EXPECT_FALSE(ShowingNow("GB2"));
  EXPECT_FALSE(ShowingNow("Edit1"));  // full size, but inside a 0-wide frame
  EXPECT_TRUE(Accessible("Edit1")->rect().isEmpty());
  Click(form().Btn_exp1);
  EXPECT_TRUE(ShowingNow("Edit1"));
  EXPECT_FALSE(ShowingNow("Label1"));
  // What lies under a point is the topmost control there, the field above
  // the table picture, never a control of a hidden page.
  const QPoint in_edit1 = widget(form().Edit1)->mapToGlobal(QPoint(5, 5));
  QAccessibleInterface* hit =
      Accessible("GB2")->childAt(in_edit1.x(), in_edit1.y());
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->object(), widget(form().Edit1));
  EXPECT_EQ(Accessible("GB0")->childAt(in_edit1.x(), in_edit1.y()), nullptr);
  EXPECT_FALSE(ShowingNow("Lbl_rez"));
  EXPECT_TRUE(ShowingNow("Btn_tit"));
}

// A reader walks only what shows: the shown page and the bar, never a page
// of width 0 nor a label hidden until its time.
TEST_F(ScreenReaderTest, OnlyWhatShowsIsInTheTree) {
  const struct {
    TButton* TmainForm::*bar;
    const char* page;
    const char* on_it;
  } pages[] = {
      {&TmainForm::Btn_teor, "GB1", "Label2"},
      {&TmainForm::Btn_vopr, "GB3", "Label44"},
      {&TmainForm::Btn_exp1, "GB2", "Edit1"},
      {&TmainForm::Btn_tit, "GB0", "Label1"},
  };
  const auto pages_walked = [this] {
    std::set<std::string> out;
    for (const char* page : {"GB0", "GB1", "GB2", "GB3"})
      if (Walked(page)) out.insert(page);
    return out;
  };
  EXPECT_EQ(pages_walked(), std::set<std::string>{"GB0"});
  EXPECT_TRUE(Walked("Btn_close"));
  for (const auto& p : pages) {
    Click(form().*p.bar);
    EXPECT_EQ(pages_walked(), std::set<std::string>{p.page}) << p.page;
    EXPECT_TRUE(Walked(p.on_it)) << p.on_it;
    EXPECT_EQ(Accessible(p.page)->parent()->indexOfChild(Accessible(p.page)),
              p.page == std::string("GB0") ? 0 : 5)
        << p.page << ": after the title page or the bar";
    EXPECT_TRUE(Walked("Btn_tit") && Walked("Btn_close")) << p.page;
  }
  Click(form().Btn_exp1);
  EXPECT_FALSE(Walked("Lbl_rez"));
  EXPECT_FALSE(Walked("Lbl_gotov"));
  EXPECT_EQ(Accessible("GB0")->childCount(), 0);  // a hidden page's content
  Press("Img_klch");
  EXPECT_TRUE(Walked("Lbl_rez"));  // the prompt shows once the switch closes
  EXPECT_FALSE(Walked("Lbl_gotov"));
}

TEST_F(ScreenReaderTest, TheSwitchIsCheckedWhenClosedAndPressClicksIt) {
  Click(form().Btn_exp1);
  EXPECT_FALSE(Accessible("Img_klch")->state().checked);
  Press("Img_klch");
  EXPECT_TRUE(Accessible("Img_klch")->state().checked);
  // The click's own handler ran.
  EXPECT_EQ(form().Img_str_V->Left(), readings::kVoltmeter.closed.at.x);
  Click(form().Img_klch);  // the pupil's click opens it again
  EXPECT_FALSE(Accessible("Img_klch")->state().checked);
}

// Each meter tells its scale and where its needle stands, never the
// value: at zero while the circuit is open, on its reading once the switch
// closes it, at zero again after "повторить".
TEST_F(ScreenReaderTest, MetersTellTheirScaleAndWhereTheNeedleStands) {
  const struct {
    const char* control;
    const char* name;
    const char* closed;
  } meters[] = {
      {"Image6", "амперметр А1", "стрелка на 16-м делении"},
      {"Image7", "амперметр А2", "стрелка на 4-м делении"},
      {"Img_AV", "амперметр А", "стрелка на 20-м делении"},
      {"Image4", "вольтметр", "стрелка на 10-м делении"},
  };
  const auto scale = [](const std::string& name) {
    return std::string(name == "вольтметр" ? "шкала от 0 до 6 В, 12 делений; "
                                           : "шкала от 0 до 2 А, 20 делений; ");
  };
  const auto all_say = [&](bool closed) {
    for (const auto& m : meters) {
      EXPECT_EQ(Said(m.control, QAccessible::Name), m.name);
      EXPECT_EQ(Said(m.control, QAccessible::Description),
                scale(m.name) + (closed ? m.closed : "стрелка на нуле"))
          << m.name << (closed ? ", closed" : ", open");
    }
  };
  Click(form().Btn_exp1);
  all_say(false);
  Press("Img_klch");
  all_say(true);
  Press("Btn_povt");
  all_say(false);
}

TEST_F(ScreenReaderTest, InsertedTextIsTypedThroughTheFilterAndTheLimit) {
  Click(form().Btn_exp1);
  Insert("Edit1", "1.6x");
  EXPECT_EQ(form().Edit1->Text(), "1,6");
  Insert("Edit1", ",25");  // a second comma is refused, then the limit
  EXPECT_EQ(form().Edit1->Text(), "1,625");
  Insert("Edit_ca", "123456");  // no limit here
  EXPECT_EQ(form().Edit_ca->Text(), "123456");
}

TEST_F(ScreenReaderTest, VerdictsAreDescriptionsUntilRepeat) {
  Click(form().Btn_exp1);
  EXPECT_FALSE(Accessible("Btn_prov")->state().focusable);  // speed buttons
  Insert("Edit1", "1,6");
  Insert("Edit_cv", "0,5");
  Press("Btn_prov");
  Press("Btn_pr");
  EXPECT_EQ(Said("Edit1", QAccessible::Description), "верно");
  EXPECT_EQ(Said("Edit2", QAccessible::Description), "ошибка");
  EXPECT_EQ(Said("Edit_cv", QAccessible::Description), "верно");
  EXPECT_EQ(Said("Edit_ca", QAccessible::Description), "ошибка");
  const auto colour = [this](const char* field) {
    int start = 0;
    int end = 0;
    return Accessible(field)->textInterface()->attributes(0, &start, &end);
  };
  EXPECT_EQ(colour("Edit1"), "color:rgb(0,128,0);");
  EXPECT_EQ(colour("Edit2"), "color:rgb(255,0,0);");

  for (TEdit* cell : {form().Edit2, form().Edit3, form().Edit4, form().Edit5,
                      form().Edit6, form().Edit7})
    cell->SetText("");
  Insert("Edit2", "0,4");
  Insert("Edit3", "2");
  Insert("Edit4", "5");
  Insert("Edit5", "3,125");
  Insert("Edit6", "12,5");
  Insert("Edit7", "2,5");
  EXPECT_FALSE(Walked("Lbl_gotov"));
  Press("Btn_prov");
  EXPECT_TRUE(ShowingNow("Lbl_gotov"));
  EXPECT_TRUE(Walked("Lbl_gotov"));

  Press("Btn_povt");
  for (const char* field : {"Edit1", "Edit2", "Edit7", "Edit_ca", "Edit_cv"})
    EXPECT_EQ(Said(field, QAccessible::Description), "") << field;
  EXPECT_FALSE(ShowingNow("Lbl_gotov"));
  EXPECT_FALSE(Walked("Lbl_gotov"));
}

// What a reader is told by itself after each click, heard by a stand-in
// delivery: what a sighted pupil sees change, once, and nothing hidden.
class AnnouncementTest : public ScreenReaderTest {
 protected:
  void SetUp() override {
    ScreenReaderTest::SetUp();
    platform::set_announcement_delivery(
        {[] { return true; },
         [this](const TControl&, const std::string& text) {
           said_.push_back(text);
         }});
  }
  void TearDown() override {
    platform::set_announcement_delivery({});
    ScreenReaderTest::TearDown();
  }
  // What was said since the last call.
  std::vector<std::string> Said() { return std::exchange(said_, {}); }
  using Lines = std::vector<std::string>;

 private:
  std::vector<std::string> said_;
};

TEST_F(AnnouncementTest, EachClickSaysWhatItChangedOnce) {
  const std::string task = "Изучение параллельного соединения проводников";
  const std::string meters_at =
      "вольтметр: шкала от 0 до 6 В, 12 делений; стрелка на 10-м делении. "
      "амперметр А: шкала от 0 до 2 А, 20 делений; стрелка на 20-м делении. "
      "амперметр А1: шкала от 0 до 2 А, 20 делений; стрелка на 16-м делении. "
      "амперметр А2: шкала от 0 до 2 А, 20 делений; стрелка на 4-м делении";
  const std::string table_right =
      "I1: верно, I2: верно, I: верно, U: верно, R1: верно, R2: верно, R: "
      "верно";
  Press("Btn_exp1");
  EXPECT_EQ(Said(), Lines{task});
  Press("Btn_exp1");  // the page was in view already
  EXPECT_EQ(Said(), Lines{});

  Press("Img_klch");
  EXPECT_EQ(Said(),
            Lines{"ключ включён. Результаты измерений и вычислений занесите "
                  "в таблицу. " +
                  meters_at});
  Insert("Edit_ca", "0,1");
  Insert("Edit_cv", "0,4");
  Press("Btn_pr");
  EXPECT_EQ(Said(),
            Lines{"Цена деления амперметра: верно, вольтметра: ошибка"});

  for (const auto& [field, typed] : {std::pair{"Edit1", "1,6"},
                                     {"Edit2", "0,4"},
                                     {"Edit3", "20"},
                                     {"Edit4", "5"},
                                     {"Edit5", "3,125"},
                                     {"Edit6", "12,5"},
                                     {"Edit7", "2,5"}})
    Insert(field, typed);
  Press("Btn_prov");
  EXPECT_EQ(Said(), Lines{"I1: верно, I2: верно, I: ошибка, U: верно, R1: "
                          "верно, R2: верно, R: верно"});
  form().Edit3->SetText("");
  Insert("Edit3", "2");
  Press("Btn_prov");
  EXPECT_EQ(Said(), Lines{table_right + ". Готово"});
  Press("Btn_prov");  // judged again: the verdicts, and "Готово" not again
  EXPECT_EQ(Said(), Lines{table_right});

  // "выход" clicks "титульный лист": one message for both.
  Press("Btn_close");
  EXPECT_EQ(Said(), Lines{"Лабораторная работа"});
  // The table on a page out of view is judged, and nothing of it is said.
  form().Btn_prov->Click();
  form().Img_klch->Click();
  EXPECT_EQ(Said(), Lines{});
  Press("Btn_exp1");
  EXPECT_EQ(Said(), Lines{task});
  Press("Btn_povt");  // the switch was opened while out of view
  EXPECT_EQ(Said(), Lines{});
  Press("Img_klch");
  Press("Img_klch");
  ASSERT_EQ(Said().size(), 2u);
  Press("Btn_povt");
  EXPECT_EQ(Said(), Lines{});
}

TEST(ShortFieldName, DropsTheUnitAndTheWordsSharedWithTheOneBefore) {
  const struct {
    const char* name;
    const char* previous;
    const char* said;
  } cases[] = {
      {"Цена деления амперметра", "", "Цена деления амперметра"},
      {"Цена деления вольтметра", "Цена деления амперметра", "вольтметра"},
      {"I1, А", "Цена деления вольтметра", "I1"},
      {"R2, Ом", "R1, Ом", "R2"},
      {"Цена деления", "Цена деления", "деления"},  // never nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::short_field_name(c.name, c.previous), c.said) << c.name;
}

}  // namespace
