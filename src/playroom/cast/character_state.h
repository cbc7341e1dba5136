#pragma once

namespace tovin {

// What a member of the family or a friend is doing, as far as their room's completion handling cares.
enum class CharacterState { Idle, Intro, SelfIntro, None };

}  // namespace tovin
