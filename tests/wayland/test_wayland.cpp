// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a client of a Wayland compositor (run by run_wayland.sh under a headless
// weston, mutter or KWin). Wayland lets no client place its windows: the popup's position is
// the compositor's choice, and the program must neither fail nor warn because of it. A whole
// session is played through the real window to the popup and the results, with every message
// Qt would print counted as a failure, and closing the window ends the event loop with status 0.
#include "quorvia_probe.h"
#include "screens/popup_title_bar.h"
#include "widgets/website_url.h"

#include <QCloseEvent>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

namespace {

QStringList messages;
QtMessageHandler earlier_handler = nullptr;

// Qt 6.8's own text-input diagnostic when mutter 48 sends the text input's leave for a window
// that is already gone: the toolkit talking about itself as the window closes, nothing the
// program did or a user sees.
bool is_toolkit_text_input_leave(const QMessageLogContext &context, const QString &text)
{
    return qstrcmp(context.category, "qt.qpa.wayland.textinput") == 0 &&
           text.contains(u"Got leave event for surface 0x0");
}

// Records warnings and worse from Qt and the program, then passes them on to the test log.
void record_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) &&
        !is_toolkit_text_input_leave(context, text))
        messages.append(text);
    if (earlier_handler)
        earlier_handler(type, context, text);
}

// The index of the correct answer on screen: numbered_bank(n) makes question k's answers
// "Question k first" and so on, correct (k - 1) % 3.
int correct_choice(const QuorviaProbe &probe)
{
    static const QRegularExpression number(QStringLiteral("Question (\\d+) "));
    const QPushButton *first = probe.answer_buttons().value(0);
    const QRegularExpressionMatch match = number.match(first ? first->text() : QString());
    return match.hasMatch() ? (match.captured(1).toInt() - 1) % 3 : -1;
}

// The info popup: the shown top-level window other than the main window.
QWidget *popup_of(const QWidget *main_window)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != main_window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void session_runs_through_the_popup_to_the_results();
    void closing_the_window_ends_the_loop_with_status_0();
};

void TestWayland::initTestCase()
{
    if (QGuiApplication::platformName() != u"wayland")
        QSKIP("needs a Wayland compositor: run through tests/wayland/run_wayland.sh");
    earlier_handler = qInstallMessageHandler(record_message);
}

void TestWayland::cleanup()
{
    const QStringList seen = std::exchange(messages, {});
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
}

void TestWayland::session_runs_through_the_popup_to_the_results()
{
    // Nine questions at mastery level 3: the popup after the 25th of 27 correct answers.
    TestWindow app(numbered_bank(9));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QVERIFY(find_label(&app, QStringLiteral("9 questions")));
    QTest::mouseClick(find_button(&app, QStringLiteral("START TRAINING")), Qt::LeftButton);

    for (int answered = 0; answered < 25; ++answered) {
        const int choice = correct_choice(probe);
        QVERIFY2(choice >= 0, "no question on screen");
        QTest::mouseClick(probe.answer_buttons().value(choice), Qt::LeftButton);
        probe.expire_pause();
    }
    QWidget *popup = popup_of(&app);
    QVERIFY2(popup, "no popup after 25 answers");
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // A modal window that belongs to the main window, wherever the compositor puts it.
    QVERIFY(popup->isWindow());
    QCOMPARE(popup->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), popup);
    QVERIFY(popup->windowHandle());
    QCOMPARE(popup->windowHandle()->transientParent(), app.windowHandle());
    QVERIFY(find_label(popup, QString::fromUtf8(WEBSITE_URL)));

    // The popup draws its own title bar, with a close button only, above the 520 x 280
    // message; the toolkit draws none around it.
    auto *title_bar = popup->findChild<PopupTitleBar *>();
    QVERIFY2(title_bar, "the popup has no title bar of its own");
    QCOMPARE(popup->size(), QSize(520, 280 + PopupTitleBar::HEIGHT));
    QCOMPARE(title_bar->geometry(), QRect(0, 0, 520, PopupTitleBar::HEIGHT));
    QCOMPARE(popup->windowHandle()->frameMargins(), QMargins());
    const auto close_buttons = title_bar->findChildren<QAbstractButton *>();
    QCOMPARE(close_buttons.size(), 1);

    // A double click on the bar, which maximises on many desktops, leaves the popup as it is.
    QTest::mouseDClick(title_bar, Qt::LeftButton, {}, QPoint(200, 16));
    QTest::qWait(200);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(popup->size(), QSize(520, 280 + PopupTitleBar::HEIGHT));

    // Its close button acts like CONTINUE.
    QTest::mouseClick(close_buttons.first(), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    for (int answered = 25; answered < 27; ++answered) {
        const int choice = correct_choice(probe);
        QVERIFY2(choice >= 0, "no question on screen");
        QTest::mouseClick(probe.answer_buttons().value(choice), Qt::LeftButton);
        probe.expire_pause();
    }
    QVERIFY(probe.answer_buttons().isEmpty());
    QVERIFY(find_label(probe.main_frame(), QStringLiteral("TRAINING COMPLETE")));
    QVERIFY(find_label(probe.main_frame(), QStringLiteral("100.0%")));
}

void TestWayland::closing_the_window_ends_the_loop_with_status_0()
{
    // The close request arrives as the compositor's does, through the window, while the
    // program's event loop runs; the loop then ends with status 0, as the program does.
    TestWindow app(numbered_bank(3));
    QVERIFY(app.show_exposed());
    QWindow *window = app.windowHandle();
    QMetaObject::invokeMethod(
        window,
        [window] {
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
        },
        Qt::QueuedConnection);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!app.isVisible());
}

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
