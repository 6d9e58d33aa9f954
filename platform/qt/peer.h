// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit side of a control: the widget that draws it and takes its
// input, made only when the rule in platform/peer_rule.cpp says so, and
// until then the settings the widget would hold (bounds, visibility, a
// label's lines). Private to the layer (and to tests that drive real
// events).
#pragma once

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/cp1251.h"
#include "platform/text_layout.h"

class QFont;

namespace platform {

class Peer {
 public:
  Peer() = default;  // its widget comes later (set_widget)
  explicit Peer(QWidget* widget) : widget_(widget) {}
  ~Peer() { delete widget_.data(); }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  // The widget, or nullptr while it is not made.
  QWidget* widget() const { return widget_.data(); }
  void set_widget(QWidget* widget) { widget_ = widget; }

  // What the control's widget shows, kept here for when there is none.
  QRect bounds;  // in the parent's coordinates
  bool visible = true;
  // Labels: the text set into lines, with one line's height and ascent.
  QStringList lines;
  int line_height = 0;
  int ascent = 0;

 private:
  QPointer<QWidget> widget_;
};

// The control's widget, made now if it is not made yet; the form's comes
// with every widget inside it, as a test that reads or drives the window
// expects to find them.
inline QWidget* widget_of(const TControl& control) {
  if (!control.Parent())
    static_cast<const TWinControl&>(control).BuildAllContent();
  control.EnsureNativePeer();
  return control.peer().widget();
}
// The control's widget if it has been made, else nullptr; the form's is
// made with it. The layer itself uses this one.
inline QWidget* native_widget(const TControl& control) {
  return control.peer().widget();
}

QFont to_qfont(const TFont& font);
// The faces the window is laid out in that the toolkit cannot draw, even
// with the program's built-in ones registered; empty when all are there.
std::vector<std::string> missing_faces();
// One line of a label in this font, as the window's labels were laid out.
LineMetrics line_metrics(const TFont& font);
QColor to_qcolor(TColor color);

}  // namespace platform
