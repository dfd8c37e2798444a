// Faults: the run-time failures that the game's trapped procedures recover from.
#pragma once

#include <exception>
#include <string>

namespace kontio {

// Fault numbers the game tells apart.
namespace faults {
inline constexpr int InvalidArgument = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileMode = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int PastEndOfFile = 62;
inline constexpr int FileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPicture = 481;
}  // namespace faults

// A statement that failed. Carries the fault number and a short description.
class Fault : public std::exception {
  public:
    explicit Fault(int number);
    Fault(int number, std::string description);

    int number() const { return number_; }
    const std::string& description() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

  private:
    int number_;
    std::string description_;
};

// The short description of a fault number.
std::string faultDescription(int number);

// Raises the fault with its standard description.
[[noreturn]] void raiseFault(int number);

}  // namespace kontio
