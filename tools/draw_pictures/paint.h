// SPDX-License-Identifier: GPL-3.0-or-later
// Small painting helpers shared by the drawing functions: a blank canvas, a
// painter set up for antialiased drawing, and fonts by family and pixel size.
// They hold no picture content of their own.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

QImage blank_canvas(int width, int height);

// Turns on antialiasing for shapes and text.
void smooth(QPainter& painter);

QFont pixel_font(const QString& family, int pixels, bool bold = false,
                 bool italic = false);

// Draws `text` centred on `centre`.
void centred_text(QPainter& painter, QPointF centre, const QString& text);
