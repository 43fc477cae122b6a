#pragma once

#include <QMessageBox>

namespace bitconv {

// Shows a modal message box with one "OK" button (the default and the escape
// button, so Enter, Escape, Space and the close box all close it), centred on
// the screen of `owner`. Returns once the user has closed it.
void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon);

} // namespace bitconv
