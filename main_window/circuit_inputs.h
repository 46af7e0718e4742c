#pragma once

class Form1;

//! Reads the verification panel's Vp, f, C (typed in µF, stored in F), R and N (rounded to 32
//! bits, halves to even) into the state, each stored as soon as it is read.
void ReadCircuitInputs(const Form1 &form);

//! Warns that the time constant R·C is too short when the period 1/f exceeds it; the request
//! goes on once the warning is closed.
void WarnIfTimeConstantTooShort();
