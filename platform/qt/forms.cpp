// SPDX-License-Identifier: GPL-3.0-or-later
// The window's peer on Qt (its top-level widget, placed, shown and closed
// here), the focus chain kept in the tab order, and the toolkit's start,
// loop and end, which the backend table hands to the application object.
#include "platform/forms.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/backend/lifecycle.h"
#include "platform/display_settings.h"
#include "platform/picture.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/peer.h"
#include "platform/qt/scaled_window.h"
#include "platform/qt/session_kind.h"
#include "platform/qt/system.h"
#include "platform/qt/wayland_display.h"
#include "platform/qt/wayland_one_copy.h"
#include "platform/qt/widgets.h"
#include "platform/qt/window_follow.h"
#include "platform/qt/x11/session.h"
#include "platform/tab_order.h"

namespace {

// The focus chain follows each parent's tab order, depth first, as the old
// control library walks it: a frame's fields come right after the frame.
// Controls whose widgets are not made yet are not in it.
void collect_tab_chain(const TWinControl& parent, std::vector<QWidget*>& out) {
  for (const TWinControl* win : platform::windowed_in_tab_order(parent)) {
    QWidget* w = platform::native_widget(*win);
    if (!w) continue;
    if (w->focusPolicy() & Qt::TabFocus) out.push_back(w);
    collect_tab_chain(*win, out);
  }
}

// The fewest bits a pixel of a screen the toolkit can draw the window on:
// it draws at 15, 16, 24 and 30 bits; at 8 (a colour map, no true colour)
// the window stays black and every paint fails.
constexpr int kLeastScreenDepth = 15;

// The window later starts show, and the class docks join to the menu
// entry (the app id on Wayland is the toolkit's, from the desktop file
// name).
void name_top_window(QWidget* top) {
  if (!platform::x11_in_use()) return;
  platform::x_set_window_class(top->winId(), LAB_APP_ID);
  platform::x_publish_main_window(top->winId());
}

// The toolkit ends the process with exit() when its display connection
// breaks, from inside the loop. The form is then still alive: its
// OnDestroy runs here (it asks for the display size back through a
// connection of its own), and the form itself is left to the process's end.
// Registered after the first display request, so what that request set up
// is still there when this runs.
void destroy_main_form_at_exit() {
  if (TForm* form = Application.MainForm()) platform::Lifecycle::destroy(*form);
}

}  // namespace

namespace platform {

// New widgets join the window's focus chain in the tab order.
void update_tab_chain(const TControl& control) {
  const TControl* form = &control;
  while (form->Parent()) form = form->Parent();
  std::vector<QWidget*> chain;
  collect_tab_chain(static_cast<const TWinControl&>(*form), chain);
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
}

FormPeer::~FormPeer() { accessible_control_destroyed(form_); }

void FormPeer::Make() {
  auto* w = new FormWidget(&form_);
  widget_ = w;
  accessible_control_created(form_);
  push_font(w, form_.Font());
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, to_qcolor(form_.Color()));
  w->setPalette(pal);
  w->setFixedSize(form_.ClientWidth(), form_.ClientHeight());
  // Decoded by the layer: the toolkit's image reader would load every
  // image-format plugin to ask it about the file first.
  if (*form_.Icon()) {
    const TPicture icon = TPicture::BuiltIn(form_.Icon());
    if (const DecodedImage* img = icon.Image())
      w->setWindowIcon(QIcon(QPixmap::fromImage(
          QImage(reinterpret_cast<const uchar*>(img->argb.data()), img->width,
                 img->height, img->width * 4, QImage::Format_ARGB32))));
  }
  w->setWindowTitle(QString::fromStdString(form_.Text()));
}

void FormPeer::BoundsChanged() {
  widget()->setFixedSize(form_.ClientWidth(), form_.ClientHeight());
}

void FormPeer::TextChanged() {
  widget()->setWindowTitle(QString::fromStdString(form_.Text()));
}

void FormPeer::FontChanged() {
  push_font(widget(), form_.Font());
  widget()->update();
}

void FormPeer::ColorChanged() { widget()->update(); }

void FormPeer::ChildrenMade() { update_tab_chain(form_); }

bool FormPeer::HasFocus() const {
  return static_cast<const FormWidget*>(widget())->holdsFocus();
}

void FormPeer::TakeFocus() { widget()->setFocus(Qt::OtherFocusReason); }

void FormPeer::Place(bool centred) {
  follower_ = new WindowFollower(
      widget(), centred, [this] { Lifecycle::build_all(form_); },
      [](QWidget* top) { name_top_window(top); },
      [](QRect& all, QRect& free) {
        XScreenArea a;
        if (!x11_in_use() || !x_primary_screen_area(a)) return false;
        all = QRect(a.x, a.y, a.width, a.height);
        free = QRect(a.free_x, a.free_y, a.free_width, a.free_height);
        return true;
      },
      display_system_in_use() == DisplaySystem::kWayland);
  // The size just requested, which the toolkit may not have heard of yet.
  std::optional<QSize> requested = QSize(Screen.Width(), Screen.Height());
  if (const auto size = last_applied_display_size())
    requested =
        QSize(static_cast<int>(size->first), static_cast<int>(size->second));
  follower_->Fit(requested);
}

void FormPeer::Show() {
  widget()->show();
  follower_->Top()->show();
  // The window itself holds the focus until the pupil moves it.
  widget()->setFocus(Qt::OtherFocusReason);
}

void FormPeer::Close(bool) { widget()->close(); }

bool FormPeer::Showing() const { return widget()->isVisible(); }

int FormPeer::ScreenLeft() const { return widget()->x(); }
int FormPeer::ScreenTop() const { return widget()->y(); }

}  // namespace platform

namespace {

bool initialize() {
  const auto value = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  using platform::DisplaySystem;
  const DisplaySystem system = platform::decide_display_system();
  if (system == DisplaySystem::kNone ||
      (system == DisplaySystem::kX11 && !platform::x_display_reachable())) {
    std::fprintf(stderr,
                 "parallel_lab: окну негде открыться: нет ни дисплея X11 "
                 "(DISPLAY=%s), ни Wayland (WAYLAND_DISPLAY=%s); запустите "
                 "программу из сеанса рабочего стола X11 или Wayland или под "
                 "Xvfb: xvfb-run parallel_lab\n",
                 value("DISPLAY"), value("WAYLAND_DISPLAY"));
    return false;
  }
  if (system == DisplaySystem::kWayland &&
      !platform::wayland_plugin_installed()) {
    std::fprintf(stderr,
                 "parallel_lab: рабочий стол работает на Wayland "
                 "(WAYLAND_DISPLAY=%s), а модуля Wayland для Qt нет: "
                 "установите пакет qt6-wayland\n",
                 value("WAYLAND_DISPLAY"));
    return false;
  }
  // The toolkit draws nothing on a screen of fewer colours (the window
  // stays black): say so before anything else.
  if (platform::x11_in_use()) {
    if (const int depth = platform::x_screen_depth();
        depth > 0 && depth < kLeastScreenDepth) {
      std::fprintf(stderr,
                   "parallel_lab: экран работает в %d-битном цвете, а окну "
                   "программы нужно не меньше %d бит на точку: переключите "
                   "экран на 16 или 24 бита (тысячи или миллионы цветов)\n",
                   depth, kLeastScreenDepth);
      return false;
    }
  }
  // The program takes no command-line arguments: the toolkit sees none.
  if (platform::x11_in_use()) {
    // The window is drawn in its own pixels: the desktop's scale (Xft.dpi,
    // QT_SCALE_FACTOR) would make it larger than the screen it was laid
    // out for. Only a screen too small for it shows it smaller (see
    // ShowCentered). The toolkit takes its scale once, when it starts.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
  }
  static int argc = 1;
  static char name[] = "parallel_lab";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(LAB_APP_ID));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The faces are there before the first window, built in if need be.
  if (const auto missing = platform::missing_faces(); !missing.empty()) {
    std::string names;
    for (const auto& face : missing)
      names += (names.empty() ? "" : ", ") + face;
    std::fprintf(stderr,
                 "parallel_lab: нет подходящего шрифта для %s: установите "
                 "пакет fonts-liberation\n",
                 names.c_str());
    return false;
  }
  platform::install_accessibility();
  return true;
}

bool show_running_copy() {
  switch (platform::display_system_in_use()) {
    case platform::DisplaySystem::kX11:
      return platform::x_show_running_copy();
    case platform::DisplaySystem::kWayland:
      return platform::wayland_show_running_copy();
    default:
      return false;
  }
}

void close_on_end_requests(std::function<void()> close) {
  platform::close_on_end_signals(std::move(close));
}

int run_loop(const std::function<void()>& show) {
  show();
  static const bool at_exit = std::atexit(destroy_main_form_at_exit) == 0;
  (void)at_exit;
  // The top-level window the form is seen in: its own, or the view that
  // shows it smaller.
  QWidget* form = platform::native_widget(*Application.MainForm());
  QWidget* top = platform::ScaledWindow::of(form);
  name_top_window(top ? top : form);
  return QApplication::exec();
}

void change_showing(const TControl& control,
                    const std::function<void()>& change, bool visibility) {
  platform::change_telling_showing(
      control, change, visibility ? platform::native_widget(control) : nullptr);
}

const platform::Backend kQtBackend{
    .make_peer = [](TControl& control, platform::PeerKind kind)
        -> std::unique_ptr<platform::Peer> {
      if (kind == platform::PeerKind::Window)
        return std::make_unique<platform::FormPeer>(
            static_cast<TForm&>(control));
      return std::make_unique<platform::ControlPeer>(control, kind);
    },
    .initialize = initialize,
    .show_running_copy = show_running_copy,
    .close_on_end_requests = close_on_end_requests,
    .run_loop = run_loop,
    .screen_size = platform::qt_screen_size,
    .change_display = platform::system_change_display,
    .kept_display_size = platform::system_kept_display_size,
    .change_showing = change_showing,
};

}  // namespace

const platform::Backend& platform::linked_backend() { return kQtBackend; }
