// What a finished letter earns. Letters are given by their load names.
#pragma once

#include <string>

namespace tovin {

// All that a finished letter earns, as it is finished: the report card's entry, if reports are on, and its
// step on the certificate. The celebration after it may be cut short by leaving.
void CountTracedLetter(const std::string& loadName);
// Crosses the letter off the certificate for capitals or for small letters.
void AdvanceTracingCertificate(const std::string& loadName);
// The rabbit comes in to dance beside it.
void StartRabbitDance(const std::string& loadName);

}  // namespace tovin
