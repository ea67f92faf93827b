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
