#include "stored_settings.h"

#include "qt_text.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <utility>

namespace bitconv {
namespace {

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

// The kept text of `key`, where there is one that `makesSense`; nothing
// where none is kept, and nothing, said once, where the file cannot be
// read or the text makes no sense.
template <typename Check>
std::optional<QString> Stored(const char* key, Check makesSense)
{
    const std::optional<QString> file = SettingsFile();
    if (!file || !QFile::exists(*file)) return std::nullopt;
    QSettings settings(*file, QSettings::IniFormat);
    const QString value = settings.value(QLatin1String(key)).toString();
    if (settings.status() != QSettings::NoError || (!value.isEmpty() && !makesSense(value))) {
        SayOnce(QStringLiteral("pomijam ustawienia z %1, których nie można odczytać").arg(*file));
        return std::nullopt;
    }
    if (value.isEmpty()) return std::nullopt;
    return value;
}

// Keeps `value` under `key` for the next start; an empty one is removed.
bool Store(const char* key, const QString& value)
{
    const std::optional<QString> file = SettingsFile();
    if (!file) {
        SayOnce(QStringLiteral("nie ma katalogu domowego, w którym można zapisać ustawienia"));
        return false;
    }
    QSettings settings(*file, QSettings::IniFormat);
    if (value.isEmpty())
        settings.remove(QLatin1String(key));
    else
        settings.setValue(QLatin1String(key), value);
    settings.sync();
    if (settings.status() == QSettings::NoError) return true;
    SayOnce(QStringLiteral("nie można zapisać ustawień w %1").arg(*file));
    return false;
}

} // namespace

bool StoredStaysOnTop()
{
    const auto value = Stored("StaysOnTop", [](const QString& v) { return v == "true" || v == "false"; });
    return value == QLatin1String("true");
}

bool StoreStaysOnTop(bool on) { return Store("StaysOnTop", on ? QStringLiteral("true") : QStringLiteral("false")); }

CodePage StoredCodePage()
{
    const auto value = Stored("CodePage", [](const QString& v) { return CodePageNamed(v.toStdString()).has_value(); });
    return value ? *CodePageNamed(value->toStdString()) : CodePage::Ascii;
}

bool StoreCodePage(CodePage page) { return Store("CodePage", ToQString(CodePageName(page))); }

BitNames StoredBitNames()
{
    const auto value =
        Stored("BitNames", [](const QString& v) { return ReadBitNames(v.toStdString()).names.has_value(); });
    return value ? *ReadBitNames(value->toStdString()).names : BitNames();
}

bool StoreBitNames(const BitNames& names) { return Store("BitNames", ToQString(names.Text())); }

} // namespace bitconv
