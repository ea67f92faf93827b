// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a file whole: every byte as it is on disk, and the causes a user meets reported with
// the same error numbers and words on every platform.
#include "platform/file_reading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileReading : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void reads_bytes_unchanged_data();
    void reads_bytes_unchanged();
    void reports_cause_data();
    void reports_cause();

  private:
    QTemporaryDir m_dir;
};

void TestFileReading::reads_bytes_unchanged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // A text mode would turn CR LF into LF, and stop at Ctrl-Z.
    static constexpr char text_mode_bytes[] = "question,answer_a\r\nx,\x1a y\r\n\0end";
    QTest::newRow("CR LF, Ctrl-Z, NUL")
        << QByteArray(text_mode_bytes, sizeof(text_mode_bytes) - 1); // all but the final NUL
    QTest::newRow("larger than one read") << QByteArray(3 * 1024 * 1024 + 7, 'q');
}

void TestFileReading::reads_bytes_unchanged()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("bank.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();

    const FileContents read = read_whole_file(path);
    QCOMPARE(read.failure, FileContents::Failure::None);
    QCOMPARE(read.bytes, content);
}

void TestFileReading::reports_cause_data()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    QFile plain(m_dir.filePath(QStringLiteral("plain.csv")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.csv")) << ENOENT
                             << "No such file or directory";
    QTest::newRow("in a missing folder")
        << m_dir.filePath(QStringLiteral("none/x.csv")) << ENOENT << "No such file or directory";
    QTest::newRow("a directory") << m_dir.filePath(QStringLiteral("folder")) << EISDIR
                                 << "Is a directory";
    QTest::newRow("through a file")
        << m_dir.filePath(QStringLiteral("plain.csv/x.csv")) << ENOTDIR << "Not a directory";
    // The other separator: how a Windows user types the same path.
    QTest::newRow("through a file, native separators")
        << QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("plain.csv/x.csv"))) << ENOTDIR
        << "Not a directory";
}

void TestFileReading::reports_cause()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const FileContents read = read_whole_file(path);
    QCOMPARE(read.failure, FileContents::Failure::Open);
    QCOMPARE(read.reason, reason);
    QVERIFY(read.bytes.isEmpty());
}

QTEST_GUILESS_MAIN(TestFileReading)
#include "test_file_reading.moc"
