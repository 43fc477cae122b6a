// What the program keeps between runs: whether its window stays on top, the
// character table of the byte menu, and the names of the bits. Kept where
// Qt's settings are ($XDG_CONFIG_HOME/bitconv/bitconv.conf, else
// ~/.config/bitconv/bitconv.conf; on Windows
// %LOCALAPPDATA%\bitconv\bitconv.conf). A file that cannot be read or
// written, a value that makes no sense, or no home to keep it in changes
// nothing else: the program goes on as if that had not been stored, and
// says so in one line on stderr, once a run.
#pragma once

#include "bit_names.h"
#include "code_pages.h"

namespace bitconv {

bool StoredStaysOnTop();
// Each Store… says whether it was kept for the next start.
bool StoreStaysOnTop(bool on);

CodePage StoredCodePage(); // ASCII where none is kept
bool StoreCodePage(CodePage page);

BitNames StoredBitNames(); // none where none are kept
bool StoreBitNames(const BitNames& names);

} // namespace bitconv
