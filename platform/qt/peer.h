// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit side of a control: the widget that draws it and takes its
// input. Private to the layer (and to tests that drive real events).
#pragma once

#include <QPointer>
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
  explicit Peer(QWidget* widget) : widget_(widget) {}
  ~Peer() { delete widget_.data(); }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  QWidget* widget() const { return widget_.data(); }

 private:
  QPointer<QWidget> widget_;
};

inline QWidget* widget_of(const TControl& control) {
  return control.peer().widget();
}
inline QWidget* parent_widget(TWinControl* parent) {
  return parent ? widget_of(*parent) : nullptr;
}

QFont to_qfont(const TFont& font);
// The faces the window is laid out in that the toolkit cannot draw, even
// with the program's built-in ones registered; empty when all are there.
std::vector<std::string> missing_faces();
// One line of a label in this font, as the window's labels were laid out.
LineMetrics line_metrics(const TFont& font);
QColor to_qcolor(TColor color);

}  // namespace platform
