/*
 * Forms sums, differences and products in double, where operands of these widths cannot overflow,
 * and passes them through store(), which checks the range of the target integer. A failing step
 * returns 0 and sets the flag instead of stopping, so a caller can run a chain of steps and ask
 * failed() once at its end.
 */
#include "LayoutArithmetic.h"

#include <cmath>
#include <limits>

double LayoutArithmetic::roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // Exactly a half: 2.5 has the even 2 below it and stays there, 3.5 has 3 and goes up to 4,
    // -2.5 has -3 and goes up to -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <typename Int> Int LayoutArithmetic::store(double wholeNumber)
{
    // Written so that NaN fails too.
    if (!(wholeNumber >= std::numeric_limits<Int>::min() &&
          wholeNumber <= std::numeric_limits<Int>::max())) {
        failure = true;
        return 0;
    }
    return static_cast<Int>(wholeNumber);
}

std::int16_t LayoutArithmetic::toInt16(double value)
{
    return store<std::int16_t>(roundHalfEven(value));
}

std::int32_t LayoutArithmetic::toInt32(double value)
{
    return store<std::int32_t>(roundHalfEven(value));
}

std::int16_t LayoutArithmetic::wholeToInt16(double value)
{
    return store<std::int16_t>(std::floor(value));
}

std::int16_t LayoutArithmetic::multiply(std::int16_t a, std::int16_t b)
{
    // The argument types choose the overload: 200 * 200 = 40000 fails here, above 32767, but fits
    // the 32-bit version.
    return store<std::int16_t>(double(a) * double(b));
}

std::int32_t LayoutArithmetic::multiply(std::int32_t a, std::int32_t b)
{
    // A double holds every product that fits 32 bits exactly, and no other one
    // comes near the range.
    return store<std::int32_t>(double(a) * double(b));
}

std::int16_t LayoutArithmetic::add(std::int16_t a, std::int16_t b)
{
    return store<std::int16_t>(double(a) + double(b));
}

std::int16_t LayoutArithmetic::subtract(std::int16_t a, std::int16_t b)
{
    return store<std::int16_t>(double(a) - double(b));
}

double LayoutArithmetic::divide(double dividend, double divisor)
{
    if (divisor == 0) {
        failure = true;
        return 0;
    }
    return dividend / divisor;
}
