// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's wish for more contrast as the program reads it from a desktop portal on a
// private session bus. The portal here is a stand-in on a connection of its own, which answers
// Read as a table says (values wrapped once, or twice as older portals wrap them; a setting it
// lacks with the portal's NotFound error) and sends SettingChanged when told.
#include "platform/contrast_preference.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString INTERFACE = QStringLiteral("org.freedesktop.portal.Settings");
const QString APPEARANCE = QStringLiteral("org.freedesktop.appearance contrast");
const QString GNOME_SWITCH = QStringLiteral("org.gnome.desktop.a11y.interface high-contrast");

// A value as a portal's Read gives it: in a variant, and in a second one where `twice`.
QVariant wrapped(const QVariant &value, bool twice = false)
{
    return twice ? QVariant::fromValue(QDBusVariant(value)) : value;
}

// The settings' emissions a spy recorded, in order.
QList<bool> wishes(const QSignalSpy &spy)
{
    QList<bool> result;
    for (const QList<QVariant> &emission : spy)
        result.append(emission.at(0).toBool());
    return result;
}

} // namespace

// A stand-in portal: each setting by "namespace key"; a value "error NAME" answers with that
// D-Bus error.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    FakePortal(const QString &connection_name, QVariantMap settings)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection_name)),
          m_settings(std::move(settings))
    {
    }

    ~FakePortal() override { QDBusConnection::disconnectFromBus(m_bus.name()); }

    bool serve()
    {
        return m_bus.registerObject(PATH, this, QDBusConnection::ExportScriptableSlots) &&
               m_bus.registerService(SERVICE);
    }

    /// Sends SettingChanged for the setting "namespace key" with `value`.
    void change(const QString &setting, const QVariant &value)
    {
        const QStringList parts = setting.split(u' ');
        QDBusMessage signal =
            QDBusMessage::createSignal(PATH, INTERFACE, QStringLiteral("SettingChanged"));
        signal << parts[0] << parts[1] << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

    QStringList reads; // the settings asked for, in order

  public Q_SLOTS:
    Q_SCRIPTABLE QDBusVariant Read(const QString &name_space, const QString &key)
    {
        const QString setting = name_space + u' ' + key;
        reads.append(setting);
        const auto value = m_settings.constFind(setting);
        if (value == m_settings.constEnd()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        if (value->metaType() == QMetaType::fromType<QString>() &&
            value->toString().startsWith(u"error ")) {
            sendErrorReply(value->toString().mid(6), QStringLiteral("failed"));
            return {};
        }
        return QDBusVariant(*value);
    }

  private:
    QDBusConnection m_bus;
    QVariantMap m_settings;
};

class TestContrastPreference : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void first_answer_data();
    void first_answer();
    void follows_changes_data();
    void follows_changes();
    void ignores_others_than_the_portal();

  private:
    int m_connections = 0; // each portal on a connection of its own
    QString next_connection() { return QStringLiteral("portal%1").arg(++m_connections); }
};

void TestContrastPreference::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run in dbus-run-session");
}

void TestContrastPreference::first_answer_data()
{
    QTest::addColumn<bool>("portal"); // whether a portal is on the bus
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QList<bool>>("wishes");
    const QStringList appearance{APPEARANCE};
    const QStringList both{APPEARANCE, GNOME_SWITCH};
    QTest::newRow("more contrast")
        << true << QVariantMap{{APPEARANCE, wrapped(1u)}} << appearance << QList<bool>{true};
    QTest::newRow("no wish") << true << QVariantMap{{APPEARANCE, wrapped(0u)}} << appearance
                             << QList<bool>{false};
    QTest::newRow("wrapped twice, as older portals answer Read")
        << true << QVariantMap{{APPEARANCE, wrapped(1u, true)}} << appearance << QList<bool>{true};
    QTest::newRow("a value that is not the setting's number")
        << true << QVariantMap{{APPEARANCE, wrapped(QStringLiteral("1"))}} << appearance
        << QList<bool>{};
    QTest::newRow("the appearance setting counts, GNOME's switch is not asked")
        << true << QVariantMap{{APPEARANCE, wrapped(0u)}, {GNOME_SWITCH, wrapped(true, true)}}
        << appearance << QList<bool>{false};
    QTest::newRow("older portal: GNOME's switch on")
        << true << QVariantMap{{GNOME_SWITCH, wrapped(true, true)}} << both << QList<bool>{true};
    QTest::newRow("older portal: GNOME's switch off")
        << true << QVariantMap{{GNOME_SWITCH, wrapped(false, true)}} << both << QList<bool>{false};
    QTest::newRow("older portal: neither setting")
        << true << QVariantMap{} << both << QList<bool>{};
    QTest::newRow("the portal fails")
        << true
        << QVariantMap{{APPEARANCE, QStringLiteral("error org.freedesktop.DBus.Error.Failed")}}
        << appearance << QList<bool>{};
    QTest::newRow("no portal") << false << QVariantMap{} << QStringList{} << QList<bool>{};
}

void TestContrastPreference::first_answer()
{
    QFETCH(bool, portal);
    QFETCH(QVariantMap, settings);
    QFETCH(QStringList, reads);
    QFETCH(QList<bool>, wishes);
    // The first answer is reported as it comes; where the portal lacks the appearance setting,
    // GNOME's switch stands in for it; anything else leaves the design's palette.
    FakePortal fake(next_connection(), settings);
    if (portal)
        QVERIFY(fake.serve());
    ContrastPreference preference;
    QSignalSpy spy(&preference, &ContrastPreference::changed);
    preference.start();
    QTRY_COMPARE(fake.reads, reads);
    if (wishes.isEmpty())
        QTest::qWait(200); // time for a report that must not come
    else
        QTRY_COMPARE(spy.size(), wishes.size());
    QCOMPARE(::wishes(spy), wishes);
}

void TestContrastPreference::follows_changes_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QStringList>("changes"); // "namespace key" of each change, in order
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QList<bool>>("wishes"); // the first answer's, then the changes'
    const QString color_scheme = QStringLiteral("org.freedesktop.appearance color-scheme");
    QTest::newRow("the appearance setting, on and off")
        << QVariantMap{{APPEARANCE, wrapped(0u)}} << QStringList{APPEARANCE, APPEARANCE}
        << QVariantList{1u, 0u} << QList<bool>{false, true, false};
    QTest::newRow("GNOME's switch on an older portal")
        << QVariantMap{{GNOME_SWITCH, wrapped(false, true)}}
        << QStringList{GNOME_SWITCH, GNOME_SWITCH} << QVariantList{true, false}
        << QList<bool>{false, true, false};
    QTest::newRow("GNOME's switch where the appearance setting is")
        << QVariantMap{{APPEARANCE, wrapped(0u)}, {GNOME_SWITCH, wrapped(false)}}
        << QStringList{GNOME_SWITCH, APPEARANCE} << QVariantList{true, 1u}
        << QList<bool>{false, true};
    QTest::newRow("other settings")
        << QVariantMap{{APPEARANCE, wrapped(0u)}} << QStringList{color_scheme, APPEARANCE}
        << QVariantList{1u, 1u} << QList<bool>{false, true};
}

void TestContrastPreference::follows_changes()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QStringList, changes);
    QFETCH(QVariantList, values);
    QFETCH(QList<bool>, wishes);
    // After the first answer every change of the setting that counts is reported, and no other.
    FakePortal fake(next_connection(), settings);
    QVERIFY(fake.serve());
    ContrastPreference preference;
    QSignalSpy spy(&preference, &ContrastPreference::changed);
    preference.start();
    QTRY_COMPARE(spy.size(), 1);
    for (int i = 0; i < changes.size(); ++i)
        fake.change(changes[i], values[i]);
    // The last change counts in every row, so once it is in, everything before it is.
    QTRY_COMPARE(::wishes(spy).size(), wishes.size());
    QCOMPARE(::wishes(spy), wishes);
}

void TestContrastPreference::ignores_others_than_the_portal()
{
    // A program that sends the portal's signal without owning the portal's name is not heard.
    FakePortal fake(next_connection(), {{APPEARANCE, wrapped(0u)}});
    QVERIFY(fake.serve());
    FakePortal stranger(next_connection(), {});
    ContrastPreference preference;
    QSignalSpy spy(&preference, &ContrastPreference::changed);
    preference.start();
    QTRY_COMPARE(spy.size(), 1);
    stranger.change(APPEARANCE, 1u);
    fake.change(APPEARANCE, 0u);
    QTRY_COMPARE(spy.size(), 2);
    QCOMPARE(::wishes(spy), (QList<bool>{false, false}));
}

QTEST_GUILESS_MAIN(TestContrastPreference)
#include "test_contrast_preference.moc"
