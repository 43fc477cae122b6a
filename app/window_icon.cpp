#include "window_icon.h"

#include <QPixmap>

#include "icons/bitconv-16.xpm"
#include "icons/bitconv-32.xpm"
#include "icons/bitconv-48.xpm"
#include "icons/bitconv-64.xpm"

namespace bitconv {

// The pictures are XPM source that app/icons/make-icons.py draws, built in
// and read as Qt reads any XPM.
QIcon WindowIcon()
{
    QIcon icon;
    for (const char* const* xpm : {bitconv_16_xpm, bitconv_32_xpm, bitconv_48_xpm, bitconv_64_xpm})
        icon.addPixmap(QPixmap(xpm));
    return icon;
}

} // namespace bitconv
