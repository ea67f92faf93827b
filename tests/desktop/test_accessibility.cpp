// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader sees it: names and roles read through the accessibility tree,
// the announcement of an answer's outcome, the mastery slider's value, links that can be
// followed and the popup's message.
#include "access/qt_compat.h"
#include "quorvia_probe.h"
#include "screens/info_popup.h"
#include "widgets/link_label.h"
#include "widgets/website_url.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QSlider>
#include <QtTest>

#include <functional>

namespace {

// One accessible object as a screen reader reads it.
struct Node {
    QString name;
    QString description;
    QAccessible::Role role;
    QObject *object;
    QRect rect; // on the screen
    int child_count;
};

// Every object below `root`, found by walking the accessibility tree rather than the widgets.
QList<Node> accessible_tree(QObject *root)
{
    QList<Node> nodes;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || !node->isValid())
            return;
        nodes.append({node->text(QAccessible::Name), node->text(QAccessible::Description),
                      node->role(), node->object(), node->rect(), node->childCount()});
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return nodes;
}

const Node *find_node(const QList<Node> &nodes, const QString &name)
{
    for (const Node &node : nodes) {
        if (node.name == name)
            return &node;
    }
    return nullptr;
}

// What the update handler saw: each event with the name its object had at that moment.
struct Update {
    QAccessible::Event type;
    QObject *object;
    QString name; // an announcement's words
    bool announcement = false;
};
QList<Update> g_updates;

void record_update(QAccessibleEvent *event)
{
    // An announcement is recorded with its words.
    const QString announced = qt_compat::announced_text(*event);
    QAccessibleInterface *node = event->accessibleInterface();
    g_updates.append({event->type(), event->object(),
                      !announced.isNull() ? announced
                      : node              ? node->text(QAccessible::Name)
                                          : QString(),
                      !announced.isNull()});
}

// Names of the events of `type` sent for `object`, in order.
QStringList updates_for(QObject *object, QAccessible::Event type)
{
    QStringList names;
    for (const Update &update : g_updates) {
        if (update.object == object && update.type == type)
            names.append(update.name);
    }
    return names;
}

// One row per screen and the popup, in the column "screen".
void add_screen_rows()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"welcome", "question", "results", "popup"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

// Brings `app` to `screen` with known statistics; returns the window to read (the popup for
// "popup").
QWidget *show_screen(TestWindow &app, QuorviaProbe &probe, const QString &screen)
{
    if (screen == u"question") {
        // At level 3 the CPU question answered wrong three times while the other is learned:
        // round 4 asks it again.
        play(app, QStringLiteral("010101"));
    } else if (screen == u"results") {
        // The two-question session at level 2: 5 answers, 4 correct, 45 points in 3 rounds.
        probe.flow().set_required_correct(2);
        play(app, QStringLiteral("10111"));
    } else if (screen == u"popup") {
        find_button(&app, QStringLiteral("START TRAINING"))->click();
        for (int answer = 1; answer <= 25; ++answer) {
            QTest::mouseClick(probe.answer_buttons().at(probe.session().current_question().correct),
                              Qt::LeftButton);
            probe.expire_pause();
        }
        InfoPopup *popup = open_popup(app);
        return popup && QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
    }
    QApplication::processEvents();
    return &app;
}

// What show_screen needs for `screen`: the popup comes after 25 answers, more than the two CPU
// questions give.
StartupInputs inputs_for(const QString &screen)
{
    return in_bank_order(screen == u"popup" ? numbered_bank(30) : cpu_bank());
}

// What a screen reader reads when it goes through the window: the named objects without
// children, in the order of the tree.
QList<Node> reading_order(const QList<Node> &nodes)
{
    QList<Node> read;
    for (const Node &node : nodes) {
        if (node.child_count == 0 && !node.name.trimmed().isEmpty())
            read.append(node);
    }
    return read;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void names_and_roles_data();
    void names_and_roles();
    void every_control_is_named_data();
    void every_control_is_named();
    void reading_order_follows_the_screen_data();
    void reading_order_follows_the_screen();
    void each_value_is_read_once_data();
    void each_value_is_read_once();
    void outcome_is_announced_data();
    void outcome_is_announced();
    void popup_is_a_dialog_with_its_message();
    void slider_reads_and_sets_the_level();
    void links_can_be_followed_data();
    void links_can_be_followed();

  private:
    UrlRecorder m_urls;
    QAccessible::UpdateHandler m_previous_handler = nullptr;
};

void TestAccessibility::initTestCase()
{
    m_previous_handler = QAccessible::installUpdateHandler(record_update);
    // Qt sends updates only while assistive technology is active: with_accessibility_bus.sh.
    QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus: run the test through CTest");
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(m_previous_handler);
}

void TestAccessibility::init()
{
    g_updates.clear();
    m_urls.opened.clear();
}

void TestAccessibility::names_and_roles_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("description"); // empty: not checked

    const QString website = QString::fromUtf8(WEBSITE_URL);
    const QString logo = QStringLiteral("TALUVE online Academy logo");
    QTest::newRow("welcome start") << "welcome"
                                   << "START TRAINING" << int(QAccessible::Button)
                                   << "Starts a training session at the chosen mastery level";
    QTest::newRow("welcome slider")
        << "welcome"
        << "Mastery level" << int(QAccessible::Slider)
        << "How many times a question must be answered correctly before it is "
           "marked as learned";
    QTest::newRow("welcome level value")
        << "welcome"
        << "Mastery level, 3" << int(QAccessible::StaticText) << "";
    QTest::newRow("welcome link") << "welcome"
                                  << "Open the academy website" << int(QAccessible::Link)
                                  << website;
    QTest::newRow("welcome logo") << "welcome" << logo << int(QAccessible::Graphic) << "";

    QTest::newRow("answer A") << "question"
                              << "Answer A, Central Processing Unit" << int(QAccessible::Button)
                              << "";
    QTest::newRow("answer B") << "question"
                              << "Answer B, Computer Personal Unit" << int(QAccessible::Button)
                              << "";
    QTest::newRow("answer C") << "question"
                              << "Answer C, Central Programming Utility" << int(QAccessible::Button)
                              << "";
    QTest::newRow("score") << "question"
                           << "Score, 30" << int(QAccessible::StaticText) << "";
    QTest::newRow("streak") << "question"
                            << "Streak, 1" << int(QAccessible::StaticText) << "";
    QTest::newRow("correct") << "question"
                             << "Correct, 3" << int(QAccessible::StaticText) << "";
    QTest::newRow("wrong") << "question"
                           << "Wrong, 3" << int(QAccessible::StaticText) << "";
    QTest::newRow("quote") << "question"
                           << "Quote, 50 percent" << int(QAccessible::StaticText) << "";
    QTest::newRow("learned") << "question"
                             << "Learned, 1 of 2 questions" << int(QAccessible::StaticText) << "";
    QTest::newRow("slots") << "question"
                           << "This question, 0 of 3 correct answers"
                           << int(QAccessible::StaticText) << "";
    QTest::newRow("question text")
        << "question"
        << "What does CPU stand for?" << int(QAccessible::StaticText) << "";
    // Said with no role word after it: a client area, where a label would add "label".
    QTest::newRow("feedback hint")
        << "question"
        << "Click an answer or press A, B or C." << int(QAccessible::Client) << "";
    QTest::newRow("question logo") << "question" << logo << int(QAccessible::Graphic) << "";

    QTest::newRow("results success rate")
        << "results"
        << "Success rate, 80.0 percent" << int(QAccessible::StaticText) << "";
    QTest::newRow("results total") << "results"
                                   << "Total questions, 2" << int(QAccessible::StaticText) << "";
    QTest::newRow("results rounds") << "results"
                                    << "Rounds played, 3" << int(QAccessible::StaticText) << "";
    QTest::newRow("results best streak") << "results"
                                         << "Best streak, 3" << int(QAccessible::StaticText) << "";
    QTest::newRow("results score") << "results"
                                   << "Final score, 45" << int(QAccessible::StaticText) << "";
    QTest::newRow("results new session")
        << "results"
        << "START NEW SESSION" << int(QAccessible::Button) << "Returns to the welcome screen";
    QTest::newRow("results logo") << "results" << logo << int(QAccessible::Graphic) << "";

    QTest::newRow("popup open website")
        << "popup"
        << "OPEN WEBSITE" << int(QAccessible::Button)
        << "Opens the academy website and goes on with the training";
    QTest::newRow("popup continue") << "popup"
                                    << "CONTINUE" << int(QAccessible::Button)
                                    << "Closes this message and goes on with the training";
    QTest::newRow("popup link") << "popup"
                                << "Open the academy website" << int(QAccessible::Link) << website;
    QTest::newRow("popup message")
        << "popup" << POPUP_MESSAGES[0] << int(QAccessible::StaticText) << "";
}

void TestAccessibility::names_and_roles()
{
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TestWindow app(inputs_for(screen));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QWidget *window = show_screen(app, probe, screen);
    QVERIFY(window);

    const QList<Node> nodes = accessible_tree(window);
    const Node *node = find_node(nodes, name);
    QVERIFY2(node, qPrintable(QStringLiteral("no accessible object named \"%1\"").arg(name)));
    QTEST(int(node->role), "role");
    if (!description.isEmpty())
        QCOMPARE(node->description, description);
}

void TestAccessibility::every_control_is_named_data()
{
    add_screen_rows();
}

void TestAccessibility::every_control_is_named()
{
    // Every button, slider, text and picture a user can see is in the tree with a name.
    QFETCH(QString, screen);
    TestWindow app(inputs_for(screen));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QWidget *window = show_screen(app, probe, screen);
    QVERIFY(window);

    QHash<QObject *, Node> in_tree;
    for (const Node &node : accessible_tree(window))
        in_tree.insert(node.object, node);
    // A label inside an item that is read as one (a statistic's caption and value) is read
    // through that item, whose name must then say what the label shows ("%" as a word).
    const auto read_through_item = [&](QWidget *label) {
        const QString shown =
            label->property("text").toString().replace(u'%', QStringLiteral(" percent"));
        for (QWidget *above = label->parentWidget(); above && above != window;
             above = above->parentWidget()) {
            const auto item = in_tree.constFind(above);
            if (item != in_tree.cend() && item->child_count == 0)
                return item->name.contains(shown, Qt::CaseInsensitive);
        }
        return false;
    };
    int checked = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) ||
                             qobject_cast<QAbstractSlider *>(widget) ||
                             qobject_cast<QLabel *>(widget);
        if (!control || !widget->isVisibleTo(window))
            continue;
        const QString what = QStringLiteral("%1 \"%2\"")
                                 .arg(QLatin1String(widget->metaObject()->className()),
                                      widget->property("text").toString());
        if (qobject_cast<QLabel *>(widget) && !in_tree.contains(widget)) {
            QVERIFY2(read_through_item(widget),
                     qPrintable(what + QStringLiteral(" is not in the accessibility tree")));
            ++checked;
            continue;
        }
        QVERIFY2(in_tree.contains(widget),
                 qPrintable(what + QStringLiteral(" is not in the accessibility tree")));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(what + QStringLiteral(" has no name")));
        ++checked;
    }
    QVERIFY(checked >= 5);
}

void TestAccessibility::reading_order_follows_the_screen_data()
{
    add_screen_rows();
}

void TestAccessibility::reading_order_follows_the_screen()
{
    // Read in tree order, the window goes from the top down and, within a row, from the left.
    QFETCH(QString, screen);
    TestWindow app(inputs_for(screen));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QWidget *window = show_screen(app, probe, screen);
    QVERIFY(window);

    const QList<Node> read = reading_order(accessible_tree(window));
    QVERIFY(read.size() >= 5);
    for (qsizetype i = 1; i < read.size(); ++i) {
        const Node &before = read[i - 1];
        const Node &next = read[i];
        const bool below = next.rect.center().y() > before.rect.bottom();
        const bool same_row =
            next.rect.top() <= before.rect.bottom() && before.rect.top() <= next.rect.bottom();
        const bool right_of = next.rect.left() > before.rect.right();
        QVERIFY2(below || (same_row && right_of),
                 qPrintable(QStringLiteral("\"%1\" at (%2, %3) is read after \"%4\" at (%5, %6)")
                                .arg(next.name)
                                .arg(next.rect.x())
                                .arg(next.rect.y())
                                .arg(before.name)
                                .arg(before.rect.x())
                                .arg(before.rect.y())));
    }

    if (screen == u"question") {
        // The header's badges, as they stand from the left.
        const QStringList shown{"Score, 30", "Streak, 1", "Correct, 3", "Wrong, 3",
                                "Quote, 50 percent"};
        QStringList badges;
        for (const Node &node : read) {
            if (shown.contains(node.name))
                badges.append(node.name);
        }
        QCOMPARE(badges, shown);
    }
}

void TestAccessibility::each_value_is_read_once_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // as shown, and not read on its own
    QTest::addColumn<QString>("value");   // likewise

    QTest::newRow("score") << "question"
                           << "Score, 30"
                           << "SCORE"
                           << "30";
    QTest::newRow("streak") << "question"
                            << "Streak, 1"
                            << "STREAK"
                            << "1";
    QTest::newRow("correct") << "question"
                             << "Correct, 3"
                             << "CORRECT"
                             << "3";
    QTest::newRow("wrong") << "question"
                           << "Wrong, 3"
                           << "WRONG"
                           << "3";
    QTest::newRow("quote") << "question"
                           << "Quote, 50 percent"
                           << "QUOTE"
                           << "50%";
    QTest::newRow("final score") << "results"
                                 << "Final score, 45"
                                 << "FINAL SCORE"
                                 << "45";
    QTest::newRow("total questions") << "results"
                                     << "Total questions, 2"
                                     << "Total Questions"
                                     << "2";
    QTest::newRow("total answered") << "results"
                                    << "Total answered, 5"
                                    << "Total Answered"
                                    << "5";
    QTest::newRow("rounds") << "results"
                            << "Rounds played, 3"
                            << "Rounds Played"
                            << "3";
    QTest::newRow("correct answers") << "results"
                                     << "Correct answers, 4"
                                     << "Correct Answers"
                                     << "4";
    QTest::newRow("wrong answers") << "results"
                                   << "Wrong answers, 1"
                                   << "Wrong Answers"
                                   << "1";
    QTest::newRow("success rate") << "results"
                                  << "Success rate, 80.0 percent"
                                  << "Success Rate"
                                  << "80.0%";
    QTest::newRow("best streak") << "results"
                                 << "Best streak, 3"
                                 << "Best Streak"
                                 << "3";
}

void TestAccessibility::each_value_is_read_once()
{
    // A statistic is one item, caption and value together; neither is read again by itself.
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    TestWindow app(in_bank_order(cpu_bank()));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QWidget *window = show_screen(app, probe, screen);
    QVERIFY(window);

    const QList<Node> nodes = accessible_tree(window);
    QStringList names;
    for (const Node &node : nodes)
        names.append(node.name);
    QCOMPARE(names.count(name), 1);
    const Node *item = find_node(nodes, name);
    QCOMPARE(item->role, QAccessible::StaticText);
    QCOMPARE(item->child_count, 0);
    QVERIFY2(!names.contains(caption), qPrintable(caption + QStringLiteral(" is read alone")));
    QVERIFY2(!names.contains(value), qPrintable(value + QStringLiteral(" is read alone")));
    // The item is the container of the two labels that show the statistic.
    auto *shown = qobject_cast<QWidget *>(item->object);
    QVERIFY(shown);
    QVERIFY(find_label(shown, caption) && find_label(shown, value));
}

void TestAccessibility::outcome_is_announced_data()
{
    QTest::addColumn<bool>("show_correct");
    QTest::addColumn<int>("streak_before");
    QTest::addColumn<int>("key");             // 0: a click on the answer button instead
    QTest::addColumn<bool>("focused_answer"); // Tab first puts the focus on answer A
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("shown");     // the painted outcome
    QTest::addColumn<QString>("announced"); // what a screen reader says
    QTest::addColumn<QString>("slots");

    const QString none = QStringLiteral("This question, 0 of 3 correct answers");
    const QString one = QStringLiteral("This question, 1 of 3 correct answers");
    QTest::newRow("correct by click") << false << 0 << 0 << false << 0 << "CORRECT   +10 pts"
                                      << "Correct." << one;
    QTest::newRow("correct with bonus by key")
        << false << 2 << int(Qt::Key_A) << false << 0 << "CORRECT   +15 pts   (streak bonus +5)"
        << "Correct." << one;
    QTest::newRow("wrong") << false << 0 << 0 << false << 2 << "WRONG"
                           << "Wrong." << none;
    QTest::newRow("wrong, correct shown by key")
        << true << 0 << int(Qt::Key_2) << false << 1 << "WRONG   Correct answer: A"
        << "Wrong, it's A." << none;
    QTest::newRow("wrong by key, answer A focused")
        << false << 0 << int(Qt::Key_C) << true << 2 << "WRONG"
        << "Wrong." << none;
}

void TestAccessibility::outcome_is_announced()
{
    // After an answer the feedback line is renamed to the outcome and read out as an alert.
    QFETCH(bool, show_correct);
    QFETCH(int, streak_before);
    QFETCH(int, key);
    QFETCH(bool, focused_answer);
    QFETCH(int, choice);
    QFETCH(QString, shown);
    QFETCH(QString, announced);
    // The CPU question after `streak_before` others answered right.
    QuestionBank bank = numbered_bank(streak_before);
    bank.push_back(cpu_bank().front());
    TestWindow app(in_bank_order(bank, show_correct));
    QuorviaProbe &probe = app.probe;
    app.show();
    app.activateWindow();                       // there is no window manager to do it
    QVERIFY(QTest::qWaitForWindowActive(&app)); // the focus moves only in the active window
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    play(app, QString(streak_before, u'1'));
    QLabel *feedback = probe.feedback();
    QVERIFY(feedback);
    g_updates.clear();

    if (focused_answer) {
        // After the arrival's focus on the group of answers, which comes queued.
        QTRY_COMPARE(QApplication::focusWidget(), probe.answer_buttons().first()->parentWidget());
        QTest::keyClick(&app, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), probe.answer_buttons().first());
        g_updates.clear();
    }
    if (key != 0)
        QTest::keyClick(&app, Qt::Key(key));
    else
        QTest::mouseClick(probe.answer_buttons().at(choice), Qt::LeftButton);
    QVERIFY(probe.pause_running()); // the answer was taken

    QCOMPARE(feedback->text(), shown);
    // The outcome's spoken words, once, for the feedback line, and nothing else of the screen
    // before them: as an announcement where the toolkit has them, the focus staying where it
    // is; else as the name of the line, which takes the focus to be read. An answer that held
    // the focus is disabled: the line takes the focus from it in either case.
    QStringList announcements;
    for (const Update &update : std::as_const(g_updates)) {
        if (update.object == feedback && update.announcement)
            announcements.append(update.name);
    }
    const bool by_focus = !qt_compat::HAS_ANNOUNCEMENTS || focused_answer;
    QCOMPARE(updates_for(feedback, QAccessible::Focus),
             by_focus ? QStringList{announced} : QStringList{});
    QCOMPARE(announcements, by_focus ? QStringList{} : QStringList{announced});
    QCOMPARE(g_updates.first().type, QAccessible::NameChanged);
    for (const Update &update : g_updates) {
        if (update.type == QAccessible::Focus)
            QCOMPARE(update.object, feedback);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(feedback)->text(QAccessible::Name), announced);
    QTEST(QAccessible::queryAccessibleInterface(probe.per_q_label())->text(QAccessible::Name),
          "slots");

    // The next question is read on arrival: the focus goes to the group of its answers, named
    // by the question, and the new feedback line stays quiet until it is answered.
    g_updates.clear();
    probe.expire_pause();
    QVERIFY(probe.feedback() && probe.feedback() != feedback);
    QTRY_VERIFY(
        !updates_for(probe.answer_buttons().first()->parentWidget(), QAccessible::Focus).isEmpty());
    QVERIFY(updates_for(probe.feedback(), QAccessible::Focus).isEmpty());
}

void TestAccessibility::popup_is_a_dialog_with_its_message()
{
    // Opening the popup, a screen reader reads the dialog's name and the fact it tells, from the
    // message's label inside it: once, not also as the dialog's description.
    TestWindow app(numbered_bank(30));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QWidget *popup = show_screen(app, probe, QStringLiteral("popup"));
    QVERIFY(popup);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(popup);
    QCOMPARE(node->role(), QAccessible::Dialog);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("TALUVE online Academy"));
    QVERIFY(node->text(QAccessible::Description).isEmpty());
    const QList<Node> nodes = accessible_tree(popup);
    QCOMPARE(std::count_if(nodes.begin(), nodes.end(),
                           [](const Node &n) { return n.name.contains(POPUP_MESSAGES[0]); }),
             1);
    QVERIFY(node->state().modal);
    // The popup itself takes the focus, not one of its buttons.
    QTRY_COMPARE(QApplication::focusWidget(), popup);
    QVERIFY(node->state().focused);
}

void TestAccessibility::slider_reads_and_sets_the_level()
{
    // A screen reader reads the level from the slider and can set it without keyboard focus.
    TestWindow app(cpu_bank());
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    auto *slider = app.findChild<QSlider *>();
    QVERIFY(slider);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(slider);
    QAccessibleValueInterface *value = node->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 3);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 5);

    value->setCurrentValue(5);
    QCOMPARE(probe.session().required_correct(), 5);
    QCOMPARE(probe.rep_value()->text(), QStringLiteral("5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(probe.rep_value())->text(QAccessible::Name),
             QStringLiteral("Mastery level, 5"));
    QVERIFY(updates_for(probe.rep_value(), QAccessible::NameChanged)
                .contains(QStringLiteral("Mastery level, 5")));
}

void TestAccessibility::links_can_be_followed_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("welcome") << "welcome";
    QTest::newRow("popup") << "popup";
}

void TestAccessibility::links_can_be_followed()
{
    // The link's press action opens the website, as a click does; the popup stays open.
    QFETCH(QString, screen);
    TestWindow app(inputs_for(screen));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QWidget *window = show_screen(app, probe, screen);
    QVERIFY(window);
    auto *link = window->findChild<LinkLabel *>();
    QVERIFY(link);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(node->role(), QAccessible::Link);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    m_urls.opened.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QString::fromUtf8(WEBSITE_URL))});
    QCOMPARE(probe.popup_open(), screen == u"popup");
    QCOMPARE(probe.screen(), screen == u"popup" ? Screen::Quiz : Screen::Welcome);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
