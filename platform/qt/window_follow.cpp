// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window_follow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/forms.h"
#include "platform/qt/scaled_window.h"
#include "platform/window_fit.h"

namespace platform {
namespace {

// What the window manager is taken to add around the client area before
// it has framed the window: the dialog frame and its caption bar.
const QMargins kAssumedFrame{TForm::kFrameWidth,
                             TForm::kCaptionHeight + TForm::kFrameWidth,
                             TForm::kFrameWidth, TForm::kFrameWidth};

}  // namespace

WindowFollower::WindowFollower(QWidget* form, bool centred,
                               std::function<void()> build_all,
                               std::function<void(QWidget*)> top_changed,
                               ScreenNow screen_now,
                               bool undo_minimise_maximise)
    : QObject(form),
      form_(form),
      centred_(centred),
      build_all_(std::move(build_all)),
      top_changed_(std::move(top_changed)),
      screen_now_(std::move(screen_now)),
      undo_minimise_maximise_(undo_minimise_maximise) {
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
          [this](QScreen* screen) {
            Watch(screen);
            Fit();
          });
  Watch(QGuiApplication::primaryScreen());
  form->installEventFilter(this);
}

void WindowFollower::Watch(QScreen* screen) {
  disconnect(geometry_);
  disconnect(available_);
  watched_ = screen;
  if (!screen) return;
  geometry_ =
      connect(screen, &QScreen::geometryChanged, this, [this] { Fit(); });
  available_ = connect(screen, &QScreen::availableGeometryChanged, this,
                       [this] { Fit(); });
}

QWidget* WindowFollower::Top() const {
  if (view_) return view_;
  return form_;
}

// The frame the window manager has put around the window, or the one
// assumed while it has none yet.
QMargins WindowFollower::FrameOf(const QWidget* top) const {
  const QRect outer = top->frameGeometry();
  const QRect inner = top->geometry();
  if (outer == inner) return kAssumedFrame;
  return {inner.left() - outer.left(), inner.top() - outer.top(),
          outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

void WindowFollower::Fit(std::optional<QSize> requested) {
  if (!form_ || fitting_) return;
  // Once shown, only a window on the screen is fitted: not one that is
  // closing.
  if (!requested && !Top()->isVisible()) return;
  fitting_ = true;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  const auto physical = [ratio](int v) { return qRound(v * ratio); };
  // The screen's work area in physical pixels, relative to where the
  // primary screen starts on the desktop (beside another output that need
  // not be the desktop's top-left corner).
  ScreenArea area;
  QPoint origin;
  QRect all, free;
  if (screen) {
    all = screen->geometry();
    free = screen->availableGeometry();
  }
  if (screen_now_ && screen_now_(all, free)) {
    origin = all.topLeft();
    const QSize size = requested.value_or(all.size());
    area = {free.left() - all.left(), free.top() - all.top(),
            size.width() - (all.width() - free.width()),
            size.height() - (all.height() - free.height())};
  } else if (screen) {
    origin = all.topLeft();
    // The screen object's size: the toolkit's, or a test's stand-in.
    const QSize size =
        requested.value_or(QSize(::Screen.Width(), ::Screen.Height()));
    area = {physical(free.left() - all.left()),
            physical(free.top() - all.top()),
            size.width() - physical(all.width() - free.width()),
            size.height() - physical(all.height() - free.height())};
  } else if (requested) {
    area = {0, 0, requested->width(), requested->height()};
  }
  const QMargins frame = FrameOf(Top());
  frame_used_ = frame;
  const FrameSize fit_frame{
      std::max({frame.left(), frame.right(), frame.bottom()}), frame.top()};
  const int width = physical(form_->width());
  const int height = physical(form_->height());
  const double scale = fit_scale(width, height, fit_frame, area) / ratio;
  QWidget* before = Top();
  if (view_) {
    view_->SetFactor(scale);
  } else if (scale < 1.0) {
    // The view shows the form smaller and walks the focus chain itself:
    // every widget is made before it.
    build_all_();
    const bool shown = form_->isVisible();
    if (shown) form_->hide();
    view_ = new ScaledWindow(form_, scale);
    if (shown) {
      form_->show();
      view_->show();
    }
  }
  QWidget* top = Top();
  if (centred_) {
    const double shown_scale = view_ ? view_->Factor() : 1.0;
    const Corner at = fit_position(
        qRound(width * shown_scale) + frame.left() + frame.right(),
        qRound(height * shown_scale) + frame.top() + frame.bottom(), area);
    top->move(origin.x() + qRound(at.left / ratio),
              origin.y() + qRound(at.top / ratio));
  }
  if (top != before && !requested && top_changed_) top_changed_(top);
  if (top != before) top->installEventFilter(this);
  fitting_ = false;
}

// The window manager framed the window, or framed it anew: fitted again
// when its frame is not the one the last fit went by.
bool WindowFollower::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Top() && event->type() == QEvent::WindowStateChange &&
      undo_minimise_maximise_) {
    QWidget* top = Top();
    const Qt::WindowStates states = top->windowState();
    if (states & (Qt::WindowMinimized | Qt::WindowMaximized))
      QMetaObject::invokeMethod(
          this,
          [top, minimised = bool(states & Qt::WindowMinimized)] {
            top->setWindowState(Qt::WindowNoState);
            if (minimised) {
              top->hide();
              top->show();
            }
          },
          Qt::QueuedConnection);
  }
  if (watched == Top() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Show) &&
      !fitting_ && FrameOf(Top()) != frame_used_)
    QMetaObject::invokeMethod(
        this, [this] { Fit(); }, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
