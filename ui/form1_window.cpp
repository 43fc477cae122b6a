#include "form1_window.h"

#include "accessibility.h"
#include "bit_names_dialog.h"
#include "byte_menu.h"
#include "field_input.h"
#include "form_widgets.h"
#include "number_field.h"
#include "qt_text.h"
#include "result_announcer.h"
#include "stored_settings.h"
#include "value_descriptions.h"
#include "widgets_from_layout.h"
#include "window_frame.h"
#include "window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace bitconv {

TForm1Window::TForm1Window(TForm1& form, QWidget* parent)
    : QMainWindow(parent), form_(form), content_(new QWidget), announcer_(new ResultAnnouncer(this)),
      notKept_(this, announcer_, [this] { return BelowNumberRows(widgets_.Of(form_.Label1)->x()); }),
      stayOnTop_(this, notKept_), names_(StoredBitNames())
{
    // Before any control's accessible interface is made.
    InstallAccessibleInterfaces();
    const FormLayout& layout = Form1Layout();

    setObjectName(ToQString(layout.name));
    setWindowTitle(ToQString(layout.caption));
    setFont(FontFromLayout(layout.font));
    setBackgroundRole(QPalette::Button); // the colour of button faces

    // The controls keep their places; a window smaller than them scrolls
    // (resizeEvent).
    content_->setBackgroundRole(QPalette::Button);
    setCentralWidget(content_); // a main window: screen readers announce it as one

    BuildControls();
    ShowForm();
    SetTabOrder();
    DescribeBits();
    DescribeValue();
    ConnectUserActions();
    OfferByteMenu();

    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocusWhole(now); });

    PlaceAndSize();
}

// The one place that puts the window where the layout stores it, at its
// size. The stored place is a place on the screen, in the screen's own
// pixels at any density; the toolkit takes positions in scaled ones. Only
// whole scaled pixels can be asked for, so the frame lands within a pixel,
// until the shell puts it on the very pixel where it can. The stored size is
// the outer one, the frame that shows included: once the frame is known, the
// client area shrinks by it (ClientSizeInFrame).
void TForm1Window::PlaceAndSize()
{
    const FormLayout& layout = Form1Layout();
    const qreal scale = screen()->devicePixelRatio();
    move(qRound(layout.left / scale), qRound(layout.top / scale));
    resize(layout.width, layout.height);
    WhenFramed(this, [this](QMargins frame) {
        const FormLayout& layout = Form1Layout();
        const QMargins seen = seenFrame_ ? seenFrame_(frame) : frame;
        resize(ClientSizeInFrame(QSize(layout.width, layout.height), seen, widgets_.needed));
        // After the resize, which asks for the window's place again in
        // scaled pixels: the exact place is the last word.
        if (placeFrameExactly_) placeFrameExactly_(QPoint(layout.left, layout.top));
    });
}

// Made smaller than its controls, the window scrolls them, and does from then
// on: the scroll area is made the first time, as most windows never need
// one. The focus stays where it was, scrolled into view.
void TForm1Window::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (scrollArea_ || (width() >= widgets_.needed.width() && height() >= widgets_.needed.height())) return;
    QWidget* focus = QApplication::focusWidget();
    scrollArea_ = new FocusScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setBackgroundRole(QPalette::Button);
    content_->setMinimumSize(widgets_.needed);
    scrollArea_->setWidget(takeCentralWidget());
    setCentralWidget(scrollArea_);
    // Shown at its size at once, to show the focus in: the whole window, as
    // the layout would make it later. Its scroll bars are laid out once
    // more at that size: the first lay-out takes the ranges of the area's
    // size before, and would keep a bar on a side that has room.
    scrollArea_->setGeometry(rect());
    scrollArea_->show();
    QResizeEvent again(scrollArea_->size(), scrollArea_->size());
    QApplication::sendEvent(scrollArea_, &again);
    if (focus && content_->isAncestorOf(focus)) {
        focus->setFocus(Qt::OtherFocusReason);
        ShowFocusWhole(focus);
    }
}

// The controls are destroyed after this body, and the focus leaves them as
// they go: by then there is no window to scroll them into view in.
TForm1Window::~TForm1Window() { disconnect(focusFollower_); }

// The widgets of the controls that show; Label3 and Button3 never do, so
// they are the form's state alone.
void TForm1Window::BuildControls()
{
    widgets_ = WidgetsFromLayout(Form1Layout(), content_);
    for (int bit = 0; bit < 8; ++bit) boxes_[bit] = widgets_.Of(form_.Bit(bit));
    decimal_ = widgets_.Of(form_.Edit1);
    hexadecimal_ = widgets_.Of(form_.Edit2);

    // A field's too-long hint stands below both number rows, from the
    // field's left edge, in the gap above "Wyczyść" and "Zakończ": below the
    // decimal field it would cover the hexadecimal one.
    for (NumberField* field : {decimal_, hexadecimal_})
        field->SetHintPlace([this, field] { return BelowNumberRows(field->x()); });
}

QPoint TForm1Window::BelowNumberRows(int x) const
{
    const QRect rows = decimal_->geometry() | hexadecimal_->geometry();
    int bottom = rows.bottom();
    for (const QWidget* widget : std::as_const(widgets_.byName))
        if (widget->parentWidget() == content_ && widget->y() <= rows.bottom() &&
            widget->geometry().bottom() >= rows.top())
            bottom = std::max(bottom, widget->geometry().bottom());
    return content_->mapToGlobal(QPoint(x, bottom + 2));
}

void TForm1Window::SetTabOrder()
{
    const QList<QWidget*> chain = TabChain(Form1Layout(), widgets_.byName);
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    chain.constFirst()->setFocus(); // at start the focus is on the first stop
}

void TForm1Window::ConnectUserActions()
{
    // toggled covers every change by the user: a click, Space, a screen
    // reader's action. The window's own writes are blocked.
    for (int bit = 0; bit < 8; ++bit)
        connect(boxes_[bit], &QCheckBox::toggled, this, [this, bit] { ShowResult(form_.ToggleBit(bit)); });
    for (TControl* control : form_.Controls()) {
        auto* button = dynamic_cast<TButton*>(control);
        if (QPushButton* widget = button ? widgets_.Of(*button) : nullptr) {
            connect(widget, &QPushButton::clicked, this, [this, button] { ShowResult(form_.Press(*button)); });
            widget->installEventFilter(this); // the undo keys, right after a press
        }
    }
    // Typing changes only the field's text.
    connect(decimal_, &QLineEdit::textChanged, this,
            [this](const QString& t) { form_.Edit1.SetText(t.toStdString()); });
    connect(hexadecimal_, &QLineEdit::textChanged, this,
            [this](const QString& t) { form_.Edit2.SetText(t.toStdString()); });
}

void TForm1Window::ShowResult(const ActionResult& result)
{
    ShowForm();
    DescribeValue();
    // The value is heard once after each action that sets the bits; after a
    // refusal only its message box, which a screen reader reads itself.
    if (result.outcome == ActionResult::Outcome::Set) announcer_->Announce(ToQString(ValueText(result.after)));
}

// Writes the form's state to the widgets where they differ: once per action,
// with the final values. The signals are blocked, so nothing comes back as
// a user action; a screen reader still hears each changed control once.
void TForm1Window::ShowForm()
{
    for (int bit = 7; bit >= 0; --bit) {
        const bool checked = form_.Bit(bit).Checked();
        if (boxes_[bit]->isChecked() == checked) continue;
        const QSignalBlocker blocker(boxes_[bit]);
        boxes_[bit]->setChecked(checked);
    }
    for (const auto& [field, edit] : {std::pair{&form_.Edit1, decimal_}, std::pair{&form_.Edit2, hexadecimal_}}) {
        const QString text = ToQString(field->Text());
        if (edit->text() == text) continue; // setText would move the caret and drop the undo history
        // The handlers write no more than a field takes: three decimal
        // digits, two hexadecimal ones.
        Q_ASSERT(text.size() <= edit->Limit());
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
}

// Each bit box tells its weight, and its name where it has one, on hover and
// to a screen reader.
void TForm1Window::DescribeBits()
{
    for (int bit = 0; bit < 8; ++bit) {
        const QString text = ToQString(BitText(bit, names_));
        boxes_[bit]->setToolTip(text);
        boxes_[bit]->setAccessibleDescription(text);
    }
}

// The fields tell the value's other forms, from the boxes as they stand once
// settled; a description that did not change is not announced again.
void TForm1Window::DescribeValue()
{
    const QString text = ToQString(OtherFormsText(form_.Value()));
    for (NumberField* field : {decimal_, hexadecimal_}) {
        if (field->accessibleDescription() == text) continue;
        field->setToolTip(text);
        field->setAccessibleDescription(text);
    }
}

// The byte menu on every bit box and group box: a right click, the Menu key,
// or Shift+F10 on a bit box.
void TForm1Window::OfferByteMenu()
{
    for (QCheckBox* box : boxes_) {
        for (QWidget* widget : {static_cast<QWidget*>(box), box->parentWidget()}) {
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(widget, &QWidget::customContextMenuRequested, this,
                    [this, widget](QPoint at) { ShowByteMenu(widget->mapToGlobal(at)); });
        }
        box->installEventFilter(this);
    }
}

bool TForm1Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        for (int bit = 0; bit < 8; ++bit)
            if (watched == boxes_[bit] && (BitBoxKey(bit, key) || TypeIntoField(key))) return true;
        if (qobject_cast<QPushButton*>(watched) && (UndoKey(key) || TypeIntoField(key))) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A digit typed on a bit box or a button starts a number in the decimal
// field, a letter A to F in the hexadecimal one: the focus goes there, as
// Tab takes it (the field's text selected), and the key is the field's
// first. Every other key keeps its meaning where it was typed.
bool TForm1Window::TypeIntoField(const QKeyEvent& key)
{
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier) || key.text().size() != 1) return false;
    const std::string_view started = FieldStartedBy(key.text().front().unicode());
    if (started.empty()) return false;
    NumberField* field = started == form_.Edit1.Name() ? decimal_ : hexadecimal_;
    field->setFocus(Qt::TabFocusReason);
    QKeyEvent typed(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QApplication::sendEvent(field, &typed);
    return true;
}

// "Nazwy bitów…": the names the user gives are shown by the bits at once,
// and kept for the next start.
void TForm1Window::NameBits()
{
    const std::optional<BitNames> names = AskBitNames(this, names_);
    if (!names || *names == names_) return;
    names_ = *names;
    DescribeBits();
    if (!StoreBitNames(names_)) notKept_.Tell(ToQString(kBitNamesChoice));
}

CodePage TForm1Window::Page()
{
    if (!codePage_) codePage_ = StoredCodePage();
    return *codePage_;
}

// Ctrl+Z undoes a value, Ctrl+Shift+Z and Ctrl+Y redo it: on a bit box and
// on a button, right after the press that changed it; in a field the keys
// are the field's own.
bool TForm1Window::UndoKey(const QKeyEvent& key)
{
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.matches(QKeySequence::Undo)) {
        ShowResult(form_.Undo());
        return true;
    }
    if (key.matches(QKeySequence::Redo) || (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        ShowResult(form_.Redo());
        return true;
    }
    return false;
}

// The keys a bit box takes beyond Space and Tab: Shift+F10 opens the byte
// menu; Left and Right go along the bits (Left towards bit 7), Home and End
// to bit 7 and bit 0; the undo keys.
bool TForm1Window::BitBoxKey(int bit, const QKeyEvent& key)
{
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        ShowByteMenu(boxes_[bit]->mapToGlobal(boxes_[bit]->rect().center()));
        return true;
    }
    if (UndoKey(key)) return true;
    if (modifiers != Qt::NoModifier) return false;
    BitKey along{};
    switch (key.key()) {
    case Qt::Key_Left: along = BitKey::Left; break;
    case Qt::Key_Right: along = BitKey::Right; break;
    case Qt::Key_Home: along = BitKey::Home; break;
    case Qt::Key_End: along = BitKey::End; break;
    default: return false;
    }
    boxes_[BitReached(bit, along)]->setFocus(Qt::OtherFocusReason);
    return true;
}

void TForm1Window::ShowByteMenu(QPoint where)
{
    ByteMenuState state = ByteMenuStateOf(form_);
    state.codePage = Page();
    state.names = names_;
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    state.clipboardHasText = clipboard && clipboard->hasText() && !clipboard->text().trimmed().isEmpty();
    state.onTop = stayOnTop_.On();
    state.onTopUnavailable = StaysOnTop::Unavailable(QGuiApplication::platformName()).toStdString();
    NewByteMenu(
        ByteMenuItems(state), [this](const MenuItem& item) { ChooseFromByteMenu(item); }, this)
        ->popup(where);
}

void TForm1Window::ChooseFromByteMenu(const MenuItem& item)
{
    switch (item.command) {
    case MenuCommand::None: break;
    case MenuCommand::Undo: ShowResult(form_.Undo()); break;
    case MenuCommand::Redo: ShowResult(form_.Redo()); break;
    case MenuCommand::Copy: Copy(ToQString(item.copied)); break;
    case MenuCommand::Apply: ShowResult(form_.ApplyOperation(item.operation)); break;
    case MenuCommand::Paste:
        ShowResult(form_.PasteNumber(QGuiApplication::clipboard()->text().toStdString(), Page()));
        break;
    case MenuCommand::ChooseRecent: ShowResult(form_.ChooseRecent(item.value)); break;
    case MenuCommand::ChoosePage:
        codePage_ = item.page;
        if (!StoreCodePage(item.page)) notKept_.Tell(ToQString(kCodePageChoice));
        break;
    case MenuCommand::NameBits: NameBits(); break;
    case MenuCommand::StayOnTop: stayOnTop_.Choose(!stayOnTop_.On()); break;
    }
}

// To the clipboard and, where there is one (X11), to the primary selection,
// which a middle click pastes.
void TForm1Window::Copy(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

// A control that takes the focus, by any means, is scrolled wholly into view;
// a bit box with the group box around it, whose caption is the bit's number,
// where that fits.
void TForm1Window::ShowFocusWhole(QWidget* focus)
{
    if (!focus || !scrollArea_) return; // a window that has never been smaller than its controls
    auto* group = qobject_cast<QGroupBox*>(focus->parentWidget());
    const QSize view = scrollArea_->viewport()->size();
    if (group && group->width() <= view.width() && group->height() <= view.height()) scrollArea_->ShowWhole(group);
    scrollArea_->ShowWhole(focus);
}

QWidget* TForm1Window::Control(std::string_view name) const { return widgets_.byName.value(ToQString(name)); }

} // namespace bitconv
