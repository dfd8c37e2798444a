// Tests of the husbandry rules.
#include <gtest/gtest.h>
