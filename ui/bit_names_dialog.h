// The dialog that names the bits after a register ("Nazwy bitów…" in the
// byte menu).
#pragma once

#include "bit_names.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

namespace bitconv {

class ResultAnnouncer;

// Asks for the bits' names, the current ones filled in. A text that is not
// names is refused in the dialog with why, shown below the field and told to
// a screen reader; the dialog stays open with the text as it was typed, and
// nothing changes until the user gives names or cancels.
class BitNamesDialog : public QDialog {
    Q_OBJECT
public:
    BitNamesDialog(QWidget* parent, const BitNames& current);

    // The names the user gave (none to remove them) once accepted.
    const std::optional<BitNames>& Given() const { return given_; }

private:
    void Give();

    QLineEdit* field_;
    QLabel* why_;
    ResultAnnouncer* announcer_;
    std::optional<BitNames> given_;
};

// The dialog shown modally: the names given, or nothing where the user
// cancelled.
std::optional<BitNames> AskBitNames(QWidget* parent, const BitNames& current);

} // namespace bitconv
