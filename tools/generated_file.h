// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the files the build generates and the bank tool converts.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <optional>

/// `text`, which holds no quote, backslash or line break (base64, say), as the pieces of one C++
/// string literal, each on a line of its own after `= `: short enough for every compiler's
/// limit on one literal. An empty text is one empty literal.
inline QByteArray cpp_literal_pieces(const QByteArray &text)
{
    constexpr qsizetype LITERAL_PIECE = 4000;
    if (text.isEmpty())
        return " \"\"";
    QByteArray pieces;
    pieces.reserve(text.size() + text.size() / LITERAL_PIECE * 8 + 8);
    for (qsizetype at = 0; at < text.size(); at += LITERAL_PIECE)
        pieces += "\n    \"" + text.mid(at, LITERAL_PIECE) + '"';
    return pieces;
}

/// Replaces `path` by `content` at once: a reader sees the old file or the new one, never part.
/// Returns why it could not, or nothing.
inline std::optional<QString> write_atomically(const QString &path, const QByteArray &content)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        return out.errorString();
    return std::nullopt;
}

/// write_atomically, but not at all when the file already holds `content`, so that an unchanged
/// input does not make the build recompile; makes the file's folder where it is missing.
inline std::optional<QString> write_if_changed(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return std::nullopt;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return write_atomically(path, content);
}
