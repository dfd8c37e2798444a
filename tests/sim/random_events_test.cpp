// Tests of the random events rules.
#include <gtest/gtest.h>
