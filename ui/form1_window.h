// The main window in Qt: built from the stored layout, it shows the state of
// a TForm1 and feeds every user action into it. The form's state lives in the
// form; the window keeps only what showing it needs (the widgets, their
// descriptions, whether the outer size has been fitted to the frame, and
// what a screen reader is told of each action's result).
#pragma once

#include "control_bindings.h"
#include "form1.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

namespace bitconv {

class FocusScrollArea;
class ResultAnnouncer;

class TForm1Window : public QMainWindow {
public:
    // The family the layout's "MS Sans Serif" is drawn with: freely packaged
    // and within a few pixels of the stored text widths.
    static constexpr const char* kSubstituteFamily = "Liberation Sans";

    explicit TForm1Window(TForm1& form, QWidget* parent = nullptr);

    // The widget of the named control, or nullptr.
    QWidget* Control(std::string_view name) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BindControls();
    void SetTabOrder();
    void DescribeBits();
    void DescribeValue();
    void FitOuterSizeToFrame();
    void AnnounceResults();
    void AnnounceValueUnlessRefused();
    void OfferByteMenu();
    void ShowByteMenu(QPoint where);
    void ChangeAndAnnounce(const std::function<void()>& change);
    void ShowFocusWhole(QWidget* focus);

    TForm1& form_;
    SettledUpdates updates_;
    FocusScrollArea* scrollArea_;
    QWidget* content_;
    ResultAnnouncer* announcer_ = nullptr;
    QHash<QString, QWidget*> widgets_;
    bool frameFitted_ = false;
    int messagesBefore_ = 0; // the form's number format messages before the action
};

} // namespace bitconv
