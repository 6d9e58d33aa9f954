# The lab's text pages: title, procedure and questions.
set(PAGES_SOURCES
  pages/pages_stub.cpp
)
