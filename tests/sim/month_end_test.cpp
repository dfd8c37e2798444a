// Tests of the month end rules.
#include <gtest/gtest.h>
