# SPDX-License-Identifier: GPL-3.0-or-later
# The lab's text pages: title, procedure and questions.
set(PAGES_SOURCES
  pages/title_page.cpp
  pages/procedure_page.cpp
  pages/questions_page.cpp
)
