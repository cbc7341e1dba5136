/*
 * Keeps the count of stirs, which a new run starts from zero.
 */
#include "engine/core/stir.h"

#include "engine/core/run.h"

namespace tovin {
namespace {

auto& stirs = PerRun<std::uint64_t>();

}  // namespace

void Stir() { ++stirs; }

std::uint64_t Stirs() { return stirs; }

}  // namespace tovin
