// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the linked backend's table before main, in every program that
// links a backend: the layer itself names no backend, so this one object
// is compiled into each such program instead (see lab_program_on_backend).
#include "platform/backend/backend.h"

namespace {
[[maybe_unused]] const bool installed =
    (platform::install_backend(platform::linked_backend()), true);
}  // namespace
