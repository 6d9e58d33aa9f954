// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/scaled_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace platform {

// Puts the form into a graphics scene and shows that scene through a view scaled by the factor.
// The two are closed together: closing the view asks the form first, and the form hiding closes
// the view.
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
  QGraphicsProxyWidget* proxy = scene->addWidget(form);
  scene->setSceneRect(proxy->boundingRect());
  setScene(scene);
  scale(factor, factor);
  // The view is sized to the scaled form: 800 pixels wide at 0.75 gives 600.
  setFixedSize(qRound(form->width() * factor), qRound(form->height() * factor));
  form->setProperty("platform_scaled_window",
                    QVariant::fromValue<QObject*>(this));
  form->installEventFilter(this);
  // Deletion waits for the event loop, so the view is not destroyed inside the form's destructor.
  connect(form, &QObject::destroyed, this, &QObject::deleteLater);
}

ScaledWindow* ScaledWindow::of(const QWidget* form) {
  // A form without the property gives an empty variant, whose value is nullptr.
  return static_cast<ScaledWindow*>(
      form->property("platform_scaled_window").value<QObject*>());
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
