// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the form's window fitted to the primary screen for as long as the
// form lives: at scale 1 whenever it fits the screen's work area with the
// window manager's frame around it, else uniformly smaller (in a
// ScaledWindow), and centred there, by window_fit.h's rule. It fits when
// the form is first shown, and again when the primary screen changes
// hands, changes size or place, or its work area changes, and when the
// window manager's frame turns out other than assumed (read from the
// window's frame geometry, which the toolkit takes from
// _NET_FRAME_EXTENTS on X11). A window the pupil moved stays where it is
// until one of those changes.
//
// Where the window manager's own buttons would minimise or maximise the
// window although its flags ask for a close box only (the toolkit's
// Wayland decorations draw all three), the window is put back as it was:
// maximised it only changes state, minimised on a compositor without a
// task bar it would be lost, so it is shown anew.
//
// It does not build the form's content, show the form, or take part in the
// form's focus.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QScreen;
class QWidget;

namespace platform {

class ScaledWindow;

class WindowFollower : public QObject {
 public:
  // `form` is the form's top-level widget at its full size; `build_all`
  // makes every control's widget, which a view that shows the form smaller
  // needs; `top_changed` hears of the window the form is seen in when it
  // changes after the first fit.
  // `screen_now`, when given and it answers, says where the primary screen
  // and its free part are (physical pixels) instead of the toolkit, whose
  // note of them can lag behind the display.
  using ScreenNow = std::function<bool(QRect& all, QRect& free)>;
  WindowFollower(QWidget* form, bool centred, std::function<void()> build_all,
                 std::function<void(QWidget*)> top_changed,
                 ScreenNow screen_now, bool undo_minimise_maximise);

  // Fits the window now. `requested` is the primary screen's size just
  // asked of the display, which the toolkit may not have heard of yet.
  void Fit(std::optional<QSize> requested = std::nullopt);

  // The top-level window the form is seen in: its own, or the view.
  QWidget* Top() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QScreen* screen);
  QMargins FrameOf(const QWidget* top) const;

  QPointer<QWidget> form_;
  QPointer<ScaledWindow> view_;
  bool centred_;
  std::function<void()> build_all_;
  std::function<void(QWidget*)> top_changed_;
  ScreenNow screen_now_;
  bool undo_minimise_maximise_;
  QPointer<QScreen> watched_;
  QMetaObject::Connection geometry_, available_;
  QMargins frame_used_;
  bool fitting_ = false;
};

}  // namespace platform
