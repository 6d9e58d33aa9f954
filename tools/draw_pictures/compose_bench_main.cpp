// compose_bench: not written yet; it will put the pictures together as the task
// page.
#include <cstdio>

int main() {
  std::fprintf(stderr, "compose_bench is not written yet\n");
  return 1;
}
