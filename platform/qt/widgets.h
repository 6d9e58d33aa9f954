// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets behind the layer's controls. Each draws its control and turns
// toolkit input into the control's events, reproducing the old control
// library's rules (see the comments on each class).
#pragma once

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/click_rule.h"
#include "platform/edit_menu.h"
#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/std_controls.h"

namespace platform {

// The top-level window. Its key handler runs only when the window itself
// holds the focus; keys that a focused control ignores do not travel here.
// Once its first frame is painted, the next turn of the event loop decodes
// the built-in pictures that no page has drawn yet. Tab walks every control of
// the window, the hidden pages' too, so moving the focus makes every widget
// first.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* owner);
  bool holdsFocus() const;

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TForm* owner_;
  bool painted_ = false;
};

// A page frame drawn as the old library drew it: its own background, an
// etched line whose top runs through the middle of the caption, and the
// caption at 8 pixels from the left on the background colour.
class GroupBoxWidget : public QGroupBox {
 public:
  GroupBoxWidget(TGroupBox* owner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TGroupBox* owner_;
};

// Space clicks (as any button), and so does Enter while it has the focus;
// a push button takes the focus, a speed button never does.
class ButtonWidget : public QPushButton {
 public:
  ButtonWidget(TControl* owner, QWidget* parent, bool takes_focus);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TControl* owner_;
  Clickable kind_;
};

class LabelWidget : public QWidget {
 public:
  LabelWidget(TLabel* owner, QWidget* parent);
  void setLines(QStringList lines, int line_height, int ascent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TLabel* owner_;
  QStringList lines_;
  int line_height_ = 0;
  int ascent_ = 0;
};

// An entry field. Every typed character goes through the control's
// OnKeyPress first; the typing limit then refuses a character when the text
// less its selection is full; a paste is cut to fit; text the program sets
// is never cut. A character composed by the input method goes the same
// way; drops are off, so typing is the only way characters arrive besides
// pasting.
class EditWidget : public QLineEdit {
 public:
  EditWidget(TEdit* owner, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void typeChar(char key);
  void applyTyped(char key);
  void menuItem(EditMenuItem item);
  void pasteFitting();
  int room() const;
  TEdit* owner_;
};

// A picture drawn at its top-left corner, clipped to the control; its pixels
// are decoded when it is first painted, if nothing decoded them before. A
// click (press and release over it) runs the control's OnClick; a double
// click is one click.
class ImageWidget : public QWidget {
 public:
  ImageWidget(TImage* owner, QWidget* parent);
  void setPicture(const TPicture& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TImage* owner_;
  TPicture picture_;
  QImage image_;  // over picture_'s pixels, or a premultiplied copy;
                  // null until first painted
  bool pressed_ = false;
};

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(TShape* owner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TShape* owner_;
};

}  // namespace platform
