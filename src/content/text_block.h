// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a bank written one after another into one block of memory that they share.
// With an allocation of its own, each of a bank's texts also carries an allocator header,
// a string header and rounding: for short answers as much again as the text, and in a bank of
// a hundred thousand questions a quarter of the pages it fills. Here each text is still an
// ordinary QString, holding one reference to the block: copying a text shares the block, a
// change to a text that is shared copies it out first as for any shared QString, and the
// block is freed with its last text. One text keeps the whole block alive, which costs nothing
// where, as in a bank, the texts are made together and dropped together.
#pragma once

#include <QByteArrayView>
#include <QString>

class TextBlock {
  public:
    /// A block for texts of `units` UTF-16 code units in all, counting one more per text for
    /// its terminating zero. A text that no longer fits gets an allocation of its own.
    explicit TextBlock(qsizetype units);

    /// The text of well-formed UTF-8 `bytes`, as utf8_text gives it. Never fails.
    QString add_utf8(QByteArrayView bytes);

    /// Where to write a text of at most `units` code units; the text is then taken with
    /// take_text. Nothing else may be added in between. Never fails.
    char16_t *start_text(qsizetype units);
    /// The text written from start_text's pointer up to `end`.
    QString take_text(char16_t *end);

  private:
    QString::DataPointer m_block;
    char16_t *m_free;      // where the next text goes
    char16_t *m_block_end; // the end of the block's room
    QString m_spare;       // a text that did not fit, written here instead
};
