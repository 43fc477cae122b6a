// The application shell: its title, its message boxes, escaped failures and
// the ways the program ends. Runs offscreen with the real application object.
#include "application.h"
#include "application_title.h"
#include "form1.h"
#include "form1_window.h"
#include "window_fixture.h"

#include "icons/bitconv-16.xpm"
#include "icons/bitconv-32.xpm"
#include "icons/bitconv-48.xpm"
#include "icons/bitconv-64.xpm"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace bitconv;

namespace {

// Throws from its event handler, as a faulty handler would.
class Thrower : public QObject {
public:
    static constexpr QEvent::Type StdFailure = QEvent::User;
    static constexpr QEvent::Type OtherFailure = QEvent::Type(QEvent::User + 1);
    bool event(QEvent* event) override
    {
        if (event->type() == StdFailure) throw std::runtime_error("Coś poszło nie tak");
        if (event->type() == OtherFailure) throw 42;
        return QObject::event(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

public:
    explicit ApplicationTest(TApplication& app) : app_(app) {}

private:
    TApplication& app_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm1Window> window_;

    // Runs `check` on the modal box once it is open, then closes it with `key`
    // sent to the box's focused button.
    void whenBoxOpens(std::function<void(QMessageBox*)> check, Qt::Key key = Qt::Key_Escape)
    {
        QTimer::singleShot(0, this, [check, key] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // No window manager activates the box offscreen.
            box->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(box));
            check(box);
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
            if (box->isVisible()) {
                box->reject(); // never leave the test hanging
                QFAIL("the key did not close the box");
            }
        });
    }

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>(app_);
        window_ = std::make_unique<TForm1Window>(*form_);
        app_.SetMainWindow(window_.get());
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup()
    {
        window_.reset();
        form_.reset();
    }

    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("installed") << "/usr/bin/bitconv" << "bitconv";
        QTest::newRow("renamed copy") << "KONWERTER.EXE" << "Konwerter";
        QTest::newRow("folder dropped") << "/opt/Tools.d/CONVERTER.EXE" << "Converter";
        QTest::newRow("cut at first dot") << "./Prog.v2.exe" << "Prog";
        QTest::newRow("first keeps its case") << "bITCONV" << "bitconv";
        QTest::newRow("Polish letters") << "/tmp/ŁÓDŹ.BIN" << "Łódź";
        QTest::newRow("no name") << "" << "";
        // clang-format on
    }

    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void titleComesFromTheExecutable()
    {
        QCOMPARE(app_.Title(), ApplicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(app_.Title(), "application_test");
        QCOMPARE(window_->windowTitle(), "Przeliczanie bitów"); // the caption is not the title
        QCOMPARE(window_->windowIconText(), app_.Title());
        QTRY_VERIFY(!window_->windowIcon().isNull()); // once the window has been drawn
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    }

    // The icon's pixels, made when compiled, are the pictures as Qt's own
    // XPM reader reads them, pixel for pixel.
    void iconIsItsPictures()
    {
        QTRY_VERIFY(!QApplication::windowIcon().isNull()); // once the window has been drawn
        const QIcon icon = QApplication::windowIcon();
        for (const auto& [side, xpm] : {std::pair{16, bitconv_16_xpm}, std::pair{32, bitconv_32_xpm},
                                        std::pair{48, bitconv_48_xpm}, std::pair{64, bitconv_64_xpm}}) {
            const QImage expected = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(expected.size(), QSize(side, side));
            QCOMPARE(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32), expected);
        }
    }

    void numberFormatMessage_data()
    {
        QTest::addColumn<int>("key");
        // clang-format off
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
        // clang-format on
    }

    void numberFormatMessage()
    {
        QFETCH(int, key);
        auto* edit1 = window_->findChild<QLineEdit*>("Edit1");
        auto* button4 = window_->findChild<QPushButton*>("Button4");
        auto* c0 = window_->findChild<QCheckBox*>("c0");
        edit1->setText("abc");
        button4->setFocus();

        bool checked = false;
        whenBoxOpens(
            [&](QMessageBox* box) {
                checked = true;
                QVERIFY(box->isModal());
                QCOMPARE(box->windowTitle(), app_.Title());
                QCOMPARE(box->text(), "Błąd formatu liczby!");
                QCOMPARE(box->icon(), QMessageBox::NoIcon);
                QCOMPARE(box->buttons().size(), 1);
                QCOMPARE(box->buttons().first()->text(), "OK");
                QCOMPARE(box->defaultButton(), box->buttons().first());
                QCOMPARE(box->escapeButton(), box->buttons().first());
                // Centred on the main window's screen, not over the main window.
                // (That it is centred by its frame shows only where the frame is
                // not the same all round, under a real window manager: the
                // x11_session test.)
                const QPoint centre = window_->screen()->availableGeometry().center();
                QVERIFY(qAbs(box->frameGeometry().center().x() - centre.x()) <= 1);
                QVERIFY(qAbs(box->frameGeometry().center().y() - centre.y()) <= 1);
                // Its whole title fits a title bar that centres it between
                // three buttons on each side's room (Qt's own title bar on
                // Wayland cut a narrow box's to "bitco").
                QFont titleFont = box->font();
                titleFont.setPixelSize(qMax(14, QFontInfo(titleFont).pixelSize()));
                const int title = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
                QVERIFY2(box->width() >= title + 2 * 80,
                         qPrintable(QString("%1 wide for a title of %2").arg(box->width()).arg(title)));
                QCOMPARE(box->focusWidget(), box->buttons().first());
                // The main window takes no input meanwhile (sent through the window
                // system, as a user's input comes).
                QWindow* mainWindow = window_->windowHandle();
                QTest::mouseClick(mainWindow, Qt::LeftButton, {}, c0->mapTo(window_.get(), QPoint(8, 8)));
                QTest::keyClick(mainWindow, Qt::Key_Space);
                QVERIFY(!c0->isChecked());
                QCOMPARE(form_->Edit1.Text(), "abc");
            },
            Qt::Key(key));
        QTest::keyClick(button4, Qt::Key_Return);

        QVERIFY(checked);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(edit1->text(), "abc");
        QCOMPARE(form_->Edit2.Text(), "00");
        // The window kept its focus control, which takes the focus again when
        // the window is re-activated (by the window manager; here by hand).
        QCOMPARE(window_->focusWidget(), button4);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(QApplication::focusWidget(), button4);
    }

    void escapedFailureIsShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("std::exception") << int(Thrower::StdFailure) << "Coś poszło nie tak.";
        QTest::newRow("anything else") << int(Thrower::OtherFailure) << "Nieoczekiwany błąd programu.";
        // clang-format on
    }

    void escapedFailureIsShownAndTheProgramGoesOn()
    {
        QFETCH(int, failure);
        QFETCH(QString, text);
        Thrower thrower;
        bool shown = false;
        whenBoxOpens([&](QMessageBox* box) {
            shown = true;
            QCOMPARE(box->windowTitle(), app_.Title());
            QCOMPARE(box->text(), text);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->buttons().first()->text(), "OK");
        });
        QEvent event{QEvent::Type(failure)};
        QApplication::sendEvent(&thrower, &event);
        QVERIFY(shown);

        // The window still works.
        window_->findChild<QCheckBox*>("c2")->click();
        QCOMPARE(form_->Edit1.Text(), "004");
    }

    void fieldContextMenuIsPolish()
    {
        auto* edit1 = window_->findChild<QLineEdit*>("Edit1");
        std::unique_ptr<QMenu> menu(edit1->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
        QCOMPARE(texts,
                 QStringList({"&Cofnij", "&Przywróć", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń", "Zaznacz wszystko"}));
    }

    // Undo and redo say the same words, with the same letters, in the byte
    // menu as in the field's menu, whichever words the toolkit uses.
    void byteMenuUndoRedoAsTheFieldsMenu()
    {
        auto* edit1 = window_->findChild<QLineEdit*>("Edit1");
        std::unique_ptr<QMenu> fieldMenu(edit1->createStandardContextMenu());
        QStringList field;
        for (const QAction* action : fieldMenu->actions().mid(0, 2)) field << action->text().section('\t', 0, 0);
        QMenu* byteMenu = bitconv::testing::WindowFixture::OpenMenu(window_->Control("c0"), "Menu");
        QVERIFY(byteMenu);
        QStringList byte;
        for (const QAction* action : byteMenu->actions().mid(0, 2)) byte << action->text();
        byteMenu->close();
        QCOMPARE(byte, field);
    }

    void failureText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("letter") << "Brak pamięci" << "Brak pamięci.";
        QTest::newRow("dot") << "Koniec." << "Koniec.";
        QTest::newRow("sorts before dot") << "Uwaga!" << "Uwaga!";
        QTest::newRow("closing bracket") << "(1)" << "(1)";
        QTest::newRow("slash sorts after dot") << "a/" << "a/.";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }

    void failureText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(TApplication::FailureText(message), text);
    }

    void endButtonEndsTheLoopWithExitCodeZero()
    {
        QTimer::singleShot(0, this, [this] { window_->findChild<QPushButton*>("Button2")->click(); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingTheWindowEndsTheLoopWithExitCodeZero()
    {
        QTimer::singleShot(0, this, [this] { window_->close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window_->isVisible());
    }
};

int main(int argc, char* argv[])
{
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    TApplication app(appArgc, appArgv);
    ApplicationTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
