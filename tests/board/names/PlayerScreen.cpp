// The virtual screen with its window manager, once for the whole test program.

#include "tests/support/xscreen/PlayerSteps.h"

[[maybe_unused]] static const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new zarle::test::PlayerStepsEnvironment);
