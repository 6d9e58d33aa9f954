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
// with word_wrap too it keeps its width and takes the height of the lines.
// Before the window is first shown, and on a page that is not shown (a
// frame 0 wide), the lines are set only when the label settles: when the
// page widens or the window is shown with the page, when its bounds are
// read, or right after the window's first frame.
class TLabel : public TControl {
 public:
  TLabel(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TLabel"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Label;
  }
  void SetText(const std::string& text) override;
  void Settle() const override;

  // The text as set into lines, each line's width as drawn, and one
  // line's cell: what the backend draws (as last laid out).
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<double>& LineWidths() const { return widths_; }
  platform::LineMetrics LineCell() const { return line_; }

 protected:
  void FontChanged() override;

 private:
  void Fit() const;
  void LayOut() const;
  bool auto_size_;
  bool word_wrap_;
  bool fit_ready_ = false;  // not before the constructor has set it all
  mutable bool fit_pending_ = false;
  mutable std::vector<std::string> lines_;
  mutable std::vector<double> widths_;
  mutable platform::LineMetrics line_{0, 0};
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
