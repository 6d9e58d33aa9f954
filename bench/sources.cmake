# SPDX-License-Identifier: GPL-3.0-or-later
# The experiment bench: the table of its meters' readings and places, the
# meters' words for screen readers, the task page's layout, state and
# reset, switch and needles, entry filter, answer checking and the record of
# the pupil's work that a learning platform is told.
set(BENCH_SOURCES
  bench/readings.h
  bench/decimal_comma.h
  bench/meter_description.h
  bench/meter_description.cpp
  bench/bench_layout.cpp
  bench/bench_state.h
  bench/bench_state.cpp
  bench/switch.h
  bench/switch.cpp
  bench/entry_filter.h
  bench/entry_filter.cpp
  bench/entry_fields.cpp
  bench/answer_check.h
  bench/answer_check.cpp
  bench/answer_compare.cpp
  bench/work_record.h
  bench/work_record.cpp
)
