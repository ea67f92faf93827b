// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's content area and the screens that fill it one at a time. A screen builds and
// owns its widgets; the window builds a screen anew on every visit and destroys it when left.
#pragma once

#include <QWidget>

class QVBoxLayout;

/// A vertical stack in `parent` without margins or spacing.
QVBoxLayout *bare_stack(QWidget *parent);

/// The content area: the window's margins round a frame ("main_frame") that holds the screen
/// on show. The window's central widget, or a window of its own where a screen is drawn alone.
class ContentArea : public QWidget {
    Q_OBJECT
  public:
    explicit ContentArea(QWidget *parent = nullptr);

    /// Where the screens go: a screen built with it as its parent takes its place there.
    QWidget *frame() const { return m_frame; }

  private:
    QWidget *m_frame;
};

/// A screen: a vertical stack filling the content area's frame.
class ScreenWidget : public QWidget {
    Q_OBJECT
  public:
    /// Takes its place in `frame` (ContentArea::frame()) before it builds anything.
    explicit ScreenWidget(QWidget *frame);

  protected:
    /// The screen's own stack, without margins or spacing, for its builder to fill.
    QVBoxLayout *stack() const { return m_stack; }

  private:
    QVBoxLayout *m_stack;
};
