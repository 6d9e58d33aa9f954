// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window. Its fields are the window's controls under
// their own names, in declared order; its methods are the event handlers.
// The controls themselves are defined, page by page, in the definition
// files (app/window_frame.cpp, pages/, bench/bench_layout.cpp); the
// handlers live with the behaviour they belong to.
#pragma once

#include <cstdint>

#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/std_controls.h"

class TmainForm : public TForm {
 public:
  TmainForm();

  TXPManifest* XPManifest1;
  TGroupBox* GB0;
  TButton* Btn_tit;
  TButton* Btn_teor;
  TButton* Btn_exp1;
  TButton* Btn_vopr;
  TButton* Btn_close;
  TGroupBox* GB3;
  TImage* Image1;
  TShape* Shape1;
  TImage* Image2;
  TLabel* Label44;
  TShape* Shape10;
  TLabel* Label1;
  TGroupBox* GB2;
  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit3;
  TEdit* Edit4;
  TGroupBox* GB1;
  TShape* Shape2;
  TShape* Shape3;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TImage* Image5;
  TLabel* Lbl_rez;
  TSpeedButton* Btn_prov;
  TSpeedButton* Btn_povt;
  TLabel* Lbl_gotov;
  TImage* Img_R1;
  TImage* Img_R2;
  TImage* Img_ist;
  TImage* Img_klch;
  TImage* Img_kl1;
  TImage* Img_kl2;
  TImage* Img_AV;
  TImage* Img_A0;
  TImage* Img_A1;
  TImage* Img_Ach;
  TImage* Img_V0;
  TImage* Img_A3;
  TImage* Img_V1;
  TImage* Img_A2;
  TImage* Image3;
  TImage* Image4;
  TImage* Image6;
  TImage* Image7;
  TImage* Img_fon;
  TImage* Img_str_A;
  TImage* Img_str_V;
  TImage* Img_str_A1;
  TImage* Img_str_A2;
  TLabel* Label8;
  TEdit* Edit_ca;
  TEdit* Edit_cv;
  TEdit* Edit5;
  TEdit* Edit6;
  TEdit* Edit7;
  TSpeedButton* Btn_pr;

  void FormCreate(TObject* Sender);
  void Btn_titClick(TObject* Sender);
  void Btn_teorClick(TObject* Sender);
  void Btn_exp1Click(TObject* Sender);
  void Btn_voprClick(TObject* Sender);
  void Btn_closeClick(TObject* Sender);
  void Edit1KeyPress(TObject* Sender, char& Key);
  void FormKeyPress(TObject* Sender, char& Key);
  void Btn_povtClick(TObject* Sender);
  void Img_klchClick(TObject* Sender);
  void vkl();
  void Edit2KeyPress(TObject* Sender, char& Key);
  void Edit3KeyPress(TObject* Sender, char& Key);
  void Edit4KeyPress(TObject* Sender, char& Key);
  void Edit_caKeyPress(TObject* Sender, char& Key);
  void Edit_cvKeyPress(TObject* Sender, char& Key);
  void Edit5KeyPress(TObject* Sender, char& Key);
  void Edit6KeyPress(TObject* Sender, char& Key);
  void Edit7KeyPress(TObject* Sender, char& Key);
  void Btn_prClick(TObject* Sender);
  void Btn_provClick(TObject* Sender);
  void FormDestroy(TObject* Sender);

  // Binds a handler of this window to a control's event in the definition.
  TNotifyEvent on(void (TmainForm::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
  }
  TKeyPressEvent on(void (TmainForm::*handler)(TObject*, char&)) {
    return [this, handler](TObject* sender, char& key) {
      (this->*handler)(sender, key);
    };
  }
};

extern TmainForm* mainForm;

// The primary screen's size before the program first changed it (when the
// window was created, or before a run that could not ask for it back);
// asked for again when the window is destroyed.
extern std::uint16_t saved_width;
extern std::uint16_t saved_height;

// The width of the page frame that is shown; hidden frames are 0 wide.
constexpr int page_width = 1568;

// The definitions of the window's pages, each in its own file.
void define_window_frame(TmainForm& form);
void define_title_page(TmainForm& form);
void define_procedure_page(TmainForm& form);
void define_questions_page(TmainForm& form);
void define_bench(TmainForm& form);
