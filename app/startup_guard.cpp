/*
 * Checks the scale factor and filters the toolkit's log output during start-up. While holding is
 * on, ordinary messages are queued, and a fatal one ends the process with a single line drawn from
 * that queue. Releasing replays the queue in order through the earlier handler.
 */
#include "startup_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bitconv {
namespace {

QtMessageHandler previousHandler = nullptr;
bool holding = false;

struct HeldMessage {
    QtMsgType type;
    QString category, text;
};
QList<HeldMessage>& Held()
{
    static QList<HeldMessage> held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The handler stays installed after the release and merely passes messages on.
    if (!holding) {
        previousHandler(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        Held().append({type, QString::fromUtf8(context.category ? context.category : ""), text});
        return;
    }
    // The platform could not be started: its first warning says why.
    QString why = text;
    for (const HeldMessage& m : Held()) {
        if (m.category.startsWith(QLatin1String("qt.qpa")) && m.type != QtDebugMsg) {
            why = m.text;
            break;
        }
    }
    std::fprintf(stderr, "bitconv: nie można otworzyć ekranu: %s\n", qPrintable(why.simplified()));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void DropInvalidScaleFactor()
{
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (value.isEmpty()) return;
    bool number = false;
    const double factor = value.toDouble(&number);
    // "0", "-1", "inf", "nan" and "abc" all fail here; "1.5" is kept.
    if (number && std::isfinite(factor) && factor > 0) return;
    std::fprintf(stderr, "bitconv: pomijam QT_SCALE_FACTOR=%s, który nie jest liczbą dodatnią\n", value.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

StartupMessages::StartupMessages()
{
    // Set before the handler is installed, since the pass-through branch needs previousHandler,
    // which is assigned only afterwards.
    holding = true;
    previousHandler = qInstallMessageHandler(Hold);
}

void StartupMessages::Release()
{
    // Makes the destructor's call harmless after an explicit one.
    if (!holding) return;
    holding = false;
    for (const HeldMessage& m : Held()) {
        // The context keeps only a pointer, so these bytes must outlive the call below.
        const QByteArray category = m.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? "default" : category.constData());
        previousHandler(m.type, context, m.text);
    }
    Held().clear();
}

} // namespace bitconv
