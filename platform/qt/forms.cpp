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
#include "platform/qt/session_kind.h"
#include "platform/qt/wayland_display.h"
#include "platform/qt/wayland_one_copy.h"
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
        if (!platform::x11_in_use() || !platform::x_primary_screen_area(a))
          return false;
        all = QRect(a.x, a.y, a.width, a.height);
        free = QRect(a.free_x, a.free_y, a.free_width, a.free_height);
        return true;
      },
      platform::display_system_in_use() == platform::DisplaySystem::kWayland);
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

bool TApplication::ShowRunningCopy() {
  switch (platform::display_system_in_use()) {
    case platform::DisplaySystem::kX11:
      return platform::x_show_running_copy();
    case platform::DisplaySystem::kWayland:
      return platform::wayland_show_running_copy();
    default:
      return false;
  }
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
