// The main window in Qt: built from the stored layout, it shows the state of
// a TForm1 and feeds the user's actions on the value into it. The form's
// state lives in the form; the window keeps only the widgets that show it.
// What touches no value (copying, "Zawsze na wierzchu", moving the focus) is
// the window's own. The widgets are made from the stored layout by
// widgets_from_layout.h; "Zawsze na wierzchu" is stays_on_top.h.
//
// One way in, one way out: a widget's signal becomes one call on the form,
// which returns what the action did; the window then shows the settled form
// on its widgets (under QSignalBlocker, so nothing echoes back) and tells a
// screen reader the result.
#pragma once

#include "bit_names.h"
#include "byte_menu_items.h"
#include "code_pages.h"
#include "form1.h"
#include "not_kept_note.h"
#include "result_announcer.h"
#include "stays_on_top.h"
#include "widgets_from_layout.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;

namespace bitconv {

class FocusScrollArea;
class NumberField;

class TForm1Window : public QMainWindow {
public:
    explicit TForm1Window(TForm1& form, QWidget* parent = nullptr);
    ~TForm1Window() override;

    // The widget of the named control, or nullptr (a hidden control has none).
    QWidget* Control(std::string_view name) const;

    // Where the toolkit counts in the frame it reports a part that does not
    // show, the part that does: the stored outer size is the frame a user
    // sees. Without it, the frame counts whole.
    void CountFrameBy(std::function<QMargins(QMargins frame)> seen) { seenFrame_ = std::move(seen); }

    // Where the platform lets a program put its frame on an exact pixel of
    // the screen (X11), the way to: called with the stored place once the
    // window is framed and sized.
    void PlaceFrameExactlyBy(std::function<void(QPoint outerTopLeft)> place) { placeFrameExactly_ = std::move(place); }

    // "Zawsze na wierzchu".
    StaysOnTop& OnTop() { return stayOnTop_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void SetTabOrder();
    void ConnectUserActions();
    void DescribeBits();
    void OfferByteMenu();
    void ShowByteMenu(QPoint where);
    void ChooseFromByteMenu(const MenuItem& item);
    static void Copy(const QString& text);
    bool BitBoxKey(int bit, const QKeyEvent& key);
    bool UndoKey(const QKeyEvent& key);
    bool TypeIntoField(const QKeyEvent& key);
    void NameBits();
    // The byte menu's character table.
    CodePage Page();
    void ShowFocusWhole(QWidget* focus);
    void PlaceAndSize();
    // On the screen, below the two number rows, from `x` in the window's
    // content: the gap above "Wyczyść" and "Zakończ", where a note covers
    // no control.
    QPoint BelowNumberRows(int x) const;

    // After each user action: the form shown, the value described, the
    // result told.
    void ShowResult(const ActionResult& result);
    void ShowForm();
    void DescribeValue();

    TForm1& form_;
    FocusScrollArea* scrollArea_ = nullptr; // made once the window is smaller than its controls
    QWidget* content_;                      // the controls' parent
    ResultAnnouncer* announcer_;
    LayoutWidgets widgets_;
    std::array<QCheckBox*, 8> boxes_{}; // index = bit number
    NumberField* decimal_ = nullptr;
    NumberField* hexadecimal_ = nullptr;
    QMetaObject::Connection focusFollower_;
    NotKeptNote notKept_;
    StaysOnTop stayOnTop_;
    BitNames names_;                   // the bits' names, as kept
    std::optional<CodePage> codePage_; // the byte menu's character table, read from the settings when first needed
    std::function<QMargins(QMargins)> seenFrame_;
    std::function<void(QPoint)> placeFrameExactly_;
};

} // namespace bitconv
