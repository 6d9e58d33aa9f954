// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the application object on the toolkit.
#include "platform/forms.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display_settings.h"
#include "platform/peer_rule.h"
#include "platform/picture.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/peer.h"
#include "platform/qt/scaled_window.h"
#include "platform/qt/wayland_display.h"
#include "platform/qt/widgets.h"
#include "platform/qt/window_follow.h"
#include "platform/qt/x11/session.h"
#include "platform/tab_order.h"

TApplication Application;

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

bool on_x11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return !platform || !*platform || std::strncmp(platform, "xcb", 3) == 0;
}

// The fewest bits a pixel of a screen the toolkit can draw the window on:
// it draws at 15, 16, 24 and 30 bits; at 8 (a colour map, no true colour)
// the window stays black and every paint fails.
constexpr int kLeastScreenDepth = 15;

bool env_set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without an X display the toolkit is told to use its Wayland plugin, when
// the Wayland display can be reached: left to itself it may take its X11
// plugin, which ends the process when there is no X display. With an X display
// (Xwayland's too, on a Wayland desktop) the program stays on X11, where it can
// change the display's mode.
void choose_platform() {
  if (!env_set("QT_QPA_PLATFORM") && !env_set("DISPLAY") &&
      env_set("WAYLAND_DISPLAY") && platform::wayland_display_reachable())
    qputenv("QT_QPA_PLATFORM", "wayland");
}

bool on_wayland() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform && std::strncmp(platform, "wayland", 7) == 0;
}

bool display_reachable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (on_wayland()) return platform::wayland_display_reachable();
  if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
    return true;  // offscreen, ...: the toolkit knows its way
  return platform::x_display_reachable();
}

// The window later starts show, and the class docks join to the menu
// entry (the app id on Wayland is the toolkit's, from the desktop file
// name).
void name_top_window(QWidget* top) {
  if (!on_x11()) return;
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
  if (TForm* form = Application.MainForm()) form->DoDestroy();
}

}  // namespace

// New widgets join the window's focus chain in the tab order.
void platform::native_peers_made(const TWinControl& parent) {
  const TControl* form = &parent;
  while (form->Parent()) form = form->Parent();
  std::vector<QWidget*> chain;
  collect_tab_chain(static_cast<const TWinControl&>(*form), chain);
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
}

TForm::TForm(const FormProps& props)
    : TWinControl(
          nullptr, ControlProps{.name = "", .font = props.font},
          std::make_unique<platform::Peer>(new platform::FormWidget(this))),
      centered_(props.centered) {
  QWidget* w = platform::native_widget(*this);
  SetFont(props.font);
  SetColor(props.color);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, platform::to_qcolor(props.color));
  w->setPalette(pal);
  w->setFixedSize(props.client_width, props.client_height);
  // Decoded by the layer: the toolkit's image reader would load every
  // image-format plugin to ask it about the file first.
  if (props.icon && *props.icon) {
    const TPicture icon = TPicture::BuiltIn(props.icon);
    if (const DecodedImage* img = icon.Image())
      w->setWindowIcon(QIcon(QPixmap::fromImage(
          QImage(reinterpret_cast<const uchar*>(img->argb.data()), img->width,
                 img->height, img->width * 4, QImage::Format_ARGB32))));
  }
  SetText(props.caption);
}

TForm::~TForm() = default;

std::string TForm::Text() const {
  return platform::native_widget(*this)->windowTitle().toStdString();
}

void TForm::SetText(const std::string& caption) {
  platform::native_widget(*this)->setWindowTitle(
      QString::fromStdString(caption));
}

int TForm::OuterWidth() const { return Width() + 2 * kFrameWidth; }
int TForm::OuterHeight() const {
  return Height() + kCaptionHeight + 2 * kFrameWidth;
}

void TForm::SetOuterSize(int width, int height) {
  platform::native_widget(*this)->setFixedSize(
      width - 2 * kFrameWidth, height - kCaptionHeight - 2 * kFrameWidth);
}

void TForm::Close() { platform::native_widget(*this)->close(); }

bool TForm::Showing() const {
  return platform::native_widget(*this)->isVisible();
}

void TForm::ShowCentered() {
  QWidget* w = platform::native_widget(*this);
  auto* follower = new platform::WindowFollower(
      w, centered_, [this] { BuildAllContent(); },
      [](QWidget* top) { name_top_window(top); },
      [](QRect& all, QRect& free) {
        platform::XScreenArea a;
        if (!on_x11() || !platform::x_primary_screen_area(a)) return false;
        all = QRect(a.x, a.y, a.width, a.height);
        free = QRect(a.free_x, a.free_y, a.free_width, a.free_height);
        return true;
      });
  // The size just requested, which the toolkit may not have heard of yet.
  std::optional<QSize> requested = QSize(Screen.Width(), Screen.Height());
  if (const auto size = platform::last_applied_display_size())
    requested =
        QSize(static_cast<int>(size->first), static_cast<int>(size->second));
  follower->Fit(requested);
  BuildShownContent();
  SettleContent(/*shown_only=*/true);
  w->show();
  follower->Top()->show();
  // The window itself holds the focus until the pupil moves it.
  w->setFocus(Qt::OtherFocusReason);
}

bool TApplication::Initialize() {
  choose_platform();
  if (!display_reachable()) {
    const auto value = [](const char* name) {
      const char* v = std::getenv(name);
      return v ? v : "";
    };
    std::fprintf(stderr,
                 "parallel_lab: no display to show the window on, neither "
                 "X11 (DISPLAY=%s) nor Wayland (WAYLAND_DISPLAY=%s); start "
                 "it from an X11 or Wayland desktop session, or under Xvfb: "
                 "xvfb-run parallel_lab\n",
                 value("DISPLAY"), value("WAYLAND_DISPLAY"));
    return false;
  }
  if (on_wayland() && !platform::wayland_plugin_installed()) {
    std::fprintf(
        stderr,
        "parallel_lab: the desktop is Wayland (WAYLAND_DISPLAY=%s) "
        "and the toolkit's Wayland plugin is missing; install "
        "qt6-wayland\n",
        std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "");
    return false;
  }
  // The toolkit draws nothing on a screen of fewer colours (the window
  // stays black): say so before anything else.
  if (on_x11()) {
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
  if (on_x11()) {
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
                 "parallel_lab: no usable font for %s; install "
                 "fonts-liberation\n",
                 names.c_str());
    return false;
  }
  platform::install_accessibility();
  return true;
}

bool TApplication::ShowRunningCopy() {
  return on_x11() && platform::x_show_running_copy();
}

void TApplication::CloseOnEndRequests() {
  platform::close_on_end_signals([this] {
    if (main_form_) main_form_->Close();
  });
}

int TApplication::Run() {
  if (!main_form_) return 1;
  static const bool at_exit = std::atexit(destroy_main_form_at_exit) == 0;
  (void)at_exit;
  main_form_->ShowCentered();
  // The top-level window the form is seen in: its own, or the view that
  // shows it smaller.
  QWidget* form = platform::native_widget(*main_form_);
  QWidget* top = platform::ScaledWindow::of(form);
  name_top_window(top ? top : form);
  const int status = QApplication::exec();
  DestroyMainForm();
  return status;
}
