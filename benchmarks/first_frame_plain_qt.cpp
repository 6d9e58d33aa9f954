// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window as a Qt developer would write it with plain Qt
// Widgets: the same controls at the same places on four pages (group boxes,
// three of them hidden), texts in QLabel, fields in QLineEdit, frames in
// QFrame, and every picture through QPixmap from the resources, loaded when
// the window is built. No behaviour beyond what the first frame shows: it
// is the yardstick for our window's start, ending on its first painted
// frame. The meters and needles stand where the bench's table puts them. It
// takes no command-line arguments.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "bench/readings.h"
#include "benchmarks/first_frame.h"

namespace {

// The size is in pixels, not points, so text keeps its proportion to the fixed pixel rectangles
// below whatever the screen's DPI. The family name is read as Latin-1, so only names in that
// character set work here.
QFont face(const char* family, int pixels, bool italic = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setItalic(italic);
  return font;
}

const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kGray(128, 128, 128);

// The parent owns the label, so callers keep the pointer only to change it later. The rectangle is
// in the parent's coordinates. With wrap off, a line wider than the rectangle is cut off, and only
// an explicit \n starts a new one.
QLabel* text(QWidget* parent, const char* utf8, QRect where, const QFont& font,
             const QColor& color = Qt::black, bool wrap = false) {
  auto* label = new QLabel(QString::fromUtf8(utf8), parent);
  label->setGeometry(where);
  label->setFont(font);
  label->setWordWrap(wrap);
  // QLabel centres its text vertically by default; without AlignTop a short text in a tall
  // rectangle would drift down from its place.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

// A file that is not in the resources gives a null pixmap and no error, so a wrong name shows up
// only as an empty label and a start that looks too fast.
QPixmap pixmap(const char* file) {
  return QPixmap(QStringLiteral(":/pictures/") + QString::fromLatin1(file));
}

// No layout sizes these labels, so adjustSize has to follow setPixmap: it makes the label exactly
// as large as its picture. Without it the label would keep a new child widget's default size and
// cut a 188 × 257 meter short.
QLabel* picture(QWidget* parent, const char* file, int x, int y) {
  auto* label = new QLabel(parent);
  label->setPixmap(pixmap(file));
  label->move(x, y);
  label->adjustSize();
  return label;
}

// The line takes its colour from WindowText. The white Window colour shows only when filled is
// true; otherwise the parent's background stays visible inside the box. Siblings created later are
// painted above it, so a frame has to be created before what it surrounds.
void frame(QWidget* parent, QRect where, const QColor& color, bool filled) {
  auto* box = new QFrame(parent);
  box->setGeometry(where);
  box->setFrameShape(QFrame::Box);
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Window, Qt::white);
  box->setPalette(palette);
  box->setAutoFillBackground(filled);
}

// A max_length of 0 means no limit of its own: setMaxLength(0) would let nothing be typed, so the
// call is skipped and QLineEdit's default stands.
QLineEdit* field(QWidget* parent, int x, int y, int width, int max_length) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x, y, width, 33);
  edit->setFont(face("Liberation Sans", 24));
  edit->setFrame(false);
  if (max_length > 0) edit->setMaxLength(max_length);
  return edit;
}

QPushButton* button(QWidget* parent, const char* caption, QRect where) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setGeometry(where);
  b->setFont(face("Liberation Sans", 24));
  return b;
}

// Each page gets the same rectangle, so the pages lie on top of each other and the unwanted ones
// must be hidden. They end at y = 8 + 690 = 698, which leaves the button bar at y = 708 clear of
// them.
QGroupBox* page(QWidget* window, const char* title) {
  auto* box = new QGroupBox(QString::fromUtf8(title), window);
  box->setGeometry(8, 8, 1568, 690);
  box->setFont(face("Liberation Sans", 24));
  return box;
}

}  // namespace

int main() {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // static, and the list ends in a null pointer as main's own would.
  static int argc = 1;
  static char name[] = "first_frame_plain_qt";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  QWidget window;
  make_reference_window(window);
  window.setFont(face("Liberation Sans", 11));

  const QFont arial24 = face("Liberation Sans", 24);
  const QFont arial19 = face("Liberation Sans", 19);

  // Title page.
  QGroupBox* title = page(&window, "Лабораторная работа");
  // The frame starts 2 pixels left of and above the photograph at (24, 40), so its line is not
  // covered by the picture painted after it.
  frame(title, {22, 38, 280, 180}, Qt::black, false);
  picture(title, "pylons.jpg", 24, 40);
  picture(title, "title_lettering.gif", 312, 64);
  text(title, "Н. А. Ветрова, г. Калуга, 2006", {20, 222, 219, 21},
       face("Liberation Sans", 16));

  // Questions page.
  QGroupBox* questions = page(&window, "Контрольные вопросы");
  frame(questions, {24, 32, 700, 361}, kGray, true);
  text(questions,
       "1.  Как определяется сила тока и напряжение в цепи, состоящей из "
       "параллельно соединённых проводников?\n\n\n2.  Как найти общее "
       "сопротивление цепи, состоящей из параллельно соединённых проводников?",
       {48, 40, 627, 162}, arial24, Qt::black, true);

  // Task page: the bench, bottom to top, then the fields.
  QGroupBox* bench =
      page(&window, "Изучение параллельного соединения проводников");
  picture(bench, "results_table.gif", 528, 568);
  QLabel* prompt =
      text(bench, "Результаты измерений и вычислений занесите в таблицу",
           {1240, 32, 279, 81}, arial24, kMaroon, true);
  // Hidden in its own right: a child hidden explicitly stays hidden even when its page is shown.
  prompt->hide();
  button(bench, "проверить", {1376, 119, 160, 28});
  button(bench, "повторить", {1376, 158, 160, 28});
  QLabel* done = text(bench, "Готово", {1264, 568, 73, 27}, arial24, kGreen);
  done->hide();
  picture(bench, "resistor.gif", 536, 424);
  picture(bench, "resistor.gif", 536, 312);
  picture(bench, "battery.gif", 1040, 280);
  // The meters, then their needles at zero, in the window's drawing order.
  using namespace readings;
  const Meter* const meters[] = {&kAmmeterA, &kVoltmeter, &kAmmeterA1,
                                 &kAmmeterA2};
  // The meters and needles take two passes because later siblings are painted on top: each needle
  // has to come after the meter it lies on. The voltmeter's needle at (571, 139), for example,
  // falls inside its 188 × 257 picture at (545, 48).
  for (const Meter* meter : meters)
    picture(bench, meter->picture.file, meter->at.x, meter->at.y);
  for (const Meter* meter : meters)
    picture(bench, meter->open.picture.file, meter->open.at.x,
            meter->open.at.y);
  // The pictures the switch shows when it is closed, kept for its click.
  const QPixmap closed[] = {
      QPixmap(QStringLiteral(":/pictures/switch_closed.gif")),
      pixmap(kAmmeterA1.closed.picture.file),
      pixmap(kAmmeterA2.closed.picture.file),
      pixmap(kAmmeterA.closed.picture.file),
      pixmap(kVoltmeter.closed.picture.file)};
  text(bench, "Цена деления\nамперметра:\n\n\nвольтметра:", {56, 384, 125, 120},
       arial19);
  picture(bench, "wiring.gif", 44, 29);
  // Created after the wiring, so the switch is on top wherever the two overlap, and the hand
  // cursor applies there.
  picture(bench, "switch_open.gif", 56, 118)->setCursor(Qt::PointingHandCursor);
  button(bench, "проверить", {56, 552, 121, 28});
  picture(bench, "circuit_diagram.gif", 837, 45);
  // Only the first entry names its type; the braced ones after it convert to the tuple deduced
  // from it. The first field, for instance, stands at x = 533, is 97 pixels wide and takes at most
  // 5 characters.
  for (const auto& [x, width, limit] :
       {std::tuple{533, 97, 5}, {640, 89, 5}, {745, 89, 5}, {845, 97, 5}})
    field(bench, x, 637, width, limit);
  field(bench, 56, 432, 121, 0);
  field(bench, 56, 504, 121, 0);
  // These continue the row at y = 637 to seven fields, here without a length limit.
  for (const int x : {952, 1056, 1160}) field(bench, x, 637, 89, 0);

  // Procedure page.
  QGroupBox* procedure = page(&window, "Ход работы");
  // Both frames come before their texts and stay unfilled, so only their outlines are drawn around
  // them.
  frame(procedure, {24, 162, 745, 55}, kGray, false);
  frame(procedure, {24, 52, 745, 53}, kGray, false);
  text(procedure, "Цель работы", {8, 24, 145, 27}, arial24, kMaroon);
  text(procedure, "Оборудование", {8, 136, 163, 27}, arial24, kMaroon);
  text(procedure, "Ход работы", {8, 224, 129, 27}, arial24, kMaroon);
  text(procedure,
       "Экспериментально проверить законы параллельного соединения "
       "проводников.",
       {32, 56, 697, 22}, arial19, Qt::black, true);
  text(procedure,
       "Начертите схему электрической цепи, состоящей из источника "
       "электрического тока, ключа и двух проводников, соединённых "
       "параллельно.\nСоберите электрическую цепь по этой схеме.\nВключите "
       "амперметр в неразветвлённую часть цепи. Измерьте силу тока I в "
       "цепи.\nВключите амперметр последовательно с первым проводником. "
       "Измерьте силу тока I1, проходящего через первый проводник.\nВключите "
       "амперметр последовательно со вторым проводником. Измерьте силу тока "
       "I2, проходящего через второй проводник.\nИзмерьте напряжение U на "
       "концах проводников, соединённых параллельно.\nРезультаты измерений "
       "запишите в таблицу.\nВычислите сопротивления R1 — первого "
       "проводника, R2 — второго проводника и R — общее сопротивление "
       "параллельно соединённых проводников.\nПроверьте выполнение равенств:",
       {32, 248, 662, 294}, face("Liberation Serif", 19, true), Qt::black,
       true);
  text(procedure,
       "Источник электрического тока (батарейка), два проводника, амперметр, "
       "вольтметр, ключ, соединительные провода.",
       {32, 168, 729, 44}, arial19, Qt::black, true);
  picture(procedure, "equalities.gif", 128, 552);

  // The button bar; the title page is the one shown.
  button(&window, "титульный лист", {12, 708, 189, 28});
  button(&window, "ход работы", {220, 708, 160, 28});
  button(&window, "задание", {396, 708, 160, 28});
  button(&window, "вопросы", {572, 708, 160, 28});
  button(&window, "выход", {1384, 708, 160, 28});
  // Hidden before the window is shown, so the first frame paints the title page alone. Their
  // widgets and pixmaps have already been built by now, so that cost still counts towards the
  // start. Left visible, the pages created later would cover the title page.
  questions->hide();
  bench->hide();
  procedure->hide();

  // The probe ends the process from inside the event loop with std::_Exit, so on that path neither
  // the window nor the application object is destroyed.
  return show_until_first_frame(window);
}
