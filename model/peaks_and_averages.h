#pragma once

namespace Module1 {

//! IdPicco := the largest magnitude among Id[0..N]; Id[0] as stored when N < 0.
void FindPeakDiodeCurrent();
//! Vomax := the largest magnitude among Vo[0..N]; Vo[0] as stored when N < 0.
void FindMaxLoadVoltage();
//! Vomin := the smallest magnitude among Vo[0..N], starting from Vo[0] as stored.
void FindMinLoadVoltage();
//! VoDC := f * sum of SampleWeight * Vo[k] over k = 0..N, summed in index order.
void AverageLoadVoltage();
//! IDCdiodi := f * sum of SampleWeight * Id[k] over k = 0..N, summed in index order.
void AverageDiodeCurrent();

} // namespace Module1
