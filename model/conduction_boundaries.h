#pragma once

namespace Module1 {

//! Sets CutOffTime to the first instant of the first quarter period at which the conducting
//! diode's current reaches zero (within 0.0001), or to 0 when no candidate passes.
void FindCutOffTime();

//! Sets TurnOnTime to the first instant of the second quarter period at which the rectified
//! generator voltage meets the discharging capacitor (within 0.0001 of Vp), or to 0.
void FindTurnOnTime();

} // namespace Module1
