#include "application_title.h"

#include <QDir>

namespace bitconv {

QString ApplicationTitle(const QString& executablePath)
{
    // The system's own separators as "/": on Windows "\" separates folders
    // too ("Z:\Tools\BITCONV.EXE"); on Unix it is a letter of a name.
    const QString path = QDir::fromNativeSeparators(executablePath);
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

} // namespace bitconv
