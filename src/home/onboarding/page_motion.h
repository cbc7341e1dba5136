// How the elements of an onboarding page come and go. Whatever a page lacks is skipped.
#pragma once

namespace tovin {

class Object;

namespace onboarding {

// The sheet and its title band, on the very first page.
void FadeInSheet(Object& page);
// The title, then the bodies, then the note.
void PopInElements(Object& page, float overshoot);
void FadeOutElements(Object& page, float seconds);

}  // namespace onboarding
}  // namespace tovin
