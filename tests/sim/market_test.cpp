// Tests of the market rules.
#include <gtest/gtest.h>
