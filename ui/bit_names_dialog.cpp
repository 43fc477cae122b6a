/*
 * Runs a modal dialog whose OK button goes to Give instead of straight to accept, so only a text
 * that ReadBitNames turns into names is accepted. A refusal shows the error and leaves the dialog
 * running, and the user's next edit hides it. AskBitNames wraps the whole exchange in one call.
 */
#include "bit_names_dialog.h"

#include "qt_text.h"
#include "result_announcer.h"
#include "window_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bitconv {

BitNamesDialog::BitNamesDialog(QWidget* parent, const BitNames& current)
    : QDialog(parent), field_(new QLineEdit(ToQString(current.Text()), this)), why_(new QLabel(this)),
      announcer_(new ResultAnnouncer(this))
{
    setWindowTitle(ToQString(kBitNamesTitle));
    // Set before the minimum width below, which is measured in this font. The parent is
    // dereferenced, so it must not be null.
    setFont(parent->window()->font());
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(ToQString(kBitNamesPrompt), this);
    prompt->setWordWrap(true);
    field_->setObjectName(QStringLiteral("bitNames"));
    field_->setAccessibleName(ToQString(kBitNamesTitle));
    prompt->setBuddy(field_);
    why_->setObjectName(QStringLiteral("bitNamesRefused"));
    why_->setWordWrap(true);
    // A hidden widget takes no room in the layout until a refusal shows it.
    why_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(ToQString(kOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(ToQString(kCancel));
    layout->addWidget(prompt);
    layout->addWidget(field_);
    layout->addWidget(why_);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &BitNamesDialog::Give);
    connect(field_, &QLineEdit::textEdited, why_, &QWidget::hide);
}

void BitNamesDialog::Give()
{
    BitNamesReading reading = ReadBitNames(field_->text().toStdString());
    if (reading.names) {
        // Stored before accept, since AskBitNames reads it once exec returns.
        given_ = std::move(reading.names);
        accept();
        return;
    }
    const QString refused = ToQString(reading.error);
    why_->setText(refused);
    why_->show();
    field_->setAccessibleDescription(refused);
    field_->setFocus();
    announcer_->Announce(refused);
}

std::optional<BitNames> AskBitNames(QWidget* parent, const BitNames& current)
{
    BitNamesDialog dialog(parent, current);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Given refers into the local dialog; returning by value copies the names out before it is
    // destroyed.
    return dialog.Given();
}

} // namespace bitconv
