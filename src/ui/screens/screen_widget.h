// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen: it builds and owns its widgets; the window builds one anew on every visit and
// destroys it when left.
#pragma once

#include <QWidget>

class QVBoxLayout;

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
