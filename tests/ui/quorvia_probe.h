// Test access to the window's state and private steps, and helpers to find widgets by text.
#pragma once

#include "quorvia_app.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QUrl>

class QuorviaProbe {
  public:
    explicit QuorviaProbe(QuorviaApp &app) : m_app(app) {}

    TrainingSession &session() { return m_app.session; }
    const QuestionBank &bank() const { return m_app.all_questions; }
    QString screen() const { return m_app.screen; }
    int auto_advance_id() const { return m_app.auto_advance_id; }
    const QList<QPushButton *> &answer_buttons() const { return m_app.answer_buttons; }
    QWidget *main_frame() const { return m_app.main_frame; }
    QLabel *feedback() const { return m_app._feedback; }
    QLabel *per_q_label() const { return m_app.per_q_label; }
    QLabel *rep_value() const { return m_app._rep_value; }
    bool popup_open() const { return m_app.m_popup_open; }
    const std::optional<QPixmap> &logo_large() const { return m_app.logo_large; }
    const std::optional<QPixmap> &logo_medium() const { return m_app.logo_medium; }
    const std::optional<QPixmap> &logo_small() const { return m_app.logo_small; }
    const std::optional<QPixmap> &icon_photo() const { return m_app._icon_photo; }

    void show_question() { m_app._show_question(); }

    /// Delivers the pending auto-advance timer's expiry at once, as the event loop would.
    void expire_pause()
    {
        QTimerEvent expiry(m_app.auto_advance_id);
        QCoreApplication::sendEvent(&m_app, &expiry);
    }

  private:
    QuorviaApp &m_app;
};

/// The labels and buttons under `root` whose text is exactly `text`.
inline QLabel *find_label(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

inline QPushButton *find_button(QWidget *root, const QString &text)
{
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline QColor text_color(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

/// A bank of `size` questions "Question n" whose correct answer cycles A, B, C.
inline QuestionBank numbered_bank(int size)
{
    QuestionBank bank;
    for (int i = 0; i < size; ++i) {
        const QString text = QStringLiteral("Question %1").arg(i + 1);
        bank.push_back({text,
                        {text + QStringLiteral(" first"), text + QStringLiteral(" second"),
                         text + QStringLiteral(" third")},
                        i % 3});
    }
    return bank;
}

/// Two questions; the first is the one about the CPU, whose answer is A.
inline QuestionBank cpu_bank()
{
    return {{QStringLiteral("What does CPU stand for?"),
             {QStringLiteral("Central Processing Unit"), QStringLiteral("Computer Personal Unit"),
              QStringLiteral("Central Programming Utility")},
             0},
            {QStringLiteral("Which key answers B?"),
             {QStringLiteral("A or 1"), QStringLiteral("B or 2"), QStringLiteral("C or 3")},
             1}};
}

/// Records the addresses the program asks the desktop to open, instead of starting a browser,
/// for as long as it lives.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

  public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

/// Start-up inputs with the built-in pictures, a fixed seed and `bank` in place of the loader.
inline StartupInputs inputs_with(QuestionBank bank, bool show_correct = false)
{
    StartupInputs inputs = StartupInputs::built_in();
    inputs.load_bank = [bank] { return bank; };
    inputs.seed = 12345;
    inputs.show_correct = show_correct;
    return inputs;
}
