// The number rules: rounding, checked widths and float text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/numerics.h"
#include "tests/state/number_text_cases.h"

namespace kontio {
namespace {

// Runs f and returns the number of the Fault it throws, or 0 when it throws none; any other
// exception passes through.
int faultOf(auto&& f) {
    try {
        f();
    } catch (const Fault& e) {
        return e.number();
    }
    return 0;
}

// Int floors, so -0.5 becomes -1 rather than 0.
TEST(Rounding, IntRoundsTowardsMinusInfinity) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.1), -3);
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(5.0), 5);
}

// Halves go to the even neighbour: 2.5 gives 2, -1.5 gives -2. -32768.0 is the exact lower end of
// the 16-bit range.
TEST(Rounding, CIntRoundsHalfToEven) {
    struct Case {
        double in;
        int out;
    };
    for (Case c : {Case{0.5, 0},
                   {1.5, 2},
                   {2.5, 2},
                   {-0.5, 0},
                   {-1.5, -2},
                   {-2.5, -2},
                   {1.49, 1},
                   {1.51, 2},
                   {32767.4, 32767},
                   {-32768.0, -32768}}) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
    }
}

// 32767.5 lies between 32767 (odd) and 32768 (even), so it rounds to 32768, one past the 16-bit
// maximum.
TEST(Rounding, CIntBeyondSixteenBitsIsOverflow) {
    EXPECT_EQ(faultOf([] { CInt(32767.5); }), faults::Overflow);
    EXPECT_EQ(faultOf([] { CInt(-32769); }), faults::Overflow);
}

TEST(CheckedField, AssignmentThatDoesNotFitRaisesOverflowAndKeepsTheValue) {
    U8 day = 255;
    EXPECT_EQ(faultOf([&] { day += 1; }), faults::Overflow);
    EXPECT_EQ(day, 255);
    U8 zero = 0;
    EXPECT_EQ(faultOf([&] { zero -= 1; }), faults::Overflow);
    EXPECT_EQ(zero, 0);
    I16 small = 32767;
    EXPECT_EQ(faultOf([&] { small += 1; }), faults::Overflow);
    EXPECT_EQ(small, 32767);
    I32 big = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(faultOf([&] { big += 1; }), faults::Overflow);
    EXPECT_EQ(big, std::numeric_limits<std::int32_t>::max());
    F32 cash = 1.0f;
    // 1e39 is beyond the largest float, about 3.4e38, so the assignment faults and leaves cash at
    // 1.
    EXPECT_EQ(faultOf([&] { cash = 1e39; }), faults::Overflow);
    EXPECT_EQ(cash, 1.0f);
}

TEST(CheckedField, FractionsGivenToWholeFieldsRoundHalfToEven) {
    I16 m;
    m = 2.5;
    EXPECT_EQ(m, 2);
    m = -1.5;
    EXPECT_EQ(m, -2);
    I32 n;
    n = 0.5;
    EXPECT_EQ(n, 0);
}

// 16777216 is 2^24, where the next float is 16777218: adding 1 rounds back, and adding 2.5 gives
// 16777218.5, which rounds to 16777218.
TEST(CheckedField, FloatSumsRoundToSinglePrecision) {
    F32 cash = 16777216.0f;
    cash += 1;
    EXPECT_EQ(cash, 16777216.0f);
    cash += 2.5;
    EXPECT_EQ(cash, 16777218.0f);
}

// 46340² = 2147395600 fits in 32 bits; 46341² = 2147488281 exceeds 2147483647. -2147483647 - 1 is
// exactly the minimum, so sub32 gives it without a fault.
TEST(Arithmetic32, ProductsAndSumsBeyondThirtyTwoBitsAreOverflow) {
    EXPECT_EQ(mul32(46340, 46340), 2147395600);
    EXPECT_EQ(faultOf([] { mul32(46341, 46341); }), faults::Overflow);
    EXPECT_EQ(faultOf([] { add32(2147483647, 1); }), faults::Overflow);
    EXPECT_EQ(sub32(-2147483647, 1), -2147483647 - 1);
}

// Each float, including 16777217.0f, which is stored as 16777216, must parse back to the same
// float with no exponent in its text.
TEST(FloatText, PlainDecimalThatReadsBackAsTheSameFloat) {
    EXPECT_EQ(floatText(10000.0f), "10000");
    EXPECT_EQ(floatText(1000000.0f), "1000000");
    EXPECT_EQ(floatText(2510.5f), "2510.5");
    EXPECT_EQ(floatText(-0.25f), "-0.25");
    EXPECT_EQ(floatText(-0.0f), "0");
    for (float v : {0.1f, 10040.0f * 1.004f, 123456.79f, 3.4e38f, -1e-7f, 16777217.0f}) {
        const auto back = parseNumber(floatText(v));
        ASSERT_TRUE(back.has_value()) << floatText(v);
        EXPECT_EQ(static_cast<float>(*back), v) << floatText(v);
        EXPECT_EQ(floatText(v).find('e'), std::string::npos);
    }
}

TEST(NumberText, ComputedNumbersInTheSameFormAsFloats) {
    struct Case {
        double v;
        const char* text;
    };
    for (Case c : {Case{1981.5, "1981.5"},
                   {2500, "2500"},
                   {500.25, "500.25"},
                   {-300, "-300"},
                   {-0.0, "0"},
                   {100000000, "100000000"},
                   {123456789012345, "123456789012345"},
                   {1e300, "1e+300"}})
        EXPECT_EQ(numberText(c.v), c.text) << c.v;
}

// parseNumber refuses "nan", although parseStoredFloat accepts it.
TEST(FloatText, ReadingAcceptsSpacesAndRefusesText) {
    EXPECT_EQ(parseNumber(" 42 "), 42.0);
    EXPECT_EQ(parseNumber("-7"), -7.0);
    EXPECT_FALSE(parseNumber("").has_value());
    EXPECT_FALSE(parseNumber("12a").has_value());
    EXPECT_FALSE(parseNumber("kymmenen").has_value());
    EXPECT_FALSE(parseNumber("nan").has_value());
}

// Each described mismatch becomes its own test failure, so all of them show in one run.
TEST(NumberText, HardValuesPrintAndReadAsTheGameHasAlwaysDoneIt) {
    for (const std::string& fault : number_text_cases::faults()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace kontio
