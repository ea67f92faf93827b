// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The contrast of every text on every screen, measured from grabs of the real window: its
// background is the colour most of its box shows, its colour the pixel of the glyphs that
// stands out most from that. Each is held against WCAG 2.1 AA: 4.5:1, or 3:1 for text of 24 px
// and more, or of 18.66 px and more in bold. The design's own colours fail it in places, which
// stay as designed: those texts are listed below with the ratio measured, so a text that newly
// fails, a listed one whose contrast changes, and one that no longer fails all show.
#include "contrast.h"
#include "quorvia_probe.h"

#include <QPainterPath>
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

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void every_text_data();
    void every_text();
};

void TestContrast::every_text_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("texts"); // how many texts the screen draws
    QTest::newRow("welcome") << "welcome" << 13;
    QTest::newRow("question") << "question" << 18;
    QTest::newRow("correct") << "correct" << 18;
    QTest::newRow("wrong") << "wrong" << 18;
    QTest::newRow("popup") << "popup" << 5;
    QTest::newRow("results") << "results" << 19;
}

void TestContrast::every_text()
{
    QFETCH(QString, screen);
    QFETCH(int, texts);
    TestWindow app(in_bank_order(numbered_bank(30)));
    QWidget *window = reach_screen(app, screen);
    QVERIFY(window);
    QApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QList<Measured> measured = measure(window, image);
    int failing = 0;
    QStringList problems;
    for (const Measured &text : measured) {
        const bool passes = text.ratio >= text.needed;
        failing += passes ? 0 : 1;
        qInfo("%-8s %5.2f:1 (needs %.1f) %s on %s  %s", qPrintable(screen), text.ratio, text.needed,
              qPrintable(text.color.name()), qPrintable(text.background.name()),
              qPrintable(text.text.left(40)));
        const auto known = known_failures().find({screen, key_text(text)});
        if (known == known_failures().end()) {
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
    for (const auto &[listed, ratio] : known_failures()) {
        if (listed.first == screen &&
            std::none_of(measured.cbegin(), measured.cend(), [&listed](const Measured &text) {
                return key_text(text) == listed.second;
            }))
            problems << QStringLiteral("%1 is listed, not drawn").arg(listed.second);
    }
    qInfo("%s: %d of %lld texts below AA", qPrintable(screen), failing, measured.size());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QCOMPARE(measured.size(), texts);
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
