// SPDX-License-Identifier: GPL-3.0-or-later
// The picture controls: image (holds a TPicture, may be clicked) and shape
// (a rectangle outline, optionally filled white).
#pragma once

#include "platform/control.h"
#include "platform/picture.h"

class TImage : public TControl {
 public:
  TImage(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TImage"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Image;
  }

  const TPicture& Picture() const { return picture_; }
  // Shows a copy of the source's picture; with auto_size the image takes
  // the picture's size. The position is left alone.
  void CopyPictureFrom(const TImage& source);
  void SetPicture(const TPicture& picture);
  bool AutoSize() const { return auto_size_; }
  bool Transparent() const { return transparent_; }
  int BuildParts() const override;

 private:
  TPicture picture_;
  bool auto_size_;
  bool transparent_;
};

class TShape : public TControl {
 public:
  TShape(TWinControl* parent, const ControlProps& props);
  const char* KindName() const override { return "TShape"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Hidden;
  }
  TColor Pen() const { return pen_; }
  bool Filled() const { return filled_; }

 private:
  TColor pen_;
  bool filled_;
};
