#pragma once

namespace tovin {

// The first step of a frame: takes input from the queue and delivers it as key, selection and pointer events.
void RouteInput();

}  // namespace tovin
