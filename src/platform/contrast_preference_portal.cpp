// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The wish for more contrast as the desktop portal tells it on the session bus: the appearance
// setting "contrast" (1 asks for more), or, where the portal predates that setting, GNOME's
// high-contrast switch, which GNOME's and GTK's portals pass on as it is. Every call is
// asynchronous: the answer comes through the event loop, never before the window is drawn on
// its account.
#include "platform/contrast_preference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <optional>
#include <thread>

namespace {

const QString PORTAL_SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PORTAL_PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SETTINGS_INTERFACE = QStringLiteral("org.freedesktop.portal.Settings");
const QString NOT_FOUND = QStringLiteral("org.freedesktop.portal.Error.NotFound");

// A setting, by the portal's namespace and key, and the type of its value.
struct Setting {
    QString name_space;
    QString key;
    QMetaType type;

    bool is(const QString &other_space, const QString &other_key) const
    {
        return other_space == name_space && other_key == key;
    }
};

// A number: 0 no wish, 1 more contrast.
const Setting APPEARANCE_CONTRAST{QStringLiteral("org.freedesktop.appearance"),
                                  QStringLiteral("contrast"), QMetaType::fromType<uint>()};
// A truth value.
const Setting GNOME_HIGH_CONTRAST{QStringLiteral("org.gnome.desktop.a11y.interface"),
                                  QStringLiteral("high-contrast"), QMetaType::fromType<bool>()};

// The value inside the variants a setting comes in: Read wraps it in a second one.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// Whether `value` of `setting` asks for more contrast; nothing when it is not of the
// setting's type.
std::optional<bool> wants_more(const Setting &setting, const QVariant &value)
{
    if (value.metaType() != setting.type)
        return std::nullopt;
    return setting.type == QMetaType::fromType<bool>() ? value.toBool() : value.toUInt() == 1;
}

// The bus side of ContrastPreference: the calls and the portal's change signal.
class PortalReader : public QObject {
    Q_OBJECT
  public:
    explicit PortalReader(ContrastPreference *owner) : QObject(owner), m_owner(owner) {}

    ~PortalReader() override
    {
        if (m_connecting.joinable())
            m_connecting.join();
    }

    void start()
    {
        // The connection to the bus is made on a thread of its own, which sends the question as
        // soon as it stands: made here, it held the window's start-up up by a millisecond. The
        // answer is handled here, in the event loop. Only a bus the session names is asked:
        // without one the bus library would try to launch a bus for the X display itself, which
        // can wait for ever, and this thread would hold the program's exit (and the toolkit's
        // own first use of the bus) until it returned.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return; // no session bus: the design's palette
        m_connecting = std::thread([this] {
            QDBusConnection bus = QDBusConnection::sessionBus();
            if (!bus.isConnected())
                return; // no session bus: the design's palette
            const QDBusPendingCall call = bus.asyncCall(read_call(APPEARANCE_CONTRAST));
            QMetaObject::invokeMethod(
                this, [this, call] { watch(call, APPEARANCE_CONTRAST); }, Qt::QueuedConnection);
        });
    }

  private Q_SLOTS:
    void on_setting_changed(const QString &name_space, const QString &key,
                            const QDBusVariant &value)
    {
        if (APPEARANCE_CONTRAST.is(name_space, key)) {
            m_appearance_known = true;
            report(APPEARANCE_CONTRAST, value.variant());
        } else if (GNOME_HIGH_CONTRAST.is(name_space, key) && !m_appearance_known) {
            report(GNOME_HIGH_CONTRAST, value.variant());
        }
    }

  private:
    // Follows the portal's changes from its first answer on. Asked for at start-up, before the
    // event loop runs, Qt 6.4 refused the connection under its GNOME theme (a false return, no
    // message) unless its bus debugging slowed it down; from the first answer on it holds. The
    // signature is given: without it the same refusal came at any time.
    void follow_changes()
    {
        if (m_following)
            return;
        m_following = QDBusConnection::sessionBus().connect(
            PORTAL_SERVICE, PORTAL_PATH, SETTINGS_INTERFACE, QStringLiteral("SettingChanged"),
            QStringLiteral("ssv"), this, SLOT(on_setting_changed(QString, QString, QDBusVariant)));
    }

    static QDBusMessage read_call(const Setting &setting)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            PORTAL_SERVICE, PORTAL_PATH, SETTINGS_INTERFACE, QStringLiteral("Read"));
        call << setting.name_space << setting.key;
        return call;
    }

    void read(const Setting &setting)
    {
        watch(QDBusConnection::sessionBus().asyncCall(read_call(setting)), setting);
    }

    // Handles the answer to `call`, a Read of `setting`.
    void watch(const QDBusPendingCall &call, const Setting &setting)
    {
        auto *watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, &setting](QDBusPendingCallWatcher *finished) {
                    finished->deleteLater();
                    const QDBusPendingReply<QDBusVariant> reply = *finished;
                    const bool answered = !reply.isError() || reply.error().name() == NOT_FOUND;
                    if (answered)
                        follow_changes();
                    if (!reply.isError()) {
                        if (&setting == &APPEARANCE_CONTRAST)
                            m_appearance_known = true;
                        report(setting, reply.value().variant());
                    } else if (&setting == &APPEARANCE_CONTRAST &&
                               reply.error().name() == NOT_FOUND) {
                        read(GNOME_HIGH_CONTRAST); // a portal from before the setting
                    }
                    // No portal, or one that does not answer: the design's palette stays.
                });
    }

    void report(const Setting &setting, const QVariant &value)
    {
        if (const std::optional<bool> more = wants_more(setting, unwrapped(value)))
            Q_EMIT m_owner->changed(*more);
    }

    ContrastPreference *m_owner;
    std::thread m_connecting;
    bool m_following = false;
    bool m_appearance_known = false; // the portal has the appearance setting: it alone counts
};

} // namespace

void ContrastPreference::start()
{
    (new PortalReader(this))->start();
}

#include "contrast_preference_portal.moc"
