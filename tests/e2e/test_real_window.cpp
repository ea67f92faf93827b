// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program in a real X window, driven with real X input through xdotool: the start,
// answers by key and by click, the outcome colours, the auto-advance, the popup closed with the
// window manager's close button, the results and a new session. Also a broken question file.
#include "program_with_bank.h"
#include "widgets/theme.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The colours the program draws these places in, from its theme: the design's palette, which
// the program shows where no desktop asks for more contrast.
const QColor GOLD = theme::color(theme::GOLD, theme::Contrast::Standard);
const QColor GREEN = theme::color(theme::GREEN, theme::Contrast::Standard);
const QColor RED = theme::color(theme::RED, theme::Contrast::Standard);
const QColor IDLE = theme::color(theme::BADGE_GREY, theme::Contrast::Standard);
const QColor MUTED = theme::color(theme::ANSWER_MUTED, theme::Contrast::Standard);

// Places in the window's client area, from the fixed layout at 960 x 720: the buttons' middles,
// where they are clicked, and for their colours a point of each one's fill that its text leaves
// clear (its left end).
const QPoint START_TRAINING{480, 554};
const QPoint ANSWER_A{100, 337};
const QPoint START_NEW_SESSION{480, 590};
const QPoint START_TRAINING_FILL{340, 554};
const QPoint ANSWER_A_FILL{86, 337};
const QPoint ANSWER_B_FILL{86, 405};
const QPoint START_NEW_SESSION_FILL{340, 590};

QString run(const QString &program, const QStringList &arguments, int *status = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(15000);
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestRealWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void whole_session_with_real_input();
    void broken_question_file_ends_start_up();

  private:
    QColor pixel(QPoint client_point) const;
    bool wait_for_pixel(QPoint client_point, const QColor &color, int timeout_ms = 5000) const;
    void key(const char *name) const
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(name)});
    }
    void click(QPoint client_point) const;
    QString find_window(const QString &title) const;

    QString m_program;
    QProcess m_window_manager;
    QString m_window;
    QPoint m_origin;
};

void TestRealWindow::initTestCase()
{
    m_program = qEnvironmentVariable("QUORVIA_PROGRAM");
    QVERIFY2(QFileInfo(m_program).isExecutable(),
             "QUORVIA_PROGRAM must name the program under test");
    m_window_manager.start(QStringLiteral("openbox"), {});
    QVERIFY(m_window_manager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            int status = 1;
            run(QStringLiteral("wmctrl"), {QStringLiteral("-m")}, &status);
            return status == 0;
        }(),
        10000);
}

void TestRealWindow::cleanupTestCase()
{
    m_window_manager.terminate();
    m_window_manager.waitForFinished(3000);
}

QColor TestRealWindow::pixel(QPoint client_point) const
{
    const QPoint at = m_origin + client_point;
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

bool TestRealWindow::wait_for_pixel(QPoint client_point, const QColor &color, int timeout_ms) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeout_ms) {
        if (pixel(client_point) == color)
            return true;
        QTest::qWait(20);
    }
    qWarning() << "pixel at" << client_point << "is" << pixel(client_point) << "not" << color;
    return false;
}

void TestRealWindow::click(QPoint client_point) const
{
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window,
         QString::number(client_point.x()), QString::number(client_point.y()),
         QStringLiteral("click"), QStringLiteral("1")});
}

QString TestRealWindow::find_window(const QString &title) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QLatin1Char('^') + title + QLatin1Char('$')})
        .section(QLatin1Char('\n'), 0, 0);
}

void TestRealWindow::whole_session_with_real_input()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = install_with_bank(m_program, dir, small_bank());
    QVERIFY(!program.isEmpty());

    QProcess quorvia;
    quorvia.setWorkingDirectory(QDir::tempPath()); // the file beside the program is found
    quorvia.start(program, {QStringLiteral("--ignored-argument")});
    QVERIFY(quorvia.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!(m_window = find_window(QStringLiteral("TALUVE Quorvia"))).isEmpty(),
                             10000);
    run(QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window});

    // Title and size as the window system sees them.
    QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), m_window}),
             QStringLiteral("TALUVE Quorvia"));
    const QString shell = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                          QStringLiteral("--shell"), m_window});
    QMap<QString, int> geometry;
    for (const QString &line : shell.split(QLatin1Char('\n'))) {
        const QStringList pair = line.split(QLatin1Char('='));
        if (pair.size() == 2)
            geometry[pair[0]] = pair[1].toInt();
    }
    QCOMPARE(geometry.value(QStringLiteral("WIDTH")), 960);
    QCOMPARE(geometry.value(QStringLiteral("HEIGHT")), 720);
    // The client area's corner on the screen: xdotool's figure adds the frame's offset to it
    // once more under a window manager that frames the window.
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m_window});
    const QRegularExpression corner(QStringLiteral("Absolute upper-left ([XY]):\\s+(-?\\d+)"));
    for (auto match = corner.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        (found.captured(1) == u'X' ? m_origin.rx() : m_origin.ry()) = found.captured(2).toInt();
    }
    QVERIFY2(info.contains(QStringLiteral("Absolute upper-left Y")), qPrintable(info));

    // Welcome: the start button, then the first question.
    QVERIFY(wait_for_pixel(START_TRAINING_FILL, GOLD));
    click(START_TRAINING);
    QVERIFY(wait_for_pixel(ANSWER_A_FILL, IDLE));

    // A wrong answer by key: B turns red, the correct A stays grey; the pause ends by itself,
    // not before 1800 ms (the clock starts before the key, so a slow machine only adds to it).
    QElapsedTimer since_key;
    since_key.start();
    key("b");
    QVERIFY(wait_for_pixel(ANSWER_B_FILL, RED));
    QCOMPARE(pixel(ANSWER_A_FILL), MUTED);
    QVERIFY(wait_for_pixel(ANSWER_B_FILL, IDLE, 4000));
    QVERIFY2(since_key.elapsed() >= 1800, qPrintable(QString::number(since_key.elapsed())));

    // A right answer by click: A turns green; any key moves on at once.
    click(ANSWER_A);
    QVERIFY(wait_for_pixel(ANSWER_A_FILL, GREEN));
    key("Shift_L");
    QVERIFY(wait_for_pixel(ANSWER_A_FILL, IDLE, 1000));

    // 23 more answers by key; after the 25th answer's pause the popup opens.
    for (int answer = 3; answer <= 25; ++answer) {
        key("a");
        QVERIFY(wait_for_pixel(ANSWER_A_FILL, GREEN));
        key("space");
        if (answer < 25)
            QVERIFY(wait_for_pixel(ANSWER_A_FILL, IDLE));
    }
    QString popup;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(popup = find_window(QStringLiteral("TALUVE online Academy"))).isEmpty(), 5000);
    key("a"); // ignored while the popup is open
    QCOMPARE(pixel(ANSWER_A_FILL), GREEN);
    run(QStringLiteral("wmctrl"), {QStringLiteral("-c"), QStringLiteral("TALUVE online Academy")});
    QTRY_VERIFY_WITH_TIMEOUT(find_window(QStringLiteral("TALUVE online Academy")).isEmpty(), 5000);
    QVERIFY(wait_for_pixel(ANSWER_A_FILL, IDLE));

    // The rest of the 30 answers the session needs at level 3 (one was wrong: 31 in all).
    for (int answer = 26; answer <= 31; ++answer) {
        key("1");
        QVERIFY(wait_for_pixel(ANSWER_A_FILL, GREEN));
        key("Return");
        if (answer < 31)
            QVERIFY(wait_for_pixel(ANSWER_A_FILL, IDLE));
    }
    QVERIFY(wait_for_pixel(START_NEW_SESSION_FILL, GOLD));
    click(START_NEW_SESSION);
    QVERIFY(wait_for_pixel(START_TRAINING_FILL, GOLD));

    // Closing the window ends the program with success.
    run(QStringLiteral("wmctrl"), {QStringLiteral("-c"), QStringLiteral("TALUVE Quorvia")});
    QVERIFY(quorvia.waitForFinished(5000));
    QCOMPARE(quorvia.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quorvia.exitCode(), 0);
}

void TestRealWindow::broken_question_file_ends_start_up()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = install_with_bank(
        m_program, dir, "question,answer_a,answer_b,answer_c,correct\nQ,a,b,c,A\nR,a,b,c,D\n");
    QVERIFY(!program.isEmpty());

    QProcess quorvia;
    quorvia.start(program, {});
    QVERIFY(quorvia.waitForFinished(10000));
    QCOMPARE(quorvia.exitCode(), 1);
    const QString error = QString::fromUtf8(quorvia.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("questions.csv line 3")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("\"D\"")), qPrintable(error));
    QVERIFY(quorvia.readAllStandardOutput().isEmpty());
    QVERIFY(find_window(QStringLiteral("TALUVE Quorvia")).isEmpty());

    // No file at all: the same, naming the missing file.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("questions.csv"))));
    quorvia.setWorkingDirectory(dir.path());
    quorvia.start(program, {});
    QVERIFY(quorvia.waitForFinished(10000));
    QCOMPARE(quorvia.exitCode(), 1);
    QVERIFY(QString::fromUtf8(quorvia.readAllStandardError())
                .contains(QStringLiteral("questions.csv")));
}

QTEST_MAIN(TestRealWindow)
#include "test_real_window.moc"
