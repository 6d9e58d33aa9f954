// SPDX-License-Identifier: GPL-3.0-or-later
// The standard controls: page frame (group box), push button, speed button,
// label and edit. Each is created from a ControlProps row by its parent's
// Add<>(); behaviour beyond the settings lives in the program's handlers.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/text_layout.h"

// A page frame: a captioned box whose children are clipped to it, so a
// frame of width 0 shows nothing of itself or its content.
class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TGroupBox"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Panel;
  }
};

// A push button: takes the focus; Space or Enter on it clicks it.
class TButton : public TWinControl {
 public:
  TButton(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TButton"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Button;
  }
};

// A speed button: a graphic control that clicks but never takes the focus.
class TSpeedButton : public TControl {
 public:
  TSpeedButton(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TSpeedButton"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Button;
  }
};

// A transparent text label. With auto_size it takes the size of its text;
// with word wrap too it keeps its width and takes the height of the lines.
// Its lines are set as soon as its text or font changes, measured in the
// built-in faces' own tables, so its size is exact whether or not its page
// has been shown.
class TLabel : public TControl {
 public:
  TLabel(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TLabel"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Label;
  }
  void SetText(const std::string& text) override;

  // The text as set into lines, each line's width as drawn, and one
  // line's cell: what the backend draws.
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<double>& LineWidths() const { return widths_; }
  platform::LineMetrics LineCell() const { return line_; }

 protected:
  void FontChanged() override;

 private:
  void LayOut();
  bool auto_size_;
  bool word_wrap_;
  bool laid_out_ = false;  // not before the constructor has set it all
  std::vector<std::string> lines_;
  std::vector<double> widths_;
  platform::LineMetrics line_{0, 0};
};

// A one-line entry field with a flat border. Typed characters go first to
// OnKeyPress (which may change or discard them), then the typing limit
// applies; text set by the program is never filtered nor cut.
class TEdit : public TWinControl {
 public:
  TEdit(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TEdit"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Entry;
  }

  // What the pupil typed once the field is made; before that, the text
  // last set.
  std::string Text() const override;
  int MaxLength() const { return max_length_; }

  TKeyPressEvent OnKeyPress;

 private:
  int max_length_;
};
