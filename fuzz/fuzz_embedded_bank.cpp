// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the embedded bank's whole path: base64 (bytes outside the alphabet skipped), strict
// UTF-8, JSON and the structure check. Random bytes rarely decode to anything JSON-like, so a
// custom mutator mostly mutates the decoded document and encodes it again.
#include "fuzz_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t max_size);

namespace {

LoadOutcome load(QByteArrayView text)
{
    const QString origin = QStringLiteral("embedded bank");
    return load_outcome(origin, [&] { return load_embedded_bank(text, origin); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(data, static_cast<qsizetype>(size));
    const LoadOutcome outcome = load(text);
    check_outcome(outcome);

    // Line breaks are outside the alphabet: inserted anywhere, they change nothing.
    QByteArray wrapped;
    wrapped.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i % 7 == 3)
            wrapped.append("\r\n");
        wrapped.append(text[i]);
    }
    if (!same_outcome(load(wrapped), outcome))
        fuzz_failure("line breaks in the text change the outcome");

    // A bank that loads comes back unchanged from the standard base64 of its compact form.
    if (const auto *bank = std::get_if<QuestionBank>(&outcome)) {
        const LoadOutcome again = load(bank_to_compact_json(*bank).toBase64());
        if (!same_outcome(again, outcome))
            fuzz_failure("the base64 of the compact form does not load as the same bank");
    }
    return 0;
}

// One mutation in four works on the text as it is (fill, stray bytes, broken quads); the others
// on the decoded document, encoded again with or without fill and sometimes with line breaks.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size,
                                               std::size_t max_size, unsigned int seed)
{
    if (seed % 4 == 0 || max_size < 2 * 66)
        return LLVMFuzzerMutate(data, size, max_size);

    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QByteArray document = QByteArray::fromBase64(text); // skips bytes outside the alphabet
    // Room for the encoded form and a line break after every 64 characters.
    const std::size_t max_document = max_size / 66 * 64 / 4 * 3;
    const std::size_t kept =
        std::min<std::size_t>(static_cast<std::size_t>(document.size()), max_document);
    document.resize(static_cast<qsizetype>(max_document));
    const std::size_t mutated =
        LLVMFuzzerMutate(reinterpret_cast<std::uint8_t *>(document.data()), kept, max_document);
    document.truncate(static_cast<qsizetype>(mutated));

    const auto options = (seed & 4) ? QByteArray::OmitTrailingEquals : QByteArray::Base64Encoding;
    const QByteArray encoded = document.toBase64(options);
    QByteArray out;
    if (seed & 8) {
        for (qsizetype i = 0; i < encoded.size(); i += 64)
            out.append(encoded.mid(i, 64)).append('\n');
    } else {
        out = encoded;
    }
    const std::size_t out_size =
        std::min<std::size_t>(static_cast<std::size_t>(out.size()), max_size);
    std::memcpy(data, out.constData(), out_size);
    return out_size;
}
