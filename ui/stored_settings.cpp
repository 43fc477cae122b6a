#include "stored_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <utility>

namespace bitconv {
namespace {

constexpr const char* kKey = "StaysOnTop";

// The file, or nothing where there is no home to keep it in. Qt takes the
// home from HOME on Unix, and as the root where that is unset; on Windows
// from the user's profile, which every user has.
std::optional<QString> SettingsFile()
{
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && QDir::homePath() == QDir::rootPath()) return std::nullopt;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return std::nullopt;
    return folder + QStringLiteral("/bitconv/bitconv.conf");
}

void SayOnce(const QString& line)
{
    static bool said = false;
    if (!std::exchange(said, true)) std::fprintf(stderr, "bitconv: %s\n", qPrintable(line));
}

} // namespace

bool StoredStaysOnTop()
{
    const std::optional<QString> file = SettingsFile();
    if (!file || !QFile::exists(*file)) return false;
    QSettings settings(*file, QSettings::IniFormat);
    const QString value = settings.value(kKey).toString();
    if (settings.status() != QSettings::NoError || (!value.isEmpty() && value != "true" && value != "false")) {
        SayOnce(QStringLiteral("pomijam ustawienia z %1, których nie można odczytać").arg(*file));
        return false;
    }
    return value == "true";
}

bool StoreStaysOnTop(bool on)
{
    const std::optional<QString> file = SettingsFile();
    if (!file) {
        SayOnce(QStringLiteral("nie ma katalogu domowego, w którym można zapisać ustawienia"));
        return false;
    }
    QSettings settings(*file, QSettings::IniFormat);
    settings.setValue(kKey, on);
    settings.sync();
    if (settings.status() == QSettings::NoError) return true;
    SayOnce(QStringLiteral("nie można zapisać ustawień w %1").arg(*file));
    return false;
}

} // namespace bitconv
