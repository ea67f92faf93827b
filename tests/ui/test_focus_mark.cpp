// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's focus mark, read from the pixels of real grabs in both variants of the
// palette: each keyboard stop grabbed without and with the focus. The mark is a ring along the
// control's own outline that stands out from the control and from what is around it; the
// control itself, its label included, is drawn exactly as without the focus, and nothing else
// on the window changes.
#include "access/keyboard_path.h"
#include "contrast.h"
#include "quorvia_probe.h"
#include "widgets/link_label.h"
#include "widgets/theme.h"

#include <QPainterPath>
#include <QSlider>
#include <QtTest>

namespace {

void press_keys(QWidget *window, const QString &keys)
{
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        if (key == u"S-Tab")
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(target, Qt::Key_Tab);
    }
    QApplication::processEvents();
}

// The window a row is grabbed from: the main window on one of its screens, or the popup.
struct Stage {
    QWidget *window = nullptr;
    QWidget *control = nullptr;
};

Stage reach(TestWindow &app, const QString &screen, const QString &control)
{
    QWidget *window = reach_screen(app, screen);
    if (!window)
        return {};
    if (control == u"slider")
        return {window, window->findChild<QSlider *>()};
    if (control == u"link")
        return {window, window->findChild<LinkLabel *>()};
    if (control == u"answer A")
        return {window, app.probe.answer_buttons().value(0)};
    return {window, find_button(window, control)};
}

QImage grab_of(QWidget *window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestFocusMark : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup();
    void ring_follows_the_outline_data();
    void ring_follows_the_outline();
    void ring_follows_the_knob();
};

void TestFocusMark::cleanup()
{
    theme::set_contrast(*qApp, theme::Contrast::Standard);
}

void TestFocusMark::ring_follows_the_outline_data()
{
    QTest::addColumn<bool>("high_contrast"); // the palette's variant
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("radius"); // of the control's own corners

    for (const bool high : {false, true}) {
        const auto row = [high](const char *name, const char *screen, const char *control,
                                const char *keys, int radius) {
            QTest::addRow("%s%s", high ? "high " : "", name)
                << high << QString::fromLatin1(screen) << QString::fromLatin1(control)
                << QString::fromLatin1(keys) << radius;
        };
        row("link", "welcome", "link", "Tab", 4);
        row("slider's knob", "welcome", "slider", "Tab Tab", 9);
        row("start training", "welcome", "START TRAINING", "S-Tab", 27);
        row("answer", "question", "answer A", "Tab", 12);
        row("open website", "popup", "OPEN WEBSITE", "Tab", 12);
        row("continue", "popup", "CONTINUE", "S-Tab", 12);
        row("start new session", "results", "START NEW SESSION", "Tab", 26);
    }
}

void TestFocusMark::ring_follows_the_outline()
{
    QFETCH(bool, high_contrast);
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(int, radius);
    if (high_contrast)
        theme::set_contrast(*qApp, theme::Contrast::High);
    TestWindow app(in_bank_order(numbered_bank(30)));
    const Stage stage = reach(app, screen, control);
    QVERIFY(stage.window && stage.control);
    const QImage before = grab_of(stage.window);
    press_keys(stage.window, keys);
    QCOMPARE(QApplication::focusWidget(), stage.control);
    const QImage after = grab_of(stage.window);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const QDir grabs(QStringLiteral(QUORVIA_GRAB_DIR));
    QVERIFY(before.save(grabs.filePath(QStringLiteral("focus-%1-off.png").arg(name))));
    QVERIFY(after.save(grabs.filePath(QStringLiteral("focus-%1-on.png").arg(name))));

    // The outline the ring follows, in the grab's pixels: the knob for the slider.
    const QRect outline = focus_ring_outline(stage.control)
                              .translated(stage.control->mapTo(stage.window, QPoint(0, 0)));
    const QRect widget(stage.control->mapTo(stage.window, QPoint(0, 0)), stage.control->size());
    QVERIFY(widget.contains(outline));
    const int reach_out = FOCUS_RING_GAP + FOCUS_RING_WIDTH;
    const QRect band =
        outline.adjusted(-reach_out - 1, -reach_out - 1, reach_out + 1, reach_out + 1);

    // Nothing changes inside the control's own rounded shape (its fill and its label), nor
    // anywhere beyond the ring's band. The shape's outermost pixel, which anti-aliasing shares
    // with what is around, may take some of the ring's colour.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(outline).adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            ++changed;
            const QPoint at(x, y);
            QVERIFY2(band.contains(at) && !shape.contains(QPointF(x + 0.5, y + 0.5)),
                     qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
        }
    }
    QVERIFY(changed > 0);

    // The ring's middle, half its stroke out from the gap, on each side of the outline: a
    // colour of at least 3:1 against the control's fill beside it and against what the ring
    // covers.
    const int out = FOCUS_RING_GAP + FOCUS_RING_WIDTH / 2;
    const QColor fill = before.pixelColor(outline.left() + radius + 2, outline.top() + 2);
    const QPoint sides[] = {{outline.center().x(), outline.top() - 1 - out},
                            {outline.center().x(), outline.bottom() + 1 + out},
                            {outline.left() - 1 - out, outline.center().y()},
                            {outline.right() + 1 + out, outline.center().y()}};
    for (const QPoint &at : sides) {
        const QColor ring = after.pixelColor(at);
        const QColor covered = before.pixelColor(at);
        QVERIFY2(contrast(ring, fill) >= 3.0,
                 qPrintable(QStringLiteral("%1 against the control's %2: %3")
                                .arg(ring.name(), fill.name())
                                .arg(contrast(ring, fill))));
        QVERIFY2(contrast(ring, covered) >= 3.0,
                 qPrintable(QStringLiteral("%1 against %2 around it: %3")
                                .arg(ring.name(), covered.name())
                                .arg(contrast(ring, covered))));
    }

    // The ring turns its corners with the control's: the corners of the box around it are
    // left as they were.
    const QRect box = outline.adjusted(-reach_out, -reach_out, reach_out, reach_out);
    for (const QPoint &corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        QCOMPARE(after.pixelColor(corner), before.pixelColor(corner));
}

void TestFocusMark::ring_follows_the_knob()
{
    // The ring moves with the knob as the arrow keys move it.
    TestWindow app(numbered_bank(3));
    const Stage stage = reach(app, QStringLiteral("welcome"), QStringLiteral("slider"));
    QVERIFY(stage.control);
    press_keys(stage.window, QStringLiteral("Tab Tab"));
    auto *slider = static_cast<QSlider *>(stage.control);
    QTest::keyClick(slider, Qt::Key_Home);
    const QRect first = focus_ring_outline(slider);
    QTest::keyClick(slider, Qt::Key_End);
    const QRect last = focus_ring_outline(slider);
    QVERIFY(last.left() > first.left() + slider->width() / 2);
    const QImage image = grab_of(stage.window);
    const QPoint above = slider->mapTo(stage.window, QPoint(last.center().x(), last.top() - 4));
    const QPoint old = slider->mapTo(stage.window, QPoint(first.center().x(), first.top() - 4));
    QVERIFY(contrast(image.pixelColor(above), image.pixelColor(old)) >= 3.0);
}

QTEST_MAIN(TestFocusMark)
#include "test_focus_mark.moc"
