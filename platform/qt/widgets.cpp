// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/widgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/backend/lifecycle.h"
#include "platform/click_rule.h"
#include "platform/edit_menu.h"
#include "platform/frame_face.h"
#include "platform/qt/peer.h"
#include "platform/qt/scaled_window.h"
#include "platform/qt/typed_char.h"
#include "platform/text_layout.h"
#include "platform/typing_limit.h"

namespace platform {

FormWidget::FormWidget(TForm* owner) : QWidget(nullptr), owner_(owner) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  // The window can hold the focus itself, but clicks never take it there.
  setFocusPolicy(Qt::NoFocus);
}

bool FormWidget::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    QMetaObject::invokeMethod(
        this, [] { decode_built_in_pictures(); }, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

bool FormWidget::focusNextPrevChild(bool next) {
  Lifecycle::build_all(*owner_);
  return QWidget::focusNextPrevChild(next);
}

// Shown in a scaled window, the form is inside that window's view, which
// holds the toolkit's focus; the form's own focus then says which of its
// controls, if any, has it.
bool FormWidget::holdsFocus() const {
  QWidget* focus = QApplication::focusWidget();
  if (focus == this) return true;
  const ScaledWindow* view = ScaledWindow::of(this);
  return view && focus == view &&
         (focusWidget() == nullptr || focusWidget() == this);
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  if (!holdsFocus() || !owner_->OnKeyPress) {
    event->ignore();
    return;
  }
  if (auto key = typed_char(*event)) {
    char k = *key;
    owner_->OnKeyPress(owner_, k);
  }
  event->accept();
}

GroupBoxWidget::GroupBoxWidget(TGroupBox* owner, QWidget* parent)
    : QGroupBox(parent), owner_(owner) {
  setFocusPolicy(Qt::NoFocus);
}

// The face as frame_face() places it.
void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const FrameFace face = frame_face(owner_->Font());
  const QColor background = to_qcolor(owner_->Color());
  p.fillRect(rect(), background);
  const QRect frame = rect().adjusted(0, face.line_top, -1, -1);
  p.setPen(to_qcolor(face.shadow));
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  p.setPen(to_qcolor(face.highlight));
  p.drawRect(frame.adjusted(1, 1, 0, 0));
  const QString caption = title();
  if (caption.isEmpty()) return;
  const QFontMetrics fm(font());
  p.fillRect(QRect(face.caption_left, 0,
                   fm.horizontalAdvance(caption) + 2 * face.caption_padding,
                   face.caption_height),
             background);
  p.setPen(to_qcolor(owner_->Font().color));
  p.drawText(face.caption_left + face.caption_padding, fm.ascent(), caption);
}

ButtonWidget::ButtonWidget(TControl* owner, QWidget* parent, bool takes_focus)
    : QPushButton(parent),
      owner_(owner),
      kind_(takes_focus ? Clickable::PushButton : Clickable::SpeedButton) {
  setFocusPolicy(takes_focus ? Qt::StrongFocus : Qt::NoFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { owner_->Click(); });
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    owner_->Click();
    return;
  }
  QPushButton::keyPressEvent(event);
  event->accept();  // a key typed into a button goes to the button alone
}

// The second press of a double click comes as a double-click event; the
// click rule says whether it presses the button again.
void ButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (press_starts_click(kind_, true))
    QPushButton::mousePressEvent(event);
  else
    event->ignore();
}

LabelWidget::LabelWidget(TLabel* owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::setLines(QStringList lines, int line_height, int ascent) {
  lines_ = std::move(lines);
  line_height_ = line_height;
  ascent_ = ascent;
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(to_qcolor(owner_->Font().color));
  const QFontMetricsF fm(font());
  for (int i = 0; i < lines_.size(); ++i) {
    const int baseline = i * line_height_ + ascent_;
    // A line that fits only through the wrap allowance is condensed to the
    // label's width, as narrow as the original face set it.
    const qreal advance = fm.horizontalAdvance(lines_[i]);
    if (advance > width() && fits(advance, width())) {
      p.save();
      p.scale(width() / advance, 1.0);
      p.drawText(0, baseline, lines_[i]);
      p.restore();
    } else {
      p.drawText(0, baseline, lines_[i]);
    }
  }
}

EditWidget::EditWidget(TEdit* owner, QWidget* parent)
    : QLineEdit(parent), owner_(owner) {
  setFrame(false);
  setAcceptDrops(false);
  // The input method composes (dead keys, Compose); its characters are
  // judged as typed ones (inputMethodEvent).
  setAttribute(Qt::WA_InputMethodEnabled, true);
  setFocusPolicy(Qt::StrongFocus);
  // No margins beyond the line edit's own 2 pixels, close to a flat edit's
  // border and margin: an 89-pixel field then shows "ошибка" whole.
  setTextMargins(0, 0, 0, 0);
}

int EditWidget::room() const {
  const QString all = text();
  const QString selected = selectedText();
  return typing_room(owner_->MaxLength(),
                     character_count(std::u16string_view(
                         reinterpret_cast<const char16_t*>(all.utf16()),
                         static_cast<std::size_t>(all.size()))),
                     character_count(std::u16string_view(
                         reinterpret_cast<const char16_t*>(selected.utf16()),
                         static_cast<std::size_t>(selected.size()))));
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  // Shift+Insert pastes without a character. Not QKeySequence::Paste: that
  // also matches Ctrl+V, which is character 22 and must reach OnKeyPress.
  if (event->key() == Qt::Key_Insert &&
      event->modifiers() == Qt::ShiftModifier) {
    event->accept();
    pasteFitting();
    return;
  }
  const auto key = typed_char(*event);
  if (!key) {
    // Not a typed character, so it must not type either: the toolkit would
    // insert the text of Alt+letter or Alt+digit unfiltered. Only keys that
    // carry no printable text (Delete, arrows, Home/End, ...) edit the field.
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
      QLineEdit::keyPressEvent(event);
    event->accept();
    return;
  }
  event->accept();
  typeChar(*key);
}

// A character composed by the input method (a dead key and a letter, the
// Compose key) is a typed character like any other: through OnKeyPress,
// then the typing limit. What is being composed is not shown, as a Windows
// edit shows nothing until the character is done.
void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
  event->accept();
  for (const char32_t cp : event->commitString().toUcs4())
    if (cp >= 0x20 && cp != 0x7F) typeChar(to_cp1251(cp));
}

void EditWidget::typeChar(char key) {
  if (owner_->OnKeyPress) owner_->OnKeyPress(owner_, key);
  if (key != 0) applyTyped(key);
}

void EditWidget::applyTyped(char key) {
  switch (key) {
    case '\b':
      backspace();
      return;
    case 1:
      selectAll();
      return;
    case 3:
      copy();
      return;
    case 22:
      pasteFitting();
      return;
    case 24:
      cut();
      return;
    case 26:
      undo();
      return;
    default:
      break;
  }
  if (static_cast<unsigned char>(key) < 0x20) return;  // Enter, Esc, ...
  if (room() == 0) return;
  insert(QString(QChar(static_cast<char16_t>(from_cp1251(key)))));
}

void EditWidget::pasteFitting() {
  const QString clip = QApplication::clipboard()->text();
  const std::u16string fitting = fitting_paste(
      std::u16string_view(reinterpret_cast<const char16_t*>(clip.utf16()),
                          static_cast<std::size_t>(clip.size())),
      room());
  if (!fitting.empty() || hasSelectedText())
    insert(QString::fromStdU16String(fitting));
}

// The menu is the system's edit menu in Russian (see edit_menu.h). It has no
// parent widget, so that a scaled window does not clip it; Paste is cut to
// the typing limit like any other paste.
void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool selected = hasSelectedText();
  const QPointer<EditWidget> self(this);
  for (const EditMenuEntry& entry : kEditMenu) {
    if (entry.separator_before) menu->addSeparator();
    QAction* action = menu->addAction(QString::fromUtf8(entry.text));
    bool enabled = true;
    switch (entry.item) {
      case EditMenuItem::kUndo:
        enabled = isUndoAvailable();
        break;
      case EditMenuItem::kCut:
      case EditMenuItem::kCopy:
      case EditMenuItem::kDelete:
        enabled = selected;
        break;
      case EditMenuItem::kPaste:
        enabled = !QApplication::clipboard()->text().isEmpty();
        break;
      case EditMenuItem::kSelectAll:
        enabled = !text().isEmpty() && selectedText() != text();
        break;
    }
    action->setEnabled(enabled);
    const EditMenuItem item = entry.item;
    connect(action, &QAction::triggered, this, [self, item] {
      if (self) self->menuItem(item);
    });
  }
  menu->popup(event->globalPos());
  event->accept();
}

void EditWidget::menuItem(EditMenuItem item) {
  switch (item) {
    case EditMenuItem::kUndo:
      undo();
      break;
    case EditMenuItem::kCut:
      cut();
      break;
    case EditMenuItem::kCopy:
      copy();
      break;
    case EditMenuItem::kPaste:
      pasteFitting();
      break;
    case EditMenuItem::kDelete:
      del();
      break;
    case EditMenuItem::kSelectAll:
      selectAll();
      break;
  }
}

void EditWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {  // no selection paste
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EditWidget::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter p(this);
  p.setPen(QColor(0, 0, 0));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

ImageWidget::ImageWidget(TImage* owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {
  setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::setPicture(const TPicture& picture) {
  picture_ = picture;  // keeps the shared pixels alive while shown
  image_ = QImage();   // made from the pixels when first painted
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) {
    // Decodes the picture if no image showing it has been drawn yet.
    const DecodedImage* img = picture_.Image();
    if (!img) return;
    // Pixels that are opaque or wholly clear, as every GIF and JPEG gives
    // them, are already premultiplied: they are shown in place, so images
    // that show one picture share its pixels instead of a copy each.
    const bool premultiplied = picture_.OpaqueOrClear();
    const QImage in_place(reinterpret_cast<const uchar*>(img->argb.data()),
                          img->width, img->height, img->width * 4,
                          premultiplied ? QImage::Format_ARGB32_Premultiplied
                                        : QImage::Format_ARGB32);
    image_ =
        premultiplied
            ? in_place
            : in_place.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !owner_->OnClick) {
    event->ignore();
    return;
  }
  pressed_ = true;
  event->accept();
}

// The second press of a double click comes as a double-click event; the
// click rule says whether it presses (platform/click_rule.h).
void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton && owner_->OnClick &&
             press_starts_click(Clickable::Picture, true);
  if (event->button() == Qt::LeftButton && owner_->OnClick)
    event->accept();
  else
    event->ignore();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  if (event->button() != Qt::LeftButton || !was_pressed) {
    event->ignore();
    return;
  }
  event->accept();
  if (rect().contains(event->position().toPoint())) owner_->Click();
}

ShapeWidget::ShapeWidget(TShape* owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (owner_->Filled()) p.fillRect(rect(), QColor(255, 255, 255));
  p.setPen(to_qcolor(owner_->Pen()));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace platform
