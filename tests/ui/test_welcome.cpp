// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the main window and the welcome screen, driven offscreen.
#include "bank_error.h"
#include "quorvia_probe.h"
#include "widgets/theme.h"
#include "widgets/website_url.h"

#include <QDesktopServices>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace theme;

// Builds a real application window in each test, acts on it with clicks, key events or direct
// widget calls, then compares texts, geometry, session state and pixels with exact values. Widgets
// are found by their visible text or type, while the probe exposes the current screen and the
// session behind it. Tests that send pointer or key events, or measure the layout, first wait for
// the window to be exposed. `welcome_elements_data` supplies the rows that `welcome_elements` runs
// through one by one. The URL recorder is the only state the tests share through the object, and
// its one reader clears it first.
class TestWelcome : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void window_and_start_up();
    void content_area_keeps_its_margins();
    void fonts_render_real_text();
    void welcome_elements_data();
    void welcome_elements();
    void elements_stack_in_order();
    void pills_show_the_bank_size();
    void slider_sets_the_mastery_level();
    void slider_is_18_high_with_the_knob_inside();
    void keys_do_nothing_on_welcome();
    void link_opens_the_website();
    void start_training_begins_a_session();
    void empty_bank_goes_straight_to_results();
    void undecodable_pictures_are_left_out();
    void failed_bank_load_stops_start_up();
    void grab_welcome_screen();

  private:
    // Lives as long as the test object, so recorded addresses would carry over from one test to
    // the next without the clear in `link_opens_the_website`.
    UrlRecorder m_urls;
};

void TestWelcome::window_and_start_up()
{
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QCOMPARE(app.windowTitle(), QStringLiteral("TALUVE Quorvia"));
    QCOMPARE(app.size(), QSize(960, 720));
    QCOMPARE(app.minimumSize(), QSize(880, 660));
    // QWIDGETSIZE_MAX is Qt's default maximum, so this shows that no limit was set on the width.
    QVERIFY(app.maximumWidth() >= QWIDGETSIZE_MAX);
    QCOMPARE(app.palette().color(QPalette::Window), color(BG_COLOR));
    QCOMPARE(probe.screen(), Screen::Welcome);
    QVERIFY(!probe.pause_running());
    QVERIFY(probe.answer_buttons().isEmpty());
    // This 3 is the starting mastery level and only happens to equal the bank size: the slider
    // test moves it to 5 and 1 with the same three questions.
    QCOMPARE(probe.session().required_correct(), 3);
    QCOMPARE(probe.session().next_popup_at(), 25);

    // The icon belongs to this window only, decoded from the built-in picture.
    QCOMPARE(app.windowIcon().availableSizes(), QList<QSize>{QSize(192, 192)});
    // QWidget::windowIcon() falls back to the application's icon, so a null one here proves that
    // the size above came from the window itself.
    QVERIFY(QApplication::windowIcon().isNull());

    // The logo at its three exact sizes: the welcome screen's, the question screen's and the
    // results'.
    const auto logo_size = [&] {
        // Searches afresh on each call, because every screen brings its own logo label. The
        // device-independent size takes out the display's scale factor, so the expected numbers
        // hold at any scale.
        for (QLabel *label : probe.main_frame()->findChildren<QLabel *>()) {
            if (!label->pixmap().isNull())
                return label->pixmap().deviceIndependentSize().toSize();
        }
        // A default QSize is -1 x -1, so a missing logo fails the comparisons below instead of
        // matching by chance.
        return QSize();
    };
    QCOMPARE(logo_size(), QSize(340, 105));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QCOMPARE(logo_size(), QSize(180, 56));
    play_to_results(app);
    QCOMPARE(logo_size(), QSize(240, 74));

    // A light appearance whatever the desktop: the explicit palette.
    QCOMPARE(QApplication::palette().color(QPalette::Base), color(CARD_COLOR));
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), color(TEXT_DARK));
}

void TestWelcome::content_area_keeps_its_margins()
{
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    for (QSize size : {QSize(960, 720), QSize(1200, 900)}) {
        app.resize(size);
        // A window system may apply a resize later, so the size is polled; the layout then gets a
        // round of events before it is measured.
        QTRY_COMPARE(app.size(), size);
        QApplication::processEvents();
        const QRect frame(probe.main_frame()->mapTo(&app, QPoint(0, 0)),
                          probe.main_frame()->size());
        // The margins are 30 at the sides and 24 at top and bottom: a 960 x 720 window gives a
        // frame of 900 x 672, a 1200 x 900 one gives 1140 x 852.
        QCOMPARE(frame, QRect(30, 24, size.width() - 60, size.height() - 48));
    }
    // Smaller than the minimum size in both directions, so the window has to stop at 880 x 660 or
    // above.
    app.resize(500, 400);
    QApplication::processEvents();
    QVERIFY(app.width() >= 880 && app.height() >= 660);
}

void TestWelcome::fonts_render_real_text()
{
    // Without installed fonts every glyph is an empty box and grabs would still look busy.
    const QFont font = theme::font(16, false);
    QVERIFY(!QFontInfo(font).family().isEmpty());
    const QFontMetrics metrics(font);
    // Identical boxes would all be equally wide, making both strings the same length; a strictly
    // smaller width for the narrow letters needs real glyphs.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("iiii")) <
            metrics.horizontalAdvance(QStringLiteral("WWWW")));
}

void TestWelcome::welcome_elements_data()
{
    // QFETCH and QTEST look columns up by these names, and each row must stream its values in this
    // order and with these types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixel_size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");
    QTest::newRow("heading") << "Quorvia" << 48 << true << color(TEAL);
    QTest::newRow("subtitle") << "Interactive Exam Training" << 17 << false << color(TEXT_MEDIUM);
    QTest::newRow("second subtitle") << "for free courses" << 15 << false << color(TEXT_MEDIUM);
    QTest::newRow("link") << QString::fromUtf8(WEBSITE_URL) << 13 << true << color(TEAL);
    QTest::newRow("pill") << "random order" << 12 << true << color(TEAL);
    QTest::newRow("ampersand pill") << "score & streaks" << 12 << true << color(TEAL);
    QTest::newRow("caption") << "MASTERY LEVEL" << 11 << true << color(GOLD);
    QTest::newRow("mastery question")
        << "How many times must a question be answered correctly\nbefore it is marked as learned?"
        << 14 << false << color(TEXT_DARK);
    QTest::newRow("level value") << "3" << 34 << true << color(TEAL);
    QTest::newRow("hint") << "Answer with mouse click or press  A  /  B  /  C" << 12 << false
                          << color(TEXT_LIGHT);
}

void TestWelcome::welcome_elements()
{
    QFETCH(QString, text);
    TestWindow app(numbered_bank(3));
    QLabel *label = find_label(&app, text);
    QVERIFY2(label, qPrintable(text));
    // Qt's default format guesses whether a text is markup; plain text shows the characters as
    // they are.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // QTEST compares with the current row's value in the named column, which is why only `text` is
    // fetched into a variable.
    QTEST(label->font().pixelSize(), "pixel_size");
    QTEST(label->font().bold(), "bold");
    QTEST(text_color(label), "color");
}

void TestWelcome::elements_stack_in_order()
{
    TestWindow app(numbered_bank(3));
    QVERIFY(app.show_exposed());
    // Window coordinates make widgets with different parents comparable.
    const auto top = [&](QWidget *widget) { return widget->mapTo(&app, QPoint(0, 0)).y(); };
    // One past the last pixel row, unlike QRect::bottom(), so a difference between a top and a
    // bottom is exactly the gap in pixels.
    const auto bottom = [&](QWidget *widget) { return top(widget) + widget->height(); };
    QLabel *logo = nullptr;
    for (QLabel *label : app.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            logo = label;
    }
    QVERIFY(logo);
    QLabel *heading = find_label(&app, QStringLiteral("Quorvia"));
    QLabel *link = find_label(&app, QString::fromUtf8(WEBSITE_URL));
    QPushButton *start = find_button(&app, QStringLiteral("START TRAINING"));
    QLabel *hint =
        find_label(&app, QStringLiteral("Answer with mouse click or press  A  /  B  /  C"));
    // The content margin of 24 plus 10 above the logo.
    QCOMPARE(top(logo), 24 + 10);
    QCOMPARE(logo->size(), QSize(340, 105));
    QCOMPARE(top(heading), bottom(logo) + 20);
    QCOMPARE(start->size(), QSize(300, 54));
    QCOMPARE(top(hint), bottom(start) + 12);
    QVERIFY(top(link) < top(start));
    // Centred in the window.
    QCOMPARE(start->mapTo(&app, QPoint(0, 0)).x() + 150, app.width() / 2);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

void TestWelcome::pills_show_the_bank_size()
{
    for (int size : {0, 7, 300}) {
        TestWindow app(numbered_bank(size));
        QVERIFY2(find_label(&app, QStringLiteral("%1 questions").arg(size)), "count pill");
    }
}

void TestWelcome::slider_sets_the_mastery_level()
{
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    auto *slider = app.findChild<QSlider *>();
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 5);
    QCOMPARE(slider->value(), 3);
    QCOMPARE(slider->focusPolicy(), Qt::TabFocus); // a click never focuses it

    // A press near the right end of the track jumps to 5; one near the left to 1.
    QTest::mouseClick(slider, Qt::LeftButton, {},
                      QPoint(slider->width() - 3, slider->height() / 2));
    QCOMPARE(slider->value(), 5);
    // The level reaches the session and the number label as soon as the slider moves, before any
    // session is started.
    QCOMPARE(probe.session().required_correct(), 5);
    QCOMPARE(probe.rep_value()->text(), QStringLiteral("5"));
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(3, slider->height() / 2));
    QCOMPARE(probe.session().required_correct(), 1);
    QCOMPARE(probe.rep_value()->text(), QStringLiteral("1"));

    // The next session runs at that level; a later visit shows the level in force.
    slider->setValue(4);
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QCOMPARE(probe.session().required_correct(), 4);
    // One counter per required correct answer, so level 4 shows four zeros.
    QCOMPARE(probe.per_q_label()->text(), QStringLiteral("THIS QUESTION   0  /  0  /  0  /  0"));
    play_to_results(app);
    find_button(&app, QStringLiteral("START NEW SESSION"))->click();
    // The earlier `slider` pointer belongs to the first visit's screen and must not be used here;
    // the new screen's slider is looked up again.
    QCOMPARE(app.findChild<QSlider *>()->value(), 4);
    QCOMPARE(probe.rep_value()->text(), QStringLiteral("4"));
}

void TestWelcome::slider_is_18_high_with_the_knob_inside()
{
    // The slider is 18 px high and its 24 px knob stays within that height; it sits in a box
    // with 10 px above and below, centred in a 48 px row, so the card keeps its height.
    QuorviaApp app(inputs_with(numbered_bank(3)));
    QuorviaProbe probe(app);
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    auto *slider = app.findChild<QSlider *>();
    QVERIFY(slider);
    QCOMPARE(slider->height(), 18);

    // Describes the slider to its style by hand, because QSlider's own function for this is
    // protected. The style works out the knob's place from the range and position, so these must
    // match the widget.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    // initFrom() copies only general widget state, and the orientation flag is the slider's own
    // business.
    option.state |= QStyle::State_Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    const auto part = [&](QStyle::SubControl control) {
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, control, slider);
    };
    const QRect knob = part(QStyle::SC_SliderHandle);
    QCOMPARE(knob.width(), 24);
    // The rectangle is in the slider's coordinates, so a knob reaching even one pixel above 0 or
    // below the 18 rows fails.
    QVERIFY2(QRect(0, 0, slider->width(), 18).contains(knob),
             qPrintable(QStringLiteral("knob at y %1, %2 high").arg(knob.y()).arg(knob.height())));
    QCOMPARE(part(QStyle::SC_SliderGroove).height(), 18);

    const auto top = [&](QWidget *widget) { return widget->mapTo(&app, QPoint(0, 0)).y(); };
    const auto bottom = [&](QWidget *widget) { return top(widget) + widget->height(); };
    // Relies on the nesting slider, row, card; another container in between would make the
    // measurements below refer to the wrong widgets.
    QWidget *row = slider->parentWidget();
    QWidget *card = row->parentWidget();
    QCOMPARE(row->height(), 48);
    QVERIFY(top(slider) - top(row) >= 10);
    // The 48 px row leaves 30 px around the 18 px slider, so equal gaps mean 15 each: 10 inside
    // the box and 5 outside it.
    QCOMPARE(top(slider) - top(row), bottom(row) - bottom(slider));
    QCOMPARE(top(probe.rep_value()) - top(row), bottom(row) - bottom(probe.rep_value()));

    // Everything below the row stands where the table puts it.
    QLabel *caption = find_label(card, QStringLiteral("MASTERY LEVEL"));
    QLabel *question =
        find_label(card, QStringLiteral("How many times must a question be answered correctly\n"
                                        "before it is marked as learned?"));
    QVERIFY(caption && question);
    // Each position is measured from the neighbour above, so a failure points at the one gap that
    // changed.
    QCOMPARE(top(caption), top(card) + 18);
    QCOMPARE(top(question), bottom(caption) + 2 + 4);
    QCOMPARE(top(row), bottom(question) + 14);
    QCOMPARE(bottom(card), bottom(row) + 18);
    QCOMPARE(top(find_button(&app, QStringLiteral("START TRAINING"))), bottom(card) + 20);
}

void TestWelcome::keys_do_nothing_on_welcome()
{
    // On arrival no control has the focus: only Tab leads to one (the keyboard path, tested in
    // ui-keyboard), and no other key acts, sent where a keyboard sends it (the focused widget)
    // or to the window.
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QApplication::processEvents();
    auto *slider = app.findChild<QSlider *>();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->focusPolicy(), Qt::NoFocus); // the heading group, no control
    for (QWidget *target : {focused, static_cast<QWidget *>(&app)}) {
        // Return, Enter and Space could press a button, the arrows, PageUp and End could move a
        // slider, and A is an answer key in the quiz.
        for (Qt::Key key :
             {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up,
              Qt::Key_PageUp, Qt::Key_End, Qt::Key_A, Qt::Key_1})
            QTest::keyClick(target, key);
    }
    QCOMPARE(probe.screen(), Screen::Welcome);
    // Right and Left could cancel each other out, but End comes after them and would leave a
    // slider that took keys at 5.
    QCOMPARE(slider->value(), 3);
    QCOMPARE(probe.session().required_correct(), 3);
    QCOMPARE(probe.rep_value()->text(), QStringLiteral("3"));
}

void TestWelcome::link_opens_the_website()
{
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    m_urls.opened.clear();
    QLabel *link = find_label(&app, QString::fromUtf8(WEBSITE_URL));
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::RightButton);
    // Exactly one entry: the left click opened the address and the right click added nothing.
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QString::fromUtf8(WEBSITE_URL))});
    QCOMPARE(probe.screen(), Screen::Welcome);
    QCOMPARE(app.findChild<QSlider *>()->value(), 3);
}

void TestWelcome::start_training_begins_a_session()
{
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QTest::mouseClick(find_button(&app, QStringLiteral("START TRAINING")), Qt::LeftButton);
    QCOMPARE(probe.screen(), Screen::Quiz);
    QCOMPARE(probe.session().round_number(), 1);
    QCOMPARE(probe.answer_buttons().size(), 3);
    // The welcome screen is gone from the content area at once.
    QVERIFY(!find_button(probe.main_frame(), QStringLiteral("START TRAINING")));
    QVERIFY(!probe.rep_value());
}

void TestWelcome::empty_bank_goes_straight_to_results()
{
    TestWindow app(QuestionBank{});
    QuorviaProbe &probe = app.probe;
    QVERIFY(find_label(&app, QStringLiteral("0 questions")));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QCOMPARE(probe.screen(), Screen::Results);
    // A normal start gives round 1; 0 shows that no round was begun.
    QCOMPARE(probe.session().round_number(), 0);
}

void TestWelcome::undecodable_pictures_are_left_out()
{
    // A logo that does not decode leaves every screen without it and without its spacing.
    StartupInputs inputs = inputs_with(numbered_bank(2));
    inputs.logo_b64 = "bm90IGEgcGljdHVyZQ==";
    // None of these characters belongs to the base64 alphabet, so they yield no picture data.
    inputs.icon_b64 = "%%%";
    TestWindow app(inputs);
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QVERIFY(app.windowIcon().isNull());
    const auto pictures = [&] {
        int count = 0;
        for (QLabel *label : probe.main_frame()->findChildren<QLabel *>())
            count += !label->pixmap().isNull();
        return count;
    };
    QCOMPARE(pictures(), 0);
    // The heading moves up to the bare content margin. With the logo it stands at 24 + 10 + 105 +
    // 20 = 159.
    QCOMPARE(find_label(&app, QStringLiteral("Quorvia"))->mapTo(&app, QPoint(0, 0)).y(), 24);

    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QCOMPARE(pictures(), 0);
    QCOMPARE(probe.screen(), Screen::Quiz);
    play_to_results(app);
    // Lets the results screen's layout run before its title is measured.
    QApplication::processEvents();
    QCOMPARE(pictures(), 0);
    QCOMPARE(find_label(&app, QStringLiteral("TRAINING COMPLETE"))->mapTo(&app, QPoint(0, 0)).y(),
             24);
}

void TestWelcome::failed_bank_load_stops_start_up()
{
    StartupInputs inputs = inputs_with({});
    inputs.load_bank = []() -> QuestionBank {
        throw BankError(QStringLiteral("questions.csv line 7: bad"));
    };
    // The declaration sits inside the macro because the constructor itself loads the bank and has
    // to throw.
    QVERIFY_THROWS_EXCEPTION(BankError, QuorviaApp app(inputs));
    // Hidden top-level widgets may exist, but none may be on view after the failure.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!widget->isVisible());
}

void TestWelcome::grab_welcome_screen()
{
    TestWindow app(numbered_bank(300));
    QVERIFY(app.show_exposed());
    // grab() renders the widgets themselves, not the screen. Using widget positions as pixel
    // positions below assumes a scale factor of 1.
    const QImage image = app.grab().toImage();
    const QString path =
        QDir(QStringLiteral(QUORVIA_GRAB_DIR)).filePath(QStringLiteral("welcome.png"));
    // Saved before the colour checks, so the picture is there to look at when one of them fails.
    // QImage::save() does not create folders, so the grab folder must exist.
    QVERIFY(image.save(path));
    // Spot checks: the window background, the gold start button, the white card.
    QCOMPARE(image.pixelColor(5, 5), color(BG_COLOR));
    QPushButton *start = find_button(&app, QStringLiteral("START TRAINING"));
    // Near the button's top left, but far enough in to miss its edge.
    const QPoint in_button = start->mapTo(&app, QPoint(30, 10));
    QCOMPARE(image.pixelColor(in_button), color(GOLD));
    QLabel *caption = find_label(&app, QStringLiteral("MASTERY LEVEL"));
    // 40 px to the left of the caption, a spot that must still lie on the card.
    QCOMPARE(image.pixelColor(caption->mapTo(&app, QPoint(-40, 2))), color(CARD_COLOR));
}

QTEST_MAIN(TestWelcome)
#include "test_welcome.moc"
