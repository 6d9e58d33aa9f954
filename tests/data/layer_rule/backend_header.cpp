// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that reaches for a backend's private header.
#include "platform/qt/peer.h"
