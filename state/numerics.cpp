// The game's number rules.
#include "state/numerics.h"

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>

namespace kontio {

std::int16_t CInt(double x) {
    return fitTo<std::int16_t>(x);
}

std::int32_t CLng(double x) {
    return fitTo<std::int32_t>(x);
}

std::int32_t add32(std::int64_t a, std::int64_t b) {
    return fitTo<std::int32_t>(a + b);
}

std::int32_t sub32(std::int64_t a, std::int64_t b) {
    return fitTo<std::int32_t>(a - b);
}

std::int32_t mul32(std::int64_t a, std::int64_t b) {
    // Both factors come from 32-bit fields, so the product fits 64 bits.
    if (!std::in_range<std::int32_t>(a) || !std::in_range<std::int32_t>(b))
        raiseFault(faults::Overflow);
    return fitTo<std::int32_t>(a * b);
}

namespace {

// Numbers are written and read in the C locale's form ("2510.5") whatever the
// locale the program runs in: each conversion switches its thread to it.
class CNumbers {
  public:
    CNumbers() : previous_(uselocale(cLocale())) {}
    ~CNumbers() { uselocale(previous_); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

  private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

// printf of one value with a precision, in a string as long as it needs.
std::string printed(const char* format, int precision, double v) {
    char small[64];
    const int n = std::snprintf(small, sizeof small, format, precision, v);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, n);
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, precision, v);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

// Reads a validated decimal text as the nearest float or double.
template <class T>
T nearest(const std::string& text) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

// Adds `delta` (1 or -1) to a whole number written in digits, keeping its
// length unless a carry lengthens it. Empty when it would go below zero.
std::string stepDigits(std::string digits, int delta) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        char& d = digits[static_cast<std::size_t>(i)];
        if (delta > 0 && d != '9') {
            ++d;
            return digits;
        }
        if (delta < 0 && d != '0') {
            --d;
            return digits;
        }
        d = delta > 0 ? '0' : '9';
    }
    if (delta < 0) return {};
    return "1" + digits;
}

// The plain decimal (no exponent) with the fewest characters that reads back
// as `v`; of two such the nearer to `v`, a tie to the even last digit. The
// decimals with a given number of places nearest to v below and above are
// the only ones that can read back, so each count of places tries printf's
// correctly rounded one and then its neighbour on the other side.
template <class T>
std::string shortestFixed(T v) {
    const double a = std::fabs(static_cast<double>(v));
    const T target = std::fabs(v);
    const std::string sign = std::signbit(v) ? "-" : "";
    const int start = std::max(0, -static_cast<int>(std::floor(std::log10(a))) - 2);
    for (int places = start; places < 1200; ++places) {
        const std::string rounded = printed("%.*f", places, a);
        if (nearest<T>(rounded) == target) return sign + rounded;
        std::string digits = rounded;
        if (places > 0) digits.erase(digits.size() - static_cast<std::size_t>(places) - 1, 1);
        for (const int delta : {-1, 1}) {
            std::string other = stepDigits(digits, delta);
            if (other.empty()) continue;
            // Back to a decimal: at least one digit before the point, no zeros leading it.
            const std::size_t whole = other.size() - static_cast<std::size_t>(places);
            std::string text = whole == 0 ? "0" : other.substr(0, whole);
            if (text.size() > 1 && text.front() == '0') text.erase(0, 1);
            if (places > 0) text += "." + other.substr(whole);
            if (nearest<T>(text) == target) return sign + text;
        }
    }
    return sign + printed("%.*f", 0, a);
}

// The same with an exponent ("1.2345e+17"), the fewest significant digits.
std::string shortestScientific(double v) {
    const double a = std::fabs(v);
    const std::string sign = std::signbit(v) ? "-" : "";
    const auto write = [](const std::string& digits, int exponent) {
        std::string t = digits.substr(0, 1);
        if (digits.size() > 1) t += "." + digits.substr(1);
        const std::string e = std::to_string(std::abs(exponent));
        return t + (exponent < 0 ? "e-" : "e+") + (e.size() < 2 ? "0" : "") + e;
    };
    for (int precision = 0; precision < 17; ++precision) {
        const std::string rounded = printed("%.*e", precision, a);
        const std::size_t e = rounded.find('e');
        if (e == std::string::npos) break;
        std::string digits = rounded.substr(0, e);
        if (precision > 0) digits.erase(1, 1);
        const int exponent = std::atoi(rounded.c_str() + e + 1);
        if (nearest<double>(rounded) == a) return sign + write(digits, exponent);
        for (const int delta : {-1, 1}) {
            std::string other = stepDigits(digits, delta);
            int otherExponent = exponent;
            if (other.size() > digits.size()) {  // 9.99e5 + 0.01e5 = 1.00e6
                other.pop_back();
                ++otherExponent;
            } else if (other.front() == '0') {  // 1.00e6 - 0.01e6 = 9.99e5
                other = std::string(digits.size(), '9');
                --otherExponent;
            }
            const std::string text = write(other, otherExponent);
            if (nearest<double>(text) == a) return sign + text;
        }
    }
    return sign + printed("%.*e", 16, a);
}

enum class Reading { Read, OutOfRange, NotANumber };

bool sameLetters(std::string_view s, std::string_view lower) {
    return s.size() == lower.size() && std::equal(s.begin(), s.end(), lower.begin(),
                                                  [](char c, char l) { return (c | 0x20) == l; });
}

// Reads a whole text as a float or double: an optional minus, digits with an
// optional point, an optional exponent; or "inf", "infinity", "nan",
// "nan(...)" in any letter case. A value beyond the type's range, or so small
// that nothing but zero is left of it, is out of range.
template <class T>
std::pair<T, Reading> readDecimal(std::string_view s) {
    const bool minus = !s.empty() && s.front() == '-';
    if (minus) s.remove_prefix(1);
    const T sign = minus ? T(-1) : T(1);
    if (sameLetters(s, "inf") || sameLetters(s, "infinity"))
        return {sign * std::numeric_limits<T>::infinity(), Reading::Read};
    if (s.size() >= 3 && sameLetters(s.substr(0, 3), "nan")) {
        const std::string_view rest = s.substr(3);
        const bool payload = rest.size() >= 2 && rest.front() == '(' && rest.back() == ')' &&
                             std::all_of(rest.begin() + 1, rest.end() - 1, [](char c) {
                                 return (c >= '0' && c <= '9') ||
                                        ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_';
                             });
        if (!rest.empty() && !payload) return {T(0), Reading::NotANumber};
        return {std::copysign(std::numeric_limits<T>::quiet_NaN(), sign), Reading::Read};
    }
    std::size_t i = 0;
    std::size_t digits = 0;
    bool nonZero = false;
    const auto digitsHere = [&] {
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) nonZero |= s[i] != '0';
    };
    digitsHere();
    if (i < s.size() && s[i] == '.') {
        ++i;
        digitsHere();
    }
    if (digits == 0) return {T(0), Reading::NotANumber};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t before = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == before) return {T(0), Reading::NotANumber};
    }
    if (i != s.size()) return {T(0), Reading::NotANumber};
    const T v = nearest<T>(std::string(s));
    if (std::isinf(v) || (v == 0 && nonZero)) return {T(0), Reading::OutOfRange};
    return {sign * v, Reading::Read};
}

}  // namespace

std::string floatText(float v) {
    if (v == 0.0f) return "0";  // also turns -0 into 0
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    const CNumbers c;
    return shortestFixed(v);
}

std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    const CNumbers c;
    const auto [v, reading] = readDecimal<double>(text);
    if (reading != Reading::Read || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

// The number's text without spaces around it or a leading "+", its decimal
// comma made a point; empty when nothing is left.
std::optional<std::string> storedNumberText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::string t(text);
    if (const auto comma = t.find(','); comma != std::string::npos) {
        if (t.find_first_of(",.", comma + 1) != std::string::npos || t.find('.') < comma)
            return std::nullopt;
        t[comma] = '.';
    }
    return t;
}

}  // namespace

std::optional<double> parseStoredNumber(std::string_view text) {
    const auto t = storedNumberText(text);
    if (!t) return std::nullopt;
    return parseNumber(*t);
}

std::optional<float> parseStoredFloat(std::string_view text) {
    const auto t = storedNumberText(text);
    if (!t) return std::nullopt;
    const CNumbers c;
    const auto [v, reading] = readDecimal<float>(*t);
    if (reading == Reading::NotANumber) return std::nullopt;
    if (reading == Reading::OutOfRange)
        return std::fabs(parseNumber(*t).value_or(0)) < 1 ? 0.0f : HUGE_VALF;
    return v;
}

std::string intText(std::int64_t v) {
    return std::to_string(v);
}

std::string numberText(double v) {
    if (v == 0.0 || !std::isfinite(v)) return "0";
    const CNumbers c;
    const std::string text = std::fabs(v) < 1e15 ? shortestFixed(v) : shortestScientific(v);
    // Longer than any label holds: a number too small to show.
    return text.size() > 64 ? "0" : text;
}

}  // namespace kontio
