// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that includes the toolkit.
#include <QWidget>
#include <string>
