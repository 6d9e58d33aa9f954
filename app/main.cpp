// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main block: start the toolkit, create the window, run the
// message loop until the window closes. A second start on a display where
// the program already runs shows that window and ends, touching nothing.
#include "app/main_form.h"

int main() {
  if (!Application.Initialize()) return 2;
  if (Application.ShowRunningCopy()) return 0;
  Application.CloseOnEndRequests();
  Application.CreateForm(mainForm);
  return Application.Run();
}
