// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The question card's texts at the window's initial and smallest size, as a student sees them:
// every button whole and in place, every text whole or its end in the tooltip, and lint's
// prediction the same as the screen's own layout.
#include "bank_loader.h"
#include "question_preview.h"
#include "quorvia_probe.h"
#include "screen_lint.h"
#include "screens/answer_button.h"
#include "screens/text_fit.h"
#include "widgets/theme.h"
#include "widgets/tooltip.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

namespace {

const QuestionBank &fixture_bank()
{
    static const QuestionBank bank =
        load_bank_file(QStringLiteral(QUORVIA_FIXTURES_DIR "/text_fit.json")).bank;
    return bank;
}

QLabel *question_label(const QWidget &window)
{
    return window.findChild<QLabel *>(QStringLiteral("questionText"));
}

QList<AnswerButton *> answer_buttons(const QWidget &window)
{
    return window.findChildren<AnswerButton *>();
}

// The answer as its button shows it: its lines joined, the way they were broken undone.
QString shown_text(const AnswerButton &button, const QString &answer)
{
    if (button.fit().shown == AnswerShown::AsDesigned)
        return answer;
    return button.fit().lines.join(QString());
}

// The toolkit's tooltip on show, if any.
QLabel *shown_tooltip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"qtooltip_label" && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void student_sees_every_text_data();
    void student_sees_every_text();
    void lint_predicts_the_screen_data();
    void lint_predicts_the_screen();
    void fit_follows_the_window_size();
    void question_scrolls_with_the_wheel();
    void shrunk_answer_is_drawn_inside_its_button();
    void shortened_answer_tooltip_wraps_data();
    void shortened_answer_tooltip_wraps();
    void tooltip_text_is_shown_as_written();
};

void TestTextFit::student_sees_every_text_data()
{
    // Each fixture entry with what the card does to it at both sizes: the question's size (0
    // when it scrolls) at each, and the one answer that is not as designed with its step.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("question");    // "designed", "smaller", "scrolls"
    QTest::addColumn<int>("answer");          // -1: every answer as designed
    QTest::addColumn<QString>("answer_step"); // "smaller", "wrapped", "shortened"
    struct Row {
        const char *name;
        int entry;
        const char *question;
        int answer;
        const char *large;
        const char *small;
    };
    const Row rows[] = {
        {"fits", 0, "designed", -1, "", ""},
        {"answer shrinks", 1, "designed", 1, "smaller", "smaller"},
        {"answer wraps", 2, "designed", 0, "wrapped", "wrapped"},
        {"answer shortened", 3, "designed", 2, "shortened", "shortened"},
        {"question shrinks", 4, "smaller", -1, "", ""},
        {"question scrolls", 5, "scrolls", -1, "", ""},
        {"long unbreakable word", 6, "smaller", 0, "smaller", "wrapped"},
        {"right to left", 7, "designed", 0, "smaller", "smaller"},
        {"script the font lacks", 8, "designed", 0, "wrapped", "wrapped"},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s, 960 x 720", row.name)
            << row.entry << QSize(960, 720) << row.question << row.answer << row.large;
        QTest::addRow("%s, 880 x 660", row.name)
            << row.entry << QSize(880, 660) << row.question << row.answer << row.small;
    }
}

void TestTextFit::student_sees_every_text()
{
    // Nothing overlaps or loses an edge, and no text loses a word: the question is whole on the
    // card or in its scroll area, each answer whole on its button unless shortened, and then
    // whole in its tooltip and accessible name.
    QFETCH(int, entry);
    QFETCH(QSize, size);
    QFETCH(QString, question);
    QFETCH(int, answer);
    QFETCH(QString, answer_step);
    const Question &asked = fixture_bank()[std::size_t(entry)];
    QuestionPreview preview(fixture_bank(), false);
    preview.show_entry(std::size_t(entry), std::nullopt, size);
    const QWidget &window = preview.window();
    QCOMPARE(window.size(), size);

    QLabel *text = question_label(window);
    auto *scroll = window.findChild<QScrollArea *>();
    QCOMPARE(scroll != nullptr, question == "scrolls");
    const int pixel_size = text->font().pixelSize();
    if (question == "designed")
        QCOMPARE(pixel_size, QUESTION_PIXEL_SIZE);
    else if (question == "smaller")
        QVERIFY(pixel_size >= QUESTION_SMALLEST && pixel_size < QUESTION_PIXEL_SIZE);
    else
        QCOMPARE(pixel_size, QUESTION_SMALLEST);
    QVERIFY(text->font().bold());
    QCOMPARE(text->text(), asked.question);
    QVERIFY2(text->height() >= text->heightForWidth(text->width()),
             qPrintable(QStringLiteral("%1 < %2")
                            .arg(text->height())
                            .arg(text->heightForWidth(text->width()))));
    // The question's room ends 26 px above the buttons, whatever its content.
    const QList<AnswerButton *> buttons = answer_buttons(window);
    QCOMPARE(buttons.size(), 3);
    QWidget *room = scroll ? static_cast<QWidget *>(scroll) : text;
    const QWidget *card = room->parentWidget();
    const int room_bottom = room->geometry().bottom();
    QCOMPARE(buttons[0]->parentWidget()->geometry().top(), room_bottom + 1 + 26);
    if (scroll) {
        // The whole text is there to scroll to, with the bar in sight.
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroll->verticalScrollBar()->maximum(),
                 text->height() - scroll->viewport()->height());
    }

    for (int i = 0; i < 3; ++i) {
        const AnswerButton &button = *buttons[i];
        QCOMPARE(button.height(), ANSWER_BUTTON_HEIGHT);
        QVERIFY(button.geometry().bottom() <= button.parentWidget()->rect().bottom());
        if (i < 2)
            QVERIFY(button.geometry().bottom() < buttons[i + 1]->geometry().top());
        QVERIFY(button.parentWidget()->geometry().bottom() < card->height());

        const AnswerFit &fit = button.fit();
        const QString expected = i == answer ? answer_step : QStringLiteral("designed");
        const QString step = fit.shown == AnswerShown::AsDesigned ? QStringLiteral("designed")
                             : fit.shown == AnswerShown::Smaller  ? QStringLiteral("smaller")
                             : fit.shown == AnswerShown::Wrapped  ? QStringLiteral("wrapped")
                                                                  : QStringLiteral("shortened");
        QCOMPARE(step, expected);
        const QString &whole = asked.answers[std::size_t(i)];
        QVERIFY(button.accessibleName().endsWith(whole));
        // Each drawn line fits beside the letter; together they are the whole answer.
        const int beside_letter =
            button.width() -
            QFontMetrics(button.font()).horizontalAdvance(answer_prefix(answer_letter(i)));
        for (const QString &line : fit.lines) {
            // A space where a line breaks takes no room.
            const QString drawn = QString(line).remove(QRegularExpression(QStringLiteral("\\s+$")));
            QVERIFY2(QFontMetrics(theme::font(fit.pixel_size, false)).horizontalAdvance(drawn) <=
                         beside_letter,
                     qPrintable(line));
        }
        QVERIFY(fit.lines.size() <= 2);
        if (step == "smaller")
            QVERIFY(fit.pixel_size >= 12 && fit.pixel_size < 16 && fit.lines.size() == 1);
        if (step == "wrapped")
            QVERIFY(fit.pixel_size >= 11 && fit.pixel_size <= 14 && fit.lines.size() == 2);
        if (step == "shortened") {
            QCOMPARE(fit.pixel_size, ANSWER_SMALLEST);
            QVERIFY(fit.lines.last().endsWith(QChar(0x2026)));
            QVERIFY(whole.startsWith(fit.lines.join(QString()).chopped(1)));
            QCOMPARE(button.toolTip(), whole);
        } else {
            QCOMPARE(shown_text(button, whole), whole);
            QCOMPARE(button.toolTip(), QString());
        }
    }
}

void TestTextFit::lint_predicts_the_screen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("960 x 720") << QSize(960, 720);
    QTest::newRow("880 x 660") << QSize(880, 660);
}

void TestTextFit::lint_predicts_the_screen()
{
    // What lint computes from the window's size alone is what the screen lays out: the card's
    // size, the question's size and height, scrolling or not, and each button's fit.
    QFETCH(QSize, size);
    const CardRoom room = card_room(question_card_size(size));
    QuestionPreview preview(fixture_bank(), false);
    for (std::size_t entry = 0; entry < fixture_bank().size(); ++entry) {
        const CardFit predicted = fit_card(fixture_bank()[entry], room);
        preview.show_entry(entry, std::nullopt, size);
        const QWidget &window = preview.window();
        QLabel *text = question_label(window);
        auto *scroll = window.findChild<QScrollArea *>();
        const QWidget *card = (scroll ? static_cast<QWidget *>(scroll) : text)->parentWidget();
        QCOMPARE(card->size(), question_card_size(size));
        QCOMPARE(text->font().pixelSize(), predicted.question.pixel_size);
        QCOMPARE(scroll != nullptr, predicted.question.shown == QuestionShown::Scrolls);
        QCOMPARE(text->width(), predicted.question.width);
        QCOMPARE(text->height(), predicted.question.height);
        if (scroll)
            QCOMPARE(scroll->height(), room.question_height);
        const QList<AnswerButton *> buttons = answer_buttons(window);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buttons[i]->width(), room.button_width);
            QVERIFY(buttons[i]->fit() == predicted.answers[std::size_t(i)]);
        }
    }
}

void TestTextFit::fit_follows_the_window_size()
{
    // The fit is taken again on every resize: the scrolling question scrolls in the smaller
    // windows and stands whole, as designed, in a window tall enough.
    QuestionPreview preview(fixture_bank(), false);
    preview.show_entry(5, std::nullopt, QSize(880, 660));
    QVERIFY(preview.window().findChild<QScrollArea *>());
    preview.resize(QSize(1400, 1400));
    QVERIFY(!preview.window().findChild<QScrollArea *>());
    QCOMPARE(question_label(preview.window())->font().pixelSize(), QUESTION_PIXEL_SIZE);
    preview.resize(QSize(960, 720));
    QVERIFY(preview.window().findChild<QScrollArea *>());
    // The answer that shrinks is as designed where its button is wide enough.
    preview.show_entry(1, std::nullopt, QSize(880, 660));
    QCOMPARE(answer_buttons(preview.window())[1]->fit().shown, AnswerShown::Smaller);
    preview.resize(QSize(1200, 720));
    QCOMPARE(answer_buttons(preview.window())[1]->fit().shown, AnswerShown::AsDesigned);
}

void TestTextFit::question_scrolls_with_the_wheel()
{
    // The mouse wheel over a question that scrolls moves it; the buttons stay where they are.
    QuestionPreview preview(fixture_bank(), false);
    preview.show_entry(5, std::nullopt, QSize(880, 660));
    auto *scroll = preview.window().findChild<QScrollArea *>();
    QVERIFY(scroll);
    const QRect button_place = answer_buttons(preview.window())[0]->geometry();
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    // Where a turn of the wheel over the question ends up: the label lets it pass to the
    // scroll area's viewport (an event sent by the program itself is not passed on).
    QWidget *viewport = scroll->viewport();
    const QPointF at(viewport->width() / 2.0, 10);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    QCOMPARE(answer_buttons(preview.window())[0]->geometry(), button_place);
}

void TestTextFit::shrunk_answer_is_drawn_inside_its_button()
{
    // The drawn text of a shrunk answer ends inside the button, and its letter stands where
    // the same letter stands on a button whose answer fits.
    QuestionPreview preview(fixture_bank(), false);
    preview.show_entry(0, std::nullopt, QSize(880, 660));
    const QImage designed = answer_buttons(preview.window())[1]->grab().toImage();
    preview.show_entry(1, std::nullopt, QSize(880, 660));
    const QList<AnswerButton *> buttons = answer_buttons(preview.window());
    QCOMPARE(buttons[1]->fit().shown, AnswerShown::Smaller);
    const auto ink = [](const QImage &image, int from_x, int to_x) {
        // The first and last column with a pixel unlike the button's fill.
        const QColor fill = image.pixelColor(2, image.height() / 2);
        int first = -1;
        int last = -1;
        for (int x = from_x; x < to_x; ++x) {
            for (int y = 12; y < image.height() - 12; ++y) {
                if (image.pixelColor(x, y) != fill) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        return std::pair{first, last};
    };
    const QImage shrunk = buttons[1]->grab().toImage();
    const int letter_end = 40; // past every letter, before any answer
    QCOMPARE(ink(shrunk, 0, letter_end).first, ink(designed, 0, letter_end).first);
    const auto [first, last] = ink(shrunk, letter_end, shrunk.width());
    QVERIFY(first > letter_end);
    QVERIFY2(last < shrunk.width() - 1, qPrintable(QString::number(last)));
    QVERIFY(last > shrunk.width() * 3 / 4); // the text fills the button, not a part of it
}

void TestTextFit::shortened_answer_tooltip_wraps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("960 x 720") << QSize(960, 720);
    QTest::newRow("880 x 660") << QSize(880, 660);
}

void TestTextFit::shortened_answer_tooltip_wraps()
{
    // The tooltip of a shortened answer holds the whole answer in lines of about 480 px, not in
    // one line as wide as the text; what it shows, read back from the tooltip, is the answer.
    QFETCH(QSize, size);
    QuestionPreview preview(fixture_bank(), false);
    preview.show_entry(3, std::nullopt, size);
    AnswerButton *button = answer_buttons(preview.window()).value(2);
    QVERIFY(button);
    QCOMPARE(button->fit().shown, AnswerShown::Shortened);
    const QString &whole = fixture_bank()[3].answers[2];
    QHelpEvent hover(QEvent::ToolTip, button->rect().center(),
                     button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &hover);
    QLabel *tip = nullptr;
    QTRY_VERIFY((tip = shown_tooltip()));
    const QImage image = tip->grab().toImage();
    QVERIFY(image.save(QStringLiteral(QUORVIA_GRAB_DIR "/tooltip-shortened-%1x%2.png")
                           .arg(size.width())
                           .arg(size.height())));
    const int line_height = QFontMetrics(tip->font()).lineSpacing();
    QVERIFY2(tip->width() <= TOOLTIP_LINE_WIDTH + 24 && tip->width() >= TOOLTIP_LINE_WIDTH - 80,
             qPrintable(QString::number(tip->width())));
    // The fixture's answer is over three lines at that width.
    QVERIFY2(tip->height() >= 3 * line_height, qPrintable(QString::number(tip->height())));
    QTextDocument shown;
    shown.setHtml(tip->text());
    QString read = shown.toPlainText();
    read.replace(u'\n', u' '); // the lines' breaks, where the spaces were
    QCOMPARE(read, whole);
    QToolTip::hideText();
}

void TestTextFit::tooltip_text_is_shown_as_written()
{
    // A text that looks like markup, with runs of spaces and a word wider than a line, comes
    // back as written, less only the spaces the lines break at; no line is wider than asked.
    const QString text = QStringLiteral("<b>not bold</b> &amp; a  b ") + QString(120, u'W');
    const QFont font = QToolTip::font();
    QTextDocument shown;
    shown.setHtml(wrapped_tooltip(text, font, 200));
    const QStringList lines = shown.toPlainText().split(u'\n');
    QVERIFY(lines.size() >= 3);
    for (const QString &line : lines)
        QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= 200, qPrintable(line));
    QCOMPARE(lines.join(QString()).remove(u' '), QString(text).remove(u' '));
    QVERIFY(lines.first().startsWith(QStringLiteral("<b>not bold</b> &amp; a  b")));
}

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
