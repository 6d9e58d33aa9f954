// SPDX-License-Identifier: GPL-3.0-or-later
// The task page as the window defines it: the pictured apparatus, the
// hidden picture store, the results table with its seven entry fields, the
// division-value fields, the three speed buttons and the two labels that the
// code shows and hides. Graphic controls are created in their drawing order,
// bottom first, so a later row is drawn over an earlier one; the entry
// fields follow in tab order and always lie above every graphic control.
// The meters' pictures and needles take their files, sizes and places from
// the table of meters (bench/readings.h). This file only describes the
// controls; their behaviour lives in the handler files of bench/.
#include "app/main_form.h"
#include "bench/readings.h"

namespace {

const TFont kArial24 = {.name = "Arial", .height = -24, .color = clWindowText};
const TFont kPrompt = {.name = "Arial", .height = -24, .color = clMaroon};
const TFont kDone = {.name = "Arial", .height = -24, .color = clGreen};
const TFont kDivisionLabel = {
    .name = "MS Sans Serif", .height = -19, .color = clBlack};

// A picture of the apparatus: sized to its picture and transparent. A
// screen reader calls it by the words the equipment line and the procedure
// use for what it shows.
ControlProps picture(const char* name, int left, int top, int width, int height,
                     const char* file, const char* accessible_name,
                     const char* accessible_description = "") {
  return {.name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .picture = file,
          .accessible_name = accessible_name,
          .accessible_description = accessible_description};
}

// A meter's picture, where the bench's table of meters puts it.
ControlProps meter(const char* name, const readings::Meter& m,
                   const char* accessible_name) {
  return picture(name, m.at.x, m.at.y, m.picture.width, m.picture.height,
                 m.picture.file, accessible_name);
}

// A picture-store image: never shown; it only holds a picture that is
// copied into a visible image. Not in the accessible tree.
ControlProps store(const char* name, int left, int top, int width, int height,
                   const char* file, bool auto_size = true) {
  return {.name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .visible = false,
          .auto_size = auto_size,
          .picture = file,
          .accessible_role = TAccessibleRole::Hidden};
}

// The store image holding one of the needle pictures.
ControlProps store(const char* name, int left, int top,
                   const readings::Picture& needle) {
  return store(name, left, top, needle.width, needle.height, needle.file);
}

// A needle image: empty until the bench is reset, then sized to whichever
// needle picture it is given. It starts where the meter's needle at zero
// stands. Not in the accessible tree: it is part of its meter's picture.
ControlProps needle(const char* name, const readings::Meter& m) {
  return {.name = name,
          .left = m.open.at.x,
          .top = m.open.at.y,
          .accessible_role = TAccessibleRole::Hidden};
}

// A "проверить" button: a speed button, so it never takes the focus. A
// screen reader tells the two apart by what each judges, in the page's
// words.
ControlProps check_button(const char* name, int left, int top, int width,
                          TNotifyEvent handler, const char* judges) {
  return {.name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = 28,
          .caption = "проверить",
          .font = kArial24,
          .on_click = std::move(handler),
          .accessible_name = "проверить",
          .accessible_description = judges};
}

// An entry field: flat, empty, Arial 24 px, with its own key filter. Its
// accessible name is what the page says it holds: the table column's
// quantity and unit, or the division-value label's words.
ControlProps field(const char* name, int left, int top, int width,
                   int tab_order, int max_length, TColor color,
                   TKeyPressEvent filter, const char* accessible_name) {
  TFont font = kArial24;
  font.color = color;
  return {.name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = 33,
          .font = font,
          .max_length = max_length,
          .tab_order = tab_order,
          .on_key_press = std::move(filter),
          .accessible_name = accessible_name};
}

}  // namespace

void define_bench(TmainForm& f) {
  using F = TmainForm;
  using namespace readings;
  TGroupBox* page = f.GB2;

  // One row per control, kept on one line each so the page reads as a table.
  // clang-format off

  // Graphic controls, in drawing order from bottom to top.
  f.Image5 = page->Add<TImage>({.name = "Image5", .left = 528, .top = 568, .width = 731, .height = 105, .picture = "results_table.gif", .transparent = false, .accessible_name = "таблица", .accessible_description = "I1, А; I2, А; I, А; U, В; R1, Ом; R2, Ом; R, Ом"});
  f.Lbl_rez = page->Add<TLabel>({.name = "Lbl_rez", .left = 1240, .top = 32, .width = 279, .height = 81, .caption = "Результаты измерений и вычислений занесите в таблицу", .font = kPrompt, .visible = false, .word_wrap = true});
  f.Btn_prov = page->Add<TSpeedButton>(check_button("Btn_prov", 1376, 119, 160, f.on(&F::Btn_provClick), "Результаты измерений и вычислений"));
  f.Btn_povt = page->Add<TSpeedButton>({.name = "Btn_povt", .left = 1376, .top = 158, .width = 160, .height = 28, .caption = "повторить", .font = kArial24, .on_click = f.on(&F::Btn_povtClick), .accessible_name = "повторить"});
  f.Lbl_gotov = page->Add<TLabel>({.name = "Lbl_gotov", .left = 1264, .top = 568, .width = 73, .height = 27, .caption = "Готово", .font = kDone, .visible = false});
  // The upper conductor is wired to ammeter A1, so it is the first one the
  // procedure speaks of (I1 flows through it), whatever the control's name.
  f.Img_R1 = page->Add<TImage>(picture("Img_R1", 536, 424, 206, 98, "resistor.gif", "второй проводник"));
  f.Img_R2 = page->Add<TImage>(picture("Img_R2", 536, 312, 206, 98, "resistor.gif", "первый проводник"));
  f.Img_ist = page->Add<TImage>(picture("Img_ist", 1040, 280, 155, 193, "battery.gif", "батарейка"));
  f.Img_kl1 = page->Add<TImage>(store("Img_kl1", 34, 284, 23, 154, "switch_open.gif", false));
  f.Img_kl2 = page->Add<TImage>(store("Img_kl2", 0, 288, 33, 153, "switch_closed.gif", false));
  f.Img_AV = page->Add<TImage>(meter("Img_AV", kAmmeterA, "амперметр А"));
  f.Img_A0 = page->Add<TImage>(store("Img_A0", 1240, 498, kAmmeterA.open.picture));
  f.Img_A1 = page->Add<TImage>(store("Img_A1", 1238, 102, kAmmeterA1.closed.picture));
  f.Img_V0 = page->Add<TImage>(store("Img_V0", 1240, 530, kVoltmeter.open.picture));
  f.Img_A3 = page->Add<TImage>(store("Img_A3", 1240, 202, kAmmeterA.closed.picture));
  f.Img_V1 = page->Add<TImage>(store("Img_V1", 1240, 226, kVoltmeter.closed.picture));
  f.Img_A2 = page->Add<TImage>(store("Img_A2", 1240, 154, kAmmeterA2.closed.picture));
  f.Image4 = page->Add<TImage>(meter("Image4", kVoltmeter, "вольтметр"));
  f.Image6 = page->Add<TImage>(meter("Image6", kAmmeterA1, "амперметр А1"));
  f.Image7 = page->Add<TImage>(meter("Image7", kAmmeterA2, "амперметр А2"));
  f.Img_str_A = page->Add<TImage>(needle("Img_str_A", kAmmeterA));
  f.Img_str_V = page->Add<TImage>(needle("Img_str_V", kVoltmeter));
  f.Img_str_A1 = page->Add<TImage>(needle("Img_str_A1", kAmmeterA1));
  f.Img_str_A2 = page->Add<TImage>(needle("Img_str_A2", kAmmeterA2));
  f.Label8 = page->Add<TLabel>({.name = "Label8", .left = 56, .top = 384, .width = 125, .height = 120, .caption = "Цена деления\r\nамперметра:\r\n\r\n\r\nвольтметра:", .font = kDivisionLabel});
  f.Img_fon = page->Add<TImage>(picture("Img_fon", 44, 29, 1184, 517, "wiring.gif", "соединительные провода"));
  f.Img_klch = page->Add<TImage>({.name = "Img_klch", .left = 56, .top = 118, .width = 166, .height = 153, .picture = "switch_open.gif", .cursor = TCursor::HandPoint, .on_click = f.on(&F::Img_klchClick), .accessible_name = "ключ", .accessible_role = TAccessibleRole::Toggle});
  f.Btn_pr = page->Add<TSpeedButton>(check_button("Btn_pr", 56, 552, 121, f.on(&F::Btn_prClick), "Цена деления"));
  f.Img_Ach = page->Add<TImage>(picture("Img_Ach", 837, 45, 360, 184, "circuit_diagram.gif", "схема электрической цепи", "состоящей из источника электрического тока, ключа и двух проводников, соединённых параллельно"));

  // Entry fields, in tab order. The table's four measured values take at
  // most five typed characters; the limit is for typing only.
  f.Edit1 = page->Add<TEdit>(field("Edit1", 533, 637, 97, 0, 5, clMenuText, f.on(&F::Edit1KeyPress), "I1, А"));
  f.Edit2 = page->Add<TEdit>(field("Edit2", 640, 637, 89, 1, 5, clMenuText, f.on(&F::Edit2KeyPress), "I2, А"));
  f.Edit3 = page->Add<TEdit>(field("Edit3", 745, 637, 89, 2, 5, clMenuText, f.on(&F::Edit3KeyPress), "I, А"));
  f.Edit4 = page->Add<TEdit>(field("Edit4", 845, 637, 97, 3, 5, clMenuText, f.on(&F::Edit4KeyPress), "U, В"));
  f.Edit_ca = page->Add<TEdit>(field("Edit_ca", 56, 432, 121, 4, 0, clWindowText, f.on(&F::Edit_caKeyPress), "Цена деления амперметра"));
  f.Edit_cv = page->Add<TEdit>(field("Edit_cv", 56, 504, 121, 5, 0, clWindowText, f.on(&F::Edit_cvKeyPress), "Цена деления вольтметра"));
  f.Edit5 = page->Add<TEdit>(field("Edit5", 952, 637, 89, 6, 0, clWindowText, f.on(&F::Edit5KeyPress), "R1, Ом"));
  f.Edit6 = page->Add<TEdit>(field("Edit6", 1056, 637, 89, 7, 0, clWindowText, f.on(&F::Edit6KeyPress), "R2, Ом"));
  f.Edit7 = page->Add<TEdit>(field("Edit7", 1160, 637, 89, 8, 0, clWindowText, f.on(&F::Edit7KeyPress), "R, Ом"));
  // clang-format on
}
