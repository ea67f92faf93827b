// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Small widgets shared by the screens: painted rounded boxes, the progress track, the link
// label, the mastery slider, and factories for labels that show outside text as it is.
#pragma once

#include "theme.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <optional>

class QBoxLayout;

/// A container with a rounded fill and an optional border, painted directly: cheaper than a
/// stylesheet and exact in its radius. Its colours are palette colours, looked up as it paints.
class RoundedBox : public QWidget {
    Q_OBJECT
  public:
    RoundedBox(theme::Color fill, int radius, std::optional<theme::Color> border = {},
               int border_width = 0, QWidget *parent = nullptr);

    /// The fill, and the border (invalid where there is none), in the variant in force.
    QColor fill() const { return theme::color(m_fill); }
    QColor border() const { return m_border ? theme::color(*m_border) : QColor(); }
    int radius() const { return m_radius; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    theme::Color m_fill;
    std::optional<theme::Color> m_border;
    int m_radius;
    int m_border_width;
};

/// A horizontal bar filled to a fraction, with rounded ends on track and fill, in palette
/// colours looked up as it paints.
class ProgressTrack : public QWidget {
    Q_OBJECT
  public:
    ProgressTrack(double fraction, int height, theme::Color fill, theme::Color track,
                  QWidget *parent = nullptr);
    double fraction() const { return m_fraction; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    double m_fraction;
    theme::Color m_fill;
    theme::Color m_track;
};

/// A plain-text label that asks for a hand pointer and reports presses of the left button.
/// Screen readers see it as a link whose press action reports the same.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

  Q_SIGNALS:
    void activated();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    /// Space and Enter follow the focused link, as a click does.
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

/// A push button that Space and Enter press when it has the focus, as a dialog's buttons. The
/// arrow keys it leaves alone: they do not move the focus on from it.
class ActionButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/// A slider that jumps to the step under the pointer when its track is pressed, instead of
/// creeping towards it one page at a time.
class StepSlider : public QSlider {
    Q_OBJECT
  public:
    explicit StepSlider(QWidget *parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
};

/// A filled push button drawn as `look`, showing `text`, named for screen readers by its text.
/// It takes no keyboard focus until its screen makes it a stop of the keyboard path.
ActionButton *make_button(const theme::ButtonLook &look, const QString &text, QWidget *parent);

/// A label showing `text` literally (no markup), in the given font and palette colour.
QLabel *make_label(const QString &text, int pixel_size, bool bold, theme::Color color,
                   QWidget *parent = nullptr);

/// The academy logo drawn as `picture`, named for screen readers.
QLabel *make_logo(const QPixmap &picture, QWidget *parent);

/// Opens the academy website in the default browser.
void open_website();

/// The academy website's address as a link, 13 bold in teal, that opens the website.
LinkLabel *make_website_link(QWidget *parent);

/// Gives `label` the accessible name `words` and has screen readers say them now: as an
/// announcement where the toolkit has one, the focus staying where it is, unless
/// `focus_must_move` (the focused control is about to go); otherwise by moving the focus to it.
void announce(QLabel *label, const QString &words, bool focus_must_move = false);

/// `text` with every '&' doubled, so a button shows it instead of taking a shortcut.
QString literal_button_text(const QString &text);

/// The widest line of a tooltip, in pixels: a long text wraps there.
inline constexpr int TOOLTIP_LINE_WIDTH = 480;

/// `text` as a tooltip shows it whole and literally: broken into lines of at most `width`
/// pixels in `font`, at word boundaries where it can be, and marked up so that no character of
/// it is taken for markup and each line stays as broken.
QString wrapped_tooltip(const QString &text, const QFont &font, int width = TOOLTIP_LINE_WIDTH);

/// Takes a finished screen or popup out of the widget tree at once and deletes it once control
/// is back in the event loop: the click or key that led here may still be inside its widgets.
void dispose(QWidget *widget);

/// A spacing around one element of a stack, outside the element.
struct Spacing {
    int above = 0;
    int below = 0;
    int left = 0;
    int right = 0;
};

/// Adds `widget` to a vertical `stack` with `spacing` around it: stretched across the stack's
/// width less the side spacing, or placed as `alignment` says (Qt::AlignHCenter to centre it).
void add_spaced(QBoxLayout *stack, QWidget *widget, Spacing spacing, Qt::Alignment alignment = {});
