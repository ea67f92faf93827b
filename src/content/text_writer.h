// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a bank, each written straight from the source bytes into a QString of its own
// by the portable UTF-8 writer: no copy between the decoder and the string, and only
// documented Qt API. A bank of ten thousand questions loads in well under its 40 ms so, and
// one of a hundred thousand well under 300 ms, without sharing one block among the texts.
#pragma once

#include <QByteArrayView>
#include <QString>

class TextWriter {
  public:
    /// The text of well-formed UTF-8 `bytes`, as utf8_text gives it. Never fails.
    QString add_utf8(QByteArrayView bytes);

    /// Where to write a text of at most `units` code units; the text is then taken with
    /// take_text. Nothing else may be added in between. Never fails.
    char16_t *start_text(qsizetype units);
    /// The text written from start_text's pointer up to `end`.
    QString take_text(char16_t *end);

  private:
    QString m_text; // the text being written
};
