// The arithmetic of the page layout, in integers of fixed widths. A value stored
// into an integer is rounded to the nearest whole number, a half going to the
// even neighbour; a product of two 16-bit values is formed in 16 bits. A result
// outside its integer's range, or a division by zero, fails the whole layout:
// the failure sticks, and later results are not to be used.
#pragma once

#include <cstdint>

class LayoutArithmetic
{
public:
    bool failed() const { return failure; }

    // The value rounded, halves to even, into a 16- or 32-bit integer.
    std::int16_t toInt16(double value);
    std::int32_t toInt32(double value);
    // The whole part of the value (rounded down) into a 16-bit integer.
    std::int16_t wholeToInt16(double value);
    // Products formed in 16 and in 32 bits.
    std::int16_t multiply(std::int16_t a, std::int16_t b);
    std::int32_t multiply(std::int32_t a, std::int32_t b);
    // Sums and differences of 16-bit values, in 16 bits.
    std::int16_t add(std::int16_t a, std::int16_t b);
    std::int16_t subtract(std::int16_t a, std::int16_t b);
    double divide(double dividend, double divisor);

    // Nearest whole number, a half going to the even neighbour.
    static double roundHalfEven(double value);

private:
    template <typename Int> Int store(double wholeNumber);

    bool failure = false;
};
