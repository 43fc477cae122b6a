// The texts of the window beyond its controls', which every view of the form
// shows: the names dialog and the note that a choice cannot be kept.
#pragma once

#include <string>
#include <string_view>

namespace bitconv {

inline constexpr std::string_view kBitNamesTitle = "Nazwy bitów";
inline constexpr std::string_view kBitNamesPrompt =
    "Nazwy bitów rejestru: osiem nazw od bitu 7 do bitu 0, „-” dla bitu bez nazwy (EN - - MODE2 MODE1 MODE0 - "
    "IRQ), albo przypisania (7=EN 6..4=MODE 0=IRQ). Puste pole usuwa nazwy.";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Anuluj";

// The choice of the byte menu's items by name: "Znaki według tablicy",
// "Nazwy bitów".
inline constexpr std::string_view kCodePageChoice = "Znaki według tablicy";
inline constexpr std::string_view kBitNamesChoice = "Nazwy bitów";

// Told once where a choice cannot be kept for the next start.
inline std::string NotKeptText(std::string_view choice)
{
    return "Nie można zapamiętać „" + std::string(choice) + "” na następne uruchomienie.";
}

} // namespace bitconv
