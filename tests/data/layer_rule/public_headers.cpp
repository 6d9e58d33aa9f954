// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that keeps the rule: the public headers and the library.
#include <vector>

#include "platform/forms.h"
#include "platform/std_controls.h"
