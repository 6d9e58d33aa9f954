// The program's main block: start the toolkit, create the window, run the
// message loop until the window closes.
#include "app/main_form.h"

int main() {
  if (!Application.Initialize()) return 2;
  Application.CreateForm(mainForm);
  return Application.Run();
}
