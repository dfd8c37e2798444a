// Hard cases of the game's number text, in both directions, with the texts
// the game has always written and read. Shared by the model tests and by the
// check that runs in the browser's build, so numbers print the same on every
// platform.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "state/numerics.h"

namespace kontio::number_text_cases {

// Infinity and NaN are doubles that numberText writes as "0", while floatText writes "inf", "-inf"
// and "nan" for the float bit patterns of the same values.
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// An empty storedFloat: parseStoredFloat refuses the text.
inline constexpr std::optional<std::uint32_t> kNone;

// floatText: a float by its bits, and its text.
struct FloatCase {
    // The float's bit pattern, copied into a float by memcpy in faults(), so that negative zero,
    // subnormals, infinities and NaN are given exactly; for example, 0x451ce800 has exponent field
    // 138 (2^11 = 2048) and fraction 0x1ce800 / 2^23 ≈ 0.2258, giving 2048 × 1.2258 = 2510.5.
    std::uint32_t bits;
    // The exact text floatText must return: plain decimal, never with an exponent, written out in
    // full even for the largest finite float.
    const char* text;
};
// Negative zero writes as "0", and subnormals keep every leading zero, so both extremes of the
// float range are covered without an exponent.
inline const FloatCase kFloats[] = {
    {0x00000000u, "0"},  // zero
    {0x80000000u, "0"},  // negative zero
    {0x3f800000u, "1"},
    {0xbf800000u, "-1"},
    {0x3dcccccdu, "0.1"},
    {0x3e99999au, "0.3"},
    {0x33d6bf95u, "0.0000001"},
    {0x4b800000u, "16777216"},  // 2^24
    {0x4b7fffffu, "16777215"},
    {0x4c000000u, "33554432"},
    {0x7f7fffffu, "340282346638528859811704183484516925440"},  // largest
    {0xff7fffffu, "-340282346638528859811704183484516925440"},
    {0x00800000u, "0.000000000000000000000000000000000000011754944"},  // smallest normal
    {0x00000001u, "0.000000000000000000000000000000000000000000001"},  // smallest subnormal
    {0x80000001u, "-0.000000000000000000000000000000000000000000001"},
    {0x007fffffu, "0.000000000000000000000000000000000000011754942"},  // largest subnormal
    {0x00000002u, "0.000000000000000000000000000000000000000000003"},
    {0x0000000eu, "0.00000000000000000000000000000000000000000002"},
    {0x501502f8u, "9999998976"},  // exact whole number, not padded
    {0x501502f9u, "10000000000"},
    {0x7e967699u, "99999996802856924650656260769173209088"},
    {0x60ad78ecu, "100000002004087734272"},
    {0x4ceb79a3u, "123456792"},
    {0x451ce800u, "2510.5"},
    {0x3f000000u, "0.5"},
    {0x4affffffu, "8388607.5"},
    {0x4a7fffffu, "4194303.8"},  // tie between two shortest: even digit
    {0x58635fa9u, "999999986991104"},
    {0x5a0e1bcau, "10000000272564224"},
    {0x3f2aaaabu, "0.6666667"},
    {0x3eaaaaabu, "0.33333334"},
    {0x3900f990u, "0.000123"},
    {0x006ce3eeu, "0.00000000000000000000000000000000000001"},
    {0x003671f7u, "0.000000000000000000000000000000000000005"},
    {0x497423ffu, "999999.94"},
    {0x15ae43fdu, "0.00000000000000000000000007038531"},
    {0x65a96816u, "99999997781963083612160"},
    {0x50000026u, "8589973504"},
    {0xc49a522bu, "-1234.5677"},
    {0x3e19999au, "0.15"},
    {0x47800000u, "65536"},
    {0xc5c03600u, "-6150.75"},
    {0x7f800000u, "inf"},
    {0xff800000u, "-inf"},
    {0x7fc00000u, "nan"},
};

// numberText: a double and its text.
struct DoubleCase {
    // Written as a hexadecimal literal so the exact double is fixed with no decimal rounding in
    // between.
    double value;
    const char* text;
};
// Plain decimals hold up to just below 1e15; from there the text switches to the shortest digits
// with an exponent ("1.5e+15"). Infinity, NaN and values whose plain text would be too long all
// write "0".
inline const DoubleCase kDoubles[] = {
    {0x0p+0, "0"},
    {-0x0p+0, "0"},
    {0x1.999999999999ap-4, "0.1"},
    {0x1.ad7f29abcaf48p-24, "0.0000001"},
    {0x1.4p+1, "2.5"},
    {0x1.ef6p+10, "1981.5"},
    {0x1.388p+11, "2500"},
    {0x1.c6bf52634p+49, "1e+15"},  // first with an exponent
    {-0x1.c6bf52634p+49, "-1e+15"},
    {0x1.c6bf52633ffffp+49, "999999999999999.9"},  // last without
    {0x1.1c37937e08p+53, "1e+16"},
    {0x1.550f7dca7p+50, "1.5e+15"},
    {0x1.18b54f22aebp+50, "1.234567890123456e+15"},
    {0x1.0f0cf064dd592p+73, "1e+22"},
    {0x1.52d02c7e14af6p+76, "1e+23"},  // shortest of 9.999...e22
    {0x1.7e43c8800759cp+996, "1e+300"},
    {0x1.fffffffffffffp+1023, "1.7976931348623157e+308"},
    {-0x1.fffffffffffffp+1023, "-1.7976931348623157e+308"},
    {0x1p+53, "9.007199254740992e+15"},  // 2^53
    {0x1.b69b4ba630f35p+56, "1.2345678901234568e+17"},
    {0x1.3333333333334p-2, "0.30000000000000004"},
    {0x1.5555555555555p-2, "0.3333333333333333"},
    {0x1.e240c9fbe76c9p+16, "123456.789"},
    {0x1.b7cdfd9d7bdbbp-34, "0.0000000001"},
    {0x1.1666666666666p+2, "4.35"},
    {0x1.6bcc41e90002p+46, "100000000000000.5"},
    {0x1.2b50c6ec4f313p-163,
     "0.0000000000000000000000000000000000000000000000001"},  // 64 characters
    {0x1.56e1fc2f8f359p-997, "0"},                            // too long for the text: 0
    {0x0.0000000000001p-1022, "0"},
    {0x1p-1022, "0"},
    {-0x1.279aa13b1824ap-166, "-0.000000000000000000000000000000000000000000000000012345"},
    {0x1.9b604aaaca626p-200, "0.000000000000000000000000000000000000000000000000000000000001"},
    {kInf, "0"},
    {kNaN, "0"},
    {0x1p+60, "1.152921504606847e+18"},  // power of two
    {0x1p-30, "0.0000000009313225746154785"},
};

// A text read by parseNumber, parseStoredNumber and parseStoredFloat (the
// float by its bits); empty where the reader refuses it.
struct ReadCase {
    // The text given to all three readers; only spaces and tabs around it are allowed, since "\n5"
    // and "5\r" are refused by every reader.
    const char* text;
    // What parseNumber returns. It refuses the comma decimal, "++5", and any spelling of inf or
    // nan.
    std::optional<double> number;
    // What parseStoredNumber returns. Unlike parseNumber, it reads one comma as the decimal point
    // ("1,5" gives 1.5, "1," gives 1) and takes "++5" as 5.
    std::optional<double> stored;
    // The bits parseStoredFloat returns. It accepts inf, infinity and nan spellings, and gives
    // bits 0 for texts whose double is out of range, such as "1e400" or "1e-324".
    std::optional<std::uint32_t> storedFloat;
};
// The two 39-digit texts ending in ...447 and ...448 give the same double 0x1.ffffffp+127, yet
// floats 0x7f7fffff and 0x7f800000. So parseStoredFloat rounds from the digits themselves, not by
// narrowing the double.
inline const ReadCase kReads[] = {
    {"0", 0x0p+0, 0x0p+0, 0x00000000u},
    {"-0", -0x0p+0, -0x0p+0, 0x80000000u},
    {" 42 ", 0x1.5p+5, 0x1.5p+5, 0x42280000u},
    {"\t-7\t", -0x1.cp+2, -0x1.cp+2, 0xc0e00000u},
    {"+5", 0x1.4p+2, 0x1.4p+2, 0x40a00000u},
    {"++5", {}, 0x1.4p+2, kNone},
    {"+-5", -0x1.4p+2, -0x1.4p+2, 0xc0a00000u},
    {"-+5", {}, {}, kNone},
    {"1e5", 0x1.86ap+16, 0x1.86ap+16, 0x47c35000u},
    {"1E5", 0x1.86ap+16, 0x1.86ap+16, 0x47c35000u},
    {"1e+5", 0x1.86ap+16, 0x1.86ap+16, 0x47c35000u},
    {"1e-5", 0x1.4f8b588e368f1p-17, 0x1.4f8b588e368f1p-17, 0x3727c5acu},
    {"1e", {}, {}, kNone},
    {"1e+", {}, {}, kNone},
    {"e5", {}, {}, kNone},
    {".5", 0x1p-1, 0x1p-1, 0x3f000000u},
    {"5.", 0x1.4p+2, 0x1.4p+2, 0x40a00000u},
    {".", {}, {}, kNone},
    {"-.5", -0x1p-1, -0x1p-1, 0xbf000000u},
    {"-5.", -0x1.4p+2, -0x1.4p+2, 0xc0a00000u},
    {"0x10", {}, {}, kNone},
    {"1p3", {}, {}, kNone},
    {"inf", {}, {}, 0x7f800000u},
    {"-inf", {}, {}, 0xff800000u},
    {"Infinity", {}, {}, 0x7f800000u},
    {"nan", {}, {}, 0x7fc00000u},
    {"NAN", {}, {}, 0x7fc00000u},
    {"nan(1)", {}, {}, 0x7fc00000u},
    {"-nan", {}, {}, 0xffc00000u},
    {"nan()", {}, {}, 0x7fc00000u},
    {"nan(abc_123)", {}, {}, 0x7fc00000u},
    {"nan(a b)", {}, {}, kNone},
    {"nanx", {}, {}, kNone},
    {"infinit", {}, {}, kNone},
    {"infinityy", {}, {}, kNone},
    {"1e400", {}, {}, 0x00000000u},
    {"-1e400", {}, {}, 0x00000000u},
    {"1e-400", {}, {}, 0x00000000u},
    {"1e-320", 0x0.00000000007e8p-1022, 0x0.00000000007e8p-1022, 0x00000000u},
    {"1e-46", 0x1.244ce242c5561p-153, 0x1.244ce242c5561p-153, 0x00000000u},
    {"-1e-46", -0x1.244ce242c5561p-153, -0x1.244ce242c5561p-153, 0x00000000u},
    {"1e-45", 0x1.6d601ad376ab9p-150, 0x1.6d601ad376ab9p-150, 0x00000001u},
    {"7e-46", 0x1.ff868bf4d956ap-151, 0x1.ff868bf4d956ap-151, 0x00000000u},
    {"3.4028235e38", 0x1.fffffe54daff8p+127, 0x1.fffffe54daff8p+127, 0x7f7fffffu},
    {"3.4028236e38", 0x1.ffffff514a7bcp+127, 0x1.ffffff514a7bcp+127, 0x7f800000u},
    {"1e39", 0x1.78287f49c4a1dp+129, 0x1.78287f49c4a1dp+129, 0x7f800000u},
    {"-1e39", -0x1.78287f49c4a1dp+129, -0x1.78287f49c4a1dp+129, 0x7f800000u},
    {"340282356779733661637539395458142568447", 0x1.ffffffp+127, 0x1.ffffffp+127, 0x7f7fffffu},
    {"340282356779733661637539395458142568448", 0x1.ffffffp+127, 0x1.ffffffp+127, 0x7f800000u},
    {"00012", 0x1.8p+3, 0x1.8p+3, 0x41400000u},
    {"1,5", {}, 0x1.8p+0, 0x3fc00000u},
    {"1,5,0", {}, {}, kNone},
    {"1.5,0", {}, {}, kNone},
    {"1,", {}, 0x1p+0, 0x3f800000u},
    {",", {}, {}, kNone},
    {"2510,5", {}, 0x1.39dp+11, 0x451ce800u},
    {" 2510,5 ", {}, 0x1.39dp+11, 0x451ce800u},
    {"1 2", {}, {}, kNone},
    {"1_000", {}, {}, kNone},
    {"12a", {}, {}, kNone},
    {"kymmenen", {}, {}, kNone},
    {"", {}, {}, kNone},
    {"   ", {}, {}, kNone},
    {"-", {}, {}, kNone},
    {"+", {}, {}, kNone},
    {" +1", 0x1p+0, 0x1p+0, 0x3f800000u},
    {"0.1", 0x1.999999999999ap-4, 0x1.999999999999ap-4, 0x3dcccccdu},
    {"1.17549435e-38", 0x1.fffffff9fdba8p-127, 0x1.fffffff9fdba8p-127, 0x00800000u},
    {"1e-38", 0x1.b38fb9daa78e4p-127, 0x1.b38fb9daa78e4p-127, 0x006ce3eeu},
    {"1.4e-45", 0x1.ff868bf4d956ap-150, 0x1.ff868bf4d956ap-150, 0x00000001u},
    {"123456789012345678901234567890", 0x1.8ee90ff6c373ep+96, 0x1.8ee90ff6c373ep+96, 0x6fc77488u},
    {"1.0000000000000000000000000000001", 0x1p+0, 0x1p+0, 0x3f800000u},
    {"1e0000000000000000000005", 0x1.86ap+16, 0x1.86ap+16, 0x47c35000u},
    {"1e-99999999999999999999", {}, {}, 0x00000000u},
    {"1e99999999999999999999", {}, {}, 0x00000000u},
    {"0e99999999999999999999", 0x0p+0, 0x0p+0, 0x00000000u},
    {"\n5", {}, {}, kNone},
    {"5\r", {}, {}, kNone},
    {"1.5e-", {}, {}, kNone},
    {"1.e5", 0x1.86ap+16, 0x1.86ap+16, 0x47c35000u},
    {".e5", {}, {}, kNone},
    {"-e5", {}, {}, kNone},
    {"2.4703282292062328e-324", 0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0x00000000u},
    {"1e-324", {}, {}, 0x00000000u},
    {"¹", {}, {}, kNone},
};

// Every case that comes out otherwise, described; empty when all hold.
inline std::vector<std::string> faults() {
    // Collects one message per mismatch, so a single run reports every failing case instead of
    // stopping at the first.
    std::vector<std::string> found;
    // Copies the raw bytes of a float or double into a zeroed 64-bit value. Results then compare
    // by bits: 0 and -0 differ, and a NaN matches a NaN with the same pattern, which == would not
    // give.
    const auto bitsOf = [](auto v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        return bits;
    };
    // Describes a reader's result for a message. The value is narrowed to float for floatText, but
    // the bits shown are those of the value as given (a double's bits for parseNumber and
    // parseStoredNumber).
    const auto show = [&](auto v) {
        return v ? floatText(static_cast<float>(*v)) + " (bits " + std::to_string(bitsOf(*v)) + ")"
                 : std::string("refused");
    };
    for (const FloatCase& c : kFloats) {
        float v = 0;
        std::memcpy(&v, &c.bits, sizeof v);
        if (const std::string got = floatText(v); got != c.text)
            found.push_back("floatText of bits " + std::to_string(c.bits) + ": \"" + got +
                            "\", not \"" + c.text + "\"");
    }
    for (const DoubleCase& c : kDoubles) {
        if (const std::string got = numberText(c.value); got != c.text)
            found.push_back(std::string("numberText for \"") + c.text + "\": \"" + got + "\"");
    }
    // Equal only when both are empty, or both hold values with identical bits; a refused text must
    // stay refused.
    const auto same = [&](auto got, auto want) {
        return got.has_value() == want.has_value() && (!got || bitsOf(*got) == bitsOf(*want));
    };
    // Each text goes through all three readers, and each reader's result is checked against its
    // own column.
    for (const ReadCase& c : kReads) {
        const auto number = parseNumber(c.text);
        const auto stored = parseStoredNumber(c.text);
        const auto storedFloat = parseStoredFloat(c.text);
        // The table holds the expected float as bits, so it is turned back into a float before
        // comparing.
        std::optional<float> wantFloat;
        if (c.storedFloat) {
            float f = 0;
            std::memcpy(&f, &*c.storedFloat, sizeof f);
            wantFloat = f;
        }
        const std::string text = std::string("\"") + c.text + "\"";
        if (!same(number, c.number))
            found.push_back("parseNumber of " + text + ": " + show(number));
        if (!same(stored, c.stored))
            found.push_back("parseStoredNumber of " + text + ": " + show(stored));
        if (!same(storedFloat, wantFloat))
            found.push_back("parseStoredFloat of " + text + ": " + show(storedFloat));
    }
    // Floats spread over every exponent read back as themselves.
    for (std::uint64_t bits = 1; bits < 0x100000000u; bits += 40503) {
        // Stepping by 40503 from 1 walks about 106,000 bit patterns, 2^32 / 40503, spread over
        // both signs and every exponent.
        float v = 0;
        const auto b = static_cast<std::uint32_t>(bits);
        std::memcpy(&v, &b, sizeof v);
        // Infinities and NaNs would not round-trip as plain digits; their texts are checked in
        // kFloats instead.
        if (!std::isfinite(v)) continue;
        const std::string text = floatText(v);
        const auto back = parseStoredFloat(text);
        // Each finite float must come back with the same bits, and its text must hold no 'e',
        // since floatText never uses exponent form.
        if (!back || bitsOf(*back) != bitsOf(v) || text.find('e') != std::string::npos)
            found.push_back("float of bits " + std::to_string(b) + " written \"" + text +
                            "\" reads back as " + show(back));
    }
    // Empty when every case and every sampled float held.
    return found;
}

}  // namespace kontio::number_text_cases
