// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/scaled_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace platform {

ScaledWindow::ScaledWindow(QWidget* form, double factor)
    : QGraphicsView(static_cast<QWidget*>(nullptr)), form_(form) {
  setWindowFlags(form->windowFlags());
  setWindowTitle(form->windowTitle());
  setWindowIcon(form->windowIcon());
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                 QPainter::SmoothPixmapTransform);
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  auto* scene = new QGraphicsScene(this);
  // A form that was a window of its own keeps its place on the desktop,
  // which in the scene would be an offset.
  form->move(0, 0);
  QGraphicsProxyWidget* proxy = scene->addWidget(form);
  scene->setSceneRect(proxy->boundingRect());
  setScene(scene);
  SetFactor(factor);
  form->setProperty("platform_scaled_window",
                    QVariant::fromValue<QObject*>(this));
  form->installEventFilter(this);
  connect(form, &QObject::destroyed, this, &QObject::deleteLater);
}

void ScaledWindow::SetFactor(double factor) {
  factor_ = factor;
  resetTransform();
  scale(factor, factor);
  if (form_)
    setFixedSize(qRound(form_->width() * factor),
                 qRound(form_->height() * factor));
}

ScaledWindow* ScaledWindow::of(const QWidget* form) {
  // A form without the property gives an empty variant, whose value is nullptr.
  return static_cast<ScaledWindow*>(
      form->property("platform_scaled_window").value<QObject*>());
}

// At its new size the view shows the whole form again, not the part it
// was scrolled to at the old one.
void ScaledWindow::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (scene()) centerOn(scene()->sceneRect().center());
}

// The close box asks the form, which may refuse as it would unscaled.
void ScaledWindow::closeEvent(QCloseEvent* event) {
  if (form_ && form_->isVisible() && !form_->close()) {
    event->ignore();
    return;
  }
  event->accept();
}

// The form closed (by its own Close, Esc or "выход"): the view goes too.
bool ScaledWindow::eventFilter(QObject* watched, QEvent* event) {
  // The form is already hidden here, so closeEvent accepts without asking it again.
  if (watched == form_ && event->type() == QEvent::Hide && isVisible()) close();
  return QGraphicsView::eventFilter(watched, event);
}

}  // namespace platform
