// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/x11/kept_change.h"

#include <X11/Xatom.h>

namespace platform {
namespace {

// INTEGER[10], format 32.
constexpr char kRecordName[] = "_PARALLEL_LAB_MODE_BEFORE";
constexpr const char* kOlderNames[] = {"_PARALLEL_LAB_SIZE_BEFORE",
                                       "_PARALLEL_LAB_LAYOUT_BEFORE"};
// A record is ten numbers; a longer one is not ours.
constexpr long kLongestRecord = 64;

// Gives None when no client has interned the name yet, so looking for a record never creates its
// atom on the server.
Atom existing_atom(Display* display, const char* name) {
  return XInternAtom(display, name, True);
}

}  // namespace

std::optional<KeptChange> read_kept_change(Display* display) {
  const Window root = DefaultRootWindow(display);
  for (const char* name : kOlderNames)
    if (const Atom older = existing_atom(display, name); older != None)
      XDeleteProperty(display, root, older);
  const Atom atom = existing_atom(display, kRecordName);
  if (atom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::optional<KeptChange> kept;
  // Success alone proves little: a missing property also returns it, with type None, and one of
  // another type returns its actual type and no values. A non-zero left means the property runs
  // past 64 values, and it is refused.
  if (XGetWindowProperty(display, root, atom, 0, kLongestRecord, False,
                         XA_INTEGER, &type, &format, &count, &left,
                         &data) == Success &&
      type == XA_INTEGER && format == 32 && left == 0)
    // Xlib hands format-32 values over as longs.
    kept = kept_change_from_values(reinterpret_cast<long*>(data), count);
  // Xlib can allocate a buffer even for a record refused above, so the release stands outside that
  // check.
  if (data) XFree(data);
  return kept;
}

void write_kept_change(Display* display, const KeptChange& kept) {
  const std::vector<long> values = kept_change_values(kept);
  // Format 32 takes an array of long even where long is 64 bits, and the count is in elements: ten
  // values pass 10, not 80. Replacing leaves one record at most.
  XChangeProperty(display, DefaultRootWindow(display),
                  XInternAtom(display, kRecordName, False), XA_INTEGER, 32,
                  PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()),
                  static_cast<int>(values.size()));
}

void forget_kept_change(Display* display) {
  if (const Atom atom = existing_atom(display, kRecordName); atom != None)
    XDeleteProperty(display, DefaultRootWindow(display), atom);
}

}  // namespace platform
