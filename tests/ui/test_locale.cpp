// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop whose language writes a decimal comma. QApplication hands the user's
// locale to the C library, so anything formatted through it would change with the desktop; the
// screens must read the same everywhere. The same sessions are played in the C locale and in
// German, and the results screens are compared label by label and pixel by pixel.
#include "quorvia_probe.h"

#include <QRegularExpression>
#include <QtTest>

#include <clocale>
#include <cstdio>

namespace {

// German, as each C library names it: Windows' C runtime has no POSIX locale names.
#ifdef Q_OS_WIN
const char *const GERMAN = "German_Germany.1252";
#else
const char *const GERMAN = "de_DE.UTF-8";
#endif

// What the results screen shows: every label's text, in the order the screen builds them, and
// the window as drawn.
struct Shown {
    QStringList texts;
    QImage picture;
};

// The index of the correct answer of the question on screen. numbered_bank(n) makes question
// k's answers "Question k first" and so on, correct (k - 1) % 3.
int correct_choice(const QuorviaProbe &probe)
{
    static const QRegularExpression number(QStringLiteral("Question (\\d+) "));
    const QRegularExpressionMatch match = number.match(probe.answer_buttons().value(0)->text());
    return match.hasMatch() ? (match.captured(1).toInt() - 1) % 3 : -1;
}

// Plays a session over four questions at the default mastery level, answering the first
// `wrong` questions wrongly and every other one correctly, by clicks on the answer buttons.
Shown play_session(int wrong)
{
    TestWindow app(numbered_bank(4));
    QuorviaProbe &probe = app.probe;
    if (!app.show_exposed())
        return {};
    QTest::mouseClick(find_button(&app, QStringLiteral("START TRAINING")), Qt::LeftButton);
    // A question is on screen while the answer buttons are there.
    for (int answered = 0; !probe.answer_buttons().isEmpty() && answered < 100; ++answered) {
        const int correct = correct_choice(probe);
        if (correct < 0)
            return {};
        const int choice = answered < wrong ? (correct + 1) % 3 : correct;
        QTest::mouseClick(probe.answer_buttons().value(choice), Qt::LeftButton);
        probe.expire_pause();
    }
    if (!find_button(probe.main_frame(), QStringLiteral("START NEW SESSION")))
        return {};                        // not on the results screen
    QTest::mouseMove(&app, QPoint(2, 2)); // no pointer-over colour anywhere
    QApplication::processEvents();
    Shown shown;
    for (const QLabel *label : probe.main_frame()->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            shown.texts.append(label->text());
    }
    shown.picture = app.grab().toImage();
    return shown;
}

// The C library's decimal point as printf writes it now.
QString c_decimal_point()
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    return QString::fromLatin1(buffer).mid(1, 1);
}

} // namespace

class TestLocale : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup();
    void results_read_the_same_in_german_data();
    void results_read_the_same_in_german();
};

void TestLocale::cleanup()
{
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

void TestLocale::results_read_the_same_in_german_data()
{
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("success_rate");
    QTest::addRow("every answer correct") << 0 << "100.0%";
    QTest::addRow("three wrong of fifteen") << 3 << "80.0%";
}

void TestLocale::results_read_the_same_in_german()
{
    // The success rate keeps its decimal point, and nothing else on the screen changes, when
    // the desktop's language writes a decimal comma.
    QFETCH(int, wrong);
    QFETCH(QString, success_rate);

    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    const Shown in_c = play_session(wrong);
    QVERIFY2(!in_c.texts.isEmpty(), "the session did not reach the results screen");
    QVERIFY(in_c.texts.contains(success_rate));

    if (!std::setlocale(LC_ALL, GERMAN))
        QSKIP("the German locale is not available: on Linux make it with "
              "scripts/make-locale.sh DIR and run with LOCPATH=DIR");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(c_decimal_point(), QStringLiteral(","));
    const Shown in_german = play_session(wrong);
    QVERIFY2(!in_german.texts.isEmpty(), "the session did not reach the results screen");

    QCOMPARE(in_german.texts, in_c.texts);
    QVERIFY(in_german.texts.contains(success_rate));
    QCOMPARE(in_german.picture, in_c.picture);
}

QTEST_MAIN(TestLocale)
#include "test_locale.moc"
