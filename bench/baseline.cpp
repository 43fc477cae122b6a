// The benchmark's baseline: a minimal Qt Widgets program that shows the same
// controls at the same places with the same fonts, and does nothing else.
#include "form1_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace bitconv;

static QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A height of -13 becomes 13 pixels: Qt takes a pixel size above zero, so the layout's heights
// have to be negative.
static QFont Font(const FontLayout& font)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(-font.height);
    f.setBold(font.bold);
    return f;
}

int main(int argc, char* argv[])
{
    // Qt needs the application object before the first widget is made.
    QApplication app(argc, argv);
    const FormLayout& form = Form1Layout();
    QWidget window;
    window.setWindowTitle(Text(form.caption));
    window.setFont(Font(form.font));
    QHash<QString, QWidget*> widgets;
    // A parent has to come before its children in the list: a name not yet in the hash gives a
    // null parent, and the control would become a window of its own.
    for (const ControlLayout& c : form.controls) {
        QWidget* parent = c.parent.empty() ? &window : widgets.value(Text(c.parent));
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Label: w = new QLabel(Text(c.text), parent); break;
        case ControlKind::Button: w = new QPushButton(Text(c.text), parent); break;
        case ControlKind::GroupBox: w = new QGroupBox(Text(c.text), parent); break;
        case ControlKind::CheckBox: w = new QCheckBox(parent); break;
        case ControlKind::Edit: w = new QLineEdit(Text(c.text), parent); break;
        }
        w->setGeometry(c.left, c.top, c.width, c.height);
        // A control without a font of its own takes its parent's, in the end the window's.
        if (c.font) w->setFont(Font(*c.font));
        // A control hidden here stays hidden when the window is shown.
        w->setVisible(c.visible);
        widgets.insert(Text(c.name), w);
    }
    window.move(form.left, form.top);
    window.resize(form.width, form.height);
    window.show();
    return app.exec();
}
