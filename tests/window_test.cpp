// The control layer's rules that the program relies on.
#include <gtest/gtest.h>
