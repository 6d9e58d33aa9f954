# The experiment bench: the task page's layout, state and reset, switch and
# needles, entry filter and answer checking.
set(BENCH_SOURCES
  bench/bench_state.h
  bench/bench_stub.cpp
)
