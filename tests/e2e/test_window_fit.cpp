// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window opens at a size that fits the screen it opens on, and the popup is centred on it:
// the real program on a virtual X server of each row's size, under a window manager, with a
// panel along the bottom that takes 30 pixels of the screen, at the row's scale factor. All
// figures are the X server's pixels.
#include "program_with_bank.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int PANEL = 30;

QList<int> numbers(const QString &text)
{
    QList<int> result;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (const QRegularExpressionMatch &match : number.globalMatch(text))
        result.append(match.captured().toInt());
    return result;
}

// One X display with its window manager and panel; the processes end with it.
class Desktop {
  public:
    bool start(QSize screen)
    {
        // Xvfb picks a free display and writes its number to the descriptor. It is kept from
        // resetting when its last client leaves: while it resets it refuses connections, and
        // each check below is a client that leaves before the next one comes.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-noreset")});
        if (!m_server.waitForStarted() ||
            !QTest::qWaitFor([this] { return m_server.canReadLine(); }, 10000)) {
            qWarning("Xvfb did not start");
            return false;
        }
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DISPLAY"),
                     u':' + QString::fromLatin1(m_server.readLine()).trimmed());
        m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!QTest::qWaitFor([this] { return status(QStringLiteral("xprop"), {"-root"}) == 0; },
                             10000)) {
            qWarning("Xvfb does not answer on %s", qPrintable(m_env.value("DISPLAY")));
            return false;
        }
        // The panel: a window along the bottom that reserves its strip (a strut). Opened
        // before the window manager, which takes over the windows already there as it starts.
        start_process(m_panel, QStringLiteral("xmessage"),
                      {QStringLiteral("-name"), QStringLiteral("panel"),
                       QStringLiteral("-geometry"),
                       QStringLiteral("%1x%2+0+%3")
                           .arg(screen.width())
                           .arg(PANEL)
                           .arg(screen.height() - PANEL),
                       QStringLiteral("panel")});
        QString panel;
        if (!QTest::qWaitFor(
                [&] { return !(panel = find_window(QStringLiteral("panel"))).isEmpty(); }, 10000)) {
            qWarning("the panel did not open: %s", m_panel.readAllStandardError().constData());
            return false;
        }
        start_process(m_window_manager, QStringLiteral("openbox"), {});
        if (!QTest::qWaitFor([this] { return status(QStringLiteral("wmctrl"), {"-m"}) == 0; },
                             10000)) {
            qWarning("openbox did not start");
            return false;
        }
        // Set again until the window manager has read it, which it does once it manages the
        // panel.
        const bool reserved = QTest::qWaitFor(
            [&] {
                run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), panel, QStringLiteral("-f"),
                     QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
                     QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
                     QStringLiteral("0,0,0,%1,0,0,0,0,0,0,0,%2")
                         .arg(PANEL)
                         .arg(screen.width() - 1)});
                return QTest::qWaitFor(
                    [&] { return work_area().height() == screen.height() - PANEL; }, 300);
            },
            10000);
        if (!reserved)
            qWarning("the window manager did not reserve the panel's strip");
        return reserved;
    }

    ~Desktop()
    {
        // Each process is gone before the next: the next row's server is likely to take this
        // one's display number as soon as its lock file is gone, and its clients would reach
        // this server, still closing, through the socket it has not yet closed.
        for (QProcess *process : {&m_program, &m_panel, &m_window_manager, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    void start_process(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setProcessEnvironment(m_env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        process.waitForStarted();
    }

    QString run(const QString &program, const QStringList &arguments, int *exit_status = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(program, arguments);
        process.waitForFinished(15000);
        if (exit_status)
            *exit_status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    int status(const QString &program, const QStringList &arguments)
    {
        int result = -1;
        run(program, arguments, &result);
        return result;
    }

    QString find_window(const QString &title)
    {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), u'^' + title + u'$'})
            .section(u'\n', 0, 0);
    }

    // What a failure needs to be understood: whether the program still runs, what it said,
    // and the windows the window manager knows.
    QString report()
    {
        const QString state =
            m_program.state() == QProcess::NotRunning
                ? QStringLiteral("the program ended with status %1")
                      .arg(m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode()
                                                                          : -1)
                : QStringLiteral("the program runs");
        return QStringLiteral("%1; it wrote: %2; windows: %3")
            .arg(state, QString::fromLocal8Bit(m_program.readAllStandardError()).trimmed(),
                 run(QStringLiteral("wmctrl"), {QStringLiteral("-l"), QStringLiteral("-G")}));
    }

    QRect work_area()
    {
        const QList<int> area =
            numbers(run(QStringLiteral("xprop"), {QStringLiteral("-root"), "_NET_WORKAREA"}));
        return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
    }

    // A window's client area on the screen, and the frame around it.
    QRect client_area(const QString &window)
    {
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        const auto field = [&info](const char *name) {
            const qsizetype at = info.indexOf(QLatin1String(name));
            return at < 0 ? 0 : numbers(info.mid(at + qstrlen(name)).section(u'\n', 0, 0)).value(0);
        };
        return QRect(field("Absolute upper-left X:"), field("Absolute upper-left Y:"),
                     field("Width:"), field("Height:"));
    }

    QMargins frame(const QString &window)
    {
        const QList<int> extents = numbers(
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, "_NET_FRAME_EXTENTS"}));
        return extents.size() == 4 ? QMargins(extents[0], extents[2], extents[1], extents[3])
                                   : QMargins();
    }

    QProcessEnvironment m_env;
    QProcess m_server;
    QProcess m_window_manager;
    QProcess m_panel;
    QProcess m_program;
};

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void opens_to_fit_the_screen_data();
    void opens_to_fit_the_screen();
};

void TestWindowFit::opens_to_fit_the_screen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("window"); // the client area the window opens with, at scale 1

    // Openbox's frame takes 2 pixels across and 25 down (title bar and bottom edge).
    QTest::newRow("1920x1080: as designed") << QSize(1920, 1080) << "1" << QSize(960, 720);
    QTest::newRow("1366x768: 7 px lower") << QSize(1366, 768) << "1" << QSize(960, 713);
    QTest::newRow("1280x720: 55 px lower") << QSize(1280, 720) << "1" << QSize(960, 665);
    // 1280 x 700 free at 1.5: the frame's figures are rounded to logical pixels at that scale.
    QTest::newRow("1920x1080 at 1.5") << QSize(1920, 1080) << "1.5" << QSize();
    // Too low for the minimum height: the minimum, which is all the window can be.
    QTest::newRow("1024x600: the minimum height") << QSize(1024, 600) << "1" << QSize(960, 660);
}

void TestWindowFit::opens_to_fit_the_screen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(QSize, window);
    const QString program_path = qEnvironmentVariable("QUORVIA_PROGRAM");
    QVERIFY2(QFileInfo(program_path).isExecutable(),
             "QUORVIA_PROGRAM must name the program under test");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = install_with_bank(program_path, dir, small_bank());
    QVERIFY(!program.isEmpty());

    Desktop desktop;
    QVERIFY(desktop.start(screen));
    const QRect free_area = desktop.work_area();
    desktop.m_env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    desktop.start_process(desktop.m_program, program, {});
    // A loaded two-processor builder takes seconds to start it beside the other tests.
    QString main;
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(main = desktop.find_window(QStringLiteral("TALUVE Quorvia"))).isEmpty(),
        qPrintable(desktop.report()), 30000);
    // Framed, and fitted to the frame.
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.frame(main).isNull(), 15000);
    const double factor = scale.toDouble();
    const QMargins frame = desktop.frame(main);
    // The largest that fits in the free area with the frame, between the minimum and the
    // designed size; at a scale that is not whole, to a few device pixels below it.
    const QSize room = free_area.size().shrunkBy(frame);
    const QSize largest(
        std::clamp(room.width(), int(std::lround(880 * factor)), int(std::lround(960 * factor))),
        std::clamp(room.height(), int(std::lround(660 * factor)), int(std::lround(720 * factor))));
    if (window.isValid()) {
        QCOMPARE(window, largest);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.client_area(main).size(), window, 15000);
    } else {
        QTest::qWait(500); // the second fit, once framed
        const QSize size = desktop.client_area(main).size();
        QVERIFY2(size.width() <= largest.width() && size.width() >= largest.width() - 4 &&
                     size.height() <= largest.height() && size.height() >= largest.height() - 4,
                 qPrintable(QStringLiteral("%1x%2 for %3x%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(largest.width())
                                .arg(largest.height())));
    }
    const QRect client = desktop.client_area(main);
    qInfo("screen %dx%d at %s, free %dx%d: window %dx%d, frame %d+%d across, %d+%d down",
          screen.width(), screen.height(), qPrintable(scale), free_area.width(), free_area.height(),
          client.width(), client.height(), frame.left(), frame.right(), frame.top(),
          frame.bottom());
    const bool fits =
        std::lround(660 * factor) + frame.top() + frame.bottom() <= free_area.height();
    if (fits)
        QVERIFY(free_area.contains(client.marginsAdded(frame)));

    // The popup, after 25 answers, centred on the window's client area as the window system
    // reports its position and size, each half rounded down.
    desktop.run(QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    QStringList keys{QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("shift+Tab"),
                     QStringLiteral("space")};
    for (int answer = 1; answer <= 25; ++answer)
        keys << QStringLiteral("a") << QStringLiteral("space");
    desktop.run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    QString popup;
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(popup = desktop.find_window(QStringLiteral("TALUVE online Academy"))).isEmpty(),
        qPrintable(desktop.report()), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.frame(popup).isNull(), 15000);
    const QRect shown = desktop.client_area(popup);
    QCOMPARE(shown.size(), QSize(std::lround(520 * factor), std::lround(280 * factor)));
    const QPoint offset = shown.topLeft() - client.topLeft();
    // At a scale that is not whole, positions and sizes are each rounded to device pixels.
    const int slack = factor == std::floor(factor) ? 0 : 2;
    QVERIFY2(std::abs(offset.x() - (client.width() - shown.width()) / 2) <= slack &&
                 std::abs(offset.y() - (client.height() - shown.height()) / 2) <= slack,
             qPrintable(QStringLiteral("popup at %1,%2 from the window's corner")
                            .arg(offset.x())
                            .arg(offset.y())));
}

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
