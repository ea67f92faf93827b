// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The bank tool's preview and screen measures against the program's own window: the preview
// is the window's picture pixel for pixel, and what lint measures is what the window draws.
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

// A question of `count` lines, one short line each.
QString lines_of_text(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1 of the question, with descenders gjpqy").arg(i);
    return lines.join(u'\n');
}

// Whether the question on the window's screen and its answer buttons show whole: the text as
// tall as its lines, each button inside its row and clear of the next.
bool question_screen_whole(TestWindow &app)
{
    const QLabel *text = app.findChild<QLabel *>(QStringLiteral("questionText"));
    if (text->height() < text->heightForWidth(text->width()))
        return false;
    const QList<QPushButton *> &buttons = app.probe.answer_buttons();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QRect place = buttons[i]->geometry();
        if (place.height() != 58 || place.bottom() > buttons[i]->parentWidget()->rect().bottom())
            return false;
        if (i + 1 < buttons.size() && place.bottom() >= buttons[i + 1]->geometry().top())
            return false;
    }
    return true;
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void preview_is_the_program_grab_data();
    void preview_is_the_program_grab();
    void tool_picture_is_the_program_grab_data();
    void tool_picture_is_the_program_grab();
    void answer_width_is_where_the_drawn_text_ends();
    void lines_room_is_where_the_window_starts_cutting_data();
    void lines_room_is_where_the_window_starts_cutting();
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

void TestPreview::answer_width_is_where_the_drawn_text_ends()
{
    // The width measured for an answer's button text is where the button's drawn text ends;
    // '&', doubled in the button's text, is measured as the one drawn.
    const QString answer = QStringLiteral("Wide & wider & widest & WWWWWWWW");
    QuestionBank bank{{QStringLiteral("Which answer is wide?"),
                       {answer, QStringLiteral("b"), QStringLiteral("c")},
                       0}};
    QuestionPreview preview(bank, false);
    preview.show_entry(0);
    const ScreenRoom room = preview.room();
    QCOMPARE(room.button_room[0], 960 - 2 * 30 - 2 * 48);

    TestWindow app(in_bank_order(bank));
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QApplication::processEvents();
    QPushButton *button = app.probe.answer_buttons().at(0);
    const QImage image = button->grab().toImage();
    const QColor fill = image.pixelColor(2, image.height() / 2);
    int text_end = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != fill && y > 12 && y < image.height() - 12)
                text_end = x + 1;
        }
    }
    QVERIFY2(
        qAbs(text_end - room.answer_width[0]) <= 2,
        qPrintable(
            QStringLiteral("drawn to %1, measured %2").arg(text_end).arg(room.answer_width[0])));
    QVERIFY(room.answer_width[0] <
            QFontMetrics(button->font()).horizontalAdvance(button->text())); // "&&" counted once
}

void TestPreview::lines_room_is_where_the_window_starts_cutting_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("initial size") << QSize(960, 720);
    QTest::newRow("smallest size") << QSize(880, 660);
}

void TestPreview::lines_room_is_where_the_window_starts_cutting()
{
    // A question of as many lines as lint says the card shows leaves the text and the answer
    // buttons whole in the program's window; one line more cuts something off.
    QFETCH(QSize, size);
    QuestionBank bank;
    for (int count = 1; count <= 12; ++count)
        bank.push_back({lines_of_text(count), {"a", "b", "c"}, 0});
    QuestionPreview preview(bank, false);
    preview.show_entry(0, std::nullopt, size);
    const int room = preview.room().question_lines_room;
    QVERIFY2(room >= 2 && room < 12, qPrintable(QString::number(room)));
    preview.show_entry(std::size_t(room), std::nullopt, size);
    QCOMPARE(preview.room().question_lines, room + 1);

    for (int count : {room, room + 1}) {
        TestWindow app(asking_first(bank, std::size_t(count - 1), false));
        app.resize(size);
        QVERIFY(app.show_exposed());
        find_button(&app, QStringLiteral("START TRAINING"))->click();
        QApplication::processEvents();
        QCOMPARE(app.size(), size);
        QCOMPARE(question_screen_whole(app), count == room);
    }
}

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
