// Tests of the wage negotiations rules.
#include <gtest/gtest.h>
