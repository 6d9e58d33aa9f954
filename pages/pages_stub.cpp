// Placeholder text pages until their content lands.
#include "app/main_form.h"

void define_title_page(TmainForm&) {}
void define_procedure_page(TmainForm&) {}
void define_questions_page(TmainForm&) {}
