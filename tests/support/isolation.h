#pragma once

namespace testsupport {

// Points the per-user settings at a fresh private folder for this process,
// so that no test reads or writes the user's own settings. Call it before the
// first settings access (initTestCase).
void isolateUserSettings();

} // namespace testsupport
