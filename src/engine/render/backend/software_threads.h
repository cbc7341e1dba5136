#pragma once

namespace tovin {

// Mesa's software rasteriser starts a thread for every processor and wakes them all for each pass it draws,
// however little that pass holds. A screen at rest draws a small part of the window a few dozen times a
// second, and waking a dozen threads for it costs more processor than the pixels; the busiest screen's frame
// needs no more than kSoftwareThreads to stay within its 16.7 ms. So, before the first graphics context is
// made, the rasteriser is given that many threads at most, unless the environment says how many it is to
// have. Other drivers never read it.
inline constexpr int kSoftwareThreads = 6;

// Sets LP_NUM_THREADS for a machine of `processors` if it is unset or empty; on a machine of no more
// processors than kSoftwareThreads the driver's own choice is the same, and it is left unset.
void ChooseSoftwareThreads(int processors);
// For this machine's processors.
void ChooseSoftwareThreads();

}  // namespace tovin
