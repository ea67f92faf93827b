// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer's texts are texts of their own: a change to one never reaches another, whether
// each was decoded by the writer or written in place, and through the loaders.
#include "bank_loader.h"
#include "bank_test_support.h"
#include "text_writer.h"
#include "utf8_text.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

const std::vector<QByteArray> TEXTS = {"What does CPU stand for?", "Central Processing Unit",
                                       "\xEF\xBB\xBF"
                                       "marked",
                                       "caf\xC3\xA9 \xF0\x9F\x98\x80", "x"};

// Every text changed in the ways that could write in place: appended to, a character
// replaced, grown by resizing; each must end as its own text changed, the others untouched.
void check_changes_stay_apart(std::vector<QString> texts, const std::vector<QString> &expected)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i].append(QStringLiteral(" and more"));
        texts[i][0] = u'#';
        texts[i].resize(texts[i].size() + 2, u'+');
        QString changed = expected[i] + QStringLiteral(" and more++");
        changed[0] = u'#';
        QCOMPARE(texts[i], changed);
        QCOMPARE(texts[i].utf16()[texts[i].size()], u'\0');
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            QCOMPARE(texts[k], expected[k]);
            QCOMPARE(texts[k].utf16()[texts[k].size()], u'\0');
        }
    }
}

} // namespace

class TestTextWriter : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void texts_stay_apart_data();
    void texts_stay_apart();
    void loaded_texts_stay_apart_data();
    void loaded_texts_stay_apart();
};

void TestTextWriter::texts_stay_apart_data()
{
    QTest::addColumn<bool>("written_in_place");
    QTest::addColumn<bool>("writer_kept");

    QTest::newRow("decoded, writer dropped") << false << false;
    QTest::newRow("decoded, writer kept") << false << true;
    QTest::newRow("written in place, writer dropped") << true << false;
    QTest::newRow("written in place, writer kept") << true << true;
}

void TestTextWriter::texts_stay_apart()
{
    QFETCH(bool, written_in_place);
    QFETCH(bool, writer_kept);

    auto block = std::make_unique<TextWriter>();
    std::vector<QString> texts;
    std::vector<QString> expected;
    for (const QByteArray &bytes : TEXTS) {
        if (written_in_place) {
            char16_t *start = block->start_text(bytes.size());
            texts.push_back(block->take_text(write_utf16(bytes, start)));
        } else {
            texts.push_back(block->add_utf8(bytes));
        }
        expected.push_back(utf8_text(bytes));
    }
    if (!writer_kept)
        block.reset();
    QCOMPARE(texts, expected);

    // Changed copies leave the texts they were copied from as they were; the texts themselves,
    // each with no copy, leave each other so.
    check_changes_stay_apart(texts, expected);
    QCOMPARE(texts, expected);
    const QString survivor_text = expected.front();
    QString survivor = texts.front();
    check_changes_stay_apart(std::move(texts), expected);

    // The last copy of a text grows as any text does.
    QCOMPARE(survivor, survivor_text);
    survivor.append(QString(200, u'z'));
    QCOMPARE(survivor, survivor_text + QString(200, u'z'));
}

void TestTextWriter::loaded_texts_stay_apart_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("JSON") << "sample_bank.json";
    QTest::newRow("CSV") << "sample_bank.csv";
    QTest::newRow("embedded") << "sample_bank.b64";
}

void TestTextWriter::loaded_texts_stay_apart()
{
    // The texts of all entries, in order, changed one after the other.
    QFETCH(QString, fixture);
    const QuestionBank bank = load_bank_file(fixture_path(qPrintable(fixture))).bank;
    QCOMPARE(bank, sample_bank());
    std::vector<QString> texts;
    for (const Question &question : bank) {
        texts.push_back(question.question);
        texts.insert(texts.end(), question.answers.begin(), question.answers.end());
    }
    const std::vector<QString> expected = texts;
    check_changes_stay_apart(texts, expected);
    QCOMPARE(bank, sample_bank());
}

QTEST_GUILESS_MAIN(TestTextWriter)
#include "test_text_writer.moc"
