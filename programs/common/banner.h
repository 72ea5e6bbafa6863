// How a demo introduces itself before it opens the display.
#pragma once

namespace kv {

/// Waits for `seconds` whole seconds by the DOS time of day.
void DemoDelaySeconds(int seconds);

/// Writes the title, the revision (such as "1.2") and the maker's notice on the error stream, and leaves
/// two seconds to read them.
void ShowBanner(const char* title, const char* revision);

} // namespace kv
