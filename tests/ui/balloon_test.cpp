// The balloon that tells a short note below the number rows: it takes the
// size of its text, goes by itself after its time, and sooner with the
// user's next key or click or when the user turns to another program.
// Runs offscreen.
#include "balloon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include <memory>

using bitconv::Balloon;

class BalloonTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 200);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        balloon_ = new Balloon(window_.get());
    }

    void cleanup() { window_.reset(); }

    // Its first text and every one after it shows whole.
    void takesTheSizeOfItsText()
    {
        const QFont font(QStringLiteral("Liberation Sans"), 11);
        const QPoint at = window_->mapToGlobal(QPoint(8, 110));
        for (const QString& text :
             {QStringLiteral("Nie można zapamiętać „Zawsze na wierzchu” na następne uruchomienie."),
              QStringLiteral("Za długie: najwyżej 3 znaki"), QStringLiteral("Z")}) {
            balloon_->Show(text, at, font);
            QVERIFY(balloon_->isVisible());
            QCOMPARE(balloon_->text(), text);
            QCOMPARE(balloon_->size(), balloon_->sizeHint());
            QVERIFY2(balloon_->contentsRect().width() >= QFontMetrics(font).horizontalAdvance(text),
                     qPrintable(QString("%1 px wide for '%2'").arg(balloon_->width()).arg(text)));
            QVERIFY(balloon_->contentsRect().height() >= QFontMetrics(font).height());
            QCOMPARE(balloon_->geometry().topLeft(), at);
        }
    }

    // Its time runs from the moment it shows, and when it is up the
    // balloon goes.
    void goesAfterItsTime()
    {
        balloon_->Show(QStringLiteral("Za długie: najwyżej 2 znaki"), window_->mapToGlobal(QPoint(8, 110)), font());
        auto* timer = balloon_->findChild<QTimer*>(Balloon::kTimerName);
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), Balloon::kShowMs);
        QVERIFY(balloon_->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!balloon_->isVisible(), Balloon::kShowMs + 5000);
    }

    // The user's next key or click, or a turn to another program, ends it
    // sooner; a mere move of the mouse does not. Each event reaches the
    // application as the toolkit delivers it there.
    void goesWithTheUsersNextStep_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("goes");
        QTest::newRow("a key") << int(QEvent::KeyPress) << true;
        QTest::newRow("a click") << int(QEvent::MouseButtonPress) << true;
        QTest::newRow("another program activated") << int(QEvent::ApplicationDeactivate) << true;
        QTest::newRow("the mouse moved") << int(QEvent::MouseMove) << false;
    }

    void goesWithTheUsersNextStep()
    {
        QFETCH(int, event);
        QFETCH(bool, goes);
        balloon_->Show(QStringLiteral("Za długie: najwyżej 3 znaki"), window_->mapToGlobal(QPoint(8, 110)), font());
        QVERIFY(balloon_->isVisible());
        const QPointF at(10, 10);
        std::unique_ptr<QEvent> sent;
        switch (event) {
        case QEvent::KeyPress:
            sent = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            sent = std::make_unique<QMouseEvent>(QEvent::Type(event), at, window_->mapToGlobal(at),
                                                 event == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                                 event == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                                 Qt::NoModifier);
            break;
        default: sent = std::make_unique<QEvent>(QEvent::Type(event));
        }
        QObject* receiver = event == QEvent::ApplicationDeactivate ? static_cast<QObject*>(qApp) : window_.get();
        QApplication::sendEvent(receiver, sent.get());
        QCOMPARE(!balloon_->isVisible(), goes);
    }

private:
    QFont font() const { return window_->font(); }

    std::unique_ptr<QWidget> window_;
    Balloon* balloon_ = nullptr;
};

QTEST_MAIN(BalloonTest)
#include "balloon_test.moc"
