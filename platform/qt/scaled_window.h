// SPDX-License-Identifier: GPL-3.0-or-later
// A form shown smaller than it is laid out, for a screen too small for it:
// the form's own widget, at its full size in its own pixels, drawn into a
// top-level view at a uniform scale below 1. Clicks land on the control
// under the pointer at its scaled place, keys reach whatever holds the
// focus, texts and pictures are drawn at the smaller size, and popups (the
// fields' menus) are scaled with them. The view carries the form's caption
// and icon; closing either closes both.
//
// The scale can change while the window is shown (the screen changed).
// It does not change the form's geometry: every control keeps the left,
// top, width and height of its definition.
#pragma once

#include <QGraphicsView>
#include <QPointer>

namespace platform {

class ScaledWindow : public QGraphicsView {
 public:
  // Takes the form's top-level widget into the view at this scale.
  ScaledWindow(QWidget* form, double factor);

  // The scaled window that shows this form, or nullptr.
  static ScaledWindow* of(const QWidget* form);

  // Shows the form at another scale (1 included: the form at its own
  // size, still in the view).
  void SetFactor(double factor);
  double Factor() const { return factor_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> form_;
  double factor_ = 1.0;
};

}  // namespace platform
