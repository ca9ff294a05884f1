// Rounding shared by the main program and the simple-joint library.
#pragma once

namespace zub {

/// Nearest integer, a tie going to the even neighbour (banker's rounding), as the
/// program has always rounded: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);

/// A code stored as a real (joint-table columns): rounded as `RoundHalfEven`; a value
/// that is no number or lies beyond the range of int is 0, "not set".
int RoundToCode(double value);

}  // namespace zub

/// Value rounded to a multiple of Step: Step x RoundHalfEven(Value / Step).
/// RoundToMultiple(7.5, 5) = 10, RoundToMultiple(12.5, 5) = 10.
/// A Step of 0 divides by zero; callers never pass one.
double RoundToMultiple(double Value, double Step);
