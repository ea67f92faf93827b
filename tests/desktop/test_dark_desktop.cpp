// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A dark desktop colour scheme in force when the window is built changes none of its pixels:
// every screen and the popup look exactly as they do on a light desktop.
#include "quorvia_probe.h"
#include "screens/info_popup.h"

#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>
#include <numeric>

namespace {

// The palette a dark desktop hands to every program: light text on dark grounds in all roles.
QPalette dark_desktop_palette()
{
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), button(0x3c, 0x3c, 0x3c);
    const QColor text(0xee, 0xee, 0xee), dim(0x80, 0x80, 0x80);
    QPalette palette(button, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? dim : text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, group == QPalette::Disabled ? dim : text);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? dim : text);
        palette.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        palette.setColor(group, QPalette::Midlight, QColor(0x46, 0x46, 0x46));
        palette.setColor(group, QPalette::Mid, QColor(0x32, 0x32, 0x32));
        palette.setColor(group, QPalette::Dark, QColor(0x14, 0x14, 0x14));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0x6c, 0xb4, 0xff));
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, dim);
    }
    return palette;
}

QuestionBank bank()
{
    QuestionBank questions = numbered_bank(30);
    questions[0].question =
        QStringLiteral("Which of these is a long question that wraps onto a second line of the "
                       "question card, so that the wrapped text is compared too?");
    return questions;
}

// The first question answered `right` or wrong, or the popup after 25 answers, or the results.
struct Scene {
    std::unique_ptr<QuorviaApp> app;
    QWidget *shown = nullptr; // the window to grab
};

Scene build_scene(const QString &screen)
{
    Scene scene;
    scene.app = std::make_unique<QuorviaApp>(in_bank_order(bank(), true));
    QuorviaApp &app = *scene.app;
    QuorviaProbe probe(app);
    app.show();
    if (!QTest::qWaitForWindowExposed(&app))
        return scene;
    scene.shown = &app;
    const auto answer = [&](bool right) {
        const int correct = probe.session().current_question().correct;
        QTest::mouseClick(probe.answer_buttons().at(right ? correct : (correct + 1) % 3),
                          Qt::LeftButton);
    };
    if (screen != u"welcome") {
        find_button(&app, QStringLiteral("START TRAINING"))->click();
    }
    if (screen == u"wrong answer") {
        answer(false);
    } else if (screen == u"results") {
        for (int i = 0; i < 4; ++i) {
            answer(i != 2);
            probe.expire_pause();
        }
        play_to_results(app);
    } else if (screen == u"popup") {
        for (int i = 1; i <= 25; ++i) {
            answer(i % 4 != 0);
            probe.expire_pause();
        }
        scene.shown = nullptr;
        for (InfoPopup *popup : app.findChildren<InfoPopup *>()) {
            if (popup->isVisible() && QTest::qWaitForWindowExposed(popup))
                scene.shown = popup;
        }
    }
    // Keep the pointer away from every widget, so no hover colour depends on where it was left.
    QTest::mouseMove(&app, QPoint(2, 2));
    QApplication::processEvents();
    return scene;
}

} // namespace

class TestDarkDesktop : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void dark_scheme_changes_no_pixel_data();
    void dark_scheme_changes_no_pixel();
};

void TestDarkDesktop::dark_scheme_changes_no_pixel_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"welcome", "question", "wrong answer", "results", "popup"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

void TestDarkDesktop::dark_scheme_changes_no_pixel()
{
    // The window sets every colour it shows; nothing comes from the desktop's scheme or style.
    QFETCH(QString, screen);

    // A light desktop: the style's own light palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QImage light;
    {
        Scene scene = build_scene(screen);
        QVERIFY(scene.shown);
        light = scene.shown->grab().toImage();
    }

    // A dark desktop with another widget style, in force before the window is built.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(dark_desktop_palette());
    {
        // The scheme is really in force: a widget the program does not style comes out dark.
        QWidget plain;
        plain.resize(40, 40);
        plain.setAutoFillBackground(true);
        QCOMPARE(plain.grab().toImage().pixelColor(20, 20), QColor(0x2b, 0x2b, 0x2b));
    }
    QImage dark;
    {
        Scene scene = build_scene(screen);
        QVERIFY(scene.shown);
        dark = scene.shown->grab().toImage();
    }

    QCOMPARE(dark.size(), light.size());
    light = light.convertToFormat(QImage::Format_RGB32);
    dark = dark.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < light.height(); ++y) {
        for (int x = 0; x < light.width(); ++x) {
            if (light.pixel(x, y) != dark.pixel(x, y)) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
        }
    }
    if (differing > 0) {
        const QString stem = QDir::temp().filePath(QStringLiteral("quorvia-dark-") +
                                                   QString(screen).replace(' ', '-'));
        light.save(stem + QStringLiteral("-light.png"));
        dark.save(stem + QStringLiteral("-dark.png"));
        QFAIL(qPrintable(
            QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 on light, %5 on dark; "
                           "grabs in %6-*.png")
                .arg(differing)
                .arg(first.x())
                .arg(first.y())
                .arg(QColor(light.pixel(first)).name(), QColor(dark.pixel(first)).name(), stem)));
    }
}

QTEST_MAIN(TestDarkDesktop)
#include "test_dark_desktop.moc"
