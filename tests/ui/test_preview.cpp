// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The bank tool's preview against the program's own window: the preview is the window's
// picture pixel for pixel.
#include "bank_loader.h"
#include "question_preview.h"
#include "quorvia_probe.h"
#include "show_correct.h"

#include <QProcess>
#include <QtTest>

namespace {

// A short entry, one that wraps onto several lines and one with an empty answer.
QuestionBank preview_bank()
{
    return {{QStringLiteral("What is Python?"),
             {QStringLiteral("A programming language"), QStringLiteral("A snake only"),
              QStringLiteral("A text editor")},
             0},
            {QStringLiteral("What must happen before you can call a function? This question is "
                            "long on purpose, so that it wraps onto a second and a third line "
                            "of the card & shows an ampersand."),
             {QStringLiteral("The function must be defined first"),
              QString::fromUtf8("Nothing \u2014 you can call it anytime"),
              QStringLiteral("You must import it & then call it")},
             1},
            {QStringLiteral("What does print() with no arguments output?"),
             {QString(), QStringLiteral("None"), QStringLiteral("An error message")},
             0}};
}

// The program's start-up inputs over `bank`, asking entry `entry` first in the first round.
StartupInputs asking_first(QuestionBank bank, std::size_t entry, bool show_correct)
{
    StartupInputs inputs = in_bank_order(std::move(bank), show_correct);
    inputs.shuffle = [entry](std::vector<std::size_t> &round) {
        std::swap(round[0], round[entry]);
    };
    return inputs;
}

// The program's own picture of entry `entry`: the window shown at its initial size, START
// TRAINING pressed and, for a `choice` of 0 to 2, the answer's key typed. Null when the window
// never shows.
QImage program_grab(const QuestionBank &bank, std::size_t entry, int choice, bool show_correct)
{
    TestWindow app(asking_first(bank, entry, show_correct));
    if (!app.show_exposed())
        return {};
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    if (choice >= 0)
        QTest::keyClick(&app, static_cast<Qt::Key>(Qt::Key_A + choice));
    QApplication::processEvents();
    return app.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void preview_is_the_program_grab_data();
    void preview_is_the_program_grab();
    void tool_picture_is_the_program_grab_data();
    void tool_picture_is_the_program_grab();
};

void TestPreview::preview_is_the_program_grab_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("choice"); // -1: no answer
    QTest::addColumn<bool>("show_correct");
    QTest::newRow("short entry, waiting") << 0 << -1 << false;
    QTest::newRow("long entry, answered right") << 1 << 1 << false;
    QTest::newRow("long entry, answered wrong") << 1 << 2 << false;
    QTest::newRow("empty answer, answered wrong, correct shown") << 2 << 1 << true;
}

void TestPreview::preview_is_the_program_grab()
{
    // The preview is the window the program shows for the entry, answered the same way.
    QFETCH(int, entry);
    QFETCH(int, choice);
    QFETCH(bool, show_correct);
    const QImage program = program_grab(preview_bank(), std::size_t(entry), choice, show_correct);
    QVERIFY(!program.isNull());

    QuestionPreview preview(preview_bank(), show_correct);
    preview.show_entry(std::size_t(entry), choice < 0 ? std::nullopt : std::optional<int>(choice));
    const QImage drawn = preview.grab().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), QSize(960, 720));
    QCOMPARE(drawn, program);
}

void TestPreview::tool_picture_is_the_program_grab_data()
{
    // Shipped entries: the shortest question, the longest, and one whose correct answer A is
    // empty, answered B.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << 1 << QString() << "short";
    QTest::newRow("long") << 205 << QString() << "long";
    QTest::newRow("empty answer, answered B") << 10 << "B"
                                              << "empty-answer";
}

void TestPreview::tool_picture_is_the_program_grab()
{
    // quorvia-bank preview writes the program's own picture of the entry, with this build's
    // setting for revealing the correct answer. Both are kept in the grabs folder to look at.
    QFETCH(int, number);
    QFETCH(QString, letter);
    QFETCH(QString, name);
    const QString bank_file = QStringLiteral(QUORVIA_DATA_DIR "/questions.json");
    const QString dir = QStringLiteral(QUORVIA_GRAB_DIR);
    const QString picture = dir + QStringLiteral("/preview-%1.png").arg(name);
    QFile::remove(picture);
    QStringList arguments{QStringLiteral("preview"), bank_file, QString::number(number), picture};
    if (!letter.isEmpty())
        arguments << letter;
    QProcess tool;
    tool.start(QStringLiteral(QUORVIA_BANK_TOOL), arguments);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.readAllStandardError(), QByteArray());
    QCOMPARE(tool.exitCode(), 0);

    const int choice = letter.isEmpty() ? -1 : letter.front().unicode() - u'A';
    const QImage program =
        program_grab(load_bank_file(bank_file).bank, std::size_t(number - 1), choice, SHOW_CORRECT);
    QVERIFY(!program.isNull());
    QVERIFY(program.save(dir + QStringLiteral("/program-%1.png").arg(name)));
    QImage written;
    QVERIFY(written.load(picture, "PNG"));
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), program);
}

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
