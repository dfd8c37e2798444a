// The game's number rules.
#include "state/numerics.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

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

std::string floatText(float v) {
    if (v == 0.0f) return "0";  // also turns -0 into 0
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double v = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(v)) return std::nullopt;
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
    float v = 0;
    const auto [end, ec] =
        std::from_chars(t->data(), t->data() + t->size(), v, std::chars_format::general);
    if (end != t->data() + t->size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return std::fabs(parseNumber(*t).value_or(0)) < 1 ? 0.0f : HUGE_VALF;
    if (ec != std::errc()) return std::nullopt;
    return v;
}

std::string intText(std::int64_t v) {
    return std::to_string(v);
}

std::string numberText(double v) {
    if (v == 0.0 || !std::isfinite(v)) return "0";
    char buf[64];
    const auto format = std::fabs(v) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, format);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

}  // namespace kontio
