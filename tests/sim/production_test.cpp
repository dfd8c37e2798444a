// Tests of the production rules.
#include <gtest/gtest.h>
