#include "wayland_decoration.h"

#include <algorithm>
#include <link.h>

namespace bitconv {

QString LoadedWaylandDecoration()
{
    QString name;
    // The libraries loaded, each by the path it was loaded from.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            const QLatin1String folder("/wayland-decoration-client/lib");
            const qsizetype at = path.lastIndexOf(folder);
            if (at < 0 || !path.endsWith(QLatin1String(".so"))) return 0;
            *static_cast<QString*>(found) = path.mid(at + folder.size()).chopped(3);
            return 1;
        },
        &name);
    return name;
}

QMargins FrameShown(QMargins frame, const QString& decoration)
{
    // The room is what the border's sides have beyond Adwaita's 1 px line;
    // the frame takes this shape, the sides alike, only with the room.
    constexpr int kAdwaitaBorder = 1;
    const bool sidesAlike = frame.left() == frame.right() && frame.left() == frame.bottom();
    if (decoration != QLatin1String("adwaita") || !sidesAlike || frame.top() <= frame.left()) return frame;
    const int room = std::max(frame.left() - kAdwaitaBorder, 0);
    return frame - QMargins(room, room, room, room);
}

} // namespace bitconv
