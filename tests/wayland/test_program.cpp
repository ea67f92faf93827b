// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program (reading questions.csv) as a client of a headless weston started by
// run_wayland.sh: it starts, its welcome screen appears on the compositor's output, and it
// writes nothing to standard error. The output is read back with weston-screenshooter and the
// last picture is kept as wayland-welcome.png in the grab folder.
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

// The compositor's whole output as a picture, or a null image.
QImage screenshot(const QString &folder)
{
    QDir dir(folder);
    for (const QString &old : dir.entryList({QStringLiteral("*.png")}))
        dir.remove(old);
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = dir.entryList({QStringLiteral("*.png")});
    return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first()));
}

int count_of(const QImage &image, QRgb color)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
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

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void program_shows_its_welcome_screen_quietly();

  private:
    QString m_program;
};

void TestProgram::initTestCase()
{
    m_program = qEnvironmentVariable("QUORVIA_PROGRAM");
    QVERIFY2(QFileInfo(m_program).isExecutable(),
             "QUORVIA_PROGRAM must name the program under test");
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        QSKIP("needs a Wayland compositor: run through tests/wayland/run_wayland.sh");
    if (QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty())
        QSKIP("weston-screenshooter is not installed (package weston)");
}

void TestProgram::program_shows_its_welcome_screen_quietly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = install_with_bank(m_program, dir, SMALL_BANK);
    QVERIFY(!program.isEmpty());
    QTemporaryDir shots;
    QVERIFY(shots.isValid());

    QProcess quorvia;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    quorvia.setProcessEnvironment(environment);
    quorvia.start(program, {});
    QVERIFY(quorvia.waitForStarted());

    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT(shows_welcome(image = screenshot(shots.path())), 15000);
    QVERIFY(image.save(QStringLiteral(QUORVIA_GRAB_DIR "/wayland-welcome.png")));
    // Still running, and silent: no warning about the window or anything else.
    QCOMPARE(quorvia.state(), QProcess::Running);
    QCOMPARE(QString::fromUtf8(quorvia.readAllStandardError()), QString());

    quorvia.terminate();
    QVERIFY(quorvia.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(quorvia.readAllStandardError()), QString());
}

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
