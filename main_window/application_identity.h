#pragma once

//! Names the application "Vorelant1", version "1.00": the caption of every message box.
void SetApplicationIdentity();
