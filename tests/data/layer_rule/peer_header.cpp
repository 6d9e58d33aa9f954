// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that reaches for the header only backends may use.
#include "platform/backend/peer.h"
