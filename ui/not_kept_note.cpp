#include "not_kept_note.h"

#include "balloon.h"
#include "qt_text.h"
#include "window_texts.h"

#include <QWidget>

#include <utility>

namespace bitconv {

NotKeptNote::NotKeptNote(QWidget* window, ResultAnnouncer* announcer, std::function<QPoint()> place)
    : window_(window), announcer_(announcer), place_(std::move(place))
{
}

void NotKeptNote::Tell(const QString& choice)
{
    if (std::exchange(told_, true)) return;
    // One line: the gap it stands in is one line high. It may reach beyond
    // the window's right edge, as a tooltip may.
    const QString text = ToQString(NotKeptText(choice.toStdString()));
    auto* note = new Balloon(window_); // once a run at most
    note->setObjectName(QString::fromLatin1(kObjectName));
    note->Show(text, place_(), window_->font());
    announcer_->Announce(text);
}

} // namespace bitconv
