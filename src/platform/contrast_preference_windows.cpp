// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows' wish for more contrast is its high-contrast mode (Settings, Accessibility, Contrast
// themes; or left Alt + left Shift + Print Screen). It is asked once, right after start-up, and
// again whenever Windows tells the program's windows that the setting changed.
#include "platform/contrast_preference.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

namespace {

bool high_contrast_on()
{
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// Windows sends every top-level window WM_SETTINGCHANGE with SPI_SETHIGHCONTRAST when the mode
// is switched.
class HighContrastChanges : public QAbstractNativeEventFilter {
  public:
    explicit HighContrastChanges(ContrastPreference *preference) : m_preference(preference) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "windows_generic_MSG") {
            const MSG *msg = static_cast<const MSG *>(message);
            if (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETHIGHCONTRAST)
                Q_EMIT m_preference->changed(high_contrast_on());
        }
        return false;
    }

  private:
    ContrastPreference *m_preference;
};

} // namespace

void ContrastPreference::start()
{
    auto *changes = new HighContrastChanges(this);
    QCoreApplication::instance()->installNativeEventFilter(changes);
    connect(this, &QObject::destroyed, [changes] {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeNativeEventFilter(changes);
        delete changes;
    });
    // Reported once the event loop runs, as the other platforms' first answer is; the
    // design's palette is what the window starts with, so only a wish for more is news.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (high_contrast_on())
                Q_EMIT changed(true);
        },
        Qt::QueuedConnection);
}
