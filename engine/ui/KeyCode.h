/*
 * Numbers the keys from 0 without gaps, so Input can use them as array indices.
 */
#pragma once

namespace brisko {

// The keys the game reads.
enum class KeyCode {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kAlpha0, kAlpha1, kAlpha2, kAlpha3, kAlpha4, kAlpha5, kAlpha6, kAlpha7, kAlpha8, kAlpha9,
  kSpace, kEscape, kReturn, kBackspace, kTab,
  kUpArrow, kDownArrow, kLeftArrow, kRightArrow,
  // Stays last: Input sizes its arrays by it and puts the mouse buttons from here on.
  kCount
};

}  // namespace brisko
