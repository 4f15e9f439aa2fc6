#pragma once
// Waits that run the application's events as its own idle loop does: the event loop sleeps until
// something happens, so that what the program does only once it goes idle (held network lines
// flowing on) happens in a test too.

#include <functional>

namespace zarle::testing {

// Runs events until the condition holds; false when it did not within the time given.
bool RunUntil(const std::function<bool()>& done, int milliseconds = 5000);
// Runs events for a moment, for things that must not happen.
void Settle();

} // namespace zarle::testing
