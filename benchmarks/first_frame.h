// The probe of the start-up harnesses: it ends the process right after a
// window's first frame has been painted and handed to the display, and
// prints when that was, so that a script can compare two programs' time
// from start to first frame.
#pragma once

class QWidget;

// Once the window has painted its first frame, prints
//   first_frame_us <microseconds since the Unix epoch, real-time clock>
// on stdout and ends the process with status 0.
void quit_on_first_frame(QWidget* window);
