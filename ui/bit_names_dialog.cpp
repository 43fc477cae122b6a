#include "bit_names_dialog.h"

#include "qt_text.h"
#include "result_announcer.h"
#include "window_texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bitconv {

std::optional<BitNames> AskBitNames(QWidget* parent, const BitNames& current)
{
    // A plain dialog and its signals, no class of its own (see byte_menu.h).
    QDialog dialog(parent);
    dialog.setWindowTitle(ToQString(kBitNamesTitle));
    dialog.setFont(parent->window()->font());
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(ToQString(kBitNamesPrompt), &dialog);
    prompt->setWordWrap(true);
    auto* field = new QLineEdit(ToQString(current.Text()), &dialog);
    field->setObjectName(QStringLiteral("bitNames"));
    field->setAccessibleName(ToQString(kBitNamesTitle));
    prompt->setBuddy(field);
    auto* why = new QLabel(&dialog);
    why->setObjectName(QStringLiteral("bitNamesRefused"));
    why->setWordWrap(true);
    why->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ToQString(kOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(ToQString(kCancel));
    layout->addWidget(prompt);
    layout->addWidget(field);
    layout->addWidget(why);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);

    const ResultAnnouncer announcer(&dialog);
    std::optional<BitNames> given;
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        BitNamesReading reading = ReadBitNames(field->text().toStdString());
        if (reading.names) {
            given = std::move(reading.names);
            dialog.accept();
            return;
        }
        const QString refused = ToQString(reading.error);
        why->setText(refused);
        why->show();
        field->setAccessibleDescription(refused);
        field->setFocus();
        announcer.Announce(refused);
    });
    QObject::connect(field, &QLineEdit::textEdited, why, &QWidget::hide);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return given;
}

} // namespace bitconv
