// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program (reading questions.csv) as a client of a compositor that run_wayland.sh
// --on-x11 runs in a window of a private Xvfb. The test sees the compositor's output as a user
// would, read back from the X server by QUORVIA_X11_GRAB, and gives pointer and key input with
// xdotool, which the compositor passes on to the program as a seat's input. The grabs are kept
// in the grab folder as wayland-<compositor>-*.png.
#include "program_with_bank.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRgb BG_COLOR = qRgb(0xf7, 0xf8, 0xfa);
const QRgb GOLD = qRgb(0xa6, 0x6a, 0x12);
const QRgb TEAL = qRgb(0x1e, 0x6f, 0x69);

// Two questions whose correct answer is A.
const QByteArray SMALL_BANK = "question,answer_a,answer_b,answer_c,correct\n"
                              "Which number is one?,1,x,y,A\n"
                              "Which number is two?,2,x,y,A\n";
// Two questions whose correct answer is B: answering A never ends the session.
const QByteArray WRONG_A_BANK = "question,answer_a,answer_b,answer_c,correct\n"
                                "Which number is one?,x,1,y,B\n"
                                "Which number is two?,x,2,y,B\n";

// Where the popup's CONTINUE button sits in its 520 x 280 message area, and where the title bar
// above that area has its buttons on every desktop that draws them in the top right corner (the
// toolkit's maximise button, for one) and its middle, where a double click maximises.
const QPoint CONTINUE_IN_MESSAGE(268, 142);
const QPoint MAXIMISE_BUTTON(483, -15);
const QPoint TITLE_MIDDLE(260, -15);
const QSize MESSAGE_SIZE(520, 280);

int count_of(const QImage &image, QRgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (row[x] & 0xffffff) == (color & 0xffffff);
    }
    return count;
}

// The welcome screen is on the output: a window's worth of background, the 300 x 54 start
// button in gold and the heading and slider in teal.
bool shows_welcome(const QImage &image)
{
    return count_of(image, BG_COLOR) > 300000 && count_of(image, GOLD) > 12000 &&
           count_of(image, TEAL) > 5000;
}

// The first gold block at least `min_run` pixels wide and `min_height` high: a gold button (its
// white text leaves short gaps in the rows), as the logo's gold bar is thinner and the popup's
// gold rule and the texts narrower. Null when there is none.
QRect gold_button(const QImage &image, int min_run, int min_height)
{
    constexpr int LONGEST_GAP = 30;
    QList<QRect> blocks;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool gold = x < image.width() && (row[x] & 0xffffff) == (GOLD & 0xffffff);
            if (first >= 0 && x < image.width() && x - last <= LONGEST_GAP) {
                if (gold)
                    last = x;
                continue;
            }
            if (first >= 0 && last - first + 1 >= min_run) {
                const QRect piece(first, y, last - first + 1, 1);
                auto block = std::find_if(blocks.begin(), blocks.end(), [&](const QRect &b) {
                    return b.bottom() == y - 1 && b.left() < piece.right() &&
                           piece.left() < b.right();
                });
                if (block == blocks.end())
                    blocks.append(piece);
                else
                    *block |= piece;
            }
            first = last = gold ? x : -1;
        }
    }
    for (const QRect &block : blocks) {
        if (block.height() >= min_height)
            return block;
    }
    return {};
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void program_shows_its_welcome_screen_quietly();
    void popup_keeps_its_size_and_place_when_asked_to_maximise();

  private:
    bool start(const QByteArray &bank);
    QImage screenshot();
    bool input(const QStringList &arguments);
    bool click(QPoint at, int clicks = 1);
    void save(const QImage &image, const QString &what);

    QString m_program;
    QString m_display;
    QString m_grab_tool;
    QString m_compositor;
    QTemporaryDir m_dir;
    QProcess m_quorvia;
};

void TestProgram::initTestCase()
{
    m_program = qEnvironmentVariable("QUORVIA_PROGRAM");
    QVERIFY2(QFileInfo(m_program).isExecutable(),
             "QUORVIA_PROGRAM must name the program under test");
    m_grab_tool = qEnvironmentVariable("QUORVIA_X11_GRAB");
    QVERIFY2(QFileInfo(m_grab_tool).isExecutable(),
             "QUORVIA_X11_GRAB must name the tool that grabs the X screen");
    m_display = qEnvironmentVariable("QUORVIA_X11_DISPLAY");
    m_compositor = qEnvironmentVariable("QUORVIA_COMPOSITOR", QStringLiteral("wayland"));
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || m_display.isEmpty())
        QSKIP("needs a compositor on X: run through tests/wayland/run_wayland.sh --on-x11");
    QVERIFY(m_dir.isValid());
}

void TestProgram::cleanup()
{
    if (m_quorvia.state() != QProcess::NotRunning) {
        m_quorvia.terminate();
        if (!m_quorvia.waitForFinished(10000))
            m_quorvia.kill();
        m_quorvia.waitForFinished();
    }
}

// Starts the program with `bank` beside it as a Wayland client.
bool TestProgram::start(const QByteArray &bank)
{
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    const QString program = install_with_bank(m_program, m_dir, bank);
    if (program.isEmpty())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    m_quorvia.setProcessEnvironment(environment);
    m_quorvia.start(program, {});
    return m_quorvia.waitForStarted();
}

// The compositor's whole output as the X server shows it, or a null image.
QImage TestProgram::screenshot()
{
    const QString file = m_dir.filePath(QStringLiteral("screen.png"));
    QFile::remove(file);
    QProcess grab;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    grab.setProcessEnvironment(environment);
    grab.start(m_grab_tool, {file});
    if (!grab.waitForFinished(10000) || grab.exitCode() != 0)
        return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Input through the X server, which the compositor takes as its seat's.
bool TestProgram::input(const QStringList &arguments)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(20000) && xdotool.exitCode() == 0;
}

bool TestProgram::click(QPoint at, int clicks)
{
    return input({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                  QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                  QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

void TestProgram::save(const QImage &image, const QString &what)
{
    QVERIFY(
        image.save(QStringLiteral(QUORVIA_GRAB_DIR "/wayland-%1-%2.png").arg(m_compositor, what)));
}

void TestProgram::program_shows_its_welcome_screen_quietly()
{
    QVERIFY(start(SMALL_BANK));
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT(shows_welcome(image = screenshot()), 15000);
    save(image, QStringLiteral("welcome"));
    // Still running, and silent: no warning about the window or anything else.
    QCOMPARE(m_quorvia.state(), QProcess::Running);
    QCOMPARE(QString::fromUtf8(m_quorvia.readAllStandardError()), QString());

    m_quorvia.terminate();
    QVERIFY(m_quorvia.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(m_quorvia.readAllStandardError()), QString());
}

void TestProgram::popup_keeps_its_size_and_place_when_asked_to_maximise()
{
    // A click where title bars have their maximise button and a double click on the popup's
    // title bar leave the program running and the popup where and as large as it was.
    QVERIFY(start(WRONG_A_BANK));
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT(shows_welcome(image = screenshot()), 15000);
    const QRect start_button = gold_button(image, 200, 40);
    QVERIFY2(!start_button.isNull(), "no START TRAINING button on the output");
    QVERIFY(click(start_button.center()));
    QTRY_VERIFY_WITH_TIMEOUT(gold_button(image = screenshot(), 200, 40).isEmpty(), 10000);

    // 25 wrong answers, each followed by a key that ends the pause; the pause after the last
    // opens the popup. Each key waits for the output to show what the one before it did (the
    // outcome, the next question), so that none lands in a state it was not meant for however
    // slowly the compositor and the program draw; a pause that ends by itself first only
    // means one key more.
    const auto popup_button = [](const QImage &output) {
        const QRect found = gold_button(output, 120, 30);
        return found.size() == QSize(160, 38) ? found : QRect();
    };
    QRect button;
    for (int key = 0; key < 100 && button.isNull(); ++key) {
        const QImage before = image;
        QVERIFY(input({QStringLiteral("key"), QStringLiteral("a")}));
        QTRY_VERIFY_WITH_TIMEOUT((image = screenshot()) != before, 10000);
        button = popup_button(image);
    }
    QVERIFY2(!button.isNull(), "no popup after 100 keys");
    // The popup may still be drawing: the pictures below want it whole.
    QTRY_VERIFY_WITH_TIMEOUT(!popup_button(image = screenshot()).isNull() && screenshot() == image,
                             10000);
    button = popup_button(image);
    const QPoint message = button.topLeft() - CONTINUE_IN_MESSAGE;
    // The message with the title bar above it (the popup's own is 32 pixels high, the
    // toolkit's 30).
    const QRect popup(message - QPoint(0, 30), MESSAGE_SIZE + QSize(0, 30));
    QVERIFY2(QRect(QPoint(), image.size()).contains(popup), "the popup lies partly off the output");
    // The pointer waits in a corner away from the popup, so that it is in no picture of it.
    QPoint corner;
    for (const QPoint candidate : {QPoint(2, 1021), QPoint(1277, 1021), QPoint(2, 40)}) {
        if (!popup.contains(candidate)) {
            corner = candidate;
            break;
        }
    }
    const QStringList to_corner{QStringLiteral("mousemove"), QString::number(corner.x()),
                                QString::number(corner.y())};
    QVERIFY(input(to_corner));
    QTest::qWait(500);
    image = screenshot();
    save(image, QStringLiteral("popup"));
    const QImage before = image.copy(popup);

    QVERIFY(click(message + MAXIMISE_BUTTON));
    QTest::qWait(500);
    QVERIFY(click(message + TITLE_MIDDLE, 2));
    QTest::qWait(500);
    // The pointer over CONTINUE and away again repaints the popup: a window whose size the
    // compositor has changed must now match it, or the compositor ends the program.
    QVERIFY(input({QStringLiteral("mousemove"), QString::number(button.center().x()),
                   QString::number(button.center().y())}));
    QTest::qWait(500);
    QVERIFY(input(to_corner));
    QTest::qWait(1000);
    QCOMPARE(m_quorvia.state(), QProcess::Running);
    image = screenshot();
    save(image, QStringLiteral("popup-after-maximise"));
    QCOMPARE(gold_button(image, 120, 30), button);
    QVERIFY2(image.copy(popup) == before, "the popup moved or changed its size");

    QVERIFY(click(button.center()));
    QTRY_VERIFY_WITH_TIMEOUT(gold_button(screenshot(), 120, 30).isEmpty(), 10000);
    QCOMPARE(m_quorvia.state(), QProcess::Running);
    QCOMPARE(QString::fromUtf8(m_quorvia.readAllStandardError()), QString());
}

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
