// What a finished letter earns. Letters are given by their load names.
#pragma once

#include <string>

namespace tovin {

// Writes the report card's entry, if reports are on.
void RecordTracedLetter(const std::string& loadName);
// Crosses the letter off the certificate for capitals or for small letters.
void AdvanceTracingCertificate(const std::string& loadName);
// The rabbit comes in to dance beside it.
void StartRabbitDance(const std::string& loadName);

}  // namespace tovin
