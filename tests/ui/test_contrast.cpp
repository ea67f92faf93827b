// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The contrast of every text on every screen, in both variants of the palette, measured from
// grabs of the real window: its background is the colour most of its box shows, its colour the
// pixel of the glyphs that stands out most from that. Each is held against WCAG 2.1 AA: 4.5:1,
// or 3:1 for text of 24 px and more, or of 18.66 px and more in bold. The design's own colours
// fail it in places, which stay as designed: those texts are listed below with the ratio
// measured, so a text that newly fails, a listed one whose contrast changes, and one that no
// longer fails all show. In the high-contrast variant every text passes, and the controls'
// edges, the slider's knob and its track reach 3:1; layout, sizes and texts stay, and a change
// of variant while a screen is shown draws it as it is drawn when built in that variant, and
// back, exactly as before.
#include "access/keyboard_path.h"
#include "contrast.h"
#include "quorvia_probe.h"
#include "widgets/theme.h"

#include <QPainterPath>
#include <QSlider>
#include <QtTest>
#include <map>

namespace {

struct Measured {
    QString text;
    QColor color;
    QColor background;
    double ratio = 0;
    double needed = 0;
};

// The design's texts below AA on the default palette, by screen and text (see key_text), with
// the ratio measured from the grab.
const std::map<std::pair<QString, QString>, double> &known_failures()
{
    static const std::map<std::pair<QString, QString>, double> failures = {
#include "contrast_failures.inc"
    };
    return failures;
}

// A text as the list names it: its start, and the colour it is drawn in, which tells apart
// texts that read the same.
QString key_text(const Measured &text)
{
    return text.text.left(40) + u' ' + text.color.name();
}

// What each widget with a text in `window` shows, measured in `image`.
QList<Measured> measure(QWidget *window, const QImage &image)
{
    QList<Measured> result;
    QList<QWidget *> widgets;
    for (QLabel *label : window->findChildren<QLabel *>())
        widgets.append(label);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        widgets.append(button);
    for (QWidget *widget : widgets) {
        const auto *label = qobject_cast<QLabel *>(widget);
        const QString text = label ? label->text() : static_cast<QPushButton *>(widget)->text();
        if (!widget->isVisibleTo(window) || text.trimmed().isEmpty())
            continue;
        const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
        // Inside the control's rounded corners only: what lies beyond them is the card's.
        const int radius = widget->property("focusRingRadius").toInt();
        QPainterPath shape;
        shape.addRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), radius, radius);
        std::map<QRgb, int> counts;
        QList<QRgb> pixels;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (!image.rect().contains(x, y) || !shape.contains(QPointF(x + 0.5, y + 0.5)))
                    continue;
                pixels.append(image.pixel(x, y));
                ++counts[image.pixel(x, y)];
            }
        }
        if (pixels.isEmpty())
            continue;
        const QRgb background =
            std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                return a.second < b.second;
            })->first;
        QColor color(background);
        for (QRgb pixel : pixels) {
            if (contrast(QColor(pixel), QColor(background)) > contrast(color, QColor(background)))
                color = QColor(pixel);
        }
        const QFont font = widget->font();
        const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
        const bool large = size >= 24 || (font.bold() && size >= 18.66);
        // The answers greyed out after an answer are inactive, whose text WCAG exempts; the
        // chosen one, disabled too, still says the outcome and is held to it.
        const bool inactive = widget->property("outcome").toString() == u"muted";
        const double needed = inactive ? 0 : large ? 3.0 : 4.5;
        result.append({text.simplified(), color, QColor(background),
                       contrast(color, QColor(background)), needed});
    }
    return result;
}

// Every widget of the screen shown in `window`, in creation order: its kind, where it stands,
// its size, font and text, and for the slider where its knob stands and how large it is.
QStringList layout_of(QWidget *window)
{
    QStringList widgets;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QPushButton *>(widget);
        if (const auto *slider = qobject_cast<const QSlider *>(widget)) {
            const QRect knob = focus_ring_outline(slider);
            widgets << QStringLiteral("knob %1,%2 %3x%4")
                           .arg(knob.x())
                           .arg(knob.y())
                           .arg(knob.width())
                           .arg(knob.height());
        }
        const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
        widgets << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                       .arg(QString::fromLatin1(widget->metaObject()->className()))
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height())
                       .arg(widget->font().toString(), label    ? label->text()
                                                       : button ? button->text()
                                                                : QString());
    }
    return widgets;
}

QImage grab_of(QWidget *window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const QStringList SCREENS = {QStringLiteral("welcome"), QStringLiteral("question"),
                             QStringLiteral("correct"), QStringLiteral("wrong"),
                             QStringLiteral("popup"),   QStringLiteral("results")};

// Two pixels of a grab whose contrast a row holds to 3:1, in the window's coordinates.
struct Pixels {
    QPoint part;
    QPoint against;
};

// Where to read `part` of a control on the screen shown in `window`: a filled button's fill
// against what lies beside it, an answer's outline against the card, the slider's knob, its
// outline and both parts of its track. Empty when the control is not there.
std::optional<Pixels> pixels_of(QWidget *window, const QString &part)
{
    const auto at = [window](const QWidget *widget, int x, int y) {
        return widget->mapTo(window, QPoint(x, y));
    };
    if (part.startsWith(u"fill of ")) {
        const QPushButton *button = find_button(window, part.mid(8));
        if (!button)
            return std::nullopt;
        const int middle = button->height() / 2;
        return Pixels{at(button, 6, middle), at(button, -4, middle)};
    }
    if (part.startsWith(u"answer ")) {
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        const auto answer =
            std::find_if(buttons.cbegin(), buttons.cend(), [&part](const QPushButton *button) {
                return button->text().trimmed().startsWith(part.mid(7, 1) + u' ');
            });
        if (answer == buttons.cend())
            return std::nullopt;
        const int middle = (*answer)->height() / 2;
        // Its outside pixel column: the outline, or the fill where there is none.
        return Pixels{at(*answer, 0, middle), at(*answer, -4, middle)};
    }
    const auto *slider = window->findChild<QSlider *>();
    if (!slider)
        return std::nullopt;
    const QRect knob = focus_ring_outline(slider);
    const int middle = knob.center().y();
    const QPoint filled = at(slider, knob.left() - 6, middle);
    const QPoint empty = at(slider, knob.right() + 6, middle);
    const auto above = [](QPoint point) { return point - QPoint(0, 12); };
    if (part == u"knob against the filled track")
        return Pixels{at(slider, knob.center().x(), middle), filled};
    if (part == u"knob against the empty track")
        return Pixels{at(slider, knob.center().x(), middle), empty};
    if (part == u"knob's outline against the empty track")
        return Pixels{at(slider, knob.right() - 1, middle), empty};
    if (part == u"knob's outline against the card")
        return Pixels{at(slider, knob.left() + 1, middle), at(slider, knob.left() - 4, middle)};
    if (part == u"filled track against the card")
        return Pixels{filled, above(filled)};
    if (part == u"empty track against the card")
        return Pixels{empty, above(empty)};
    return std::nullopt;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup();
    void every_text_data();
    void every_text();
    void control_edges_data();
    void control_edges();
    void changes_colours_only_data();
    void changes_colours_only();
};

void TestContrast::cleanup()
{
    theme::set_contrast(*qApp, theme::Contrast::Standard);
}

void TestContrast::every_text_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("texts"); // how many texts the screen draws
    const QList<int> texts = {13, 18, 18, 18, 5, 19};
    for (const char *palette : {"standard", "high"}) {
        for (int i = 0; i < SCREENS.size(); ++i)
            QTest::addRow("%s %s", palette, qPrintable(SCREENS[i]))
                << QString::fromLatin1(palette) << SCREENS[i] << texts[i];
    }
}

void TestContrast::every_text()
{
    QFETCH(QString, palette);
    QFETCH(QString, screen);
    QFETCH(int, texts);
    // In the high-contrast variant no text may fall below AA: it has no list.
    const theme::Contrast variant = *theme::contrast_named(palette);
    theme::set_contrast(*qApp, variant);
    const auto &failures = variant == theme::Contrast::Standard
                               ? known_failures()
                               : std::map<std::pair<QString, QString>, double>{};
    TestWindow app(in_bank_order(numbered_bank(30)));
    QWidget *window = reach_screen(app, screen);
    QVERIFY(window);
    const QImage image = grab_of(window);
    QVERIFY(image.save(QDir(QStringLiteral(QUORVIA_GRAB_DIR))
                           .filePath(QStringLiteral("contrast-%1-%2.png").arg(palette, screen))));
    const QList<Measured> measured = measure(window, image);
    int failing = 0;
    QStringList problems;
    for (const Measured &text : measured) {
        const bool passes = text.ratio >= text.needed;
        failing += passes ? 0 : 1;
        qInfo("%-8s %-8s %5.2f:1 (needs %.1f) %s on %s  %s", qPrintable(palette),
              qPrintable(screen), text.ratio, text.needed, qPrintable(text.color.name()),
              qPrintable(text.background.name()), qPrintable(text.text.left(40)));
        const auto known = failures.find({screen, key_text(text)});
        if (known == failures.end()) {
            if (!passes)
                problems << QStringLiteral("%1: %2:1 below %3")
                                .arg(text.text)
                                .arg(text.ratio)
                                .arg(text.needed);
        } else if (passes) {
            problems << QStringLiteral("%1 passes now (%2:1): take it off the list")
                            .arg(text.text)
                            .arg(text.ratio);
        } else if (std::abs(text.ratio - known->second) > 0.02) {
            problems << QStringLiteral("%1: %2:1, listed as %3:1")
                            .arg(text.text)
                            .arg(text.ratio, 0, 'f', 2)
                            .arg(known->second, 0, 'f', 2);
        }
    }
    // A listed text that is drawn no more, or in another colour, goes off the list.
    for (const auto &[listed, ratio] : failures) {
        if (listed.first == screen &&
            std::none_of(measured.cbegin(), measured.cend(), [&listed](const Measured &text) {
                return key_text(text) == listed.second;
            }))
            problems << QStringLiteral("%1 is listed, not drawn").arg(listed.second);
    }
    qInfo("%s %s: %d of %lld texts below AA", qPrintable(palette), qPrintable(screen), failing,
          measured.size());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QCOMPARE(measured.size(), texts);
}

void TestContrast::control_edges_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("level"); // the slider's, on the welcome screen
    QTest::addColumn<QString>("part");
    const auto row = [](const char *screen, int level, const char *part) {
        QTest::addRow("%s: %s", screen, part)
            << QString::fromLatin1(screen) << level << QString::fromLatin1(part);
    };
    row("welcome", 3, "fill of START TRAINING");
    row("welcome", 3, "knob against the filled track");
    row("welcome", 3, "knob against the empty track");
    row("welcome", 3, "knob's outline against the empty track");
    row("welcome", 1, "knob's outline against the card");
    row("welcome", 3, "filled track against the card");
    row("welcome", 3, "empty track against the card");
    row("question", 3, "answer A");
    row("question", 3, "answer C");
    row("correct", 3, "answer A"); // the chosen one, in GREEN
    row("wrong", 3, "answer B");   // the chosen one, in RED
    row("popup", 3, "fill of OPEN WEBSITE");
    row("popup", 3, "fill of CONTINUE");
    row("results", 3, "fill of START NEW SESSION");
}

void TestContrast::control_edges()
{
    QFETCH(QString, screen);
    QFETCH(int, level);
    QFETCH(QString, part);
    // In the high-contrast variant every control stands out from what it stands on by 3:1, and
    // the slider's knob from both parts of its track.
    theme::set_contrast(*qApp, theme::Contrast::High);
    TestWindow app(in_bank_order(numbered_bank(30)));
    QWidget *window = reach_screen(app, screen);
    QVERIFY(window);
    if (auto *slider = window->findChild<QSlider *>())
        slider->setValue(level);
    const std::optional<Pixels> pixels = pixels_of(window, part);
    QVERIFY(pixels);
    const QImage image = grab_of(window);
    const QColor shown = image.pixelColor(pixels->part);
    const QColor beside = image.pixelColor(pixels->against);
    QVERIFY2(shown != beside, qPrintable(shown.name()));
    const double ratio = contrast(shown, beside);
    qInfo("%5.2f:1 %s against %s", ratio, qPrintable(shown.name()), qPrintable(beside.name()));
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 against %2: %3:1")
                                          .arg(shown.name(), beside.name())
                                          .arg(ratio, 0, 'f', 2)));
}

void TestContrast::changes_colours_only_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString &screen : SCREENS)
        QTest::newRow(qPrintable(screen)) << screen;
}

void TestContrast::changes_colours_only()
{
    QFETCH(QString, screen);
    // The high-contrast variant changes colours only: every widget of the screen stands where
    // it stands in the design's, at the same size, in the same font, with the same text. A
    // desktop that asks for more contrast while a screen is shown gets that screen as the
    // variant builds it, and the design's again, pixel for pixel, when it asks no more.
    QImage standard;
    QImage switched;
    QImage back;
    QStringList standard_layout;
    {
        TestWindow app(in_bank_order(numbered_bank(30)));
        QWidget *window = reach_screen(app, screen);
        QVERIFY(window);
        standard = grab_of(window);
        standard_layout = layout_of(window);
        theme::set_contrast(*qApp, theme::Contrast::High);
        switched = grab_of(window);
        theme::set_contrast(*qApp, theme::Contrast::Standard);
        back = grab_of(window);
    }
    QVERIFY(switched != standard);
    QCOMPARE(back, standard);

    theme::set_contrast(*qApp, theme::Contrast::High);
    TestWindow app(in_bank_order(numbered_bank(30)));
    QWidget *window = reach_screen(app, screen);
    QVERIFY(window);
    QVERIFY(!standard_layout.isEmpty());
    QCOMPARE(layout_of(window), standard_layout);
    QCOMPARE(switched, grab_of(window));
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
