// The game's number rules: Int, CInt, checked field widths and float text.
//
// Every field of the game has a fixed width. Assigning a value that does not
// fit raises the overflow fault (6) and leaves the field as it was, so a
// trapped procedure can skip the statement and go on.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "state/fault.h"

namespace kontio {

// Int(x): the largest whole number not above x.
inline double Int(double x) {
    return std::floor(x);
}

// Rounds to the nearest whole number, a half to the even neighbour.
inline double roundHalfEven(double x) {
    return std::nearbyint(x);
}

// CInt(x): rounds half to even and must fit 16 bits signed (fault 6 otherwise).
std::int16_t CInt(double x);

// Converts to 32 bits signed with the same rounding (fault 6 when it does not fit).
std::int32_t CLng(double x);

// 32-bit signed arithmetic that raises fault 6 instead of wrapping.
std::int32_t add32(std::int64_t a, std::int64_t b);
std::int32_t sub32(std::int64_t a, std::int64_t b);
std::int32_t mul32(std::int64_t a, std::int64_t b);

// Converts a value to a field width, or raises fault 6. A fractional value
// given to a whole-number field is rounded half to even first.
template <class T, class U>
requires std::is_arithmetic_v<T> && std::is_arithmetic_v<U> T fitTo(U value) {
    if constexpr (std::is_floating_point_v<T>) {
        const double v = static_cast<double>(value);
        if (std::isnan(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            raiseFault(faults::Overflow);
        return static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<U>) {
        const double r = roundHalfEven(static_cast<double>(value));
        if (std::isnan(r) || r < static_cast<double>(std::numeric_limits<T>::min()) ||
            r > static_cast<double>(std::numeric_limits<T>::max()))
            raiseFault(faults::Overflow);
        return static_cast<T>(r);
    } else {
        if (!std::in_range<T>(value)) raiseFault(faults::Overflow);
        return static_cast<T>(value);
    }
}

// A field of a fixed width. Reads as its plain value; every write is checked.
template <class T>
requires std::is_arithmetic_v<T>
class Checked {
  public:
    using value_type = T;
    // Whole-number sums are done in 64 bits, anything with a fraction in double.
    template <class U>
    using Wide =
        std::conditional_t<std::is_integral_v<T> && std::is_integral_v<U>, std::int64_t, double>;

    constexpr Checked() = default;
    constexpr Checked(T v) : value_(v) {}  // NOLINT: fields start from literal values

    constexpr operator T() const { return value_; }  // NOLINT: reads as its value
    constexpr T get() const { return value_; }

    template <class U>
    requires std::is_arithmetic_v<U> &&(!std::is_same_v<U, bool>)Checked& operator=(U v) {
        value_ = fitTo<T>(v);
        return *this;
    }
    Checked& operator=(const Checked&) = default;
    Checked(const Checked&) = default;

    template <class U>
    requires std::is_arithmetic_v<U> Checked& operator+=(U v) {
        return *this = static_cast<Wide<U>>(value_) + static_cast<Wide<U>>(v);
    }
    template <class U>
    requires std::is_arithmetic_v<U> Checked& operator-=(U v) {
        return *this = static_cast<Wide<U>>(value_) - static_cast<Wide<U>>(v);
    }
    template <class U>
    Checked& operator+=(Checked<U> v) {
        return *this += v.get();
    }
    template <class U>
    Checked& operator-=(Checked<U> v) {
        return *this -= v.get();
    }

  private:
    T value_{};
};

using U8 = Checked<std::uint8_t>;
using I16 = Checked<std::int16_t>;
using I32 = Checked<std::int32_t>;
using F32 = Checked<float>;

// A flag: -1 true, 0 false, stored in 16 bits.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// Text of a 32-bit float as labels, reports and files show it: the shortest
// plain decimal that reads back as the same float ("10000", "2510.5", "-0.25").
std::string floatText(float v);

// Reads a number written by floatText (or any plain decimal, spaces around it
// allowed). Empty when the text is not a number.
std::optional<double> parseNumber(std::string_view text);

// A number line of the game's files: as parseNumber, and a decimal comma in
// place of the point ("2510,5"), as another program may have written it.
std::optional<double> parseStoredNumber(std::string_view text);

// The same for a 32-bit float: read as a float directly, so that a float the
// game wrote comes back exact. Empty when the text is not a number; a number
// beyond the float's range reads as infinite.
std::optional<float> parseStoredFloat(std::string_view text);

// Whole numbers in plain decimal.
std::string intText(std::int64_t v);

// Text of a computed number (a double) in the same form as floatText: the
// shortest plain decimal that reads back as the same number ("1981.5", "2500").
// Beyond a thousand million million the digits would mean nothing, and the
// number is written with an exponent ("1e+300").
std::string numberText(double v);

}  // namespace kontio
