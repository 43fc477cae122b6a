// What the program keeps between runs: only whether its window stays on
// top. Kept where Qt's settings are ($XDG_CONFIG_HOME/bitconv/bitconv.conf,
// else ~/.config/bitconv/bitconv.conf; on Windows
// %LOCALAPPDATA%\bitconv\bitconv.conf). A file that cannot be read or
// written, a value that is neither true nor false, or no home to keep it in
// changes nothing else: the program goes on as if nothing had been stored,
// and says so in one line on stderr, once a run.
#pragma once

namespace bitconv {

bool StoredStaysOnTop();
// Whether it was kept for the next start.
bool StoreStaysOnTop(bool on);

} // namespace bitconv
