/*
 * Stores a changed state before announcing it, so callbacks read the new value; setting an equal
 * value returns early and calls nothing.
 */
#include "controls.h"

namespace bitconv {

void TCheckBox::SetChecked(bool checked)
{
    if (checked == checked_) return;
    checked_ = checked;
    Changed();
    if (OnClick) OnClick(this);
}

void TEdit::SetText(std::string text)
{
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void TLabel::SetCaption(std::string caption)
{
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed();
}

} // namespace bitconv
