// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a high-density screen. The same program runs at scale 1, where it checks the
// pictures and writes reference grabs and geometry, and then at the scales 1.25, 1.5 and 2
// (QT_SCALE_FACTOR), where it checks that everything has grown by that factor: the grabs of
// every screen and the popup are the references at that size, with the same layout in logical
// pixels and the same colours at chosen places, and the logo is drawn from the full picture at
// the screen's pixels, not enlarged from the small bitmap.
#include "quorvia_probe.h"
#include "startup/images.h"
#include "startup/logo_pictures.h"
#include "widgets/progress_track.h"
#include "widgets/theme.h"
#include "widgets/website_url.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSlider>
#include <QtTest>

#include <cmath>

using namespace theme;

namespace {

const QString REFERENCE_DIR = QStringLiteral(QUORVIA_DENSITY_DIR);

QByteArrayView logo_b64()
{
    return QByteArrayView(LOGO_B64.data(), qsizetype(LOGO_B64.size()));
}

QImage full_logo()
{
    return QImage::fromData(
        QByteArray::fromBase64(QByteArray(LOGO_B64.data(), qsizetype(LOGO_B64.size()))));
}

// Energy of the brightness steps between horizontal neighbours: an edge spread over more pixels
// has smaller steps, and their squares add up to less.
double sharpness(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x)
            sum += std::pow(int(row[x]) - int(row[x - 1]), 2);
    }
    return sum;
}

// A place on screen whose colour is known: a point 6 px inside the left edge of a widget,
// halfway down, where cards, pills and buttons show their plain fill.
struct Landmark {
    QString name;
    QWidget *widget;
    QColor fill;
};

QRect window_rect(QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

QPoint sample_point(const QRect &rect)
{
    return QPoint(rect.x() + 6, rect.y() + rect.height() / 2);
}

QWidget *parent_of_label(QWidget *root, const QString &text)
{
    QLabel *label = find_label(root, text);
    return label ? label->parentWidget() : nullptr;
}

// Brings the window to `screen` and names the landmarks to compare there.
QList<Landmark> show_screen(TestWindow &app, QuorviaProbe &probe, const QString &screen)
{
    QList<Landmark> marks;
    if (screen == u"welcome") {
        auto *slider = app.findChild<QSlider *>();
        marks = {{QStringLiteral("start button"),
                  find_button(&app, QStringLiteral("START TRAINING")), color(GOLD)},
                 {QStringLiteral("mastery card"),
                  parent_of_label(&app, QStringLiteral("MASTERY LEVEL")), color(CARD_COLOR)},
                 {QStringLiteral("pill"), parent_of_label(&app, QStringLiteral("random order")),
                  color(TEAL_BG)},
                 {QStringLiteral("slider"), slider, color(TEAL)},
                 {QStringLiteral("heading"), find_label(&app, QStringLiteral("Quorvia")), QColor()},
                 {QStringLiteral("level value"), probe.rep_value(), QColor()}};
    } else if (screen == u"question") {
        find_button(&app, QStringLiteral("START TRAINING"))->click();
        QWidget *badge = parent_of_label(&app, QStringLiteral("SCORE"));
        marks = {{QStringLiteral("answer A"), probe.answer_buttons().value(0), color(BADGE_GREY)},
                 {QStringLiteral("answer C"), probe.answer_buttons().value(2), color(BADGE_GREY)},
                 {QStringLiteral("score badge"), badge, color(BADGE_GREY)},
                 {QStringLiteral("header card"),
                  badge ? badge->parentWidget()->parentWidget() : nullptr, color(CARD_COLOR)},
                 {QStringLiteral("progress track"), app.findChild<ProgressTrack *>(),
                  color(PROGRESS_TRACK)},
                 {QStringLiteral("question text"),
                  find_label(&app, QStringLiteral("What does CPU stand for?")), QColor()}};
    } else if (screen == u"results") {
        // The two-question session at level 2: 5 answers, 4 correct, 45 points.
        probe.flow().set_required_correct(2);
        play(app, QStringLiteral("10111"));
        QWidget *row = parent_of_label(&app, QStringLiteral("Success Rate"));
        marks = {{QStringLiteral("new session button"),
                  find_button(&app, QStringLiteral("START NEW SESSION")), color(GOLD)},
                 {QStringLiteral("rating pill"), parent_of_label(&app, QStringLiteral("GREAT JOB")),
                  color(GREEN)},
                 {QStringLiteral("statistics card"), row ? row->parentWidget() : nullptr,
                  color(CARD_COLOR)},
                 {QStringLiteral("final score"), find_label(&app, QStringLiteral("45")), QColor()}};
    } else if (screen == u"popup") {
        // Answer C is wrong for both questions: 25 wrong answers open the popup.
        QTest::mouseClick(find_button(&app, QStringLiteral("START TRAINING")), Qt::LeftButton);
        for (int answered = 0; answered < 25 && probe.answer_buttons().size() == 3; ++answered) {
            QTest::mouseClick(probe.answer_buttons().value(2), Qt::LeftButton);
            probe.expire_pause();
        }
        QWidget *popup = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &app && window->isVisible())
                popup = window;
        }
        if (popup) {
            marks = {{QStringLiteral("continue button"),
                      find_button(popup, QStringLiteral("CONTINUE")), color(GOLD)},
                     {QStringLiteral("website button"),
                      find_button(popup, QStringLiteral("OPEN WEBSITE")), color(TEAL)},
                     {QStringLiteral("popup heading"),
                      find_label(popup, QStringLiteral("TALUVE online Academy")), QColor()},
                     {QStringLiteral("popup link"),
                      find_label(popup, QString::fromUtf8(WEBSITE_URL)), QColor()}};
        }
    }
    QTest::mouseMove(&app, QPoint(2, 2)); // no hover colour anywhere
    QApplication::processEvents();
    return marks;
}

QJsonArray to_json(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect rect_from_json(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}

// Largest difference of one colour channel.
int channel_distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void logo_is_drawn_from_the_full_picture_data();
    void logo_is_drawn_from_the_full_picture();
    void logo_is_crisp_on_screen();
    void icon_is_the_full_picture();
    void screens_scale_as_a_whole_data();
    void screens_scale_as_a_whole();

  private:
    qreal m_ratio = 1;
};

void TestHighDensity::initTestCase()
{
    m_ratio = qApp->devicePixelRatio();
    qInfo("device pixel ratio %g", m_ratio);
    QVERIFY2(QList<qreal>({1, 1.25, 1.5, 2}).contains(m_ratio),
             "run with QT_SCALE_FACTOR 1, 1.25, 1.5 or 2");
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(m_ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

void TestHighDensity::logo_is_drawn_from_the_full_picture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("large") << QSize(340, 105);
    QTest::newRow("medium") << QSize(240, 74);
    QTest::newRow("small") << QSize(180, 56);
}

void TestHighDensity::logo_is_drawn_from_the_full_picture()
{
    // Each logo holds the full picture scaled once to the screen's pixels: 680 x 210 at scale 2.
    QFETCH(QSize, size);
    const std::optional<QPixmap> logo = decode_image(logo_b64(), size);
    QVERIFY(logo);
    QCOMPARE(logo->devicePixelRatio(), m_ratio);
    QCOMPARE(logo->size(), size * m_ratio);
    QCOMPARE(logo->deviceIndependentSize().toSize(), size);
    QImage expected = full_logo()
                          .scaled(size * m_ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(m_ratio);
    QCOMPARE(logo->toImage().convertToFormat(QImage::Format_RGB32), expected);

    if (m_ratio > 1) {
        // Enlarging the scale-1 bitmap instead would leave less than half the edge energy.
        const QImage enlarged =
            full_logo()
                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(size * m_ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double crisp = sharpness(logo->toImage());
        const double blurred = sharpness(enlarged);
        qInfo("sharpness %.0f, enlarged bitmap %.0f", crisp, blurred);
        QVERIFY(crisp > 1.5 * blurred);
    }
}

void TestHighDensity::logo_is_crisp_on_screen()
{
    // The welcome screen shows the logo's pixels one to one, without scaling them again.
    TestWindow app(cpu_bank());
    QVERIFY(app.show_exposed());
    QLabel *logo = nullptr;
    for (QLabel *label : app.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            logo = label;
    }
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(340, 105));
    const QImage grab = app.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grab.devicePixelRatio(), m_ratio);
    const QRect area(window_rect(logo).topLeft() * m_ratio, logo->size() * m_ratio);
    const std::optional<QPixmap> drawn =
        draw_logos(QByteArrayView(LOGO_B64.data(), qsizetype(LOGO_B64.size()))).large;
    QVERIFY(drawn);
    QCOMPARE(grab.copy(area), drawn->toImage().convertToFormat(QImage::Format_RGB32));
}

void TestHighDensity::icon_is_the_full_picture()
{
    // The window icon keeps the 192 px picture, so a large task-bar icon is not enlarged.
    TestWindow app(cpu_bank());
    QCOMPARE(app.windowIcon().availableSizes(), QList<QSize>{QSize(192, 192)});
    const QPixmap large = app.windowIcon().pixmap(QSize(64, 64), m_ratio);
    QCOMPARE(large.size(), QSize(64, 64) * m_ratio);
}

void TestHighDensity::screens_scale_as_a_whole_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"welcome", "question", "results", "popup"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

void TestHighDensity::screens_scale_as_a_whole()
{
    // At scale 2 a grab is the scale-1 grab doubled: same layout, same colours.
    QFETCH(QString, screen);
    TestWindow app(in_bank_order(cpu_bank()));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    const QList<Landmark> marks = show_screen(app, probe, screen);
    QVERIFY(!marks.isEmpty() && marks.first().widget);
    QWidget *window = marks.first().widget->window(); // the main window or the popup
    const QImage grab = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grab.size(), window->size() * m_ratio);

    // Every landmark shows its fill at its sample point, at either scale.
    QJsonObject geometry;
    for (const Landmark &mark : marks) {
        QVERIFY2(mark.widget, qPrintable(mark.name));
        const QRect rect = window_rect(mark.widget);
        geometry.insert(mark.name, to_json(rect));
        if (mark.fill.isValid()) {
            const QPoint at = sample_point(rect) * m_ratio;
            QVERIFY2(
                channel_distance(grab.pixel(at), mark.fill.rgb()) <= 2,
                qPrintable(
                    QStringLiteral("%1 shows %2").arg(mark.name, QColor(grab.pixel(at)).name())));
        }
    }
    QVERIFY(channel_distance(grab.pixel(QPoint(4, 4) * m_ratio), color(BG_COLOR).rgb()) == 0);

    // No text is cut off: every label and button is at least as large as its text asks.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QSize needed =
            label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(label->text()));
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                 qPrintable(button->text()));
    }

    const QString stem = REFERENCE_DIR + QLatin1Char('/') + screen;
    if (m_ratio == 1) {
        QVERIFY(grab.save(stem + QStringLiteral("-scale1.png")));
        QFile file(stem + QStringLiteral("-scale1.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(geometry).toJson());
        return;
    }

    QVERIFY(grab.save(stem + QStringLiteral("-scale%1.png").arg(m_ratio)));
    const QImage reference =
        QImage(stem + QStringLiteral("-scale1.png")).convertToFormat(QImage::Format_RGB32);
    QFile file(stem + QStringLiteral("-scale1.json"));
    QVERIFY2(!reference.isNull() && file.open(QIODevice::ReadOnly),
             "no scale-1 reference: run ui-high-density-scale1 first");
    const QJsonObject reference_geometry = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(grab.size(), reference.size() * m_ratio);

    // The same layout in logical pixels, so every distance on screen has doubled.
    for (const Landmark &mark : marks)
        QCOMPARE(rect_from_json(reference_geometry.value(mark.name)), window_rect(mark.widget));

    // Flat places: the pixels of the scaled grab that cover a scale-1 pixel (a 2 x 2 block at
    // scale 2) show its colour.
    for (const Landmark &mark : marks) {
        if (!mark.fill.isValid())
            continue;
        const QPoint at = sample_point(window_rect(mark.widget));
        const auto first = [this](int v) { return int(std::ceil(v * m_ratio)); };
        for (int y = first(at.y()); y < first(at.y() + 1); ++y) {
            for (int x = first(at.x()); x < first(at.x() + 1); ++x)
                QCOMPARE(QColor(grab.pixel(x, y)), QColor(reference.pixel(at)));
        }
    }

    // Everywhere: the scaled grab brought down to scale 1 matches the reference but for the
    // finer edges of text and rounded corners.
    const QImage halved =
        grab.scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qsizetype off = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            if (channel_distance(halved.pixel(x, y), reference.pixel(x, y)) > 64)
                ++off;
        }
    }
    const double share = double(off) / (reference.width() * reference.height());
    qInfo("%.3f %% of pixels differ clearly after scaling down", share * 100);
    // At a fractional scale most widget edges fall between two device pixels, so text and
    // outlines shift by half a pixel: twice the share of edge pixels is fine there.
    const bool fractional = m_ratio != std::floor(m_ratio);
    QVERIFY(share < (fractional ? 0.02 : 0.01));
}

QTEST_MAIN(TestHighDensity)
#include "test_high_density.moc"
