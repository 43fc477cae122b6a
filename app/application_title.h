#pragma once

#include <QString>

namespace bitconv {

// The application's title from the path of its executable: the folder is
// dropped, the name is cut at its first ".", and every character after the
// first is lower-cased. "/usr/bin/bitconv" gives "bitconv", "KONWERTER.EXE"
// gives "Konwerter".
QString ApplicationTitle(const QString& executablePath);

} // namespace bitconv
